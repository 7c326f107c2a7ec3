/*
 * Moves the second character and its camera. Late in each frame the camera first lets its focus
 * point trail the target, then turns by hand or, failing that, behind the motion, and last pulls
 * in before obstacles. That order matters: the alignment reads how far the focus point has just
 * moved. The walker only sets its body's velocity from the input axes.
 */
#include "player/second_rig/walker.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace game {

void CustomCharacterCamera::OnCreate() {
    // Keeps the range from being inverted, as the pitch is later clamped between the two.
    MaxVerticalAngle = std::max(MaxVerticalAngle, MinVerticalAngle);
    RegularCamera = Self().Get<Camera>();
    FocusPoint = Focus->Position();
    Self().SetLocalRotation(Euler(OrbitAngles.x, OrbitAngles.y, 0));
}

void CustomCharacterCamera::FollowFocus() {
    PreviousFocusPoint = FocusPoint;
    float lag = Length(FocusPoint - Focus->Position());
    // The share of the lag that survives this frame. A FocusCentering of 0.5 halves the lag each
    // second at any frame rate.
    float kept = lag > 0.01f && FocusCentering > 0 ? std::pow(1 - FocusCentering, timing::Delta()) : 1;
    // Caps the lag at the radius: a lag of 4 with a radius of 1 keeps a quarter, which leaves
    // exactly 1.
    if (lag > FocusRadius && lag > 0) kept = std::min(kept, FocusRadius / lag);
    FocusPoint = Lerp(Focus->Position(), FocusPoint, FocusRadius > 0 ? kept : 0);
}

bool CustomCharacterCamera::TurnByHand() {
    Vec2 turn{input::Axis("Vertical Camera"), input::Axis("Horizontal Camera")};
    if (std::max(std::abs(turn.x), std::abs(turn.y)) <= 0.001f) return false;
    // Real time lets the camera turn at the same pace when game time is slowed.
    OrbitAngles += turn * RotationSpeed * timing::RealDelta();
    LastManualRotationTime = timing::RealNow();
    return true;
}

bool CustomCharacterCamera::Align() {
    Vec3 moved = Flat(FocusPoint - PreviousFocusPoint);
    // The movement test also keeps a zero vector, which has no heading, away from YawOf.
    if (timing::RealNow() - LastManualRotationTime < AlignmentDelayTime || Dot(moved, moved) < NegligibleMovementVector)
        return false;
    float turn = DeltaAngle(OrbitAngles.y, YawOf(moved));
    // Gently when it is nearly there, and when the focus comes straight at it.
    float ease = std::min({std::abs(turn), 180 - std::abs(turn), AlignmentSmoothingRange}) / AlignmentSmoothingRange;
    // Limiting the step by the squared distance moved keeps tiny motions from swinging the camera.
    // With a range of 45, a remaining turn of 9 degrees goes at a fifth of the speed.
    OrbitAngles.y += MoveTowards(0, turn, RotationSpeed * std::min(timing::RealDelta(), Dot(moved, moved)) * ease);
    return true;
}

void CustomCharacterCamera::OnLateFrame() {
    FollowFocus();
    Quat look = Self().LocalRotation();
    if (TurnByHand() || Align()) {
        OrbitAngles = {Clamp(OrbitAngles.x, MinVerticalAngle, MaxVerticalAngle), Repeat(OrbitAngles.y, 360)};
        look = Euler(OrbitAngles.x, OrbitAngles.y, 0);
    }
    Vec3 direction = look * kForward, position = FocusPoint - direction * Distance;
    // The cast runs from the focus to the near plane, not to the camera, since that is where the
    // view begins to clip.
    Vec3 toNearPlane = direction * RegularCamera->nearClip, cast = position + toNearPlane - Focus->Position();
    float halfHeight = RegularCamera->nearClip * std::tan(Radians(RegularCamera->fieldOfView / 2));
    Ray ray{Focus->Position(), Normalize(cast)};
    if (auto hit = physics::BoxCast(ray, {halfHeight * RegularCamera->Aspect(), halfHeight, 0}, look, Length(cast),
                                    {ObstructionMask})) {
        // Puts the near plane at the obstacle and steps back from there to the camera's own
        // position.
        position = ray.At(hit->distance) - toNearPlane;
    }
    Self().SetPose(position, look);
}

void DrevinCode::PlayerMovement::OnStart() { Controller = Self().Get<Body>(); }

void DrevinCode::PlayerMovement::OnFrame() {
    Vec3 walk = Vec3(input::Axis("Horizontal"), 0, input::Axis("Vertical")) * timing::Delta() * MoveSpeed;
    // Keeps the vertical speed, so that walking does not cancel a fall.
    Controller->SetVelocity(walk + kUp * Controller->Velocity().y);
}

}  // namespace game
