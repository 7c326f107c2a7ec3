// What the game adds to a vehicle's drive: the boost, the throttle switch and the stunts.
#pragma once

#include "core/prelude.h"
#include "world/effects/small_effects.h"

namespace engine {
class Animator;
}
namespace kits {
class ChaseCamera;
class Drive;
}  // namespace kits

namespace game {

/// Boosts the engine and draws the camera back while "CarNos" is held.
class CarNosSystem : public Component {
public:
    float MaxCameraMovement = 15;  ///< the camera's distance in a boost
    float MovementSpeed = 11;
    Template CarNosPrefab;
    Ref<Object> LocalCarTransform;
    Ref<kits::ChaseCamera> CarCamera;

    void ActivateCarNos();
    void DeactivateCarNos();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnSwitchOff() override { DeactivateCarNos(); }

    Ref<Object> boost;
    Ref<kits::Drive> drive;
    float restingDistance = 0;
};

/// Sets the throttle of the vehicle that it is on.
class CarInputDisable : public Component {
public:
    void InputActive(int inp);
};

/// Plays a bike's stunts, one at a time: the animation state of the stunt's name, its particles and its sound.
class BikeStunts : public Component {
public:
    Ref<Animator> animator;  ///< its stunts go back to the state "Riding"
    std::vector<StuntParticles> stunts;

    void PerformStunt(const std::string& name);
};

}  // namespace game
