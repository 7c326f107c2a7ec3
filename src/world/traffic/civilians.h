// How the people on the pavements behave.
#pragma once

#include "core/prelude.h"
#include "engine/animation/animator.h"

namespace game {

class CharacterNavigationController;
class CivilianHealth;
class WayPointNavigator;

/// On a child of a civilian: stops and talks when the player is near, turns round, falls, or takes revenge.
class HumanAI : public Component {
public:
    float StoppingDistance = 3;
    Ref<Object> FrontFace, BackFace, CrossHair;
    int FrameTimeToChangeDirection = 10;  ///< the frames to wait; once created, the running count
    bool Male = true;
    bool HostileBehaviour = false;  ///< takes revenge when bumped
    bool IsNowHostile = false, OnVengence = false;

    void ToggleHit(bool State);
    void DeactivateAI();
    void ResetChangeDirectionWait(bool State);

private:
    void OnCreate() override;
    void OnSwitchOn() override;
    void OnSwitchOff() override;
    void OnFrame() override;
    void MeetPlayer();
    void TakeRevenge();

    Ref<CharacterNavigationController> Controller;
    Ref<Animator> AnimationController;
    Ref<WayPointNavigator> Navigator;
    Ref<CivilianHealth> health;
    int turnWait = 0;
    bool Stop = false, Waiting = false, Turn = false, Hit = false, FirstTimeBehaviourCalled = false;
};

/// Tells a civilian that the player has run into it, and later that it is over.
class CharacterHitDetector : public Component {
public:
    Ref<HumanAI> AI;

    void OnTriggerEnter(Collider& other) override;

private:
    void OnFrame() override;
    bool Once = false;
    int AnimationFrameCounter = 0;
};

/// Sends a vengeful civilian after the player, and tells its animation when it has caught up.
class VengefulChase : public Component {
public:
    Ref<HumanAI> AI;

private:
    void OnFrame() override;
};

/// Keeps a civilian where it is for as long as the state plays.
class StaysPut : public StateBehaviour {
    void OnStateUpdate(Animator& animator, float) override;
};

}  // namespace game
