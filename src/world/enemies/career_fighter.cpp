/*
 * Drives a fighter that notices the player, runs to a point beside him, attacks there and changes
 * sides until it dies. OnFrame picks the step from isDead, isTargetSet and isReachedTarget, while
 * routines handle the waits. RunToPoint begins a run and Arrive ends it, then ChangeSides calls
 * RunToPoint again with the angle mirrored. Damage leads to Die once health runs out. Switching
 * off calls Reset, so the next switch-on begins with clear flags.
 */
#include "world/enemies/career_fighter.h"

#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/ui/graphics.h"
#include "missions/career/mode_manager.h"
#include "world/enemies/player_sense.h"
#include "world/enemies/spawning.h"
#include "world/health/damage_receiver.h"

namespace game {
namespace {

constexpr float kFade = 0.02f;

// The remainder makes the turns wrap: with three triggers, turns 0 to 4 set entries 0, 1, 2, 0 and
// 1. An empty list sets nothing and leaves the turn alone.
void TriggerNext(Animator& animator, const std::vector<std::string>& triggers, size_t& turn) {
    if (!triggers.empty()) animator.SetTrigger(triggers[turn++ % triggers.size()]);
}

void ShowNext(const ObjectList& effects, size_t& turn) {
    // Off and then on, so that an effect still showing from an earlier turn starts over.
    if (!effects.empty()) effects[turn++ % effects.size()]->SetActive(false).SetActive(true);
}

}  // namespace

void CareerModeEnemyAI::OnSwitchOn() {
    HealthBar->SetFill(1);
    EnemyLocomotionState = LocomotionStates::Idle;
    currentHealth = Health;
    lastAttackTime = AttackTime;
    if (isAutoDetectTarget) ActivateFightingEnemy(WaitBeforeTargetDetection);
}

void CareerModeEnemyAI::OnFrame() {
    if (isDead) return;
    if (!isTargetSet) {
        const Ref<Object> player = ActivePlayerBody();
        // isNoticing is true during the wait in TakeTarget. Without it, each frame in range would
        // start another routine until isTargetSet is true.
        if (!isNoticing && player && Distance(player->Position(), Self().Position()) < DistanceToDetectTarget)
            ActivateFightingEnemy(1);
        return;
    }
    if (!isReachedTarget && EnemyAgent->IsOnMesh() && EnemyAgent->RemainingDistance() <= EnemyAgent->stoppingDistance)
        Arrive();
    if (isReachedTarget) return Attack();
    // Renewed in each frame of a run, because the point moves and turns with the player.
    EnemyAgent->SetDestination(TargetPosition(MovingAngleAroundTarget));
}

// Gives the point DistanceFromTarget away from the target, at the angle from the way it faces. For
// an upright target, 10 and 35 degrees come to about 8.2 ahead and 5.7 to the side. Target is
// looked up again on each call unless isTesting is set, so a change of the player's body is
// followed. With no target the fighter's own position is returned, and it stays where it is.
Vec3 CareerModeEnemyAI::TargetPosition(int angle) {
    if (!isTesting) Target = ActivePlayerBody();
    if (!Target) return targetPoint = Self().Position();
    const Vec3 direction = Target->Rotation() * Euler(0, static_cast<float>(angle), 0) * kForward;
    return targetPoint = Target->Position() + direction * DistanceFromTarget;
}

Routine CareerModeEnemyAI::TakeTarget(float delay) {
    isNoticing = true;
    if (!isTesting) Target = ActivePlayerBody();
    co_await Seconds(delay);
    isNoticing = false;
    // ActivateFightingEnemy can be called on a fighter that is already dead, and that one must not
    // start to run.
    if (isDead) co_return;
    RunToPoint();
    isTargetSet = true;
}

void CareerModeEnemyAI::RunToPoint() {
    EnemyAgent->SetDestination(TargetPosition(MovingAngleAroundTarget));
    // A fighter that comes out of its pool again was stopped by its last death or reset.
    EnemyAgent->stopped = false;
    isReachedTarget = false;
    EnemyAnimator->CrossFade("Run", kFade);
}

void CareerModeEnemyAI::Arrive() {
    // Level, so that it does not lean back to face a player on a roof.
    if (Target) Self().SetRotation(LookRotation(Flat(Target->Position() - Self().Position())));
    isReachedTarget = true;
    EnemyAnimator->ResetTrigger("Run");
    EnemyAnimator->SetTrigger("Idle");
    StartRoutine(ChangeSides());
}

Routine CareerModeEnemyAI::ChangeSides() {
    co_await Seconds(ChangePositionWait);
    // Attacks go on during the wait, as isReachedTarget is still set. The new sign mirrors the
    // point, so 35 becomes -35 and the next change brings it back.
    MovingAngleAroundTarget = -MovingAngleAroundTarget;
    RunToPoint();
}

void CareerModeEnemyAI::Attack() {
    // Holds the seconds left, not a past moment. It runs down only after arrival and pauses during
    // a run.
    if ((lastAttackTime -= timing::Delta()) > 0) return;
    for (const Ref<Object>& spawner : {BulletSpawner, BulletSpawner2}) {
        if (EnemyWeapon == EnemyWeapons::Ranged && spawner)
            Instantiate(Bullet, spawner->Position(), spawner->Rotation());
    }
    TriggerNext(*EnemyAnimator, Attacks, attackCounter);
    lastAttackTime = AttackTime;
}

void CareerModeEnemyAI::Check4Hit() { ShowNext(AttackParticles, attackParticleCounter); }

void CareerModeEnemyAI::ApplyDamage(float amount, bool explosion) {
    // Rounding up makes sure the whole number covers what is left: 37.4 becomes 38 and leaves
    // -0.6. Ordinary damage loses its fraction, so 9.8 takes 9.
    Damage(static_cast<int>(explosion ? std::ceil(currentHealth) : amount));
}

void CareerModeEnemyAI::Damage(int damage) {
    if (isDead) return;
    TriggerNext(*EnemyAnimator, Hits, hitCounter);
    ShowNext(HitParticles, hitParticleCounter);
    currentHealth -= static_cast<float>(damage);
    HealthBar->SetFill(currentHealth / Health);
    // A hit restarts the full wait, so hits that come faster than AttackTime hold off its attacks.
    lastAttackTime = AttackTime;
    if (currentHealth <= 0) Die();
}

void CareerModeEnemyAI::Die() {
    isDead = true;
    ActivateHealthCanvas(false);
    if (EnymyCollider) EnymyCollider->SetEnabled(false);
    ClearAimLock();
    if (SoundManager::Instance) SoundManager::Instance->PlayDeathSound(myName);
    if (auto career = ModeManager::Instance; career && career->CoinForPickable)
        Instantiate(career->CoinForPickable, Self().Position(), {});
    // Ends a waiting ChangeSides or TakeTarget, which could set the dead fighter running. It has
    // to come before ReportDeath is started, or that routine would be stopped too.
    StopAllRoutines();
    EnemyAgent->stopped = true;
    if (DeathType == DeathTypes::Destruction) {
        Switch(MyBodyMesh, false);
        Switch(DestructionParts, true);
    } else {
        EnemyAnimator->CrossFade("Die", kFade);
    }
    StartRoutine(ReportDeath());
}

Routine CareerModeEnemyAI::ReportDeath() {
    if (ModeManager::Instance) ModeManager::Instance->RegisterModeEnemyKill();
    if (isEvilBot && EnemiesSpawnScript::Instance) EnemiesSpawnScript::Instance->ReduceSpawnAICount();
    if (isQuestEnemy) GameManager::Instance->RegisterQuestEnemyKill(Self());
    // The kill is counted before this wait, and the body stays for four seconds. Switching it off
    // then runs Reset.
    co_await Seconds(4);
    Self().SetActive(false);
}

void CareerModeEnemyAI::Reset() {
    if (EnymyCollider) EnymyCollider->SetEnabled(true);
    EnemyAgent->SetEnabled(true);
    EnemyAnimator->SetEnabled(true);
    EnemyAgent->stopped = true;
    isReachedTarget = isTargetSet = isDead = isNoticing = false;
    currentHealth = Health;
    attackCounter = attackParticleCounter = hitParticleCounter = hitCounter = 0;
    lastAttackTime = AttackTime;
    // Brings back what either kind of death has hidden, so Reset need not know how the fighter
    // died.
    SetAllActive({HealthBar->Self(), HealthCanvas, MyBodyMesh}, true);
    Switch(DestructionParts, false);
}

bool CareerModeEnemyAI::IsSpecificAnimationPlaying(const std::string& stateName) const {
    return EnemyAnimator->IsInState(stateName);
}

void CareerModeEnemyAI::ActivateHealthCanvas(bool on) { Switch(HealthCanvas, on); }

}  // namespace game
