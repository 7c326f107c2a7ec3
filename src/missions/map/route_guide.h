// What leads the player to a goal.
#pragma once

#include "core/prelude.h"

namespace engine {
class LineView;
class NavSurface;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

/// Draws the way to the current goal, on the minimap and on the road.
class mapPathCreator : public Component {
public:
    static inline Ref<mapPathCreator> Instance;

    Ref<LineView> lineRenderer, onRoadLineRenderer;
    Vec3 lineOffset, RoadlineOffset;
    Ref<Object> targetSphere;   ///< the route starts on the ground under it
    Ref<Object> endTransform;   ///< the live goal
    Ref<Object> _endTransform;  ///< the remembered goal
    std::vector<Vec3> wayPoint;
    Vec3 StartTransform;
    float rayCastDistance = 200;
    Ref<Object> MapActivationButton;
    Ref<ui::Image> MapActivationSprite;
    bool MapActivated = true;
    LayerMask _LayerMask = MaskOf(layers::Ground);
    Ref<Object> player;

    /// A guide that the player switched off remembers the goal and shows it once switched on again, so that the line
    /// never contradicts the button.
    void SetTarget(Ref<Object> target) {
        _endTransform = target;
        ShowLine();
    }
    void HideLine() {
        endTransform = nullptr;
        arrived = true;
    }
    void ShowLine() {
        endTransform = MapActivated ? _endTransform : nullptr;
        arrived = false;
    }
    /// Where the player is headed: the live goal, or while the switch hides the line, the remembered one, unless the
    /// player has arrived there. The switch hides only the line, so what else points the way keeps up with each new
    /// goal, and gives up a goal that was reached just as it would with the line shown.
    Ref<Object> Goal() const { return (endTransform || MapActivated || arrived) ? endTransform : _endTransform; }
    void TogglePathAssist();
    static Vec3 RandomNavSphere(Vec3 origin, float range);

private:
    void OnCreate() override;
    void OnFrame() override;

    std::vector<Vec3> Drawpath;
    bool arrived = false;  ///< the live goal was cleared on arrival, not by the switch
    bool reportedNoPointer = false;
};

/// Turns an arrow, its first child, toward a target.
class arrowManager : public Component {
public:
    static inline Ref<arrowManager> instance;

    Ref<Object> target;

    void setArrowTarget(Ref<Object> newTarget, bool active);
    void makeMeChild(Ref<Object> parent);

private:
    void OnCreate() override;
    void OnFrame() override;
};

/// An older route drawer, which draws only when it is told to.
class MapNavigation : public Component {
public:
    Ref<LineView> lineRenderer, PathLineRenderer;
    std::vector<Vec3> wayPoint, wayPointPath;
    float MiniMapOffset = -115, PathDrawOffset = 0;  ///< the heights of the two lines
    bool MapActivated = true, FrameSkipLock = false;
    Ref<Object> MapActivationButton;
    Ref<ui::Image> MapActivationSprite;

    void DoUpdate(Vec3 from, Vec3 to);
    void HideLine();
    void HideLineAssist();
    void TogglePathAssist();
};

/// Numbers its children as waypoints.
class NameChangerMapNodes : public Component {
    void OnStart() override;
};

/// Brings in a navigation mesh from its start until it is switched off.
class LoadNavmeshAtRuntime : public Component {
public:
    std::vector<Vec3> envNavMeshData;  ///< triangles, as for NavSurface::Bake

private:
    void OnStart() override;
    void OnSwitchOff() override;

    std::array<Ref<NavSurface>, 2> instances;
};

}  // namespace game
