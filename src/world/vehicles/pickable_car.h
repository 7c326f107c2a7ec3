#pragma once

#include "core/player_mode.h"
#include "core/prelude.h"

namespace engine {
class MeshView;
struct Material;
namespace ui {
class Box;
}
}  // namespace engine

namespace game {

class AtvBikeLockingManager;
class EnviromentCarsLockingManager;
class HeliCopterLockingManager;

/// A parked vehicle, which offers itself to the robot that walks up to it.
class PickableCar : public Component {
public:
    std::string CarName;  ///< its row in its lock manager
    Ref<Object> DriveableCar, CarModel, CarCanvas, TransformationButtons;
    Ref<Object> CarCamera, CarFrontCamera, CarTransitionCamera;
    Ref<Object> Particle;  ///< the marker
    Ref<EnviromentCarsLockingManager> carLocks;
    Ref<HeliCopterLockingManager> helicopterLocks;
    Ref<AtvBikeLockingManager> atvLocks;
    std::vector<Ref<MeshView>> CarMeshes;
    std::shared_ptr<Material> MainMaterial;
    Ref<Collider> PickableCollider;
    bool isCar = false, isHelicopter = false, IsAtvBike = false, isSkateBoard = false;  ///< the first one set wins
    Ref<Object> normalCrossHair;
    Ref<ui::Box> lockedCrossHair;
    Ref<Object> RayPoint;

    /// Switches the point, and, whatever `state`, gives the player the vehicle's form.
    void PickableCarState(bool state);
    void SetPickableCarMaterial(const std::shared_ptr<Material>& scanMaterial);

private:
    void OnSwitchOn() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    std::optional<PlayerMode> Form() const;
};

}  // namespace game
