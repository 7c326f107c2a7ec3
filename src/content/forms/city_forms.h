#pragma once

#include "content/scenes/gameplay.h"

namespace content {

/// Every form with its tray of form buttons, and the vehicles parked about the city. Needs the robot and the maps.
void BuildForms(GameplayScene& scene);

}  // namespace content
