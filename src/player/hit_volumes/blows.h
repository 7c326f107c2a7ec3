// Trigger volumes of kicks, energy and roars. They know what they hit by its tag.
#pragma once

#include "core/prelude.h"

namespace game {

/// Strikes one thing each time it is switched on. Its object must be tagged "KickCollider".
class KickCollider : public Component {
public:
    bool Once = false;
    float KickStrength = 0;
    int KickDamage = 0;

private:
    void OnTriggerEnter(Collider& other) override { Strike(other, true); }
    void OnTriggerStay(Collider& other) override { Strike(other, false); }
    void OnSwitchOff() override { Once = false; }
    void Strike(Collider& other, bool entering);
};

/// Shows the kick button while there is something to kick. Its object must be named "KickRadius".
class KickDetector : public Component {
public:
    Ref<Object> KickButton;
    void DeactivateKickButton() { KickButton->SetActive(false); }

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Strikes one thing each time it is switched on. Its object must be tagged "EnergyCollider".
class EnergyCollider : public Component {
public:
    bool Once = false;
    int EnergyDamage = 0;

private:
    void OnTriggerEnter(Collider& other) override { Strike(other, true); }
    void OnTriggerStay(Collider& other) override { Strike(other, false); }
    void OnSwitchOff() override { Once = false; }
    void Strike(Collider& other, bool entering);
};

/// Strikes whatever enters it.
class RoarAttackDamage : public Component {
public:
    int Damage = 0;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// The attraction's pull: catches one thing each time it is switched on, holds it, hurls it and hurts it.
class CanTrigger : public Component {
public:
    bool UseOnTrigger = true;
    float Speed = 0;            ///< times the frame's time: how near the pull point its catch is brought
    Ref<Object> EnemyPosition;  ///< the pull point
    Ref<Object> EnergyPartical, AttractionImpact;
    int Damage = 0, ForceSpeed = 0;

    /// Takes three seconds, for which the volume must stay on.
    Routine ApplyDamage(Ref<Object> currentEnemy);
    void MakeAttractionImpactChild(Object& parent);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnSwitchOff() override;
    void LetGo();

    Ref<Object> caught;
    std::vector<Ref<Component>> suspended;
    bool wasKinematic = false;
};

}  // namespace game
