/*
 * Finds the player and tells colliders of his from others, and uses his position to steer agents
 * and turn aimers. ActivePlayerBody can return nothing, so callers must check.
 */
#include "world/enemies/player_sense.h"

#include "core/game_manager.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"

namespace game {

Ref<Object> ActivePlayerBody() { return GameManager::Instance ? GameManager::Instance->ActivePlayer : nullptr; }

bool IsPlayerBody(const Collider& collider) {
    const Ref<Body> body = collider.AttachedBody();
    // The tag may be on the collider or on the body it belongs to. The player's trigger volumes do
    // not count.
    return !collider.IsTrigger() && (collider.HasTag(tags::Player) || (body && body->HasTag(tags::Player)));
}

bool PlayerIsWinged() {
    const auto& game = GameManager::Instance;
    return game && (game->currentPlayerMode == PlayerMode::Eagle || game->currentPlayerMode == PlayerMode::Dragon);
}

void ChasePlayer(NavAgent& agent) {
    const Ref<Object> player = ActivePlayerBody();
    if (player && agent.IsEnabled() && agent.IsOnMesh()) agent.SetDestination(player->Position());
}

void AimAtPlayer::OnFrame() {
    const Ref<Object> player = ActivePlayerBody();
    if (!player) return;
    const Ref<Collider> shape = player->Get<Collider>();
    const Vec3 toPlayer =
        (shape ? player->ToWorld(shape->Center()) : player->Position() + kUp * 0.7f) - Self().Position();
    // Out of range it swings back to the way its parent faces.
    const Quat wanted = Length(toPlayer) < range ? LookRotation(toPlayer) : Self().Parent()->Rotation();
    // The step is capped: a turnSpeed of 90 and a frame of 0.02 seconds allow 1.8.
    Self().SetRotation(RotateTowards(Self().Rotation(), wanted, turnSpeed * timing::Delta()));
}

}  // namespace game
