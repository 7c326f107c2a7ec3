#pragma once

#include "kits/vehicle/drive.h"

namespace kits {

/// Drives its body on four sprung ray-cast wheels, slides while "Handbrake" is held, and rights itself when overturned.
/// The object's origin is on the ground. A two-wheeler stands on four as well, and only its model leans.
class WheeledVehicle : public Drive {
public:
    WheeledVehicle();
    ~WheeledVehicle() override;

    float halfTrack = 1, halfWheelbase = 1.45f, wheelRadius = 0.4f;  ///< metres
    float steeringLock = 36;                                         ///< degrees
    float cornering = 30;                                            ///< metres a second squared, at most
    float stiffness = 40, damping = 4;                               ///< of each spring, for each kilogram
    float downforce = 9;                                             ///< on top of gravity

    bool IsGrounded() const;
    bool IsSliding() const { return sliding; }
    /// Jumps at that upward speed, if it is on the ground.
    void Hop(float speed);

private:
    struct Chassis;
    void OnCreate() override;
    void OnSwitchOn() override;
    void OnSwitchOff() override;
    void OnPhysicsStep() override;
    void Turn(float speed);
    void KeepUpright();

    std::unique_ptr<Chassis> chassis;
    float overturnedFor = 0;
    bool sliding = false;
};

}  // namespace kits
