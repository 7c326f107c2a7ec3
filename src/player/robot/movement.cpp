/*
 * Moves the robot through separate abilities that cooperate by way of the controller's shared
 * flags. Physics steps read the input, find the ground and set flags and velocities; the
 * animator's move step turns root motion into walking or strafing speed; UpdateAnimator then
 * passes the results to the animation. CheckGrounded decides whether the robot stands, using a ray
 * length that JumpAbility and AirborneAbility change, and the other abilities test that flag
 * together with those for flying, climbing, rope and custom actions.
 */
#include "player/robot/movement.h"

#include "core/config/byte_brew_config.h"
#include "engine/physics/physics.h"
#include "engine/scene/tween.h"
#include "player/robot/event_manager.h"
#include "player/robot/stamina.h"

namespace game {

void checkIsGrounded::OnTriggerStay(Collider& other) {
    // Set again on each stay, so leaving one piece of ground while still touching another clears
    // the flag only briefly.
    if (other.HasTag(tags::Env)) isGrounded = true;
}

void checkIsGrounded::OnTriggerExit(Collider& other) {
    if (other.HasTag(tags::Env)) isGrounded = false;
}

namespace Ostrel {

namespace {

constexpr float kRayLift = 0.1f;  ///< ground rays start this far above the feet

/// The animation sets the pace over the ground; physics keeps the vertical speed.
void FollowRootMotion(RobotController& hub, float multiplier) {
    // The division below needs a positive time step.
    if (hub.delta <= 0) return;
    // Distance over time gives speed: 0.05 moved in a delta of 0.02 with a multiplier of 2 gives
    // 5.
    Vec3 pace = Flat(hub.mAnimator->DeltaPosition()) * (multiplier / hub.delta);
    hub.mRidibody->SetVelocity(pace + kUp * hub.mRidibody->Velocity().y);
}

void TurnToward(RobotController& hub, Vec3 direction, float speed) {
    Object& robot = *hub.mTransform;
    // Each call covers a share of the angle that is left, so the turn slows as it nears its goal.
    // A speed of 8 and a delta of 0.02 cover 0.16 of it.
    robot.SetRotation(Slerp(robot.Rotation(), LookRotation(Flat(direction)), speed * hub.delta));
}

}  // namespace

void CheckGrounded::FixedUpdateSteps() {
    if (isAbilityActive) CheckGroundStatus();
}

void CheckGrounded::CheckGroundStatus() {
    RobotController& hub = Hub();
    Ray down{Robot().Position() + kUp * kRayLift, -kUp};
    // The length counts from the lifted start. At 0.1 the ray just reaches the feet; at 0.01, used
    // while rising, it ends 0.09 above them, so a jump is not snapped back to the ground.
    auto hit = physics::Raycast(down, hub.groundCheckDistance, {groundedLayerMask, false});
    // Without a hit the normal points up, so that turning in the air is projected on a level
    // plane.
    hub.groundNormal = hit ? hit->normal : kUp;
    // A gentle rise in flight or on a wall would otherwise be pulled back at every step.
    bool rising = (hub.isFlying || hub.isRopeActive || hub.isClimbing) && RobotBody().Velocity().y > 0.1f;
    if (hit && !rising) Robot().SetPosition(hit->point);
    hub.isGrounded = isGrounded = hit || IsWedged();
}

/// Resting over a gap that the ray falls through. The robot cannot steer in the air, so it would hang there for ever.
bool CheckGrounded::IsWedged() const {
    // Flight switches gravity off, so a hovering robot is never taken for a wedged one.
    if (!RobotBody().UsesGravity() || std::abs(RobotBody().Velocity().y) > 0.05f) return false;
    // The sphere's lowest point starts 0.15 above the feet and ends 0.25 below them, wide enough
    // to find the edges of the gap.
    Ray down{Robot().Position() + kUp * 0.6f, -kUp};
    return physics::SphereCast(down, 0.45f, 0.4f, {groundedLayerMask, false}).has_value();
}

void CheckGrounded::UpdateAnimator() {
    if (isAbilityActive) Anim().SetBool("isGrounded", isGrounded);
}

void FreeMovementAbility::OnCreate() {
    scene = CurrentSceneName();
    // The configured speeds replace whatever multipliers the component was given.
    sprintMultiplier = Config().gameplay_Data.PlayerRunSpeed;
    freeMoveMultiplier = Config().gameplay_Data.PlayerWalkSpeed;
}

void FreeMovementAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    isSprintingEvent.Raise(Pressed().sprintInput);
    moveAmount = Pressed().MoveAmount();
    // Stamina limits sprinting only in this scene, and elsewhere playerStamina is not touched. A
    // full input of 1 becomes 2.5, and anything above 1 counts as sprinting in the move step.
    if (Pressed().sprintInput && (scene != "GamePlayMain" || playerStamina->canSprint())) moveAmount += sprintAddition;
    if (CanRotate()) RotateCharacter();
}

// Unlike CanMove, this does not ask for ground: the robot may turn in mid-air, though its course
// stays the same.
bool FreeMovementAbility::CanRotate() const {
    RobotController& hub = Hub();
    return !(hub.lazerEyeActive || hub.isStrafing || hub.isClimbing || hub.isRopeActive || hub.customAction ||
             hub.isFlying || hub.isDead);
}

void FreeMovementAbility::RotateCharacter() {
    Vec3 direction = ProjectOnPlane(ClampLength(Pressed().freeMoveDirection, 1), Hub().groundNormal);
    // With the stick at rest there is no direction to look along, so the robot keeps its own.
    if (Dot(direction, direction) < 1e-10f) direction = Robot().Forward();
    TurnToward(Hub(), direction, Pressed().sprintInput ? 15 : rotateSpeed);
}

bool FreeMovementAbility::CanMove() const {
    RobotController& hub = Hub();
    return hub.isGrounded && !(hub.isStrafing || hub.lazerEyeActive || hub.isClimbing || hub.customAction ||
                               hub.isRopeActive || hub.isFlying || hub.isDead);
}

void FreeMovementAbility::OnAnimatorMoveStep() {
    bool moves = CanMove(), sprints = moveAmount > 1;
    // When the robot may not walk its velocity is left alone, which lets a jump keep its momentum.
    if (moves) {
        FollowRootMotion(Hub(), Hub().isTornadoActive ? tornadoMovement
                                : sprints             ? sprintMultiplier
                                                      : freeMoveMultiplier);
    }
    sprintParticles->SetActive(moves && sprints);
}

void FreeMovementAbility::UpdateAnimator() {
    if (!isAbilityActive) return;
    TweenValue(*this, mAmt, moveAmount, 0.1f, [this](float value) { mAmt = value; });
    Anim().SetFloat("moveAmount", mAmt);
}

void StrafeMovementAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    forward = Pressed().vertical;
    strafe = Pressed().horizontal;
    // The shared flag also stops FreeMovementAbility from moving, so the two abilities do not both
    // set the pace. A custom action counts as strafing too.
    Hub().isStrafing = canStrafe = Hub().isAiming || Pressed().lazerAttack || Hub().customAction;
    if (CanRotate()) RotateCharacter();
}

// In flight the robot still faces the aim, even when it is not strafing.
bool StrafeMovementAbility::CanRotate() const { return CanMove() || (Hub().isFlying && !Hub().isDead); }
bool StrafeMovementAbility::CanMove() const { return (Hub().isStrafing || Hub().lazerEyeActive) && !Hub().isDead; }
void StrafeMovementAbility::RotateCharacter() { TurnToward(Hub(), Pressed().strafeMoveDirection, rotateSpeed); }

void StrafeMovementAbility::OnAnimatorMoveStep() {
    if (isAbilityActive && CanMove()) FollowRootMotion(Hub(), strafeSpeedMultiplier);
}

void StrafeMovementAbility::UpdateAnimator() {
    if (Hub().isClimbing) return;
    Anim().SetFloat("forward", forward, 0.1f, Hub().delta);
    Anim().SetFloat("strafe", strafe, 0.1f, Hub().delta);
    Anim().SetBool("isStrafing", canStrafe);
}

void JumpAbility::InitAbility(RobotController& hub) {
    CharacterAbility::InitAbility(hub);
    ownHitable = Robot().GetInParents<IHitable>();
}

void JumpAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    moveAmount = Pressed().MoveAmount();
    if (Pressed().jumpInput && CanJump()) Jump();
}

bool JumpAbility::CanJump() const {
    RobotController& hub = Hub();
    return hub.isGrounded && !(hub.isClimbing || hub.isRopeActive || hub.customAction || hub.isDead);
}

void JumpAbility::Jump() {
    // The vertical speed is replaced, not added to, so take-off is equally fast from a slope or a
    // level floor.
    RobotBody().SetVelocity(Flat(RobotBody().Velocity()) + kUp * jumpPower);
    // Cleared at once, so that code running before the next ground check already sees the robot in
    // the air.
    Hub().isGrounded = false;
    Hub().groundCheckDistance = 0.1f;
    EventManager::DoFireOnJumpStarted();
    // The blast happens wherever the object is by then, not at the point of take-off.
    CallAfter(particlesEnableTime, &JumpAbility::JumpNow);
}

void JumpAbility::JumpNow() {
    Particle->SetActive(true);
    CastDamage();
}

void JumpAbility::CastDamage() { DamageArea(Self().Position(), radius, layerMask, 2000, false, ownHitable); }

void JumpAbility::UpdateAnimator() {
    if (!isAbilityActive) return;
    Anim().SetFloat("jump", RobotBody().Velocity().y);
    if (!Hub().isGrounded) return;
    // The sign tells the animation which leg leads. With the offset of 0.2, a time of 3.1 wraps to
    // 0.3 and gives a positive value, while 3.4 wraps to 0.6 and gives a negative one.
    float cycle = Repeat(Anim().NormalizedTime() + m_RunCycleLegOffset, 1);
    Anim().SetFloat("jumpLeg", cycle < 0.5f ? moveAmount : -moveAmount);
}

void AirborneAbility::FixedUpdateSteps() {
    if (!isAbilityActive || !CanCheckForAirborne()) return;
    float rise = RobotBody().Velocity().y;
    if (rise < -fallToGlideSpeed && EnoughHeightForGlide()) SetGliding(true);
    // Only the extra pull is added here: a multiplier of 2 adds gravity once more, 1 adds nothing,
    // and gliding keeps a quarter of the extra.
    RobotBody().AddForce(physics::kGravity * (m_GravityMultiplier - 1) * (isGliding ? 0.25f : 1));
    // A robot at rest looks for the ground too: a contact can end a rise without a fall.
    Hub().groundCheckDistance = rise <= 0 ? Hub().m_OrigGroundCheckDistance : 0.01f;
}

// More than a test: when the robot is grounded, climbing, roped or flying, it also ends the glide.
bool AirborneAbility::CanCheckForAirborne() {
    RobotController& hub = Hub();
    if (!(hub.isGrounded || hub.isClimbing || hub.isRopeActive || hub.isFlying)) return true;
    SetGliding(false);
    return false;
}

bool AirborneAbility::EnoughHeightForGlide() const {
    Ray down{Self().Position() + kUp * kRayLift, -kUp};
    // A glide that has begun goes on below the minimum height; the ray matters only for starting
    // one.
    return isGliding || !physics::Raycast(down, minHeightForGlide, {groundCheckLayerMask, false});
}

void AirborneAbility::SetGliding(bool val) {
    Hub().isGliding = isGliding = val;
    particles->SetActive(val);
}

void AirborneAbility::UpdateAnimator() {
    if (isAbilityActive) Anim().SetBool("isGliding", isGliding);
}

void AirborneAbility::OnSwitchOff() {
    if (particles) particles->SetActive(false);
}

void FlyingAbility::InitAbility(RobotController& hub) {
    CharacterAbility::InitAbility(hub);
    EventManager::endFlyingEvent.Subscribe(*this, &FlyingAbility::HardEndFlying);
}

bool FlyingAbility::canFly() const {
    RobotController& hub = Hub();
    return hub.isGrounded && !(hub.customAction || hub.isGliding || hub.isRopeActive || hub.isClimbing || hub.isDead);
}

void FlyingAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    if (Pressed().flyingInput) {
        // Conditions apply to take-off only, so a second press can always end the flight while the
        // ability is active.
        if (!isFlying && !canFly()) return;
        SetFlying(!isFlying);
    }
    if (isFlying && !Hub().customAction) {
        // The velocity is set outright at each step, so the robot stops when the controls are
        // released. A custom action leaves it alone.
        RobotBody().SetVelocity(Pressed().freeMoveDirection * flyingMovementSpeed +
                                kUp * Pressed().upDown * upDownSpeed);
    }
    // A flight ended by the event or by death reaches the shared flag here, at the next step that
    // gets this far.
    Hub().isFlying = isFlying;
}

void FlyingAbility::SetFlying(bool flying) {
    isFlying = flying;
    AttiveDeactiveButton(flying);
    EventManager::DoFireOnFlyUpdated(flying);
}

void FlyingAbility::AttiveDeactiveButton(bool flying) {
    SetAllActive(buttonToTurnOn, flying);
    SetAllActive(buttonToTurnOff, !flying);
    // With gravity on, the robot would sink between steps.
    RobotBody().SetGravity(!flying);
}

void FlyingAbility::UpdateAnimator() {
    if (isAbilityActive) Anim().SetBool("isFlying", isFlying);
}

void FlyingAbility::OnDead() {
    // The check keeps a death on the ground from raising onFlyChanged.
    if (isFlying) SetFlying(false);
}

}  // namespace Ostrel
}  // namespace game
