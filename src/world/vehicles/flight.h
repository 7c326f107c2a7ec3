// The two ways to fly: like a plane, and hovering.
#pragma once

#include "core/prelude.h"

namespace kits {
class Drone;
}

namespace game {

/// Announces every change of the slider on its object.
class PlaneVelocitySlider : public Component {
public:
    static inline Event<float> sliderValueChangedEvent;

private:
    void OnStart() override;
};

/// Announces the presses of a plane's buttons.
class ShootingButtonScript : public Component {
public:
    static inline Event<int> shootingButtonClickedEvent;
    static inline Event<> stopShootingEvent;
    static inline Event<bool> brakeButtonClickedEvent;

    void StartShooting(int index) { shootingButtonClickedEvent.Raise(index); }
    void StopShooting() { stopShootingEvent.Raise(); }
    void BrakePressed(bool isBrakeDown) { brakeButtonClickedEvent.Raise(isBrakeDown); }
};

/// Flies its body like a plane: the stick rolls, pitches and turns it, and its velocity follows its nose.
class FlightSystem : public Component {
public:
    static inline Event<bool> OnFlightEnabledEvent;

    Ref<Object> wings;
    ObjectList objectsToEnable;
    std::string verticalAxisName = "Vertical", horizontalAxisName = "Horizontal";
    float Speed = 50, SpeedMax = 60;
    float settingSpeed = 0;  ///< what the stick's vertical axis adds
    float RotationSpeed = 50;
    float SpeedPitch = 2, SpeedRoll = 3, SpeedYaw = 1;  ///< degrees a physics step, at full stick
    float DampingTarget = 10, DampingVelocity = 5;
    bool AutoPilot = false, FollowTarget = false;
    Vec3 PositionTarget;
    bool SimpleControl = false;  ///< the fixed axes level themselves
    bool FixedX = false, FixedY = false, FixedZ = false;
    float roll = 0, pitch = 0, yaw = 0;
    Vec2 LimitAxisControl{2, 1};
    float Mess = 30;  ///< the body's mass
    bool DirectVelocity = true;

    void GetVelocityInput(float sliderValue) { throttle = sliderValue; }
    void HandleBrakes(bool down) { brakesDown = down; }
    void OpenWings(bool open);
    void TurnControl(float turn) { yaw += timing::Delta() * turn * SpeedYaw; }
    void SpeedUp(float delta);
    void SpeedUp() { SpeedUp(1); }

private:
    void OnStart() override;
    void OnSwitchOn() override;
    void OnSwitchOff() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void Steer(float step);
    void FollowPositionTarget(float step);
    void SwitchSound(bool on);
    Routine MoveWings(bool open);

    float MoveSpeed = 10, throttle = 0;
    bool brakesDown = false;
    Vec3 smoothedTarget;
    Quat mainRot, lastRotation;
};

/// Feeds the drone on its object from the virtual keys and the swipe.
class MobileDroneMovement : public Component {
public:
    bool UseSwipe = false;
    bool IsTutorial = false, IsLeft = false, IsRight = false;  ///< a lesson allows one way of turning, and no more

    void useSwipeNow(bool val) { UseSwipe = val; }
    void setLeftBool() { IsTutorial = IsLeft = true, IsRight = false; }
    void setRightBool() { IsTutorial = IsRight = true, IsLeft = false; }
    void DisableInputs();

private:
    void OnFrame() override;
};

/// The heading of the form that the player has just left, for a drone to start on.
std::optional<float> PreviousFormHeading();

}  // namespace game
