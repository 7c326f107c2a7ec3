/*
 * Runs the traffic cars' reactions from frame to frame. The radar's trigger callbacks only set
 * flags; its OnFrame turns them into braking, HurdleAhead and stopped wheels, and LooseWhenStopped
 * reads HurdleAhead to give the car to physics. The car's health code calls TurnOffRadar at death
 * and Restore when the car returns. Apart from this, a car can hand its place to the shared
 * traffic robot.
 */
#include "world/traffic/cars.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_view.h"
#include "world/enemies/shooters.h"
#include "world/near_player.h"
#include "world/traffic/street_health.h"
#include "world/traffic/waypoints.h"

namespace game {
namespace {

/// What is switched off inside a radar sends no exit, so a warning lapses unless it is repeated.
constexpr float kWarningSeconds = 0.5f;

}  // namespace

void TrafficCarWheelRotator::OnFrame() {
    if (WheelStop) return;
    // All wheels copy the first one's rotation, so they stay in step. Normalizing keeps rounding
    // errors from piling up over the frames.
    const Quat turned = glm::normalize(Wheels[0]->LocalRotation() * AngleAxis(CarWheelSpeed * timing::Delta(), kRight));
    for (auto& wheel : Wheels) wheel->SetLocalRotation(turned);
}

void CarArtificialIntelligence::OnCreate() {
    Controller = Self().GetInParents<CharacterNavigationController>();
    WheelController = Self().GetInParents<TrafficCarWheelRotator>();
}

void CarArtificialIntelligence::OnFrame() {
    if (!GameManager::Instance) return;
    if (timing::Now() - detectedAt > kWarningSeconds) OtherCarDetected = false;
    const bool blocked = OtherCarDetected || DistanceToPlayer(Self().Position()) < StoppingDistance;
    // Only a change gets past this line, so the brakes are applied once for each stop.
    if (std::exchange(Stop, blocked) == blocked) return;
    if (blocked) Controller->Brakes();
    Controller->HurdleAhead = blocked;
    WheelController->ToggleWheelPower(!blocked && Controller->EngineRunning);
}

void CarArtificialIntelligence::SetDetected(bool detected) {
    OtherCarDetected = detected;
    detectedAt = timing::Now();
}

// An enemy in the trigger stops this car, but a traffic car in it is told to stop itself, through
// its own radar. The child count is checked first because that radar is child 1.
void CarArtificialIntelligence::Notice(Collider& other, bool present) {
    if (!HasTag(tags::CarAI)) return;
    if (other.HasTag(tags::Enemy)) SetDetected(present);
    if (!other.HasTag(tags::TrafficCar) || other.Self().ChildCount() < 2) return;
    // Two cars that stand back to back would hold each other for ever.
    if (Dot(other.Self().Forward(), Self().Forward()) < -0.2f) return;
    // A wreck reports false even while the other car is present, so nobody queues behind it. It
    // then disables itself, which Restore undoes.
    if (auto radar = other.Self().Child(1).Get<CarArtificialIntelligence>()) radar->SetDetected(present && !IsWrecked);
    if (present && IsWrecked) SetEnabled(false);
}

void CarArtificialIntelligence::TurnOffRadar() {
    Stop = OtherCarDetected = false;
    IsWrecked = true;
}

void CarArtificialIntelligence::Restore() {
    // Left wrecked, it would switch itself off at the first car behind it, and stop for nobody again.
    Stop = IsWrecked = false;
    SetEnabled(true);
    Self().GetInParents<TrafficCarWheelRotator>()->ToggleWheelPower(true);
}

void LooseWhenStopped::OnCreate() {
    mover = Self().Get<CharacterNavigationController>();
    body = Self().Get<Body>();
    collider = Self().Get<Collider>();
}

void LooseWhenStopped::OnFrame() {
    // A car with a controller counts as standing when held up or with its engine off; one without,
    // when the player is within 25.
    const bool standing =
        mover ? mover->HurdleAhead || !mover->EngineRunning : DistanceToPlayer(Self().Position()) < 25;
    // The height test keeps a car that was thrown up under physics until it is down again. With
    // its collider off it is always kinematic, as nothing would hold it up.
    const bool loose = collider->IsEnabled() && (standing || Self().Position().y > 0.1f);
    if (body->IsKinematic() == loose) body->SetKinematic(!loose);
}

void TrafficCarBehavior::ConvertToRobot() {
    GameManager& game = *GameManager::Instance;
    game.TrafficRobotActive = true;
    for (Object* painted : {&*game.TrafficRobotMesh, &game.TrafficRobot->Child(1)}) {
        for (auto& view : painted->GetAllInChildren<MeshView>(true)) view->tint = RobotMaterialColor;
    }
    game.TrafficRobot->TakePoseOf(Self()).SetActive(true);
    Self().Get<Animator>()->SetEnabled(true);
    // The car folds for 0.9 seconds, and a newly started robot begins to fight at 0.95.
    CallAfter(0.9f, &TrafficCarBehavior::DeactivateCar);
}

void TrafficCarBehavior::DeactivateCar() {
    // Reports the loss to the spawner, so that the car can come back, without counting a kill.
    Self().Get<TrafficCarHealth>()->DeadWithoutExplosion();
    Self().SetActive(false);
}

void TrafficRobot::FightMode() {
    Self().Get<NavAgent>()->SetEnabled(true);
    Self().Get<CapsuleCollider>()->SetEnabled(true);
    EnemyRange->Get<SphereCollider>()->SetEnabled(true);
    Self().Get<DrevinCode::EnemyAI>()->SetEnabled(true);
}

}  // namespace game
