/*
 * Carries the player's controls to the robot and shows the buttons that fit its state. Frames
 * gather button states into the shared InputModel; each physics step adds the axes and directions,
 * hands the model to the controller, turns the camera and then clears the single presses. The
 * button display works the other way, reading the controller's flags and an aiming ray at each
 * frame.
 */
#include "player/robot/character_input.h"

#include "engine/physics/physics.h"
#include "player/camera/aim_lock.h"
#include "player/camera/robot_camera.h"

namespace game::Ostrel {

namespace {

struct Binding {
    std::string_view button;
    bool InputModel::*flag;
};

// These flags are latched by OnFrame and cleared by OnPhysicsStep. A button that must act once for
// each press belongs here, not in kHeld.
constexpr Binding kOnePress[] = {
    {"Jump", &InputModel::jumpInput},
    {"SuperKick", &InputModel::superKickInput},
    {"FireTorch", &InputModel::fireTorchInput},
    {"FireThrow", &InputModel::fireBallThrowInput},
    {"Rope", &InputModel::ropeInput},
    {"ChangeCloth", &InputModel::changeClothInput},
    {"FlyingInput", &InputModel::flyingInput},
    {"Tornado", &InputModel::tornadoInput},
    {"Ttornado", &InputModel::TtornadoInput},
    {"ThunderAttack", &InputModel::thunderAttack},
    {"RunAttack", &InputModel::runAttack},
    {"SharkAttack", &InputModel::sharkAttack},
    {"TornadoAttack", &InputModel::tornadoAttack},
    {"WeatherEffectInput", &InputModel::WeatherEffect},
    {"BlueBlazeAttackInput", &InputModel::BlueBlazeAttackInput},
    {"FireRainAttackInput", &InputModel::FireRainAttackInput},
    {"HammerMagicAttackInput", &InputModel::HammerMagicAttackInput},
    {"SwordMagicAttackInput", &InputModel::SwordMagicAttackInput},
    {"AttractionAttackInput", &InputModel::Attraction_AttackBool},
    {"rotatableTornadoAttack", &InputModel::rotatableTornado_AttackBool},
    {"FireballAttack", &InputModel::Fireball_AttackBool},
    {"HorseAttack", &InputModel::Horse_AttackBool},
};

constexpr Binding kHeld[] = {
    {"Fire1", &InputModel::fireInput},
    {"Sprint", &InputModel::sprintInput},
    {"LazerEye", &InputModel::lazerAttack},
    {"HulkSmash", &InputModel::hulkSmash},
};

}  // namespace

void CharacterInput::OnFrame() {
    // Several frames may pass between physics steps. Plain assignment would let the second frame
    // wipe out a press seen in the first.
    for (auto& [button, flag] : kOnePress) inputModel.*flag |= input::ButtonDown(button);
    // Held buttons are overwritten instead, so letting go shows in the model at the next frame.
    for (auto& [button, flag] : kHeld) inputModel.*flag = input::Button(button);
}

void CharacterInput::OnPhysicsStep() {
    InputModel& model = inputModel;
    model.horizontal = input::Axis("Horizontal");
    // Sprinting without firing drives the robot forward at full input even with the stick at rest.
    // While fire is held the stick decides again.
    model.vertical = model.sprintInput && !model.fireInput ? 1 : input::Axis("Vertical");
    model.upDown = input::Axis("UpDown");
    model.leftRight = input::Axis("RightLeft");
    model.freeMoveDirection = camTrans->Forward() * model.vertical + camTrans->Right() * model.horizontal;
    Ref<Object> target = AimLockController::LockedTarget();
    // With no locked target the robot strafes facing where the camera looks.
    model.strafeMoveDirection = target ? Normalize(target->Position() - Self().Position()) : camTrans->Forward();

    playerController->Input(model);
    fennickCamera->RotateCamera(input::Axis("Mouse X"), input::Axis("Mouse Y"), model.horizontal, model.vertical,
                                model.leftRight);
    // Clearing must come after the controller has had the model, and must cover the whole table,
    // or one press would act again at the next step.
    for (auto& [button, flag] : kOnePress) model.*flag = false;
}

void HandleGamePlayButtons::OnFrame() {
    RobotController& hub = *fennickController;
    bool free = !hub.isFlying && !hub.customAction && !hub.isTornadoActive;
    SetAllActive(abilitiesButtons, free && hub.isGrounded && !hub.isRopeActive);
    SetAllActive(flyingButton, hub.isFlying);
    // Being on the ground is not required here, unlike for the ability buttons. The ray is cast
    // only when the robot is free.
    ropeButton->SetActive(free && AimsAtRopeTarget());
}

bool HandleGamePlayButtons::AimsAtRopeTarget() const {
    if (!AimLockController::instance || !AimLockController::instance->currentPlayerCamera) return false;
    Ray ray = AimLockController::instance->GetRayFromPlayerCamera();
    auto hit = physics::Raycast(ray, maxDisance, {ropeLayerMask, false});
    // A hit is not enough: the object must carry one of these tags, so plain ground within reach
    // keeps the button hidden.
    return hit &&
           std::ranges::count(std::array{tags::Buildings, tags::TrafficCar, tags::Police, tags::Enemy, tags::NPC},
                              hit->collider->Self().tag);
}

}  // namespace game::Ostrel
