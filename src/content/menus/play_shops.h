// The shops of the game-play scene, and the first visit to them.
#pragma once

#include "content/scenes/gameplay.h"

namespace content {

/// The weapon shop, the character shop, the weapon inventory and the lucky spin. It needs the robot.
void BuildShops(GameplayScene& scene);

/// A stage far below the city, with its camera. It starts off.
Object& AddShopStage(Object& parent, std::string name);
/// The shop's cutscene and the cash claim.
void BuildShopIntroduction(GameplayScene& scene);
/// The guided purchase, on the stage at the parent's origin.
Object& BuildShopWalkthrough(GameManager& game, Object& parent, Object& models);

}  // namespace content
