// The city's enemies, ready to place.
#pragma once

#include "core/prelude.h"

namespace game {
class GameManager;
}

namespace content {
using namespace game;
struct GameplayScene;

enum class EnemyKind { Gunman, RaiderRobot, PoliceRobot, Droid, Walker, Tank, Helicopter, Dragon };

/// It is off. Place it on the ground: those that fly hover above their object. It keeps to its post until the wake
/// event, and its last child is a camera that shows it for a few seconds.
Object& AddQuestEnemy(Object& parent, EnemyKind kind);

/// Four gangsters on their turf, which is 9 m across.
Object& AddGang(Object& parent, Vec3 position);
/// What a kicked car turns into; it becomes the manager's `TrafficRobot`. It is off, and so are its agent, its
/// colliders and its brain.
Object& AddTrafficRobot(GameManager& game, Object& parent);

/// The open-world spawner and its point sampler, the stray droids and the flying tanks.
void BuildEnemies(GameplayScene& scene);

}  // namespace content
