// How civilians and traffic take damage.
#pragma once

#include "world/health/damage_receiver.h"

namespace game {

class CarArtificialIntelligence;
class HumanAI;

/// A walking civilian's health. It stays down until its spawner restores it.
class CivilianHealth : public DamageReceiver {
public:
    int LifeValue = 10;
    Ref<Object> CharacterRenderer;  ///< the model, switched off at death
    Ref<Object> DeathDoll, Chicken, DealDamegeParticles;
    Ref<HumanAI> Intelligence;
    bool IsDead = false, IsFemale = false;
    bool isDummy = false;  ///< no spawner owns it

    void DealDamage(int Damage) override;
    /// Counts as no kill. The direction and the magnitude have no effect.
    void DieFromExternalForce(Vec3 DirectionOfForce, float ForceMagnitude);
    void Reset();

private:
    void Die();
    void Fall();
};

/// A traffic car's or parked car's health.
class TrafficCarHealth : public DamageReceiver {
public:
    int LifeValue = 50;
    Ref<Object> OrignalObject, DestroyObject, DealDamegeParticles;
    Ref<CarArtificialIntelligence> CarSensor;
    bool DummyCar = false;  ///< parked: no spawner and no radar

    void DealDamage(int Damage) override;
    void CheckDeath();
    /// Leaves it at the scale 0.75.
    void ResetCar();
    void DeadWithoutExplosion();
    void TurnOnForceCollision() { CallAfter(1, &TrafficCarHealth::ResetForceCollision); }

private:
    void OnCreate() override;
    void Dead();
    void Deactivate() { Self().SetActive(false); }
    void ResetForceCollision() {}
    bool IsDead = false;
};

/// A bystander, whom any hit fells and who is back after a while.
class NPCHealth : public Component, public Ostrel::IHitable, public IAimLockable {
public:
    bool isMale = true;
    ObjectList BodyMeshes;
    Ref<Object> DeathDoll, Explosion;
    Ref<Component> NpcCollider, NpcAnimator;
    float ActivateTime = 30;  ///< seconds

    void ApplyDamage(float amount, bool fire) override;

private:
    void OnSwitchOn() override { startPosition = Self().Position(), startRotation = Self().Rotation(); }
    void ActivateNPC();
    void SetStanding(bool standing);

    Vec3 startPosition;
    Quat startRotation;
};

}  // namespace game
