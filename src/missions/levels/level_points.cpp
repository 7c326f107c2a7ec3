/*
 * Turns the player's arrival at a place into progress in a scripted level, by calling a step of
 * the quest manager or raising events that others listen to.
 */
#include "missions/levels/level_points.h"

#include "engine/physics/physics.h"
#include "kits/map/indicators.h"
#include "missions/story/voice_lines.h"
#include "player/robot/robot_controller.h"
#include "world/vehicles/flight.h"

namespace game {
namespace {
constexpr int kChangeToRobotLine = 6;
}

void LevelPoint::OnTriggerEnter(Collider& other) {
    // The exchange comes after the tag test, so another body cannot use up the single entry.
    if (other.HasTag(tags::Player) && !std::exchange(hitOnce, true)) (*QuestManager::instance.*step)();
}

void QuestPointTrigger::OnTriggerEnter(Collider& other) {
    Object& body = other.Self();
    // A part without the tag still counts when its root has it.
    if (!body.HasTag(tags::Player) && !body.Root().HasTag(tags::Player)) return;
    if (body.Get<Ostrel::RobotController>()) return Triggered();
    if (!body.Get<MobileDroneMovement>()) return;
    QuestManager::instance->TransformToRobotCanvas->SetActive(true);
    body.Get<Body>()->SetKinematic();
    ShowCamera();
    voiceOverManager::Instance->StartInstruction(kChangeToRobotLine);
}

void QuestPointTrigger::Triggered() {
    QuestManager::instance->questPointTriggerEvent.Raise();
    ShowCamera();
    WhenTriggerComplete.Raise();
}

void QuestPointTrigger::ShowCamera() {
    // Unequal flags mean exactly one is set; with both or neither, no camera is switched on.
    if (IsAgent != IsPlayerFrontCam) (IsAgent ? AgentCam : QuestManager::instance->PlayerFrontCam)->SetActive(true);
}

void NotifyDistance::OnSwitchOn() { trgt = Self().Get<kits::IndicatorTarget>(); }

}  // namespace game
