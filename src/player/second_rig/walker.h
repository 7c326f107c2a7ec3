// The second character's legs and camera.
#pragma once

#include "core/prelude.h"

namespace engine {
class Body;
class Camera;
}  // namespace engine

namespace game {

/// Orbits a focus that it lags behind, falls in behind the motion when left alone, and stops short of walls.
class CustomCharacterCamera : public Component {
public:
    Ref<Object> Focus;
    float FocusRadius = 1, Distance = 5, FocusCentering = 0.5f;
    Vec2 OrbitAngles{45, 0};   ///< pitch and yaw
    float RotationSpeed = 90;  ///< degrees a second
    float MinVerticalAngle = -30, MaxVerticalAngle = 60;
    float AlignmentDelayTime = 5;        ///< real seconds after a turn by hand
    float AlignmentSmoothingRange = 45;  ///< degrees
    LayerMask ObstructionMask = kAllLayers;
    float NegligibleMovementVector = 1e-6f;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void FollowFocus();
    bool TurnByHand();
    bool Align();

    Ref<Camera> RegularCamera;
    Vec3 FocusPoint, PreviousFocusPoint;
    double LastManualRotationTime = 0;
};

namespace DrevinCode {

/// Walks the body beside it along the world's axes, and leaves falling to gravity.
class PlayerMovement : public Component {
public:
    Ref<Body> Controller;
    float MoveSpeed = 0;  ///< times the frame's duration gives metres a second

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace DrevinCode
}  // namespace game
