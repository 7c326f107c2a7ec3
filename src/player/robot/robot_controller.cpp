/*
 * Keeps one copy of the input and drives a list of abilities with it, in list order, from the
 * frame, physics, animation and collision callbacks. The abilities reach the robot's body,
 * animator and shared flags back through the hub, so InitAbility has to run before their accessors
 * are used. Dispatch therefore drops all steps until OnStart has handed out the hub, while death
 * and healing arrive through the health events.
 */
#include "player/robot/robot_controller.h"

#include "engine/physics/physics.h"
#include "player/health.h"
#include "player/robot/event_manager.h"
#include "player/weapons/object_pooler.h"

namespace game::Ostrel {

void CharacterAbility::InitAbility(RobotController& hub) { playerController = hub; }
RobotController& CharacterAbility::Hub() const { return *playerController; }
Object& CharacterAbility::Robot() const { return *Hub().mTransform; }
Body& CharacterAbility::RobotBody() const { return *Hub().mRidibody; }
Animator& CharacterAbility::Anim() const { return *Hub().mAnimator; }
const InputModel& CharacterAbility::Pressed() const { return Hub().actualInput; }

void RobotController::OnSwitchOn() {
    playerHealth->OnDead.Subscribe(*this, &RobotController::OnDead);
    playerHealth->OnHealed.Subscribe(*this, &RobotController::OnHeal);
}

void RobotController::OnSwitchOff() {
    // Left set, this flag would keep both attack gates shut after the robot is switched on again.
    customAction = false;
    playerHealth->OnDead.Unsubscribe(*this);
    playerHealth->OnHealed.Unsubscribe(*this);
}

void RobotController::OnStart() {
    ObjectPoolerHandler::objectPooler().Init();
    m_OrigGroundCheckDistance = groundCheckDistance;
    for (auto& ability : allAbilities) ability->InitAbility(*this);
    isInit = true;
    onInit.Raise();
}

void RobotController::OnFrame() {
    delta = timing::Delta();
    Dispatch(&CharacterAbility::UpdateSteps);
}

void RobotController::Dispatch(void (CharacterAbility::*step)()) {
    if (!isInit) return;
    for (auto& ability : allAbilities) (*ability.*step)();
}

void RobotController::Input(InputModel model) {
    actualInput = model;
    // All abilities finish their physics step before the first one touches the animator, so the
    // animator also sees flags that later abilities set.
    Dispatch(&CharacterAbility::FixedUpdateSteps);
    Dispatch(&CharacterAbility::UpdateAnimator);
}

void RobotController::OnCollisionEnter(const Collision& collision) {
    if (!isInit) return;
    mRidibody->SetVelocity(Flat(mRidibody->Velocity()));
    for (auto& ability : allAbilities) ability->OnCollisonEnterSteps(collision);
}

void RobotController::OnDead(bool) {
    isDead = true;
    for (auto& ability : allAbilities) ability->OnDead();
    // No ability steers a dead robot, and nothing else would stop it sliding.
    mRidibody->SetVelocity(kUp * mRidibody->Velocity().y);
    mAnimator->SetBool("isDead", true);
    mAnimator->SetTrigger("death");
    EventManager::DoFireEventPlayerDied();
}

void RobotController::OnHeal() {
    mAnimator->ResetTrigger("death");
    isDead = false;
    mAnimator->SetBool("isDead", false);
}

void RobotController::SetBodyTarget(Vec3 point) {
    // LookAt turns the whole object, then only the yaw is kept, so a point above or below does not
    // tip the robot over.
    mTransform->SetRotation(Euler(0, mTransform->LookAt(point).Yaw(), 0));
}

}  // namespace game::Ostrel
