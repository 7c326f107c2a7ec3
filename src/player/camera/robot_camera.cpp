/*
 * Keeps a third-person camera on a boom behind the robot and out of walls. Init must run with a
 * target before anything moves. RotateCamera turns input into the yaw and pitch, picks the framing
 * and eases the boom length; OnLateFrame then blends between the angles before and after that
 * step, shortens the boom where something is in the way and places the camera. The two share the
 * angles, `distance` and `resetter`, which also tells when the camera has been left alone long
 * enough to swing behind the body.
 */
#include "player/camera/robot_camera.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "player/robot/robot_controller.h"

namespace game::Ostrel {

ClipPlanePoints Extent::NearClipPlanePoints(const Camera& camera, Vec3 pos, float clipPlaneMargin) {
    // Half the height of the near plane is its distance times the tangent of half the view angle.
    // At 0.3 and 60 degrees that is about 0.173; a margin of 0.1 is a fraction, not a length, and
    // makes it 0.19.
    float halfHeight = camera.nearClip * std::tan(Radians(camera.fieldOfView / 2)) * (1 + clipPlaneMargin);
    Vec3 up = camera.Self().Up() * halfHeight, right = camera.Self().Right() * halfHeight * camera.Aspect();
    Vec3 middle = pos + camera.Self().Forward() * camera.nearClip;
    return {middle - right + up, middle + right + up, middle - right - up, middle + right - up};
}

void RobotCameraController::Init() {
    if (!target) return;
    camera = Self().Get<Camera>();
    currentTarget = target;
    targetLookAt = NewObject("targetLookAt", target->Position(), target->Rotation());
    TakeAnglesOf(*target);
    distance = defaultDistance;
    currentHeight = height;
    isInit = lockCamera = true;
}

void RobotCameraController::TakeAnglesOf(const Object& object) {
    Vec3 angles = EulerAngles(object.Rotation());
    // Signed, or the pitch limits would turn a look upward into a look straight down.
    mouseY = DeltaAngle(0, angles.x);
    mouseX = angles.y;
    // Both ends of the blend in OnLateFrame get the same angles, so it does not sweep from the old
    // ones.
    anglesBefore = {mouseX, mouseY};
}

void RobotCameraController::ZizirResetCamera() {
    if (isInit) TakeAnglesOf(currentTarget->GetInParents<Body>()->Self());
}

void RobotCameraController::SetMainTarget(Object& newTarget) {
    target = newTarget;
    Init();
}

Ray RobotCameraController::ScreenPointToRay(Vec3 point) const { return Self().Get<Camera>()->ScreenRay(Vec2(point)); }

float RobotCameraController::ClampAngle(float angle, float min, float max) {
    // Whole turns are removed before the limits apply: with limits of -360 and 360, 362 becomes 2,
    // the same direction, and does not stick at 360.
    return Clamp(std::abs(angle) > 360 ? std::fmod(angle, 360.f) : angle, min, max);
}

void RobotCameraController::ChooseFraming(bool moving) {
    const CameraValues& v = cameraValues;
    const RobotController& hub = *fennick;
    // Later tests override earlier ones, so the order is the priority: normal, strafing, tornado,
    // sprinting, flying. A change of cloth holds back the strafing and sprinting framings.
    Vec3 framing{v.normalX, v.normalY, v.normalZ};
    if (hub.isStrafing && !hub.isChangingCloth) framing = {v.aimX, v.aimY, v.aimZ};
    if (hub.isTornadoActive) framing = {v.tornadoX, v.tornadoY, v.tornadoZ};
    if (hub.IsSprinting && !hub.isChangingCloth) framing = {v.aimX, v.aimY, v.SprintCamValue};
    if (hub.isFlying && hub.isAiming) {
        framing = moving ? Vec3(v.aimMoveX, v.aimMoveY, v.aimMoveZ) : Vec3(v.aimIdleX, v.aimIdleY, v.aimIdleZ);
    } else if (hub.isFlying) {
        framing = moving ? Vec3(v.flyingMoveX, v.flyingMoveY, v.flyingMoveZ)
                         : Vec3(v.flyingIdleX, v.flyingIdleY, v.flyingIdleZ);
    }
    rightOffset = framing.x;
    height = framing.y;
    // Only a goal: RotateCamera eases `distance` toward it, whereas the side offset and height
    // take effect at once.
    defaultDistance = framing.z;
}

void RobotCameraController::RotateCamera(float x, float y, float horizontal, float vertical, float rightLeft) {
    if (!isInit) return;
    constexpr float kNoInput = 0.01f;
    const RobotController& hub = *fennick;
    float step = timing::Delta();
    ChooseFraming(horizontal != 0 || vertical != 0);
    if (hub.isTornadoActive) x = y = 0;
    // Done before the test for looking, so turning in flight by rightLeft counts as looking and
    // holds off the automatic return.
    if (hub.isFlying && std::abs(x) < kNoInput) x = rightLeft * 15;

    bool looks = std::abs(x) >= kNoInput || std::abs(y) >= kNoInput;
    bool onFoot = hub.isGrounded && !hub.isClimbing;
    bool steers = !looks && onFoot && std::abs(horizontal) > kNoInput;
    // Walking straight ahead on foot is neither looking nor leaving the camera alone, so it
    // restarts the timer. Off the ground or climbing, movement does not count, and the timer runs
    // on.
    bool leftAlone = !looks && (vertical == 0 || !onFoot);
    // Four times as strong before the smoothing, not after it, or the tail of a swipe would be multiplied too.
    if (steers) x = horizontal * 4;
    if (steers || !leftAlone) {
        resetter = 0;
        lockCamera = false;
    }
    // Both blocks can run in one step, when the robot is steered with no vertical input: the timer
    // restarts and then gains one step.
    if (leftAlone) {
        // Aiming jumps past the limit, so an untouched camera locks behind the body in this very
        // step.
        resetter = hub.isAiming ? resetTme + 1 : resetter + step;
        if (resetter > resetTme) lockCamera = true;
    }

    anglesBefore = {mouseX, mouseY};
    smoothX = SmoothDamp(smoothX, x, smoothXVelocity, turnSmooth, step);
    smoothY = SmoothDamp(smoothY, y, smoothYVelocity, turnSmooth, step);
    mouseY = ClampAngle(mouseY - smoothY * yMouseSensitivity, yMinLimit, yMaxLimit);
    // The yaw may wrap here, from 359 to 2 for instance; OnLateFrame blends it with LerpAngle,
    // which then turns 3 degrees and not 357 back.
    mouseX = ClampAngle(mouseX + smoothX * xMouseSensitivity, -360, 360);
    // Must follow the two lines above, as the body's angles replace what the input gave.
    if (lockCamera) TakeAnglesOf(currentTarget->GetInParents<Body>()->Self());

    // AvoidObstacles cuts `distance` directly, so this easing is also what lets the boom grow
    // again once the way is free.
    distance = Lerp(distance, defaultDistance, cameraValues.adaptSpeed * step);
    cullingDistance = Lerp(cullingDistance, distance, step);
    if (debugLock) lockCamera = true;
}

bool RobotCameraController::CullingRayCast(Vec3 from, const ClipPlanePoints& to, RayHit& hit, float length,
                                           LayerMask mask) {
    bool blocked = false;
    for (Vec3 corner : {to.LowerLeft, to.LowerRight, to.UpperLeft, to.UpperRight}) {
        // An empty hit replaces a miss, so a result from the corner before cannot remain. With
        // hits at 2, 1.5, 3 and 4 in this order, cullingDistance ends at 1.5 but `hit` holds 4.
        // When nothing is hit, cullingDistance keeps its old value.
        hit = physics::Raycast({from, corner - from}, length, {mask, false}).value_or(RayHit());
        if (!hit.collider) continue;
        cullingDistance = blocked ? std::min(cullingDistance, hit.distance) : hit.distance;
        blocked = true;
    }
    return blocked && hit.collider;
}

/// Lowers and shortens the boom; returns the point that it swings about.
Vec3 RobotCameraController::AvoidObstacles(Vec3 direction) {
    constexpr float kClearance = 0.2f;
    Vec3 currentTargetPos = currentTarget->Position() + kUp * offSetPlayerPivot;
    Vec3 desired_cPos = currentTargetPos + kUp * height, current_cPos = currentTargetPos + kUp * currentHeight;
    // The planned corners use the height in force now, the desired ones the height that the
    // framing asks for. Both use the length from before any cut below.
    auto planned = Extent::NearClipPlanePoints(*camera, current_cPos + direction * distance, clipPlaneMargin);
    auto desired = Extent::NearClipPlanePoints(*camera, desired_cPos + direction * distance, clipPlaneMargin);

    if (auto ceiling = physics::SphereCast({currentTargetPos, kUp}, checkHeightRadius, cullingHeight + kClearance,
                                           {cullingLayer, false})) {
        cullingHeight =
            Lerp(height, cullingHeight, (ceiling->distance - kClearance - height) / (cullingHeight - height));
    }
    RayHit hit;
    if (CullingRayCast(desired_cPos, desired, hit, distance + kClearance, cullingLayer)) {
        distance = std::max(hit.distance - kClearance, 0.f);
        if (distance < defaultDistance) {
            // A hit at cullingMinDist gives cullingHeight and one at twice that distance gives the
            // full height, so the pivot sinks as the wall comes nearer.
            currentHeight = Lerp(cullingHeight, height, (hit.distance - cullingMinDist) / cullingMinDist);
            current_cPos = currentTargetPos + kUp * currentHeight;
        }
    } else {
        currentHeight = height;
    }
    if (CullingRayCast(current_cPos, planned, hit, distance, cullingLayer)) {
        distance = Clamp(cullingDistance, 0, defaultDistance);
    }
    // The corner rays answer only for the last corner. A ball rolled from the robot's middle to the pivot, and on
    // along the boom, keeps the whole near plane out of walls, overhangs and the ground.
    constexpr float kBall = 0.45f;
    // Gives how far the ball gets along the way before it touches something, or the whole length
    // when nothing stops it.
    auto roll = [&](Vec3 from, Vec3 way, float radius) {
        auto wall = physics::SphereCast({from, way}, radius, Length(way), {cullingLayer, false});
        return wall ? wall->distance : Length(way);
    };
    Vec3 middle = Lerp(currentTarget->Position(), currentTargetPos, 0.7f);
    // A climbing robot faces the wall closely, so the start is moved back to give the ball room.
    if (fennick->isClimbing) middle -= currentTarget->Forward() * 0.6f;
    // This ball is 0.02 larger than the next, so the pivot stops with a small gap and the second
    // ball does not start against the same wall.
    current_cPos = MoveTowards(middle, current_cPos, roll(middle, current_cPos - middle, kBall + 0.02f));
    distance = roll(current_cPos, direction * distance, kBall);
    return current_cPos;
}

void RobotCameraController::OnLateFrame() {
    if (!target || !currentTarget || !targetLookAt) return;
    Vec3 forward = targetLookAt->Forward(), right = targetLookAt->Right();
    // Normalized, so `distance` is the full length of the boom and rightOffset is a ratio. An
    // offset of 0.5 with a distance of 4 puts the camera about 1.79 to the right and 3.58 back.
    Vec3 direction = Normalize(right * rightOffset - forward);
    Vec3 pivot = AvoidObstacles(direction);

    float blend = timing::PhysicsBlend();
    Quat wanted = Euler(Lerp(anglesBefore.y, mouseY, blend), LerpAngle(anglesBefore.x, mouseX, blend), 0);
    float smoothCameraRotation = resetter > resetTme ? autoRotateSpeed : normalSmoothRotation;
    Vec3 turned = EulerAngles(Slerp(targetLookAt->Rotation(), wanted, smoothCameraRotation));
    // Roll is dropped to keep the horizon level. The boom below still uses the directions read
    // before this turn, because those are the ones that AvoidObstacles tested.
    targetLookAt->SetPose(pivot, Euler(turned.x, turned.y, 0));

    Vec3 boom = direction * distance;
    // The sideways part of the boom cancels out, so the camera looks straight along `forward` and
    // the robot stays off centre. For 1.79 right and 3.58 back, what is left is 2 + 3.58 = 5.58
    // forward.
    Quat look = LookRotation(forward * 2.f + right * Dot(boom, right) - boom);
    Self().SetPose(pivot + boom, Euler(EulerAngles(look) + rotationOffset));
}

}  // namespace game::Ostrel
