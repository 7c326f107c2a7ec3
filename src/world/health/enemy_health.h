// How enemies take damage, die, and are made ready for their next life.
#pragma once

#include "world/health/damage_receiver.h"

namespace engine {
struct Material;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

namespace DrevinCode {
class EnemyAI;
}

/// The health of a pooled shooter, on foot or not. It restores and switches itself off a while after death.
class EnemyHealth : public DamageReceiver {
public:
    Ref<Object> DeathDoll;
    ObjectList CharacterMeshes;
    Ref<DrevinCode::EnemyAI> EnemyArtificialIntelligence;
    Ref<Object> specialAttackImpactParticles, EnemyRangeSphere, Camera;
    int DeathPoints = 100;
    bool PoolableEnemy = true;  ///< otherwise it is destroyed after death
    bool BadRobot = false;      ///< of the open-world spawner; its first child is its body
    bool QuestEnemy = false, MobsterEnemy = false, isForAttractionAttack = false;
    bool Dead = false;
    bool Hit = false;  ///< a mobster that has been provoked

    void DealDamage(int Damage) override;
    void Reset();

private:
    void OnSwitchOn() override { Switch(Camera, true); }
    void Die();
    void SetAlive(bool alive);
    void RearmMobster();
};

/// The health of an enemy that an AgentBrain drives. It falls to pieces and is gone at once.
class CutMeshOnDeath : public Component, public Ostrel::IHitable, public IAimLockable {
public:
    float maxHealth = 0;
    Ref<Object> objectToCut, HealthCanvas, specialAttackImpactParticle, Camera;
    Ref<ui::Image> HealthBar;
    bool isDroid = false;  ///< counts as a street kill instead of a quest's
    bool isForAttractionAttack = false, meshCutted = false;

    void TakeDamage(float damageAmount, bool specialAttackImpact);
    void ApplyDamage(float amount, bool /*fire*/) override { TakeDamage(amount, false); }
    void OnHit(int hit) { TakeDamage(static_cast<float>(hit), false); }
    void ResetBot();

private:
    void OnSwitchOn() override;
    Routine Cut();
    bool cutting = false;
};

/// The flying tank's health. Only explosions reach it.
class FlyingTankHealth : public Component, public IAimLockable {
public:
    int Health = 100;
    Ref<Object> BodyMesh, DeathExplosion;
    std::shared_ptr<Material> DeathMaterial;

    void DealDamage(int Damage);
    void OnHit(int hit) { DealDamage(hit); }
    void CheckDeath();
    void ResetCar();
    void DeadWithoutFight();

private:
    void OnCreate() override;
    void Dead();
    void SetAlive(bool alive);

    int startingHealth = 0;
    std::shared_ptr<Material> OriginalBodyMaterial;
    bool IsDead = false;
};

/// Sends the flying tank away when the player is neither the eagle nor the dragon.
class FlyingTankDeactivate : public Component {
    void OnFrame() override;
    void OnSwitchOff() override { Once = false; }
    bool Once = false;
};

}  // namespace game
