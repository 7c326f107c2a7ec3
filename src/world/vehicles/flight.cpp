/*
 * Flies a body like a plane and feeds a hovering drone. Each frame the plane turns stick and
 * throttle into roll, pitch, yaw and speed; each physics step spends them, turning mainRot, easing
 * the body's rotation after it and pulling the velocity along the nose. Slider and brake reach it
 * through static events that it hears only while switched on. The drone has its feeds rewritten
 * every frame from the keys or the swipe.
 */
#include "world/vehicles/flight.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/controls.h"
#include "kits/drone/drone.h"

namespace game {

void PlaneVelocitySlider::OnStart() {
    Self().Get<ui::Slider>()->onChanged.Subscribe(*this, [](float value) { sliderValueChangedEvent.Raise(value); });
}

void FlightSystem::OnStart() {
    // Both start at the present rotation, so the first physics step sees no outside turn.
    mainRot = lastRotation = Self().Rotation();
    if (auto body = Self().Get<Body>()) body->SetMass(Mess);
}

void FlightSystem::SwitchSound(bool on) {
    if (auto source = Self().Get<AudioSource>()) source->SetEnabled(on);
}

void FlightSystem::OnSwitchOn() {
    SwitchSound(true);
    PlaneVelocitySlider::sliderValueChangedEvent.Subscribe(*this, &FlightSystem::GetVelocityInput);
    ShootingButtonScript::brakeButtonClickedEvent.Subscribe(*this, &FlightSystem::HandleBrakes);
    OnFlightEnabledEvent.Raise(true);
    SetAllActive(objectsToEnable, true);
}

void FlightSystem::OnSwitchOff() {
    SwitchSound(false);
    PlaneVelocitySlider::sliderValueChangedEvent.Unsubscribe(*this);
    ShootingButtonScript::brakeButtonClickedEvent.Unsubscribe(*this);
    OnFlightEnabledEvent.Raise(false);
    // It will not hear the controls let go.
    throttle = roll = pitch = yaw = 0;
    brakesDown = false;
}

void FlightSystem::SpeedUp(float delta) {
    // A frame of 0.02 s at full throttle closes a fifth of the gap: from 10 toward 60 gives 20.
    if (delta >= 0) MoveSpeed = Lerp(MoveSpeed, SpeedMax, delta * 10 * timing::Delta());
}

void FlightSystem::OnFrame() {
    const Vec2 axes{input::Axis(horizontalAxisName), -input::Axis(verticalAxisName)};
    // Velocity is set outright until the first frame has run; after that it is eased.
    DirectVelocity = false;
    TurnControl(axes.x);
    if (!brakesDown) SpeedUp(throttle);
    if (SimpleControl) LimitAxisControl.y = LimitAxisControl.x;
    const Vec2 limited = glm::clamp(axes, -LimitAxisControl, LimitAxisControl);
    roll = Lerp(roll, SpeedRoll * limited.x, timing::Delta());
    pitch = Lerp(pitch, SpeedPitch * limited.y, timing::Delta());
    // Speed is rewritten here every frame, so its initial value lasts until the first one.
    Speed = axes.y != 0 ? settingSpeed : 0;
}

void FlightSystem::Steer(float step) {
    // The angles are added once per physics step, whatever its length: a pitch of 2 turns 2
    // degrees each step.
    mainRot = glm::normalize(mainRot * Euler(pitch, yaw, -roll));
    if (SimpleControl) {
        const Vec3 angles = EulerAngles(mainRot);
        mainRot = Lerp(mainRot, Euler(FixedX ? 1 : angles.x, FixedY ? 1 : angles.y, FixedZ ? 1 : angles.z), 2 * step);
    }
    // With a RotationSpeed of 50 and a step of 0.02 s the factor is 1, and the body takes mainRot
    // at once.
    Self().SetRotation(Lerp(Self().Rotation(), mainRot, step * RotationSpeed));
}

void FlightSystem::FollowPositionTarget(float step) {
    smoothedTarget = Lerp(smoothedTarget, PositionTarget, step * DampingTarget);
    // The direction in the plane's own frame sets the bank: a target due right has x = 1 and tilts
    // it by 10 degrees.
    const Vec3 d = Normalize(Self().ToLocal(smoothedTarget));
    mainRot = LookRotation(smoothedTarget - Self().Position());
    Self().SetRotation(Lerp(Self().Rotation(), mainRot, step * RotationSpeed * 0.01f) * Euler(-2 * d.y, 0, -10 * d.x));
}

void FlightSystem::OnPhysicsStep() {
    auto body = Self().Get<Body>();
    if (!body) return;
    const float step = timing::Delta();
    // Placed by a change of form or by a quest, it flies on from there and does not swing back to its old course.
    if (Angle(Self().Rotation(), lastRotation) > 1) mainRot = Self().Rotation();
    // On autopilot with no target to follow, the plane keeps its rotation and flies straight on.
    if (!AutoPilot) {
        Steer(step);
    } else if (FollowTarget) {
        FollowPositionTarget(step);
    }
    // Saved after its own steering, so a difference at the next step comes from outside.
    lastRotation = Self().Rotation();
    const Vec3 velocity = Self().Forward() * (Speed + MoveSpeed);
    body->SetVelocity(DirectVelocity ? velocity : Lerp(body->Velocity(), velocity, step * DampingVelocity));
    yaw = Lerp(yaw, 0, step);
    // Speed gained by throttle drains away toward Speed unless SpeedUp renews it.
    MoveSpeed = Lerp(MoveSpeed, Speed, step);
}

void FlightSystem::OpenWings(bool open) {
    if (wings) StartRoutine(MoveWings(open));
}

Routine FlightSystem::MoveWings(bool open) {
    // Opening waits half a second; closing starts at once.
    if (open) co_await Seconds(0.5f);
    Animator& animator = *wings->SetActive(true).Get<Animator>();
    animator.SetEnabled(true);
    animator.Play(open ? "OpenWings" : "CloseWings");
}

void MobileDroneMovement::DisableInputs() {
    // IsTutorial is left as it is: in a lesson, with both ways now barred, OnFrame goes on feeding
    // zeros.
    auto& feeds = Self().Get<kits::Drone>()->feeds;
    feeds.rotateLeft = feeds.rotateRight = 0;
    IsLeft = IsRight = false;
}

void MobileDroneMovement::OnFrame() {
    constexpr float kSwipeAmount = 0.2f, kKeyAmount = 2;
    kits::Drone& drone = *Self().Get<kits::Drone>();
    const float swipe = input::Axis("DragonHorizontal");
    if (IsTutorial) {
        // The feeds not named here become zero, so a lesson allows turning but no travel. A swipe
        // of -0.5 turns left by 0.5.
        drone.feeds = {.rotateLeft = IsLeft ? -swipe : 0, .rotateRight = IsRight ? swipe : 0};
        if (IsLeft || IsRight) drone.rotationAmount = kSwipeAmount;
        return;
    }
    const auto key = [](const char* name) { return input::Button(name) ? 1.f : 0.f; };
    drone.feeds = {key("W"), key("S"), key("A"), key("D"), key("I"), key("K"), key("J"), key("L")};
    if (UseSwipe) drone.feeds.rotateLeft = -swipe, drone.feeds.rotateRight = swipe;
    drone.rotationAmount = UseSwipe ? kSwipeAmount : kKeyAmount;
}

std::optional<float> PreviousFormHeading() {
    auto game = GameManager::Instance;
    if (!game || !game->priviousPlayer) return {};
    return game->priviousPlayer->Yaw();
}

}  // namespace game
