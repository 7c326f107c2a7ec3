// What enemies know of the player.
#pragma once

#include "core/prelude.h"

namespace engine {
class NavAgent;
}

namespace game {

/// The player's present body; empty outside play.
Ref<Object> ActivePlayerBody();
/// A solid collider that is tagged "Player", or whose body is.
bool IsPlayerBody(const Collider& collider);
/// The eagle or the dragon.
bool PlayerIsWinged();
/// Sends the agent after the player, if it is on and stands on the navigation mesh.
void ChasePlayer(NavAgent& agent);

/// Keeps its object, such as a gun, pointed at the player's chest.
class AimAtPlayer : public Component {
public:
    float range = kInfinity;      ///< beyond it, it swings back to rest
    float turnSpeed = kInfinity;  ///< degrees a second

private:
    void OnFrame() override;
};

}  // namespace game
