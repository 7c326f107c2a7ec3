#pragma once

#include "content/scenes/gameplay.h"

namespace content {

/// The robot as the game-play scene's first form, with its stamina and the aim lock.
void BuildPlayerRobot(GameplayScene& scene);

}  // namespace content
