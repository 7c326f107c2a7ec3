#pragma once

#include "player/damage.h"
#include "player/robot/robot_controller.h"

namespace game::Ostrel {

/// What the robot's special attacks and powers share.
class SpecialAttack : public CharacterAbility {
public:
    static constexpr float kReach = 20, kDamage = 2000;

    LayerMask layerMask = 0;
    Ref<IHitable> ownHitable;

    void InitAbility(RobotController& hub) override;
    void OnDead() override {}

protected:
    /// Copies this step's input to `copy`; true when that may start a ground attack that is not `running`.
    bool WantsGroundAttack(bool& copy, bool InputModel::*input, bool running) const;
    /// Plays a state whose callbacks end the attack.
    void Begin(bool& running, std::string_view state) const;
    /// Stops, plays the state and, on the ground, turns toward the aim.
    void HaltAndPlay(std::string_view state) const;
    void Blast(float radius = kReach) const;
    void CountUse();
    void ShowUsesLeft() const;

    static void Restart(const Ref<Object>& effect) { effect->SetActive(false).SetActive(true); }
    static void End(bool& running, const Ref<Object>& effect) { running = false, SetAllActive({effect}, false); }
    static void ActivateGun(int slot);
};

}  // namespace game::Ostrel
