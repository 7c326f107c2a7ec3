/*
 * Moves a civilian between walking, waiting and lying down. The trigger callbacks pause and resume
 * the walk, while a collision swaps the model for its rag doll until GetUp reverses it.
 * HurdleAhead and Hit each hold the walk by themselves, so both must be clear before a destination
 * is sent to the agent.
 */
#include "world/traffic/older_civilians.h"

#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"

namespace game {

void CivilianAI::SetDestination(Vec3 point) {
    Destination = point;
    ReachedDestination = false;
}

void CivilianAI::OnFrame() {
    if (HurdleAhead || Hit) return;
    ReachedDestination = Length(Flat(Destination - Self().Position())) < StopDistance;
    if (!ReachedDestination) AIAgent->SetDestination(Destination);
}

void CivilianAI::Pause(bool paused) {
    HurdleAhead = paused;
    AnimationController->SetTrigger(paused ? "Idle" : "Walk");
    // Ending a pause doesn't wake the agent of someone who is still down.
    AIAgent->SetEnabled(!paused && !Hit);
}

void CivilianAI::OnTriggerEnter(Collider& other) {
    if (other.HasTag(tags::Player)) Pause(true);
}

void CivilianAI::OnTriggerExit(Collider& other) {
    if (other.HasTag(tags::Player)) Pause(false);
}

void CivilianAI::SetDown(bool down) {
    Hit = down;
    Self().Get<SphereCollider>()->SetEnabled(!down);
    // The body is kinematic while the agent walks it, and left to physics while down.
    Self().Get<Body>()->SetKinematic(!down);
    AIAgent->SetEnabled(!down);
    CharacterModel->SetActive(!down);
    RagDoll->SetActive(down);
}

void CivilianAI::OnCollisionEnter(const Collision& collision) {
    if (!collision.Other().HasTag(tags::Player)) return;
    // Comes before the test of Hit, because someone already down must also lose a pending GetUp
    // when touched again.
    CancelCall(&CivilianAI::GetUp);
    StillCollision = true;
    if (Hit) return;
    // Children are matched by index, so the poses are copied only when the counts agree. This
    // happens before the swap, so the rag doll starts in the pose of the walk.
    if (RagDoll->ChildCount() == CharacterModel->ChildCount()) {
        for (int i = 0; i < RagDoll->ChildCount(); ++i) RagDoll->Child(i).TakePoseOf(CharacterModel->Child(i));
    }
    SetDown(true);
}

void CivilianAI::OnCollisionStay(const Collision& collision) {
    StillCollision = collision.Other().HasTag(tags::Player);
}

void CivilianAI::OnCollisionExit(const Collision& collision) {
    if (!collision.Other().HasTag(tags::Player)) return;
    StillCollision = false;
    // The wait runs from the end of contact: a player who leaves at 10 seconds gives 13, and a new
    // touch at 12 cancels that.
    if (Hit) CallAfter(WakeUpTime, &CivilianAI::GetUp);
}

void CivilianAI::GetUp() {
    Self().SetPosition(RagDoll->Position());
    Self().Get<CapsuleCollider>()->SetEnabled(true);
    AnimationController->SetEnabled(true);
    // Clears Hit first, as Pause(false) would otherwise leave the agent off.
    SetDown(false);
    // Its trigger was off when the player left, so nothing else would end the pause.
    Pause(false);
}

void CivilianHitDetection::OnCollisionEnter(const Collision& collision) {
    // The mutex is set only by a collision with the player and isn't cleared here, so detectors
    // that share a hitDetector act once between them.
    if (!collision.Other().HasTag(tags::Player) || std::exchange(hitDetector->ColliderMutex, true)) return;
    const Object& civilian = hitDetector->Self();
    civilian.Get<Animator>()->SetEnabled(false);
    civilian.Get<CivilianAI>()->SetEnabled(false);
    civilian.Get<NavAgent>()->SetEnabled(false);
    // Only the animator returns; the walking and its agent stay off.
    CallAfter(2, &CivilianHitDetection::ResumeAnimation);
}

void CivilianHitDetection::ResumeAnimation() { hitDetector->Self().Get<Animator>()->SetEnabled(true); }

}  // namespace game
