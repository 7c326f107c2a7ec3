#pragma once

#include "content/scenes/gameplay.h"
#include "engine/ui/controls.h"

namespace content {

struct Maps {
    GameUI& map;
    mapPathCreator& guide;
    Object& pointer;  ///< stays above the player
    Object& route;    ///< the line, on the maps and on the road
    ui::Button &open, &back;
};
/// The two maps and the route, for any scene in the city.
Maps BuildMaps(Object& managers, Object& world, Object& screens, std::function<Ref<Object>()> player);
/// The button under the minimap. Returns its icon.
ui::Image& AddRouteToggle(Object& screen, Action action);

/// The minimap, the full map, the route guide, the flying forms' arrows and the marks of what is off screen.
/// The right side of the full map is left free for the list of quests.
void BuildMaps(GameplayScene& scene);

}  // namespace content
