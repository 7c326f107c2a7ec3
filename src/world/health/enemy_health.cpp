/*
 * Takes enemies from hit to death and back to a state fit for reuse. In EnemyHealth and
 * FlyingTankHealth, SetAlive switches the parts that differ between living and dead, and a delayed
 * reset calls it again, restores the health and switches the object off last. CutMeshOnDeath
 * leaves the health to its AgentBrain and runs its death as a short routine. Each class keeps a
 * flag that lets a death be counted or started just once, however many hits follow.
 */
#include "world/health/enemy_health.h"

#include "core/cross_scene.h"
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_view.h"
#include "engine/ui/graphics.h"
#include "kits/agent/agent_brain.h"
#include "world/enemies/gangs.h"
#include "world/enemies/shooters.h"
#include "world/enemies/spawning.h"

namespace game {

void EnemyHealth::DealDamage(int Damage) {
    Lose(Damage);
    Switch(specialAttackImpactParticles, true);
    // Later hits still lower Health during the wait for Reset, but Dead keeps the kill from being
    // counted twice.
    if (Health <= 0 && !Dead) Die();
    // A mobster's first hit provokes its group, even if that hit kills it. RearmMobster clears Hit
    // for the next life.
    if (!MobsterEnemy || Hit) return;
    Self().Get<AggressiveHitDetector>()->ManualCollision();
    Self().Get<ParentPool>()->MobTriggerPool->Self().Get<MobTrigger>()->DeactivateTriggerManually();
    Hit = true;
}

// Used for both death and revival, so whatever is switched here is undone by the opposite call.
// The agent is left out because Die and Reset follow different rules for it.
void EnemyHealth::SetAlive(bool alive) {
    Dead = !alive;
    SetAllActive(CharacterMeshes, alive);
    if (BadRobot) Self().Child(0).SetActive(alive);
    Enable<Animator, Collider, MachineAI>(Self(), alive);
    if (EnemyRangeSphere) Enable<Collider>(*EnemyRangeSphere, alive);
    if (EnemyArtificialIntelligence) Switch(EnemyArtificialIntelligence->Gun, alive);
    SetKinematic(Self(), !alive);
}

void EnemyHealth::Die() {
    SetAlive(false);
    if (SoundManager::Instance) SoundManager::Instance->PlayDieSound(Self().Position());
    GameManager::Instance->RegisterEnemyKill(DeathPoints);
    if (BadRobot && EnemiesSpawnScript::Instance) EnemiesSpawnScript::Instance->ReduceSpawnAICount();
    if (MobsterEnemy) Switch(healthCanvas, false);
    ClearAimLock();
    if (!BadRobot) Enable<NavAgent>(Self(), false);
    if (EnemyArtificialIntelligence) EnemyArtificialIntelligence->DeactivateGunMuzzle();
    // The destruction comes at 3, ahead of the Reset due at 3.1, so only poolable enemies live to
    // be reset.
    if (!PoolableEnemy) Self().Destroy(3);
    if (ShowsDeathEffects()) Switch(DeathDoll, true);
    ShowKillEffect();
    CallAfter(3.1f, &EnemyHealth::Reset);
    if (QuestEnemy) GameManager::Instance->RegisterQuestEnemyKill(Self());
}

void EnemyHealth::Reset() {
    // Reset can also be called from outside. A call still waiting from the death would otherwise
    // switch the enemy off in the middle of its next life.
    CancelCall(&EnemyHealth::Reset);
    SetAlive(true);
    // Whatever died while it stood and fired has its agent off, and would never move again.
    const auto flyer = Self().Get<EnemyHelicopterAI>();
    Enable<NavAgent>(Self(), BadRobot || !flyer || !flyer->isDragon);
    Switch(DeathDoll, false);
    Refill();
    if (MobsterEnemy && PoolableEnemy && !QuestEnemy) RearmMobster();
    if (auto waker = Self().Get<ActivateEnemyAI>()) waker->ActivateAI(false);
    Self().SetActive(false);
}

void EnemyHealth::RearmMobster() {
    // Expects a detector, a parent pool and a collider on the object, so MobsterEnemy belongs only
    // on enemies that have them.
    auto detector = Self().Get<AggressiveHitDetector>();
    detector->CollisionDetected = detector->SupportEnemy = false;
    Self().Get<ParentPool>()->MobTriggerPool->RegisterPoolDeath();
    Switch(detector->DangerCanvas, true);
    Switch(detector->CrossHair, false);
    if (EnemyArtificialIntelligence) EnemyArtificialIntelligence->PatrolMode = true;
    Hit = false;
    Self().Get<Collider>()->SetTrigger(false);
}

void CutMeshOnDeath::OnSwitchOn() {
    meshCutted = cutting = false;
    if (auto brain = Self().Get<kits::AgentBrain>()) maxHealth = static_cast<float>(brain->startingHealth);
    Enable<Animator>(Self(), true);
    Switch(HealthCanvas, true);
    if (HealthBar) HealthBar->SetFill(1);
    Switch(Camera, true);
}

void CutMeshOnDeath::TakeDamage(float damageAmount, bool specialAttackImpact) {
    auto brain = Self().Get<kits::AgentBrain>();
    // From the killing hit until the next switch-on, cutting turns further damage away, so Cut is
    // started once.
    if (!brain || cutting) return;
    if (specialAttackImpact) Switch(specialAttackImpactParticle, true);
    brain->Damage(static_cast<int>(damageAmount), GameManager::Instance->ActivePlayer);
    if (HealthBar) HealthBar->SetFill(static_cast<float>(brain->CurrentHealth()) / maxHealth);
    if (!brain->IsDead()) return;
    Switch(HealthCanvas, false);
    cutting = true;
    StartRoutine(Cut());
}

Routine CutMeshOnDeath::Cut() {
    co_await Seconds(0.1f);
    // As a trigger the body no longer blocks anything while it waits to vanish. ResetBot makes it
    // solid again.
    Self().Get<Collider>()->SetTrigger(true);
    ClearAimLock();
    if (meshCutted) co_return;
    // The pieces are detached so that they stay in the world when this object is switched off
    // below.
    if (objectToCut && ShowsDeathEffects()) objectToCut->SetActive(true).SetParent(nullptr);
    meshCutted = true;
    if (isDroid) {
        GameManager::Instance->RegisterEnemyKill(100);
    } else {
        GameManager::Instance->RegisterQuestEnemyKill(Self());
    }
    // Restored while still switched on, so it is ready for reuse. The health canvas stays hidden
    // until OnSwitchOn shows it.
    ResetBot();
    co_await Seconds(0.1f);
    Self().SetActive(false);
}

void CutMeshOnDeath::ResetBot() {
    Switch(HealthCanvas, false);
    if (HealthBar) HealthBar->SetFill(1);
    Enable<Animator, kits::AgentBrain, NavAgent, Collider>(Self(), true);
    Self().Get<Collider>()->SetTrigger(false);
}

void FlyingTankHealth::OnCreate() {
    // Taken before any death swaps the materials. SetAlive later gives this one to all the body's
    // meshes, so they are expected to share it.
    OriginalBodyMaterial = BodyMesh->GetInChildren<MeshView>()->material;
    startingHealth = Health;
}

void FlyingTankHealth::DealDamage(int Damage) {
    Health = SaturatingAdd(Health, -Damage);
    CheckDeath();
}

void FlyingTankHealth::CheckDeath() {
    if (Health <= 0 && !IsDead) Dead();
}

void FlyingTankHealth::SetAlive(bool alive) {
    IsDead = !alive;
    Switch(DeathExplosion, !alive);
    for (auto& view : BodyMesh->GetAllInChildren<MeshView>())
        view->material = alive ? OriginalBodyMaterial : DeathMaterial;
    if (auto sensor = Self().GetInChildren<SphereCollider>()) sensor->SetEnabled(alive);
    Enable<FlyingEnemyAI, BoxCollider>(Self(), alive);
}

void FlyingTankHealth::Dead() {
    SetAlive(false);
    if (auto body = Self().Get<Body>()) body->AddExplosionForce(199999, Self().Position(), 11);
    // The wreck keeps its death material and explosion until this call revives the tank and
    // switches it off.
    CallAfter(3, &FlyingTankHealth::ResetCar);
}

void FlyingTankHealth::ResetCar() {
    // Drops the call that Dead left waiting, so an early reset is not followed by a second one in
    // the next life.
    CancelCall(&FlyingTankHealth::ResetCar);
    SetAlive(true);
    Health = startingHealth;
    Enable<AudioSource>(Self(), true);
    Self().SetActive(false);
}

void FlyingTankHealth::DeadWithoutFight() {
    // A tank that is already dead is left to its own pending reset, so its explosion is not cut
    // short.
    if (!IsDead) ResetCar();
}

void FlyingTankDeactivate::OnFrame() {
    // Once makes this a single request per switch-on; OnSwitchOff clears it for the next flight.
    if (Once || PlayerIsWinged()) return;
    Once = true;
    Self().Get<FlyingTankHealth>()->DeadWithoutFight();
}

}  // namespace game
