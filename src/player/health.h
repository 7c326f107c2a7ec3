#pragma once

#include "player/damage.h"

namespace engine::ui {
class Image;
}

namespace game::Ostrel {

class RobotController;

/// The robot's health.
class Health : public Component, public IHitable {
public:
    float maxHealth = 100;
    float currentHealth = 0;
    Event<> OnDamaged, OnHealed;
    Event<bool> OnDead;  ///< with the last hit's `fire`

    void ApplyDamage(float amount, bool fire) override;
    void HealPlayer();

private:
    void OnStart() override { currentHealth = maxHealth; }
};

/// A trigger on a hand, leg or weapon that hurts what enters it while it is on.
class Hitbox : public Component {
public:
    Ref<Collider> collider;
    float damage = 10;
    bool isFire = false;
    bool isSuperKick = false;  ///< also knocks the target away
    float force = 2;
    Event<Vec3> onHit;  ///< where it struck

    void EnableHitbox(bool on);
    void DisableHitbox() { EnableHitbox(false); }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void KnockBack(Object& target);

    Ref<IHitable> ownHitable;
    Ref<RobotController> heroc;
};

/// Fills a bar by the health on its object.
class HealthUIUpdater : public Component {
public:
    Ref<ui::Image> healthUI;

private:
    void OnStart() override { health = Self().Get<Health>(); }
    void OnLateFrame() override;

    Ref<Health> health;
};

}  // namespace game::Ostrel
