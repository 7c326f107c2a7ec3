#pragma once

#include "core/prelude.h"

namespace engine {
class CutscenePlayer;
}

namespace game {

class RingFightLockingManager;

/// One ring-fight spot: it offers the fight to the robot that stands in its trigger, runs it, and pays for the win.
class RingFightManager : public Component {
public:
    std::string RingFightName;  ///< also its lock key
    Ref<RingFightLockingManager> _RingFightLockingManager;
    Ref<Object> Ring, Celebrations, Particle;
    Ref<Object> PlayerRingPosition, PlayerOutsidePosition;
    Ref<Object> Enemy;
    Ref<CutscenePlayer> FightStartCutscene;
    float StartCutsceneTime = 7, CoolDownTime = 20;  ///< seconds
    Ref<Object> Agent, Spectators;

    void PlayFightCutscene();
    void StartRingFight();
    void FinishRingFight() { StartRoutine(Finish()); }
    void CoolDown();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnLateFrame() override;
    void WithdrawOffer();
    Routine Finish();

    Ref<Object> visitor;  ///< the body to which the fight is on offer
    bool running = false;
};

}  // namespace game
