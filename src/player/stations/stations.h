// The places in the city that serve the robot.
#pragma once

#include "core/prelude.h"

namespace engine {
class Animator;
}

namespace game {

/// A trigger that serves the robot form once each time it is switched on. Its layer meets only the player's.
class ServiceTrigger : public Component {
public:
    Ref<Object> Particles;  ///< shown while it is ready
    bool Once = false;

    void OnTriggerEnter(Collider&) override;

protected:
    void Recharge();
    virtual void Serve() = 0;
    /// The first time ever, as remembered under `key`.
    static void ShowHintOnce(const std::string& key, int hint);

private:
    void OnSwitchOn() override { Recharge(); }
};

class EnergyChargerTrigger : public ServiceTrigger {
public:
    void RechargeEnergyCharger() { Recharge(); }

private:
    void Serve() override;
};

class FoodStallTrigger : public ServiceTrigger {
public:
    int HealthPoints = 100;
    Ref<Animator> SalesWoman;

    void RechargeFoodStall() { Recharge(); }

private:
    void Serve() override;
};

/// Heals the player who touches it, and vanishes when taken or when its time is up.
class HealthPickUp : public Component {
public:
    int HealthPoints = 50;
    float AutoDestructTime = 30;  ///< seconds
    float AutoDestructSaveTime = 0;
    bool PickedUp = false;

    void AutoDestruct();
    void OnTriggerEnter(Collider& other) override;

private:
    void OnSwitchOn() override;
    void OnSwitchOff() override;
};

/// The player is flagged invincible for as long as it is on.
class PlayerInvincibilitySequence : public Component {
    void OnSwitchOn() override;
    void OnSwitchOff() override;
};

/// Shows the game's reviving effect on the player.
void ShowReviveEffect();

}  // namespace game
