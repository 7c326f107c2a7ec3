/*
 * Sets which physics layers meet, by switching off the pairs that a layer does not allow.
 */
#include "core/collision_layers.h"

#include "core/prelude.h"
#include "engine/physics/physics.h"

namespace game {

void SetUpCollisionLayers() {
    using namespace layers;
    // It can just switch pairs off, so both layers must allow a meeting: Sensor does not exclude
    // Station, yet Station admits the player alone, and the two stay apart.
    auto limit = [](int layer, LayerMask allowed) {
        for (int other = 0; other < 32; ++other) {
            if (!(allowed & MaskOf(other))) physics::SetLayersCollide(layer, other, false);
        }
    };
    limit(Station, MaskOf(Player));
    limit(Sensor, ~MaskOf(Sensor, PlayerShot, EnemyShot, Boundary));
    limit(PlayerShot, ~MaskOf(Player, PlayerShot, EnemyShot, Boundary));
    limit(EnemyShot, ~MaskOf(Enemy, EnemyShot, Boundary));
    limit(Debris, Solid);
    limit(Map, 0);
    limit(Preview, 0);
    physics::SetIgnoredLayers(MaskOf(Player, Sensor, Station, PlayerShot, EnemyShot, Debris, Boundary, Map, Preview));
}

}  // namespace game
