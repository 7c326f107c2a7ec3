/*
 * Shows the player the way to a goal with a route line, a turning arrow, and an older drawer that
 * works only on call. The path creator redraws each frame from the ground under its starting
 * object to the live goal, so other code steers it just by setting or clearing that goal. Two
 * small helpers number waypoints and supply a navigation mesh.
 */
#include "missions/map/route_guide.h"

#include "core/game_manager.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/lines.h"
#include "engine/ui/graphics.h"
#include "kits/map/map_kit.h"

namespace game {
namespace {

Color SwitchColor(bool on) { return on ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1); }

std::vector<Vec3> Shifted(std::vector<Vec3> points, Vec3 offset) {
    for (Vec3& point : points) point += offset;
    return points;
}

std::vector<Vec3> AtHeight(std::vector<Vec3> points, float height) {
    for (Vec3& point : points) point.y = height;
    return points;
}

}  // namespace

void mapPathCreator::OnCreate() {
    if (Instance) return Self().Destroy();
    Instance = this;
}

void mapPathCreator::OnFrame() {
    // With no starting object set, each frame looks again for a map pointer, and drawing begins
    // the frame after one is found. The failure is logged once, not every frame.
    if (!targetSphere) {
        if (auto pointer = FindComponent<kits::MapPointer>()) {
            targetSphere = player = pointer->Self();
        } else if (!std::exchange(reportedNoPointer, true)) {
            Log("The route guide found no map pointer.");
        }
        return;
    }
    // A miss keeps the last ground point, so the route still has a start when no ground lies
    // within rayCastDistance.
    if (auto hit = physics::Raycast({targetSphere->Position(), -kUp}, rayCastDistance, {.layers = _LayerMask})) {
        StartTransform = hit->point;
    }
    if (!endTransform) {
        lineRenderer->points.clear();
        onRoadLineRenderer->points.clear();
        return;
    }
    Drawpath = navigation::FindPath(StartTransform, endTransform->Position()).corners;
    // One corner or none makes no line, so the last good route stays on show.
    if (Drawpath.size() < 2) return;
    wayPoint = Drawpath;
    lineRenderer->points = Shifted(Drawpath, lineOffset);
    onRoadLineRenderer->points = Shifted(Drawpath, RoadlineOffset);
}

void mapPathCreator::TogglePathAssist() {
    MapActivated = !MapActivated;
    // Switching off clears only the live goal; _endTransform keeps it, and Goal() still returns it
    // unless the player has arrived.
    endTransform = MapActivated ? _endTransform : nullptr;
    // Switching on brings the remembered goal back to the line, so that goal counts as not reached.
    if (MapActivated) arrived = false;
    MapActivationSprite->color = SwitchColor(MapActivated);
}

Vec3 mapPathCreator::RandomNavSphere(Vec3 origin, float range) {
    // Falls back to the origin itself when no mesh point is found near the random one.
    return navigation::NearestPoint(origin + Random().InsideSphere() * range, range).value_or(origin);
}

void arrowManager::OnCreate() {
    if (instance) return Self().Destroy();
    instance = this;
}

void arrowManager::OnFrame() {
    if (target) Self().LookAt(target->Position());
}

void arrowManager::setArrowTarget(Ref<Object> newTarget, bool active) {
    target = newTarget;
    // Only the arrow child is switched, so this object itself stays as it was.
    Self().Child(0).SetActive(active);
}

void arrowManager::makeMeChild(Ref<Object> parent) {
    Self().SetParent(parent);
    Self().SetLocalPose({}, {});
}

void MapNavigation::DoUpdate(Vec3 from, Vec3 to) {
    const std::vector<Vec3> route = navigation::FindPath(from, to).corners;
    wayPoint = AtHeight(route, MiniMapOffset);
    wayPointPath.clear();
    if (!route.empty()) lineRenderer->points = wayPoint;
    if (MapActivated) {
        FrameSkipLock = false;
        wayPointPath = AtHeight(route, PathDrawOffset);
        if (!route.empty()) PathLineRenderer->points = wayPointPath;
    } else if (!std::exchange(FrameSkipLock, true)) {
        // Runs once per switching off: FrameSkipLock lets the first update clear the road line and
        // keeps later ones from clearing it again.
        HideLineAssist();
    }
}

void MapNavigation::HideLine() {
    if (GameManager::Instance) GameManager::Instance->MapNavigationActive = false;
    lineRenderer->points.clear();
    HideLineAssist();
}

void MapNavigation::HideLineAssist() { PathLineRenderer->points.clear(); }

void MapNavigation::TogglePathAssist() {
    MapActivated = !MapActivated;
    MapActivationSprite->color = SwitchColor(MapActivated);
}

void NameChangerMapNodes::OnStart() {
    for (int k = 0; k < Self().ChildCount(); ++k) Self().Child(k).name = fmt::format("WayPoint {}", k);
}

void LoadNavmeshAtRuntime::OnStart() {
    if (envNavMeshData.empty()) return;
    instances[0] = Self().Add<NavSurface>();
    instances[0]->Bake(envNavMeshData, Self().Position());
}

void LoadNavmeshAtRuntime::OnSwitchOff() {
    // Null when OnStart had no mesh data and so baked nothing.
    if (instances[0]) instances[0]->DestroyComponent();
}

}  // namespace game
