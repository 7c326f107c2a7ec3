/*
 * Sets off an explosion from one of three causes: the timer armed at the start, a collision, or a
 * particle's path meeting a collider. The last two go through Burst, which makes the pieces and
 * cancels the timer, and all of them end in DesNow. Bodies are pushed first, then victims are hurt
 * through the virtual Hurt.
 */
#include "player/hit_volumes/explosive.h"

#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "world/enemies/career_fighter.h"
#include "world/health/enemy_health.h"
#include "world/traffic/street_health.h"

namespace game {

void Explosive::DesNow() {
    Self().Destroy(1);
    ExplosionDamage();
}

void Explosive::Burst(const std::vector<Vec3>& points) {
    for (Vec3 point : points) {
        if (pieces) Instantiate(pieces, point, Self().Rotation());
    }
    // The timer must go, or it could call DesNow again during the second before the object is
    // destroyed.
    CancelCall(&Explosive::DesNow);
    DesNow();
}

void Explosive::ExplosionDamage() {
    constexpr float kLift = 3;
    const Vec3 center = Self().Position();
    // The push has no filter: the owner and objects with ignored tags are thrown as well. Only the
    // damage below spares them.
    for (auto& collider : physics::OverlapSphere(center, ExplosionRadius, {kAllLayers})) {
        if (auto body = collider->AttachedBody())
            body->AddExplosionForce(ExplosionForce, center, ExplosionRadius, kLift);
    }
    for (auto& collider : physics::OverlapSphere(center, DamageRadius, {kAllLayers})) {
        if (DoDamageCheck(collider->Self()) && Owner.Get() != &collider->Self()) Hurt(collider->Self());
    }
}

void Explosive::Hurt(const Object& victim) const {
    if (victim.HasTag(tags::Enemy)) {
        if (auto health = victim.Get<EnemyHealth>()) return health->DealDamage(Damage);
        if (auto droid = victim.Get<CutMeshOnDeath>()) droid->TakeDamage(static_cast<float>(Damage), false);
        if (auto fighter = victim.Get<CareerModeEnemyAI>()) fighter->Damage(Damage);
    } else if (victim.HasTag(tags::TrafficCar) || victim.HasTag(tags::NPC)) {
        if (auto health = victim.Get<StreetHealth>()) health->DealDamage(Damage);
    } else if (victim.HasTag(tags::FlyingEnemy)) {
        if (auto health = victim.Get<FlyingTankHealth>()) health->DealDamage(Damage);
    }
}

void whenCollied::OnCollisionEnter(const Collision& collision) {
    // Touching a boundary leaves the timer running, so the piece can still explode later.
    if (!collision.collider.HasTag("boundary")) Burst({Self().Position()});
}

void ParticlesDestruction::OnStart() {
    // The base arms the ten-second timer, so an object without a particle system still explodes.
    Explosive::OnStart();
    auto effect = Self().Get<ParticleSystem>();
    if (!effect) return;
    // The particles are in mid-move here, so the explosion waits for the frame step.
    effect->collide = [this](Vec3 from, Vec3 to) {
        auto hit = physics::Linecast(from, to, {.triggers = false});
        if (hit) strikes.push_back(hit->point);
        return hit.has_value();
    };
}

void ParticlesDestruction::OnFrame() {
    // The list is emptied as it is handed over. Three strikes gathered before one frame make three
    // sets of pieces but a single explosion, centred on this object.
    if (!strikes.empty()) Burst(std::exchange(strikes, {}));
}

void ParticlesDestruction::Hurt(const Object& victim) const {
    auto health = victim.Get<EnemyHealth>();
    health&& victim.HasTag(tags::Dragon) ? health->DealDamage(Damage) : Explosive::Hurt(victim);
}

}  // namespace game
