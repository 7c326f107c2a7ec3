// Aiming: the lock on a target, and the crosshair.
#pragma once

#include "core/player_mode.h"
#include "player/damage.h"

namespace engine {
class Animator;
class Camera;
namespace ui {
class Box;
class Image;
}  // namespace ui
}  // namespace engine

namespace game {

/// What the aim lock needs of one form of the player.
struct _PlayerTransformation {
    game::PlayerMode PlayerMode = game::PlayerMode::Robot;
    Ref<Object> Player, PlayerCamera, normalCrossHair;
    Ref<ui::Box> lockedCrossHair;
    Ref<Object> RayPoint;
};

/// Holds the forms of a scene that has no game manager.
class FormList : public Component {
public:
    std::vector<_PlayerTransformation> playerTransformations;
};

/// Keeps a target near where the player aims, and gives every shot its ray.
class AimLockController : public Component {
public:
    static inline Ref<AimLockController> instance;
    /// Empty in a scene without an aim lock too.
    static Ref<Object> LockedTarget() { return instance ? instance->CurrentLockedTarget : nullptr; }

    bool isTutorial = false;  ///< the forms are those of `PlayerTransformationInstance`
    Ref<FormList> PlayerTransformationInstance;

    float rayDistance = 100;
    LayerMask layerToHit = 0, targetLayers = 0;
    float aimRadius = 15;     ///< of the search round the point that the ray hits
    float maxDistance = 10;   ///< from that point to a target
    float maxDistance2 = 10;  ///< from the camera to a target
    float fovAngle = 20;      ///< half the cone that a target must stay in
    float AimYOffset = 0;

    Ref<Object> rayPoint, normalCrossHair, currentPlayer;
    Ref<ui::Box> lockedCrossHair;
    Ref<Camera> currentPlayerCamera;
    Ref<Object> CurrentLockedTarget;

    /// `isEnvObj`: the form is the vehicle that the player has just taken over.
    void ChangePlayerStats(PlayerMode playerMode, bool isEnvObj);
    void PointAt(const _PlayerTransformation& form);
    /// From the camera through the locked crosshair.
    Ray GetRayFromPlayerCamera() const;
    bool IsInFOV(const Object& target) const;
    Ref<Object> FindNearestTarget() const;
    void FindTarget();
    void EnableLockedCrossHair(bool enable, Ref<Object> lockTarget);
    void ChangeLockColor(Color color);
    static void SetRectPositionBasedOnWorldObject(ui::Box& rect, Vec3 position, const Camera& camera);
    Quat CalculateRotation(const Object& target) const;

private:
    void OnCreate() override;
    void OnStart() override { ChangePlayerStats(PlayerMode::Robot, false); }
    void OnFrame() override;

    Ref<ui::Image> lockedCrossHairImage;
    Vec2 lastLockPixel;
    float sinceLock = kInfinity;
};

/// Kicks the crosshair at every shot.
class CrossHairScript : public Component {
public:
    Ref<Animator> crossHairAnim;

    void AnimateCrossHair(bool isShooting);

private:
    void OnSwitchOn() override;
    void OnSwitchOff() override;
};

}  // namespace game
