// What makes a moving body look and sound as if it moves. Each sits on or below the object with the body.
#pragma once

#include "engine/core.h"

namespace kits {
using namespace engine;

/// Rolls and pitches its object with the body's motion. Positive values lean into a turn, and dip the nose.
class Sway : public Component {
public:
    float perCornering = 0, perThrust = 0;  ///< degrees for each metre a second squared
    float perSpeed = 0;                     ///< degrees for each metre a second, ahead or sideways
    float limit = 35;

private:
    void OnSwitchOn() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    float lastYaw = 0, lastSpeed = 0;
    Vec3 wanted, angles;
};

/// Rolls a model's wheels, and turns those that steer.
class WheelSpin : public Component {
public:
    ObjectList steered, fixed;
    float radius = 0.4f, lock = 28;

private:
    void OnFrame() override;

    float angle = 0;
};

/// Raises the pitch and volume of its object's sound with the speed, through gears if it has any.
class EngineNote : public Component {
public:
    float idlePitch = 0.8f, topPitch = 2;
    float idleVolume = 0.25f, topVolume = 0.5f;
    float topSpeed = 40;
    int gears = 1;

private:
    void OnFrame() override;
};

/// Keeps objects on only while the body is fast enough.
class OnAtSpeed : public Component {
public:
    ObjectList objects;
    float speed = 8;

private:
    void OnFrame() override;
};

}  // namespace kits
