/*
 * Turns trigger contacts of the player's kicks, energy blows, roars and throws into harm, choosing
 * the effect by the victim's tag. Cars, civilians and enemies each have a shared helper that looks
 * up the components it needs and skips those that are absent. Kicks and energy blows use up `Once`
 * on the first valid victim. The throw is longer: it suspends the victim's steering, runs a timed
 * routine, and gives everything back in LetGo.
 */
#include "player/hit_volumes/blows.h"

#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "kits/agent/agent_brain.h"
#include "player/hit_volumes/crushing.h"
#include "world/enemies/career_fighter.h"
#include "world/enemies/shooters.h"
#include "world/health/enemy_health.h"
#include "world/traffic/cars.h"
#include "world/traffic/street_health.h"
#include "world/traffic/waypoints.h"

namespace game {
namespace {

bool HasAnyTag(const Component& other, std::initializer_list<std::string_view> wanted) {
    return std::ranges::count(wanted, other.Self().tag) > 0;
}

void KillPower(const Object& victim) {
    if (auto mover = victim.Get<CharacterNavigationController>()) mover->KillPower();
}

void StopWheels(const Object& car) {
    if (auto wheels = car.Get<TrafficCarWheelRotator>()) wheels->ToggleWheelPower(false);
}

void Hurt(const Object& victim, int damage) {
    if (auto health = victim.Get<StreetHealth>()) health->DealDamage(damage);
}

void Spatter(const Object& civilian) {
    KillPower(civilian);
    // One shared spatter object is moved to the latest victim, a metre above its position.
    if (auto game = GameManager::Instance) game->BloodSpatter->SetPosition(civilian.Position() + kUp).SetActive(true);
}

/// A hostile car takes no harm from a blow: the first one of a scene turns into the traffic robot.
bool Retaliates(const Object& car) {
    KillPower(car);
    auto behaviour = car.Get<TrafficCarBehavior>();
    if (!behaviour || !behaviour->Hostile || !GameManager::Instance) return false;
    // While a traffic robot is already active, a hostile car is still spared but stays a car.
    if (!GameManager::Instance->TrafficRobotActive) behaviour->ConvertToRobot();
    return true;
}

void KnockCar(const Object& car, int damage, Vec3 force) {
    if (SoundManager::Instance) SoundManager::Instance->PlayMetalClankSound();
    bool inTraffic = car.HasTag(tags::TrafficCar);
    auto health = car.Get<TrafficCarHealth>();
    // Retaliates is asked first and only for cars in traffic, so its loss of power happens even to
    // a car without health.
    if ((inTraffic && Retaliates(car)) || !health) return;
    health->DealDamage(damage);
    health->TurnOnForceCollision();
    if (inTraffic) StopWheels(car);
    // The body is released first, since a frozen one would not move under the force.
    if (auto body = car.Get<Body>()) body->Unfreeze().AddForce(force);
}

/// A droid takes `droidDamage`, but not when a shooter's health beside it has taken the blow and `both` is false.
void HurtEnemy(const Object& enemy, int damage, int droidDamage, bool both, bool fire = false) {
    auto health = enemy.Get<EnemyHealth>();
    if (health) health->DealDamage(damage);
    auto droid = enemy.Get<CutMeshOnDeath>();
    // An enemy may carry both kinds of health. With `both` false the droid part is hurt only when
    // there is no EnemyHealth.
    if (droid && (both || !health)) droid->TakeDamage(static_cast<float>(droidDamage), fire);
    if (auto fighter = enemy.Get<CareerModeEnemyAI>()) fighter->Damage(damage);
}

}  // namespace

void KickCollider::Strike(Collider& other, bool entering) {
    if (Once || !HasTag("KickCollider") ||
        !HasAnyTag(other, {tags::TrafficCar, tags::DummyCar, tags::NPC, tags::Enemy}))
        return;
    // Set before the blow, so later contacts do nothing while it stays set.
    Once = true;
    const Object& victim = other.Self();
    // With a KickDamage of 10, a droid takes 10 on entering. On a later stay it takes 30, and then
    // only if it has no EnemyHealth.
    if (victim.HasTag(tags::Enemy)) return HurtEnemy(victim, KickDamage, KickDamage * (entering ? 1 : 3), entering);
    if (!victim.HasTag(tags::NPC)) return KnockCar(victim, KickDamage, KickPush() * KickStrength);
    Spatter(victim);
    if (auto health = victim.Get<CivilianHealth>()) health->DieFromExternalForce(KickPush(), KickStrength);
}

void KickDetector::OnTriggerStay(Collider& other) {
    if (Self().name == "KickRadius" &&
        HasAnyTag(other, {tags::TrafficCar, tags::NPC, tags::Police, tags::DummyCar, tags::Enemy})) {
        // Stays repeat while a target is within reach, so the button returns even if another car's
        // exit has just hidden it.
        KickButton->SetActive(true);
    }
}

void KickDetector::OnTriggerExit(Collider& other) {
    if (Self().name == "KickRadius" && other.HasTag(tags::TrafficCar)) DeactivateKickButton();
}

void EnergyCollider::Strike(Collider& other, bool entering) {
    if (Once || !HasTag("EnergyCollider") || !HasAnyTag(other, {tags::TrafficCar, tags::NPC, tags::Enemy})) return;
    const Object& victim = other.Self();
    // A droid is left to the next step's stay.
    if (entering && victim.HasTag(tags::Enemy) && !victim.Get<EnemyHealth>()) return;
    // Set only after the droid check above, or the postponed blow would already be spent when the
    // stay comes.
    Once = true;
    if (victim.HasTag(tags::Enemy)) return HurtEnemy(victim, EnergyDamage, EnergyDamage * 3, false);
    if (victim.HasTag(tags::TrafficCar) && Retaliates(victim)) return;
    Hurt(victim, EnergyDamage);
    if (entering) StopWheels(victim);
}

void RoarAttackDamage::OnTriggerEnter(Collider& other) {
    const Object& victim = other.Self();
    if (victim.HasTag(tags::Enemy)) return HurtEnemy(victim, Damage, Damage, true, true);
    // The zero force leaves the car unfrozen and damaged but not pushed.
    if (HasAnyTag(other, {tags::TrafficCar, tags::DummyCar})) return KnockCar(victim, Damage, {});
    if (!victim.HasTag(tags::NPC)) return;
    Spatter(victim);
    Hurt(victim, Damage);
}

// Catches one victim and holds the trigger shut until it is switched off. The steering parts are
// disabled before the victim is moved, so that they do not pull it back.
void CanTrigger::OnTriggerEnter(Collider& other) {
    if (!UseOnTrigger || !HasAnyTag(other, {tags::BossEnemy, tags::Dragon, tags::Enemy, tags::TrafficCar, tags::NPC}))
        return;
    Object& victim = other.Self();
    caught = victim;
    if (auto brain = victim.Get<kits::AgentBrain>()) brain->followTarget = nullptr;
    for (auto& part : std::initializer_list<Ref<Component>>{victim.Get<kits::AgentBrain>(), victim.Get<NavAgent>(),
                                                            victim.Get<Animator>(), victim.Get<WayPointNavigator>(),
                                                            victim.Get<CharacterNavigationController>(),
                                                            victim.Get<EnemyHelicopterAI>()}) {
        // Only parts that were enabled are remembered, so LetGo does not switch on something that
        // was off before the catch.
        if (!part || !part->IsEnabled()) continue;
        part->SetEnabled(false);
        suspended.push_back(part);
    }
    // The move starts at the hold point and goes toward the victim, so the victim lands at most
    // one step from that point: 0.2 away with Speed 10 and a 0.02 second step.
    victim.SetPosition(MoveTowards(EnemyPosition->Position(), victim.Position(), Speed * timing::Delta()));
    auto body = victim.Get<Body>();
    // Read before the routine clears the flag for the throw, so that LetGo can restore it.
    wasKinematic = body && body->IsKinematic();
    if (victim.IsActive()) StartRoutine(ApplyDamage(victim));
    MakeAttractionImpactChild(victim);
    UseOnTrigger = false;
}

void CanTrigger::MakeAttractionImpactChild(Object& parent) {
    AttractionImpact->SetParent(parent, false);
    AttractionImpact->SetLocalPose({}, {}).SetActive(true);
}

// Holds the victim for a second, throws it forward, harms it a second later and lets go after one
// more. The victim may vanish during a wait, hence the repeated checks.
Routine CanTrigger::ApplyDamage(Ref<Object> currentEnemy) {
    auto body = currentEnemy->Get<Body>();
    EnergyPartical->SetActive(true);
    if (body) body->Unfreeze();
    co_await Seconds(1);
    if (body) {
        body->SetKinematic(false).AddImpulse(Self().Forward() * static_cast<float>(ForceSpeed));
        EnergyPartical->SetActive(false);
    }
    co_await Seconds(1);
    // Enemies are killed whatever Damage is, while cars and civilians lose only that amount.
    if (currentEnemy && currentEnemy->HasTag(tags::Enemy)) KillOutright(*currentEnemy);
    if (currentEnemy && (currentEnemy->HasTag(tags::TrafficCar) || currentEnemy->HasTag(tags::NPC)))
        Hurt(*currentEnemy, Damage);
    co_await Seconds(1);
    if (body && currentEnemy->HasTag(tags::Enemy)) body->FreezePosition(true, true, true).FreezeRotation();
    LetGo();
}

// What survives the throw, or is used again by its pool, would otherwise never move again.
void CanTrigger::LetGo() {
    // The effect was hung on the victim, so it is taken back to the trigger's parent before the
    // victim goes its own way.
    if (AttractionImpact) AttractionImpact->SetActive(false).SetParent(Self().Parent());
    // Both fields are emptied as they are read, so a second call, from the switch-off after a
    // finished throw, finds nothing to restore.
    auto victim = std::exchange(caught, nullptr);
    auto parts = std::exchange(suspended, {});
    if (!victim) return;
    if (auto body = victim->Get<Body>(); body && wasKinematic) body->SetKinematic();
    // Drops the pitch and roll gained in flight and keeps the heading.
    victim->SetRotation(LookRotation(Flat(victim->Forward())));
    auto shooter = victim->Get<EnemyHealth>();
    auto street = victim->Get<StreetHealth>();
    bool dead = (shooter && shooter->Dead) || (street && street->IsDead);
    for (auto& part : parts) {
        // The dead get these back when they are reset.
        bool moves = part.Get() == victim->Get<NavAgent>().Get() || part.Get() == victim->Get<Animator>().Get() ||
                     part.Get() == victim->Get<CharacterNavigationController>().Get();
        if (part && !(dead && moves)) part->SetEnabled(true);
    }
}

// Rearms the trigger and also ends a throw that was cut short, so the victim gets its parts back
// before the routine's last step.
void CanTrigger::OnSwitchOff() {
    UseOnTrigger = true;
    SetAllActive({EnergyPartical}, false);
    LetGo();
}

}  // namespace game
