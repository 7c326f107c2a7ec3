// What the city's targets share.
#pragma once

#include "core/prelude.h"
#include "player/damage.h"

namespace game {

/// Whether dolls, wrecks and severed parts are shown: on a rich device, when the remote switch allows.
bool ShowsDeathEffects();
/// Whether the player is the robot, in the middle of a special attack.
bool InSpecialAttack();
void ClearAimLock();

/// These skip what is not there.
void Switch(const Ref<Object>& object, bool on);
template <class... Kinds>
void Enable(const Object& object, bool on) {
    for (const Ref<Component>& component : {Ref<Component>(object.Get<Kinds>())...}) {
        if (component) component->SetEnabled(on);
    }
}
void SetKinematic(const Object& object, bool kinematic);

/// Whole points of health, with a bar that shows while the aim lock holds the object's first child.
class DamageReceiver : public Component, public Ostrel::IHitable, public IAimLockable {
public:
    int Health = 100;
    Ref<Object> healthCanvas, healthBar;
    Ref<Object> DestructionParticles;  ///< its own effect, for a kill by a special attack

    virtual void DealDamage(int Damage) = 0;
    void ApplyDamage(float amount, bool /*fire*/) override { DealDamage(static_cast<int>(amount)); }
    void OnHit(int hit) { DealDamage(hit); }

protected:
    void OnCreate() override;
    void Lose(int points);
    void Refill();
    void UpdateBar();
    void ShowKillEffect();

private:
    void OnFrame() override;
    std::optional<int> startingHealth;
};

}  // namespace game
