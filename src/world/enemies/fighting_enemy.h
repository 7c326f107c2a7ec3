#pragma once

#include "core/prelude.h"
#include "player/damage.h"

namespace engine {
class Animator;
class NavAgent;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

/// The opponent of a ring fight. Its attacks are for show, and hurt nobody.
class FightingEnemy : public Component, public Ostrel::IHitable {
public:
    Ref<Object> Target;
    Ref<NavAgent> EnemyAgent;
    Ref<Animator> EnemyAnimator;
    std::vector<std::string> Attacks, Hits;  ///< animation triggers, set in turn
    float AttackTime = 2.5f;                 ///< seconds between attacks
    Ref<ui::Image> HealthBar;
    float Health = 100;
    Ref<Object> HealthCanvas;
    ObjectList AttackParticles, HitParticles;  ///< shown in turn

    /// Starts the fight.
    void SetTarget();
    void ApplyDamage(float amount, bool /*fire*/) override { Damage(static_cast<int>(amount)); }
    void Damage(int damage);
    void Reset();

    // For the clips' events.
    void Check4Hit();
    void AddForce(float) {}
    void PlaySFX(const std::string&) {}

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnSwitchOn() override;
    void OnFrame() override;
    void Trigger(const std::string& name);
    void Chase();
    void Halt();
    Routine Die();

    bool isFightStart = false, isDead = false, isReachedTarget = false;
    size_t attackCounter = 0, attackParticleCounter = 0, hitParticleCounter = 0, hitCounter = 0;
    float lastAttackTime = 0, currentHealth = 0;
};

}  // namespace game
