/*
 * Runs a ring opponent that chases its target, attacks on a timer once the player is inside its
 * trigger, and reports the end of the fight after it falls. OnFrame does nothing until SetTarget
 * starts the fight. The trigger callbacks flip isReachedTarget, which chooses between chasing and
 * attacking. Damage starts Die when health runs out.
 */
#include "world/enemies/fighting_enemy.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/ui/graphics.h"
#include "missions/rings/ring_fight_manager.h"

namespace game {
namespace {

// The list must not be empty, as the remainder would divide by zero, so callers check first. With
// two entries, a counter of 3 gives entry 1 and becomes 4.
template <class T>
const T& NextOf(const std::vector<T>& list, size_t& counter) {
    return list[counter++ % list.size()];
}

void ShowNext(const ObjectList& effects, size_t& counter) {
    if (!effects.empty()) NextOf(effects, counter)->SetActive(false).SetActive(true);
}

}  // namespace

void FightingEnemy::OnSwitchOn() {
    HealthBar->SetFill(1);
    lastAttackTime = AttackTime;
    currentHealth = Health;
    HealthCanvas->SetActive(true);
}

void FightingEnemy::Trigger(const std::string& name) {
    if (EnemyAnimator) EnemyAnimator->SetTrigger(name);
}

void FightingEnemy::Chase() {
    if (Target && EnemyAgent) EnemyAgent->SetDestination(Target->Position());
}

void FightingEnemy::Halt() {
    // This holds only while OnFrame is not chasing, since Chase sets a new destination each frame.
    // OnTriggerEnter therefore sets isReachedTarget as well.
    if (EnemyAgent) EnemyAgent->ResetPath();
}

void FightingEnemy::SetTarget() {
    isFightStart = true;
    Chase();
    Trigger("Walk");
}

void FightingEnemy::OnFrame() {
    if (!isFightStart || isDead) return;
    if (!isReachedTarget) return Chase();
    if ((lastAttackTime -= timing::Delta()) > 0) return;
    lastAttackTime = AttackTime;
    if (Target) Self().LookAt(Self().Position() + Flat(Target->Position() - Self().Position()));
    if (!Attacks.empty()) Trigger(NextOf(Attacks, attackCounter));
}

// The fallen must not get up, or slide after a player who walks off.
void FightingEnemy::OnTriggerEnter(Collider& other) {
    if (isDead || !other.HasTag(tags::Player)) return;
    Trigger("Idle");
    Halt();
    isReachedTarget = true;
    // Each entry starts a full wait before the first attack.
    lastAttackTime = AttackTime;
}

void FightingEnemy::OnTriggerExit(Collider& other) {
    if (isDead || !other.HasTag(tags::Player)) return;
    Trigger("Walk");
    isReachedTarget = false;
}

void FightingEnemy::Check4Hit() { ShowNext(AttackParticles, attackParticleCounter); }

void FightingEnemy::Damage(int damage) {
    // isDead stays set through Die's wait, so hits on a fallen fighter cannot start a second Die.
    if (isDead) return;
    if (!Hits.empty()) Trigger(NextOf(Hits, hitCounter));
    ShowNext(HitParticles, hitParticleCounter);
    currentHealth -= static_cast<float>(damage);
    HealthBar->SetFill(currentHealth / Health);
    if (currentHealth <= 0) StartRoutine(Die());
}

Routine FightingEnemy::Die() {
    isDead = true;
    Halt();
    Trigger("Die");
    HealthCanvas->SetActive(false);
    co_await Seconds(5);
    Reset();
    if (auto game = GameManager::Instance; game && game->RingFight) game->RingFight->FinishRingFight();
    Self().SetActive(false);
}

// Clears isFightStart too, so the next fight waits for SetTarget. The health bar and its canvas
// are left to OnSwitchOn.
void FightingEnemy::Reset() {
    isFightStart = isDead = isReachedTarget = false;
    attackCounter = attackParticleCounter = hitParticleCounter = hitCounter = 0;
    lastAttackTime = AttackTime;
    currentHealth = Health;
}

}  // namespace game
