/*
 * Turns a press of the rope button into a flight to a building and a climb up it, or into a pull
 * on a traffic car or a person. RopeButtonClick arms the rope, and on the following physics steps
 * HandleRopeStages waits out the delay, shoots and runs the flight or drag stage. A flight that
 * meets a steep surface becomes a climb, which is moved by the animation's root motion. A shot or
 * flight that comes to nothing ends in LetGo, which puts gravity and the weapons back.
 */
#include "player/robot/rope_climbing.h"

#include "core/utility/tweener.h"
#include "engine/audio/audio.h"
#include "player/camera/aim_lock.h"
#include "player/health.h"
#include "player/robot/event_manager.h"
#include "player/robot/rope.h"

namespace game::Ostrel {

namespace {
constexpr float kQuickFade = 0.02f;
constexpr float kFeelerRadius = 0.6f, kFeelerHeight = 1.5f;
}  // namespace

void DrageableTessting::OnStart() {
    rb = Self().Get<Body>();
    if (!rb) rb = Self().Add<Body>();
    rb->SetMass(60);
}

// A wall is there when both rays hit, and the top is reached when only the lower one does. Misses
// are forgiven for a while, so a small gap does not end the climb.
void ClimbingSensors::CheckWall(bool& hasWall, bool& shouldClimbToTop) {
    // After more than half a second without a check the last result is stale, so it earns no
    // forgiveness.
    if (timing::Now() - lastCheckTime > 0.5f) prevHasWall = false;
    if (disabled) {
        hasWall = shouldClimbToTop = prevHasWall = false;
        return;
    }
    auto sees = [&](Object& from) {
        return physics::Raycast({from.Position(), playerTransform->Forward()}, RaycastLength, {HookLayerMask})
            .has_value();
    };
    bool top = sees(*TopPoint), bottom = sees(*BottomPoint);
    shouldClimbToTop = bottom && !top;
    hasWall = top && bottom;
    if (!hasWall && prevHasWall) {
        // With maxNoWallTick at 10 and the timer at 0, ten missed checks still report a wall; the
        // eleventh reports none and resets the timer.
        hasWall = timer < maxNoWallTick;
        timer = hasWall ? timer + 1 : 0;
    }
    prevHasWall = hasWall;
    lastCheckTime = timing::Now();
}

void ClimbingSensors::DisableSensorsForJumpOffTheWall() {
    disabled = true;
    CallAfter(disableTime, &ClimbingSensors::EnableSensors);
}

void RopeClimbingAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    horizontal = Pressed().horizontal;
    vertical = Pressed().vertical;
    climbingSensor->CheckWall(hasWall, climbToTop);
    // hasWall can still be true by forgiveness when the top is reached, so climbToTop decides. If
    // the top is in reach while climbingDelay still runs, neither branch is taken and the robot
    // waits until it has settled.
    if (isClimbing && !climbToTop) {
        Climb();
    } else if (isClimbing && climbingDelay <= 0) {
        ClimbOverTop();
    }
    HandleRopeStages();
    ShareFlags();
    // Read last, so the shot is handled from the next step on, and the hub's flags follow then.
    if (Pressed().ropeInput) RopeButtonClick();
}

void RopeClimbingAbility::ShareFlags() {
    Hub().isClimbing = isClimbing;
    Hub().isRopeActive = ropeIsActive;
}

void RopeClimbingAbility::ShowHideWeapon(bool val) {
    // The weapons stay away for as long as the hub shows a rope or a climb.
    if (val) ShareFlags();
    EventManager::DoFireShowHideWeapon(val);
}

std::optional<RayHit> RopeClimbingAbility::FeelAhead(float distance) const {
    Ray ahead{Robot().Position() + kUp * kFeelerHeight, Robot().Forward()};
    return physics::SphereCast(ahead, kFeelerRadius, distance, {ropeLayerMask, false});
}

void RopeClimbingAbility::Climb() {
    // The extra only raises the animator's forward value, 1 becoming 1.5; the speed on the wall
    // comes from the animation.
    if (Pressed().sprintInput) vertical += 0.5f;
    if (auto wall = FeelAhead(3)) {
        // While climbingDelay runs, the robot is pinned to the point where the flight ended;
        // afterwards root motion moves it.
        if (climbingDelay > 0) Robot().SetPosition(target.point);
        Robot().SetRotation(LookRotation(-wall->normal));
    }
    // A jump lets go at once, but a missing wall counts only after climbingDelay has run out, so
    // the robot does not drop off while it settles.
    if (Pressed().jumpInput || (!hasWall && climbingDelay < 0)) {
        LeaveWall(ropeStartForce, Pressed().jumpInput);
        RobotBody().SetGravity(true);
        ShowHideWeapon(true);
    }
}

void RopeClimbingAbility::LeaveWall(float force, bool turnsAway) {
    isClimbing = false;
    // Pushed before the turn starts, while the robot still faces the wall, so that backwards means
    // away from it.
    RobotBody().AddForce(-Robot().Forward() * force);
    if (turnsAway) Tweener::Instance->RotateTo(Robot(), LookRotation(Flat(-Robot().Forward())), 0.3f, {});
    Anim().CrossFade("JumpFromWall", kQuickFade);
}

void RopeClimbingAbility::ClimbOverTop() {
    isClimbing = false;
    Anim().SetTrigger(Pressed().sprintInput ? "climbUpSprint" : "climbUpNormal");
    RobotBody().SetGravity(true).SetVelocity({});
    // The offset is 10 local units ahead of the upper sensor, so it leads over the edge whichever
    // way the wall faces. It relies on TopPoint being a direct child of the robot.
    Vec3 landing = Self().ToWorld(climbingSensor->TopPoint->LocalPosition() + kForward * 10.f);
    Tweener::Instance->MoveTo(Robot(), landing, 0.2f, [self = Ref(*this)] { self->ShowHideWeapon(true); });
}

void RopeClimbingAbility::RopeButtonClick() {
    if (Hub().isDead) return;
    if (isClimbing) {
        // Gives the robot time to get clear of the wall before it aims. A second press in that
        // time finds isClimbing false and sets the delay to zero, so the rope is shot without
        // further waiting.
        shootDelay += extraDelayForReshoot;
        LeaveWall(5 * ropeStartForce, true);
    } else {
        shootDelay = 0;
    }
    // Meant for the climb that this shot may lead to. It counts down only while isClimbing is set,
    // so the flight does not use it up.
    climbingDelay = 1;
    ropeIsActive = true;
    ropeState = RopeShootState::Default;
}

void RopeClimbingAbility::HandleRopeStages() {
    if (!ropeIsActive) return;
    switch (ropeState) {
        case RopeShootState::FlyStarting: return RopeFlyStart();
        case RopeShootState::DragStarting: return DragObject();
        case RopeShootState::Flying: return RopeFlying();
        case RopeShootState::Default: return ShootRope();
    }
}

void RopeClimbingAbility::ShootRope() {
    shootDelay -= Hub().delta;
    if (shootDelay > 0) return;
    auto hit = physics::Raycast(AimLockController::instance->GetRayFromPlayerCamera(), ropeCheckDistance,
                                {ropeLayerMask, false});
    if (!hit) return LetGo();
    Object& object = hit->collider->Self();
    // Being draggable outranks the tags: a draggable object tagged as a building is pulled at, not
    // flown to.
    bool draggable = static_cast<bool>(object.Get<IRopeDragable>());
    bool building = !draggable && object.HasTag(tags::Buildings);
    bool car = object.HasTag(tags::TrafficCar) || object.HasTag(tags::Police);
    if (!draggable && !building && !car && !object.HasTag(tags::Enemy) && !object.HasTag(tags::NPC)) return LetGo();

    target = *hit;
    if (draggable || building) {
        LookAtTargetPoint();
    } else {
        if (Ref<Body> body = hit->collider->AttachedBody(); body && car) body->Unfreeze();
        // The offset is in world axes, so the rope's end follows the object's position but not its
        // rotation.
        movingTargetOffset = hit->point - object.Position();
    }
    // Lowers the point that the robot flies to; the rope drawn to a building still ends at the
    // unlowered hit.
    if (!draggable) target.point -= kUp;
    actualRope->ShootMovingTarget(object, movingTargetOffset, ropeExpandTime, ropeStaraighteningTime);
    ShowHideWeapon(false);
    if (!building) return BeginDragStage();
    // Replaces the moving shot above with a fixed end point. If the hit is within 1 of the hook,
    // this call does nothing and the first shot stands.
    actualRope->ShootTarget(hit->point, ropeExpandTime, ropeStaraighteningTime);
    BeginRopeFlyStage();
}

void RopeClimbingAbility::LookAtTargetPoint() {
    Robot().SetRotation(LookRotation(Flat(target.point - Robot().Position())));
}

void RopeClimbingAbility::BeginStage(RopeShootState stage, std::string_view animation) {
    if (ropeState != RopeShootState::Default) return;
    ropeState = stage;
    startTime = timing::Now();
    // A flight needs gravity off to hold its straight line, while a drag leaves the robot standing
    // on the ground.
    RobotBody().SetGravity(stage == RopeShootState::DragStarting);
    // Nothing steers the body during a rope action, so it would skate on at its walking speed.
    if (Hub().isGrounded) RobotBody().SetVelocity({});
    actualRope->Self().Get<AudioSource>()->Play();
    // A cancel still pending from an earlier rope could cut the new animation short.
    Anim().ResetTrigger("ropeFlyCancel");
    Anim().CrossFade(animation, kQuickFade);
}

void RopeClimbingAbility::BeginRopeFlyStage() { BeginStage(RopeShootState::FlyStarting, "rope_Flying"); }
void RopeClimbingAbility::BeginDragStage() { BeginStage(RopeShootState::DragStarting, "rope_drag"); }

void RopeClimbingAbility::RopeFlyStart() {
    if (timing::Now() - startTime <= flyStartDelay) return;
    RobotBody().SetVelocity({});
    Robot().SetRotation(LookRotation(targetDirection()));
    // Lasts only until the next step, when RopeFlying begins to set the velocity outright.
    RobotBody().AddImpulse(targetDirection() * ropeStartForce);
    ropeState = RopeShootState::Flying;
    // The expected flight time plus one second of grace. If the physics step is 0.02, the speed is
    // 500 * 0.02 = 10, so a target 50 away gets 5 + 1 = 6 seconds.
    giveUpTime = timing::Now() + Distance(Robot().Position(), target.point) / (ropeForce * timing::kPhysicsStep) + 1;
}

void RopeClimbingAbility::RopeFlying() {
    Robot().LookAt(target.point);
    RobotBody().SetVelocity(targetDirection() * ropeForce * timing::Delta());
    auto surface = FeelAhead(4);
    // The feeler misses a wall that the robot already touches.
    if (!surface && Distance(Robot().Position(), target.point) < 2) surface = target;
    if (surface) {
        // Whatever surface comes within reach becomes the new target, even if it is not the one
        // that was aimed at.
        target = *surface;
        RobotBody().SetVelocity({});
        // An upright wall, with normal.y at 0, is climbed; a flat roof at 1 or a ceiling at -1
        // cancels the flight.
        IsClimbAngle(target.normal) ? RopeFlyFinish() : CancelRopeFly();
    } else if (timing::Now() > giveUpTime) {
        CancelRopeFly();
    }
    if (Hub().isClimbing) {
        EndRopeAction();
        actualRope->Disable();
    }
}

void RopeClimbingAbility::EndRopeAction() {
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
}

void RopeClimbingAbility::RopeFlyFinish() {
    EndRopeAction();
    actualRope->Disable();
    RobotBody().SetVelocity({});
    RobotBody().SetAngularVelocity({});
    Robot().SetPose(target.point, LookRotation(-target.normal));
    // Gravity is still off from BeginStage, which keeps the robot from sliding down. Climb,
    // ClimbOverTop and OnDead turn it on when they end the climb.
    isClimbing = true;
}

void RopeClimbingAbility::CancelRopeFly() {
    Anim().SetTrigger("ropeFlyCancel");
    LetGo();
}

/// Leaves the robot upright, armed and under gravity, whatever the rope was doing before.
void RopeClimbingAbility::LetGo() {
    // A robot that points straight up or down has no level direction left to look along, so its
    // rotation stays.
    if (Vec3 ahead = Flat(Robot().Forward()); ahead != Vec3()) Self().SetRotation(LookRotation(ahead));
    RobotBody().SetGravity(!Hub().isFlying);
    EndRopeAction();
    actualRope->Disable();
    // Must follow EndRopeAction, because it copies ropeIsActive to the hub and would otherwise
    // still show a rope there.
    ShowHideWeapon(true);
}

void RopeClimbingAbility::DragObject() {
    if (timing::Now() - startTime <= dragDelay) return;
    actualRope->Decrease();
    EndRopeAction();
    // The target may have gone during the wait, so the rope action ends above whether or not there
    // is still something to pull.
    if (target.collider) {
        Object& object = target.collider->Self();
        bool person = object.HasTag(tags::Enemy) || object.HasTag(tags::NPC);
        Ref<Health> health = person ? object.Get<Health>() : nullptr;
        if (health) health->ApplyDamage(100, false);
        Ref<Body> body = target.collider->AttachedBody();
        if (body && (health || object.HasTag(tags::TrafficCar))) Push(*body);
    }
    ShowHideWeapon(true);
}

void RopeClimbingAbility::Push(Body& body) {
    // Aims 3 to one side, along the world's axis and not the robot's, so the pulled body passes by
    // instead of hitting the robot.
    Vec3 beside = Self().Position() + kRight * (Random().Chance(0.5f) ? 3.f : -3.f);
    body.SetKinematic(false).SetVelocity(Normalize(beside - body.Self().Position()) * forceToPull);
}

void RopeClimbingAbility::OnAnimatorMoveStep() {
    if (!isAbilityActive || !isClimbing) return;
    climbingDelay -= timing::Delta();
    // Turns the animation's movement into a velocity at 3.5 times its pace: 0.01 in a frame of
    // 0.02 seconds gives 1.75. A delta of zero, as when time stands still, must not reach the
    // division.
    if (climbingDelay < 0 && Hub().delta > 0) RobotBody().SetVelocity(Anim().DeltaPosition() * (3.5f / Hub().delta));
}

void RopeClimbingAbility::UpdateAnimator() {
    if (!isAbilityActive) return;
    Anim().SetBool("isClimbing", isClimbing);
    Anim().SetBool("isRopeActive", ropeIsActive);
    if (!isClimbing) return;
    Anim().SetFloat("forward", vertical, 0.1f, Hub().delta);
    Anim().SetFloat("strafe", horizontal, 0.1f, Hub().delta);
}

void RopeClimbingAbility::OnCollisonEnterSteps(const Collision& collision) {
    // Contact with a building is left to RopeFlying, which decides between climbing and
    // cancelling.
    if (ropeState == RopeShootState::Flying && !collision.collider.HasTag(tags::Buildings)) CancelRopeFly();
}

void RopeClimbingAbility::OnDead() {
    if (!ropeIsActive && !isClimbing) return;
    RobotBody().SetGravity(true);
    // The rope action ends before a climb begins, so an inactive rope here means that the robot
    // was on a wall.
    if (!ropeIsActive) return LeaveWall(ropeStartForce, false);
    EndRopeAction();
    Anim().SetTrigger("ropeFlyCancel");
}

}  // namespace game::Ostrel
