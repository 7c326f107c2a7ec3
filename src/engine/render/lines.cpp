/*
 * Gives ribbons their world points: a line hands out its stored ones, and a trail the marks it
 * drops in each late frame as it moves.
 */
#include "engine/render/lines.h"

#include "engine/scene/timing.h"

namespace engine {

std::vector<Vec3> LineView::WorldPoints() const {
    std::vector<Vec3> world = points;
    if (!worldSpace) {
        for (Vec3& point : world) point = Self().ToWorld(point);
    }
    return world;
}

// Otherwise a band would join the old marks to the new place.
void TrailView::OnSwitchOn() {
    Ribbon::OnSwitchOn();
    Clear();
}

void TrailView::OnLateFrame() {
    const float now = timing::Now();
    std::erase_if(marks, [&](const Mark& mark) { return now - mark.time > seconds; });
    const Vec3 position = Self().Position();
    if (emitting && (marks.empty() || Distance(marks.back().position, position) >= spacing)) {
        marks.push_back({position, now});
    }
}

std::vector<Vec3> TrailView::WorldPoints() const {
    std::vector<Vec3> world;
    if (emitting) world.push_back(Self().Position());
    // Newest first, so the ribbon starts at the object.
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) world.push_back(mark->position);
    return world;
}

}  // namespace engine
