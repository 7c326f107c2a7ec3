#pragma once

namespace game {

/// Tells the physics which layers meet and which ones queries skip. Called once for each game.
void SetUpCollisionLayers();

}  // namespace game
