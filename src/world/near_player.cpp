/*
 * Switches objects and physics bodies by their distance from the active player; without a player
 * the distance is infinite, so everything counts as far.
 */
#include "world/near_player.h"

#include "core/game_manager.h"
#include "engine/physics/physics.h"

namespace game {

float DistanceToPlayer(Vec3 point) {
    const GameManager* game = GameManager::Instance.Get();
    return game && game->ActivePlayer ? Distance(game->ActivePlayer->Position(), point) : kInfinity;
}

void ShownNearPlayer::OnFrame() {
    const bool near = DistanceToPlayer(Self().Position()) < distance;
    // An empty wasNear equals neither true nor false, so the first frame always sets the state.
    if (std::exchange(wasNear, near) != near) shown->SetActive(near);
}

void PropBodies::OnStart() { bodies = Self().GetAllInChildren<Body>(); }

void PropBodies::OnFrame() {
    constexpr size_t kRound = 12;  // frames in which each prop is looked at once
    // Frame 14 looks at bodies 2, 14, 26 and so on.
    for (size_t i = timing::Frame() % kRound; i < bodies.size(); i += kRound) {
        Body& body = *bodies[i];
        const bool near = DistanceToPlayer(body.Self().Position()) < reach;
        // A far body that still moves stays enabled until it has settled, or it would freeze in
        // mid-fall.
        if (near == body.IsEnabled() || (!near && Length(body.Velocity()) > 0.1f)) continue;
        body.SetEnabled(near);
    }
}

}  // namespace game
