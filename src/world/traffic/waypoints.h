// The loops that cars and civilians follow, and how they move along them.
#pragma once

#include "core/prelude.h"

namespace game {

class CivilianAI;

class WayPoint : public Component {
public:
    Ref<WayPoint> PreviousWayPoint, NextWayPoint;
    float Width = 1;
    std::vector<Ref<WayPoint>> Branches;  ///< never taken
    float BranchRatio = 0.5f;

    /// A random point across its width.
    Vec3 GetPosition() const;
};

/// Steers and moves its object toward a point, without physics.
class CharacterNavigationController : public Component {
public:
    float MovementSpeed = 1, StartingSpeed = 0;  ///< metres a second
    float RotationSpeed = 120;                   ///< degrees a second
    float StopDistance = 1;
    Vec3 Destination;
    bool ReachedDestination = false;
    bool HurdleAhead = false;                  ///< paused
    bool Stopped = false;                      ///< pulling away slowly after braking
    int StopToMaxSpeedAccelaerationDelay = 0;  ///< frames of that
    bool EngineRunning = true;

    void SetDestination(Vec3 point);
    void KillPower() { EngineRunning = false; }
    void RestartPower();
    void Brakes();
    void ResetAccelerationDelay();
    /// Skips the next move; for an animation that must not slide.
    void HoldStill() { held = true; }

private:
    void OnCreate() override { savedDelay = StopToMaxSpeedAccelaerationDelay; }
    void OnFrame() override;

    std::optional<int> savedDelay;
    bool held = false;
};

/// Sends the mover beside it from one waypoint to the next.
class WayPointNavigator : public Component {
public:
    Ref<WayPoint> CurrentWayPoint;
    bool HumanNavigator = false;  ///< the mover is a CivilianAI
    int Direction = 0;            ///< 0 toward the next waypoint, 1 toward the previous

    void UpdateDirection();
    void TurnRound();

private:
    void OnCreate() override;
    void OnStart() override { UpdateDirection(); }
    void OnFrame() override;
    void Advance();

    Ref<CharacterNavigationController> Controller;
    Ref<CivilianAI> HumanAIAgent;
};

}  // namespace game
