/*
 * Moves and turns several kinds of player camera and hides the interface during camera blends. The
 * components work apart from each other, except that the blend watcher calls LookAtTarget and
 * FlightView once a blend has settled. CameraHandler divides its work: OnLateFrame moves the whole
 * boom after the target, while FixedTick sets the aiming state and then the pivot, the camera
 * distance and the angles.
 */
#include "player/camera/camera_helpers.h"

#include "core/game_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "kits/cameras/virtual_camera.h"
#include "player/camera/aim_lock.h"
#include "player/robot/character_input.h"

namespace game {

namespace {

void ShowGameInterface(bool show) { GameManager::Instance->UserInterface->SetActive(show); }

/// Turns about the world's origin while the length changes evenly.
Vec3 SphericalLerp(Vec3 from, Vec3 to, float t) {
    // A zero vector has no direction to turn from or to, so the path is then a straight line.
    if (Normalize(from) == Vec3() || Normalize(to) == Vec3()) return Lerp(from, to, t);
    // Direction and length are blended apart: half way from a length of 10 to one of 20 the result
    // has length 15, where a straight blend would cut the corner.
    return Slerp({}, FromToRotation(from, to), t) * Normalize(from) * Lerp(Length(from), Length(to), t);
}

}  // namespace

void cinemachineCheckState::OnCreate() { brain = Self().Get<kits::CameraRig>(); }

void cinemachineCheckState::OnFrame() {
    if (brain->IsBlending()) {
        // The exchange raises the event once per blend, while the interface is hidden again on
        // each frame of it.
        if (!std::exchange(wasBlendingLastFrame, true)) onCameraBlendStarted.Raise();
        ShowGameInterface(false);
    } else if (std::exchange(wasBlendingLastFrame, false)) {
        onCameraBlendFinished.Raise();
        // The wait differs by form: 1.5 seconds for the robot, 2 for the others. Each flag that is
        // set schedules its own call.
        if (isRobot) CallAfter(1.5f, &cinemachineCheckState::Delay);
        for (bool form : {isFlying, isCar, isDino}) {
            if (form) CallAfter(2, &cinemachineCheckState::Delay);
        }
    }
}

void cinemachineCheckState::Delay() {
    // A new blend may have begun during the wait; its own end will schedule another call.
    if (brain->IsBlending()) return;
    // For the robot the interface comes back through LockToPlayer, which needs a LookAtTarget that
    // has been switched on before.
    if (isRobot) LookAtTarget::Instance->LockToPlayer();
    if (isFlying) Self().Get<FlightView>()->SetEnabled(true);
    if (isFlying || isCar || isDino) ShowGameInterface(true);
}

void FlightView::OnCreate() { Self().Add<SmoothMotion>(); }

void FlightView::OnPhysicsStep() {
    if (!Target) return;
    // A function and not a value, because positionTargetUp changes below and the position must be
    // worked out after that.
    auto desired = [&] { return Target->Position() + positionTargetUp * CameraDistanceVector.z; };
    if (ForceCameraMovement) {
        Self().SetPosition(desired());
        return;
    }
    float step = timing::Delta();
    Self().LookAt(Target->Position() + Target->Forward() * CameraDistanceVector.x);
    // Eases toward a point behind and a little above the body. The result is scaled by the
    // distance, so the defaults settle 10 behind and 0.5 * 10 = 5 above.
    positionTargetUp =
        Lerp(positionTargetUp, Target->Up() * CameraDistanceVector.y - Target->Forward(), step * TurnSpeed);
    Vec3 position = Self().Position();
    // The weight grows with the gap, so a camera far behind catches up faster. With a step of
    // 0.02, a gap of 10 and the default speed it is 0.1, a move of 1 unit.
    Self().SetPosition(Lerp(position, desired(), step * Distance(position, desired()) * FollowSpeed));
}

void LookAtTarget::LookTo(const Object& point) {
    // LookAt turns the object fully, then only the yaw is kept so that it stays upright.
    Self().SetRotation(Euler(0, Self().LookAt(point.Position()).Yaw(), 0));
    LockToPlayer();
}

void LookAtTarget::LockToPlayer() { ShowGameInterface(true); }

void localLookAt::OnFrame() {
    if (Ref<Object> target = AimLockController::LockedTarget()) {
        Point = target;
        Self().LookAt(Point->Position());
    } else {
        Self().SetRotation({});
    }
}

void camLayringSystem::OnStart() {
    if (Ref<Camera> thisCam = Self().Get<Camera>()) {
        thisCam->cullDistances = {};
        thisCam->cullDistances[kCulledLayer] = cullingDist;
    }
}

void TPCValues_H_V::OnSwitchOn() { GameManager::Instance->RotateRobotTowards(Self()); }

void Orbit::OnLateFrame() {
    // The turned offset is stored, so turns add up; a turn about the vertical keeps its height and
    // length.
    offset = AngleAxis(input::Axis("Mouse X") * turnSpeed, kUp) * offset;
    Self().SetPosition(player->Position() + offset).LookAt(player->Position());
}

namespace Ostrel {

void CameraHandler::OnStart() {
    tiltAngle = EulerAngles(pivot->LocalRotation()).x;
    lookAngle = EulerAngles(Self().LocalRotation()).y;
}

void CameraHandler::OnLateFrame() {
    float speed = isAiming ? values.aimSpeed : values.moveSpeed;
    Self().SetPosition(SphericalLerp(Self().Position(), target->Self().Position(), speed * timing::Delta()));
}

void CameraHandler::FixedTick(float d, bool) {
    delta = d;
    if (!target) return;
    // Set before HandlePosition, which picks its offsets by it; OnLateFrame also uses it for the
    // follow speed. The aim comes from the target, not from the argument.
    isAiming = target->isAiming || target->lazerEyeActive;
    HandlePosition();
    HandleRotation();
}

void CameraHandler::HandlePosition() {
    float x = (isAiming ? values.aimX : values.normalX) * (leftPivot ? -1 : 1);
    float z = AdjustLineOfSight(isAiming ? values.aimZ : values.normalZ);
    Vec3 pivotAt = pivot->LocalPosition(), cameraAt = camTrans->LocalPosition();
    pivot->SetLocalPosition(Lerp(pivotAt, Vec3(x, values.normalY, pivotAt.z), delta * values.adaptSpeed));
    camTrans->SetLocalPosition(Lerp(cameraAt, Vec3(cameraAt.x, cameraAt.y, z), delta * values.adaptSpeed));
}

float CameraHandler::AdjustLineOfSight(float z) const {
    Vec3 cameraAt = camTrans->LocalPosition();
    auto hit = physics::Linecast(pivot->Position(), Self().ToWorld({cameraAt.x, cameraAt.y, z}), {cameraCulling});
    // The camera sits at a negative z, so a wall 2 units from the pivot gives -2 in place of, say,
    // -4.
    return hit ? -hit->distance : z;
}

void CameraHandler::HandleRotation() {
    float mouseX = InputHandler::GetAxis("Mouse X"), mouseY = InputHandler::GetAxis("Mouse Y");
    float speed = values.y_rotate_Speed, horizontal = InputHandler::GetAxis("Horizontal"), frame = timing::Delta();
    bool looks = std::abs(mouseX) >= 0.01f || std::abs(mouseY) >= 0.01f;
    if (!looks && horizontal != 0) {
        mouseX = horizontal;
        // Applies to the yaw alone; the tilt below uses the unscaled speed.
        speed *= 10;
    }
    // Counts the seconds without look or movement input; either one sets it back to zero.
    resetter = !looks && horizontal == 0 && InputHandler::GetAxis("Vertical") == 0 ? resetter + frame : 0;
    bool smooths = values.turnSmooth > 0;
    smoothX = smooths ? SmoothDamp(smoothX, mouseX, smoothXVelocity, values.turnSmooth, frame) : mouseX;
    smoothY = smooths ? SmoothDamp(smoothY, mouseY, smoothYVelocity, values.turnSmooth, frame) : mouseY;

    lookAngle += speed * smoothX;
    // Replaces the angle just added to, and takes the shorter way round: from 350 to 10 it passes
    // through 0.
    if (resetter > resetTme) lookAngle = LerpAngle(Self().Yaw(), target->Self().Yaw(), frame * 5);
    Self().SetRotation(Euler(0, lookAngle, 0));
    tiltAngle = Clamp(tiltAngle - smoothY * values.y_rotate_Speed, values.minAngle, values.maxAngle);
    pivot->SetLocalRotation(Euler(tiltAngle, 0, 0));
}

}  // namespace Ostrel
}  // namespace game
