#pragma once

#include "engine/core.h"

namespace engine {
class Body;
}

namespace kits {
using namespace engine;

/// The engine and controls of a ground vehicle. It reads the axes "Horizontal" and "Vertical".
class Drive : public Component {
public:
    static constexpr float kRatedTorque = 300;

    float engineTorque = kRatedTorque;                        ///< more than the rated torque is a boost
    float throttleInput = 0;                                  ///< added to the axis
    float topSpeed = 28, boostSpeed = 44, reverseSpeed = 10;  ///< metres a second
    float acceleration = 14, braking = 30, coasting = 6;      ///< metres a second, each second
    LayerMask groundLayers = kAllLayers;

    /// Along its nose; negative in reverse.
    float Speed() const;
    /// From -1, left, to 1.
    float Steering() const { return steering; }

protected:
    /// What the engine and the brakes ask for this step; one of the two is 0.
    struct Effort {
        float push = 0, brake = 0;
    };
    Effort ReadControls();
    void OnCreate() override;

    Ref<Body> body;

private:
    float steering = 0;
};

}  // namespace kits
