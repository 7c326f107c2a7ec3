// Mounted guns and launchers, and the shots that they fire.
#pragma once

#include "engine/core.h"

namespace engine {
class Camera;
}

namespace kits {
using namespace engine;

class Launcher;

/// The steps that a game supplies. Without one, nothing is hurt, shots fly straight ahead, and nothing is sought.
struct LauncherSteps {
    std::function<void(Object& target, int damage, bool explosive)> damage;
    std::function<void(Launcher&)> aim;
    std::function<ObjectList()> candidates;
};

/// How far and how wide a seeker sees.
struct LockCone {
    float angle = 40;      ///< degrees off the forward axis
    float distance = 120;  ///< metres

    Ref<Object> Nearest(const Object& seeker, const LauncherSteps& steps) const;
};

/// Flies forward, turning toward its target if it seeks, and switches itself off where it strikes.
class Projectile : public Component {
public:
    float speed = 120;  ///< metres a second, on top of the launcher's own
    float life = 2;     ///< seconds
    float thickness = 0.1f;
    LayerMask hitLayers = kAllLayers;
    int damage = 20;
    bool explosive = false;
    float blastRadius = 6;
    float turnRate = 0;  ///< degrees a second; above 0 it seeks
    LockCone cone;
    Template impact;  ///< made where it strikes; it must destroy itself

private:
    friend class Launcher;
    void OnSwitchOn() override { age = 0; }
    void OnFrame() override;
    void Strike(Ref<Object> struck);

    LauncherSteps steps;
    Ref<Object> target;
    float age = 0, carriedSpeed = 0;
};

/// Fires copies of a template from its outlets in turn, paced by its fire rate and ammunition.
class Launcher : public Component {
public:
    LauncherSteps steps;
    Template missile;  ///< carries a Projectile
    std::string missileTag = "Missile";
    ObjectList outlets;     ///< without any, it fires from its own object
    float interval = 0.1f;  ///< seconds between shots
    float spread = 0;       ///< degrees
    int magazine = 0;       ///< 0 never runs out
    float reloadTime = 2;   ///< seconds

    bool onScreenAiming = false, snapsToHits = true;
    Ref<Camera> camera;
    float maxAimRange = 200;
    LayerMask aimLayers = kAllLayers;
    std::optional<Vec3> aimPoint;  ///< the aim step sets these two
    Ref<Object> aimObject;

    bool seeks = false;
    LockCone cone;
    float lockTime = 0.3f;  ///< seconds that a candidate must stay in the cone

    Event<Object&> onShot;  ///< with the outlet

    /// Does nothing until it is ready for the next shot.
    void Shoot();
    Ref<Object> Target() const { return inCone >= lockTime ? candidate : nullptr; }

private:
    void OnFrame() override;
    void OnDestroy() override;
    Object& SpareShot();

    ObjectList shots;
    Ref<Object> candidate;
    float inCone = 0, readyAt = 0;
    int fired = 0;
};

}  // namespace kits
