// Small components of the player's cameras.
#pragma once

#include "player/camera/robot_camera.h"

namespace kits {
class CameraRig;
}

namespace game {

/// Hides the game's interface while the virtual cameras blend, and brings it back a while after.
class cinemachineCheckState : public Component {
public:
    static inline Event<> onCameraBlendStarted, onCameraBlendFinished;
    bool isRobot = false, isFlying = false, isCar = false, isDino = false;  ///< whose camera this is

private:
    void OnCreate() override;
    void OnFrame() override;
    void Delay();

    Ref<kits::CameraRig> brain;
    bool wasBlendingLastFrame = false;
};

/// Chases a flying body.
class FlightView : public Component {
public:
    Ref<Object> Target;
    float FollowSpeed = 0.5f, TurnSpeed = 5;
    Vec3 CameraDistanceVector{10, 0.5f, 10};  ///< look-ahead, height, distance
    bool ForceCameraMovement = false;
    Vec3 positionTargetUp;  ///< the smoothed direction from the body to the camera

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
};

/// Turns its object toward a point and gives the interface back.
class LookAtTarget : public Component {
public:
    static inline Ref<LookAtTarget> Instance;

    void LookTo(const Object& point);
    void LockToPlayer();

private:
    void OnSwitchOn() override { Instance = this; }
};

/// Faces the locked target, or else the world's axes.
class localLookAt : public Component {
public:
    Ref<Object> Point;

private:
    void OnFrame() override;
};

/// Stops its camera drawing small things far away.
class camLayringSystem : public Component {
public:
    static constexpr int kCulledLayer = 19;
    float cullingDist = 50;

private:
    void OnStart() override;
};

/// Switches a focal point on and off a moment after itself.
class EnableFocusCamera : public Component {
public:
    Ref<Object> CameraFocalPoint;
    float EnableDelayTime = 0.1f, DisableDelayTime = 0.1f;

private:
    void OnSwitchOn() override { CallAfter(EnableDelayTime, &EnableFocusCamera::DelayEnable); }
    void OnSwitchOff() override { CallAfter(DisableDelayTime, &EnableFocusCamera::DelayDisable); }
    void DelayEnable() { CameraFocalPoint->SetActive(true); }
    void DelayDisable() { CameraFocalPoint->SetActive(false); }
};

/// When switched on, has the robot and its camera turn toward this object.
class TPCValues_H_V : public Component {
private:
    void OnSwitchOn() override;
};

/// Marks a camera that wants no depth texture, which is how the renderer treats every camera.
class SetCameraDepthModeOnEnable : public Component {};
/// These only mark their objects.
class HelperCameraScript : public Component {};
class FrontCamera : public Component {};
class SwipeCameraInputHalt : public Component {};

/// Circles the player by the horizontal look axis.
class Orbit : public Component {
public:
    float turnSpeed = 2.7f;
    Ref<Object> player;
    Vec3 offset;

private:
    void OnStart() override { offset = player->Position() + kForward * 0.5f; }
    void OnLateFrame() override;
};

namespace Ostrel {

/// A camera on a boom: this object follows and turns, `pivot` tilts, and `camTrans` sits behind at a negative z.
class CameraHandler : public Component {
public:
    Ref<Object> camTrans, pivot;
    Ref<RobotController> target;
    CameraValues values;
    bool leftPivot = false;
    LayerMask cameraCulling = layers::Solid;
    float resetTme = 1;

    void FixedTick(float d, bool aiming);
    void HandlePosition();
    void HandleRotation();
    float AdjustLineOfSight(float z) const;

private:
    void OnStart() override;
    void OnLateFrame() override;

    bool isAiming = false;
    float delta = 0, lookAngle = 0, tiltAngle = 0, resetter = 0;
    float smoothX = 0, smoothY = 0, smoothXVelocity = 0, smoothYVelocity = 0;
};

}  // namespace Ostrel
}  // namespace game
