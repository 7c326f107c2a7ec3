#pragma once

#include "engine/core.h"

namespace kits {
using namespace engine;

/// How far a camera can back away from `pivot` toward `place` before it meets one of the layers.
float ClearDistance(Vec3 pivot, Vec3 place, LayerMask layers);

/// Swings in behind its target and keeps out of walls. The axes "Mouse X" and "Mouse Y" look around, and the view
/// returns once the target moves on.
class ChaseCamera : public Component {
public:
    Ref<Object> target;
    float distance = 8, height = 2.8f;  ///< metres behind, and of the point that it looks through
    float tilt = 7;                     ///< degrees down
    float swing = 4.5f;                 ///< how fast it follows a turn, in shares a second
    float speedZoom = 0.35f;            ///< degrees of view for each metre a second
    float lookRate = 90;                ///< degrees a second, for an axis of 1
    /// As a wall pulls the camera in, it climbs up to `rise` metres and turns down toward the point `focus` metres
    /// above the target's origin. Close behind and looking on through the point above, it would see little more than
    /// the top of the target's head.
    float rise = 3, focus = 0.9f;
    LayerMask blockers = 0;

private:
    void OnSwitchOn() override;
    void OnLateFrame() override;

    float heading = 0, shownDistance = 0, shownRise = 0, sinceLook = 0;
    Vec2 look;
};

}  // namespace kits
