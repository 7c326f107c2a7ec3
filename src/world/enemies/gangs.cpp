/*
 * Keeps a gang's losses, the warning at its turf and the moment a gangster turns hostile.
 * MobInteractable counts deaths and, on a respawn, resets the MobTrigger on its own object.
 * AggressiveHitDetector reaches that trigger through ParentPool, so the link must be set before a
 * gangster is roused.
 */
#include "world/enemies/gangs.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "world/enemies/shooters.h"
#include "world/health/enemy_health.h"

namespace game {

namespace {
constexpr int kGangHint = 8;
}

void MobInteractable::RegisterPoolDeath() {
    // With a PoolSize of 5, four deaths are only counted, and the fifth clears the count and marks
    // the pool empty.
    if (++DeathCount < PoolSize) return;
    DeathCount = 0;
    PoolEmpty = true;
    GameManager::Instance->FlashRespectText();
}

void MobInteractable::RespawnGangsters() {
    Self().Get<MobTrigger>()->ReinstateTrigger();
    // Each gangster needs a position at his own index, as at() throws when there are too few. The
    // pose is set before he is switched on, so he appears in place.
    for (size_t i = 0; i < Gangsters.size(); ++i) Gangsters[i]->TakePoseOf(*GangsterPositions.at(i)).SetActive(true);
}

void MobTrigger::OnSwitchOn() { Switch(MobBlip, true); }

void MobTrigger::OnTriggerEnter(Collider& other) {
    if (!Once && IsPlayerBody(other)) Warn();
}

void MobTrigger::OnTriggerExit(Collider& other) {
    // The exchange runs only for the player's body, so others who leave do not clear Once. The
    // mark comes back only if a warning had hidden it.
    if (IsPlayerBody(other) && std::exchange(Once, false)) Switch(MobBlip, true);
}

void MobTrigger::DeactivateTriggerManually() {
    if (Once) return;
    CurrentActiveMob = true;
    // This sets Once, so the player's next entry gives no second warning.
    Warn();
}

void MobTrigger::Warn() {
    GameManager::Instance->ShowInteractableTutorialBox(kGangHint);
    Once = true;
    Switch(MobBlip, false);
}

void MobTrigger::ReinstateTrigger() {
    Once = CurrentActiveMob = false;
    SetAllActive({Particles, MobBlip}, true);
}

void AggressiveHitDetector::OnCollisionEnter(const Collision& collision) {
    if (IsPlayerBody(collision.collider)) ManualCollision();
}

void AggressiveHitDetector::ManualCollision() {
    if (!std::exchange(CollisionDetected, true)) ActivateAggressiveMode();
}

void AggressiveHitDetector::ActivateAggressiveMode() {
    EnemyIntelligence->Gun->SetLocalPose(GunDrawTransform->LocalPosition(), GunDrawTransform->LocalRotation());
    Self().Get<Animator>()->SetTrigger("AggressiveMode");
    Self().Get<Animator>()->SetBool("Shooting", true);
    // One who was killed outright must not slide after the player.
    Enable<NavAgent>(Self(), !Self().Get<EnemyHealth>()->Dead);
    EnemyIntelligence->SetEnabled(true);
    EnemyIntelligence->PatrolMode = false;
    Switch(DangerCanvas, false);
    Switch(Self().Get<ParentPool>()->MobTriggerPool->Self().Get<MobTrigger>()->Particles, false);
}

void validateMathod::OnValidate() {
    // Works like a button: a set changeCharacter is cleared at once, and the links are made a
    // single time.
    if (!std::exchange(changeCharacter, false)) return;
    Parent = Self().Parent();
    Parent2 = Parent->Parent();
    Self().Get<ParentPool>()->MobTriggerPool = Parent2->Get<MobInteractable>();
}

}  // namespace game
