/*
 * Moves cars and civilians from waypoint to waypoint. The navigator gives the mover beside it a
 * point on the current waypoint, then polls its ReachedDestination each frame. Once that is set,
 * it steps along the loop and hands over the next point. For a car, SetDestination clears the flag
 * again, so one arrival advances the loop once.
 */
#include "world/traffic/waypoints.h"

#include "world/traffic/older_civilians.h"

namespace game {

Vec3 WayPoint::GetPosition() const {
    // The offset is up to half the width to either side: a Width of 4 gives points up to 2 from
    // the centre.
    return Self().Position() + Self().Right() * (Width * Random().Range(-0.5f, 0.5f));
}

void CharacterNavigationController::SetDestination(Vec3 point) {
    Destination = point;
    ReachedDestination = false;
}

void CharacterNavigationController::RestartPower() {
    EngineRunning = true;
    HurdleAhead = Stopped = false;
    ResetAccelerationDelay();
}

void CharacterNavigationController::Brakes() {
    Stopped = true;
    ResetAccelerationDelay();
}

void CharacterNavigationController::ResetAccelerationDelay() {
    if (savedDelay) StopToMaxSpeedAccelaerationDelay = *savedDelay;
}

void CharacterNavigationController::OnFrame() {
    // The exchange comes first, so a hold is used up by this frame even when the engine is off.
    if (std::exchange(held, false) || !EngineRunning || HurdleAhead) return;
    const Vec3 position = Self().Position(), way = Flat(Destination - position);
    // Standing right on it counts too, or whatever is put back on its waypoint would never leave.
    ReachedDestination = position == Destination || Length(way) < StopDistance;
    if (ReachedDestination) return;
    const Quat heading = RotateTowards(Self().Rotation(), LookRotation(way), RotationSpeed * timing::Delta());
    // Pulling away uses an eighth of the range: from 0 to 8 it moves at 1.
    const float speed = Stopped ? Lerp(StartingSpeed, MovementSpeed, 0.125f) : MovementSpeed;
    Self().SetPose(position + heading * kForward * (speed * timing::Delta()), heading);
    if (Stopped && --StopToMaxSpeedAccelaerationDelay <= 0) Stopped = false;
}

void WayPointNavigator::OnCreate() {
    if (HumanNavigator) {
        HumanAIAgent = Self().Get<CivilianAI>();
    } else {
        Controller = Self().Get<CharacterNavigationController>();
    }
}

void WayPointNavigator::OnFrame() {
    if (HumanNavigator ? HumanAIAgent->ReachedDestination : Controller->ReachedDestination) Advance();
}

void WayPointNavigator::Advance() {
    if (Direction == 0) CurrentWayPoint = CurrentWayPoint->NextWayPoint;
    if (Direction == 1) CurrentWayPoint = CurrentWayPoint->PreviousWayPoint;
    UpdateDirection();
}

void WayPointNavigator::TurnRound() {
    // Any direction but 1 becomes 1.
    Direction = Direction == 1 ? 0 : 1;
    Advance();
}

void WayPointNavigator::UpdateDirection() {
    if (HumanNavigator) {
        HumanAIAgent->SetDestination(CurrentWayPoint->GetPosition());
    } else {
        Controller->SetDestination(CurrentWayPoint->GetPosition());
    }
}

}  // namespace game
