// What all of the game's rules share: the engine's basics, and the tags and layers that tell objects apart.
#pragma once

#include "engine/core.h"

namespace game {

using namespace engine;

namespace tags {
inline constexpr std::string_view Player = "Player", Enemy = "Enemy", TrafficCar = "TrafficCar", NPC = "NPC",
                                  DummyCar = "DummyCar", FlyingEnemy = "FlyingEnemy", Dragon = "Dragon",
                                  BossEnemy = "BossEnemy", CarAI = "CarAI", Env = "Env", Buildings = "Buildings",
                                  Police = "Police";
}  // namespace tags

namespace layers {
enum : int {
    Default,
    Ground,
    Buildings,
    Props,
    Player,   ///< the player's own colliders; queries skip it
    Sensor,   ///< triggers that only notice things; queries skip it
    Station,  ///< triggers that meet only the player; queries skip it
    Enemy,
    Civilian,
    Traffic,
    PlayerShot,  ///< the player's projectiles and hit volumes; queries skip it, and it never meets the player
    EnemyShot,   ///< queries skip it, and it never meets an enemy
    Debris,      ///< broken pieces, which meet only the ground and the buildings; queries skip it
    Boundary,    ///< the walls and lid that keep everything in the city; queries skip it
    Effects,
    Map,      ///< seen only by the map cameras
    Preview,  ///< seen only by the cameras of portraits and shop previews
};
/// What a camera in the world sees.
inline constexpr LayerMask World = ~MaskOf(Map, Preview);
/// What can be stood on, and what blocks a camera.
inline constexpr LayerMask Solid = MaskOf(Ground, Buildings);
}  // namespace layers

}  // namespace game
