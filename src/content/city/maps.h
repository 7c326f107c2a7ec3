#pragma once

#include "content/scenes/gameplay.h"

namespace content {

/// The minimap, the full map, the route guide, the flying forms' arrows and the marks of what is off screen.
/// The right side of the full map is left free for the list of quests.
void BuildMaps(GameplayScene& scene);

}  // namespace content
