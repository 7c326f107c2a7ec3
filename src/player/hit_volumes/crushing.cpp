/*
 * Turns contact with a trigger volume into damage: the other object's tag picks the treatment,
 * then whichever health component it carries takes the blow. Both volumes send enemies through
 * KillOutright, whatever damage they are set to, while cars and civilians are treated differently
 * by each.
 */
#include "player/hit_volumes/crushing.h"

#include "core/game_manager.h"
#include "engine/physics/physics.h"
#include "world/enemies/career_fighter.h"
#include "world/health/enemy_health.h"
#include "world/traffic/street_health.h"

namespace game {

void KillOutright(const Object& enemy) {
    // The blow equals the health that is left, so 35 remaining means a blow of 35. The later
    // checks are then skipped.
    if (auto health = enemy.Get<EnemyHealth>()) return health->DealDamage(health->Health);
    if (auto droid = enemy.Get<CutMeshOnDeath>()) droid->TakeDamage(droid->maxHealth, false);
    if (auto fighter = enemy.Get<CareerModeEnemyAI>()) fighter->ApplyDamage(0, true);
}

Vec3 KickPush() {
    // With no game manager the push is just (0, 0.5, -0.1).
    auto game = GameManager::Instance;
    return (game ? game->ActivePlayer->Forward() : Vec3()) + Vec3(0, 0.5f, -0.1f);
}

void SmashCollider::OnTriggerStay(Collider& other) {
    if (!HasTag("SmashCollider")) return;
    if (other.HasTag(tags::Enemy)) return KillOutright(other.Self());
    auto health = other.Self().Get<StreetHealth>();
    if (health && (other.HasTag(tags::TrafficCar) || other.HasTag(tags::NPC))) health->DealDamage(SmashDamage);
}

void ApplyDamageToEnemyOnTrigger::OnTriggerEnter(Collider& other) {
    if (other.HasTag(tags::Enemy)) {
        KillOutright(other.Self());
    } else if (other.HasTag(tags::TrafficCar)) {
        if (auto health = other.Self().Get<TrafficCarHealth>()) health->DealDamage(Damage);
    } else if (other.HasTag(tags::NPC)) {
        if (auto health = other.Self().Get<CivilianHealth>()) health->DieFromExternalForce(KickPush(), 2500000);
    }
}

}  // namespace game
