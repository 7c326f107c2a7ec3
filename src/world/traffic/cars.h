// How the traffic behaves.
#pragma once

#include "core/prelude.h"

namespace engine {
class Body;
}

namespace game {

class CharacterNavigationController;

class TrafficCarWheelRotator : public Component {
public:
    std::array<Ref<Object>, 4> Wheels;
    float CarWheelSpeed = 0;  ///< degrees a second

    void ToggleWheelPower(bool Switch) { WheelStop = !Switch; }

private:
    void OnFrame() override;
    bool WheelStop = false;
};

/// A car's radar: its second child, a trigger that trails it. It stops its own car for the player and for enemies,
/// and tells a car that comes too close to stop.
class CarArtificialIntelligence : public Component {
public:
    float StoppingDistance = 7;
    bool OtherCarDetected = false;

    void TurnOffRadar();
    void Restore();
    void OnTriggerStay(Collider& other) override { Notice(other, true); }
    void OnTriggerExit(Collider& other) override { Notice(other, false); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void Notice(Collider& other, bool present);
    void SetDetected(bool detected);

    Ref<CharacterNavigationController> Controller;
    Ref<TrafficCarWheelRotator> WheelController;
    float detectedAt = 0;
    bool Stop = false, IsWrecked = false;
};

/// Hands a standing car over to physics, so that it can be pushed and thrown; a driving one costs no simulation.
class LooseWhenStopped : public Component {
    void OnCreate() override;
    void OnFrame() override;

    Ref<CharacterNavigationController> mover;
    Ref<Body> body;
    Ref<Collider> collider;
};

/// Lets a car turn into the scene's one traffic robot.
class TrafficCarBehavior : public Component {
public:
    Color RobotMaterialColor = kWhite;
    bool Hostile = true;

    void ConvertToRobot();
    void DeactivateCar();
};

/// Wakes the traffic robot once it has unfolded.
class TrafficRobot : public Component {
public:
    Ref<Object> EnemyRange;

    void FightMode();

private:
    void OnStart() override { CallAfter(0.95f, &TrafficRobot::FightMode); }
};

// These only mark police vehicles.
class PoliceCarAI : public Component {};
class PoliceCarHealth : public Component {};
class PoliceTransformerAI : public Component {};
class PoliceVehicle : public Component {};

}  // namespace game
