/*
 * Decides how a civilian reacts to the player. HumanAI stops it, talks, and turns it round if the
 * player stays; CharacterHitDetector calls ToggleHit at a bump and again when its countdown ends.
 * A hostile civilian goes into TakeRevenge instead, which shuts down the walking parts and leaves
 * VengefulChase to steer the navigation agent. OnVengence links the two and is also read by the
 * health code.
 */
#include "world/traffic/civilians.h"

#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "world/near_player.h"
#include "world/traffic/street_health.h"
#include "world/traffic/waypoints.h"

namespace game {

void HumanAI::OnCreate() {
    Controller = Self().GetInParents<CharacterNavigationController>();
    AnimationController = Self().GetInParents<Animator>();
    Navigator = Self().GetInParents<WayPointNavigator>();
    health = Self().GetInParents<CivilianHealth>();
    // Keeps the configured wait, because the field itself is the running counter from here on.
    turnWait = FrameTimeToChangeDirection;
}

void HumanAI::OnSwitchOn() {
    // A civilian in the middle of its revenge has this object off, so it is over.
    if (FirstTimeBehaviourCalled) HostileBehaviour = OnVengence = Hit = false;
}

void HumanAI::OnSwitchOff() {
    FrameTimeToChangeDirection = 0;
    if (Controller) Controller->RestartPower();
    Stop = false;
}

void HumanAI::OnFrame() {
    if (!GameManager::Instance || health->IsDead || Hit) return;
    // While Turn is set the player is ignored, so the civilian can walk away instead of stopping
    // again at once. With a wait of 10 that lasts ten frames, counted down at the end of this
    // method.
    if (!Turn && DistanceToPlayer(Self().Position()) < StoppingDistance) return MeetPlayer();
    if (std::exchange(Stop, false)) {
        Controller->HurdleAhead = false;
        AnimationController->ResetTrigger("Idle");
        AnimationController->SetTrigger("Walk");
        ResetChangeDirectionWait(false);
    }
    if (Turn && --FrameTimeToChangeDirection <= 0) Turn = false;
}

void HumanAI::MeetPlayer() {
    if (!std::exchange(Stop, true)) {
        Controller->HurdleAhead = true;
        AnimationController->SetTrigger("Idle");
        AnimationController->ResetTrigger("Walk");
        ResetChangeDirectionWait(true);
        if (auto sounds = SoundManager::Instance)
            Male ? sounds->PlayMaleDialog(Self().Position()) : sounds->PlayFemaleDialog(Self().Position());
    }
    // The count starts at 0 with each new stop, so with a wait of 10 the civilian turns round in
    // the tenth frame near the player.
    if (++FrameTimeToChangeDirection < turnWait) return;
    Navigator->TurnRound();
    Turn = true;
}

void HumanAI::ResetChangeDirectionWait(bool State) {
    FrameTimeToChangeDirection = State ? 0 : turnWait;
    Waiting = State;
}

void HumanAI::ToggleHit(bool State) {
    // Letting go still counts, or one who died while down would come back deaf to the player.
    if (!State) Hit = false;
    if (health->IsDead) return;
    Hit = State;
    if (State && !IsNowHostile) {
        AnimationController->ResetTrigger("Idle");
        AnimationController->ResetTrigger("Walk");
        if (HostileBehaviour) {
            IsNowHostile = true;
        } else {
            // If the front marker is 1.2 from the player and the back marker 0.8, the push came
            // from behind and the civilian falls forward.
            const bool fromBehind = DistanceToPlayer(FrontFace->Position()) > DistanceToPlayer(BackFace->Position());
            AnimationController->SetTrigger(fromBehind ? "FallFront" : "FallBack");
        }
    }
    if (HostileBehaviour) return TakeRevenge();
    // Reached on the hit as well as on letting go, so after a fall's trigger this one is set too.
    AnimationController->SetTrigger(!Controller->HurdleAhead || IsNowHostile ? "Walk" : "Idle");
}

void HumanAI::TakeRevenge() {
    Object& civilian = Controller->Self();
    FirstTimeBehaviourCalled = true;
    AnimationController->SetTrigger("AggressiveMode");
    Controller->SetEnabled(false);
    Navigator->SetEnabled(false);
    // With the detector off, its countdown can't call ToggleHit(false) in the middle of the
    // revenge.
    civilian.Get<CharacterHitDetector>()->SetEnabled(false);
    // Runs OnSwitchOff, which restarts the controller's power and clears Stop.
    Self().SetActive(false);
    civilian.Get<NavAgent>()->SetEnabled(true);
    civilian.Get<SphereCollider>()->SetEnabled(true);
    civilian.Get<BoxCollider>()->SetEnabled(false);
    // VengefulChase does nothing until this is set, and CivilianHealth::Fall uses it to know that
    // the agent must be stopped.
    OnVengence = true;
}

void HumanAI::DeactivateAI() {
    Controller->Self().Get<NavAgent>()->SetEnabled(false);
    Controller->Self().Get<SphereCollider>()->SetEnabled(false);
    SetAllActive({CrossHair}, false);
}

void CharacterHitDetector::OnTriggerEnter(Collider& other) {
    // Once ignores further bumps until the 120 frames are over, so each true gets one matching
    // false.
    if (Once || !other.HasTag(tags::Player)) return;
    Once = true;
    AnimationFrameCounter = 120;
    AI->ToggleHit(true);
}

void CharacterHitDetector::OnFrame() {
    if (!Once || --AnimationFrameCounter > 0) return;
    Once = false;
    AI->ToggleHit(false);
}

void VengefulChase::OnFrame() {
    if (!AI->OnVengence || !GameManager::Instance) return;
    const Ref<NavAgent> agent = Self().Get<NavAgent>();
    if (!agent->IsEnabled()) return;
    // The route is renewed only every fifteenth frame, while the distance for "Shooting" is tested
    // in each.
    if (timing::Frame() % 15 == 0) agent->SetDestination(GameManager::Instance->ActivePlayer->Position());
    Self().Get<Animator>()->SetBool("Shooting", DistanceToPlayer(Self().Position()) < agent->stoppingDistance + 0.6f);
}

void StaysPut::OnStateUpdate(Animator& animator, float) {
    animator.Self().Get<CharacterNavigationController>()->HoldStill();
}

}  // namespace game
