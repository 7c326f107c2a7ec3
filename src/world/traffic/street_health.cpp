/*
 * Carries damage through to death and back to life for civilians, cars and bystanders. DealDamage
 * leads by way of CheckDeath to the type's own Die, which reports the loss to the spawner; the
 * spawner later calls Reset or ResetCar through Resetter. IsDead keeps one life from being lost
 * twice, and the resets clear it. NPCHealth stands apart: it has no spawner and revives itself by
 * a delayed call.
 */
#include "world/traffic/street_health.h"

#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/physics/physics.h"
#include "player/camera/aim_lock.h"
#include "world/traffic/cars.h"
#include "world/traffic/civilians.h"
#include "world/traffic/life_spawner.h"
#include "world/traffic/waypoints.h"

namespace game {
namespace {

void ShowAt(const Ref<Object>& effect, const Object& place) {
    // Switching it off first makes an effect that is still on from an earlier use start again at
    // the new place.
    if (effect) effect->SetActive(false).SetPosition(place.Position()).SetActive(true);
}

void Cry(bool female, Vec3 from) {
    if (auto sounds = SoundManager::Instance) female ? sounds->PlayFemaleDieSound(from) : sounds->PlayDieSound(from);
}

}  // namespace

void StreetHealth::DealDamage(int Damage) {
    Lose(Damage);
    CheckDeath();
}

void StreetHealth::CheckDeath() {
    UpdateBar();
    // Exactly 0 is already dead. Later hits still update the bar, but can't call Die again.
    if (Health > 0) {
        Switch(DealDamegeParticles, true);
    } else if (!IsDead) {
        Die();
    }
}

void StreetHealth::ReportLoss() {
    // An object without a LifeParent has no spawner to tell, so nothing is reported.
    if (auto owner = Self().Get<LifeParent>()) owner->MyParent->Get<LifeSpawner>()->RegisterTrafficLoss(Self());
}

void StreetHealth::SetMoving(bool moving) {
    if (moving) Self().Get<CharacterNavigationController>()->RestartPower();
    Enable<CharacterNavigationController, WayPointNavigator>(Self(), moving);
    // Off in both directions: a car drives without its animator, and CivilianHealth::Reset enables
    // its own afterwards.
    Enable<Animator>(Self(), false);
}

// The part of dying that Die and DieFromExternalForce share. It registers no kill, which is left
// to Die.
void CivilianHealth::Fall() {
    IsDead = true;
    Cry(IsFemale, Self().Position());
    if (Intelligence && Intelligence->OnVengence) Intelligence->DeactivateAI();
    if (!isDummy) ReportLoss();
    Self().Get<Body>()->SetKinematic();
    SetMoving(false);
    Enable<CharacterHitDetector>(Self(), false);
    if (GameManager::Instance) ShowAt(GameManager::Instance->BloodSpatter, Self());
    CharacterRenderer->SetActive(false);
    Enable<CapsuleCollider>(Self(), false);
    // Its trigger too: the aim lock searches by colliders, and would keep finding a person who is no longer there.
    Enable<BoxCollider, SphereCollider>(Self(), false);
    if (ShowsDeathEffects()) Switch(DeathDoll, true);
}

void CivilianHealth::Die() {
    Fall();
    Switch(healthCanvas, false);
    if (GameManager::Instance) {
        GameManager::Instance->RegisterEnemyKill(LifeValue);
        if (!isDummy) ShowAt(InSpecialAttack() ? DestructionParticles : Chicken, Self());
    }
    // No longer tagged as a person; LifeSpawner::Respawn gives the NPC tag back.
    Self().SetTag(tags::DummyCar);
    ClearAimLock();
}

void CivilianHealth::DieFromExternalForce(Vec3, float) {
    if (IsDead) return;
    Fall();
    if (GameManager::Instance) GameManager::Instance->EnableParticlesOnKillingTrafficCars(Self());
    // The kick keeps any other lock, but not one on the person it felled.
    const Ref<Object> held = AimLockController::LockedTarget();
    // The lock may be held on the person or on a direct child, so both are compared.
    if (held && (held == Ref(Self()) || held->Parent() == Ref(Self()))) ClearAimLock();
}

void CivilianHealth::Reset() {
    Refill();
    IsDead = false;
    Enable<CapsuleCollider, BoxCollider>(Self(), true);
    Self().Get<Body>()->SetKinematic(false);
    // Turns the animator off too, so this must come before the animator is enabled below.
    SetMoving(true);
    // Must be read before the intelligence's object is switched on, since HumanAI::OnSwitchOn
    // clears OnVengence as well.
    if (Intelligence->OnVengence) {
        Enable<SphereCollider>(Self(), false);
        Enable<BoxCollider>(Self(), true);
        Intelligence->IsNowHostile = Intelligence->OnVengence = false;
    }
    Enable<CharacterHitDetector>(Self(), true);
    // After a revenge this object is off, and switching it on also clears HostileBehaviour, so the
    // civilian comes back peaceful.
    Intelligence->Self().SetActive(true);
    Intelligence->SetEnabled(true);
    Animator& animator = *Self().Get<Animator>();
    // A trigger left over from the last life would otherwise fire as soon as the animator runs.
    for (const char* trigger : {"Idle", "Kicked", "AggressiveMode", "FallFront", "FallBack"})
        animator.ResetTrigger(trigger);
    animator.SetTrigger("Walk");
    animator.SetBool("Shooting", false);
    animator.SetEnabled(true);
    CharacterRenderer->SetActive(true);
}

void TrafficCarHealth::OnCreate() {
    OrignalObject->SetActive(true);
    StreetHealth::OnCreate();
}

void TrafficCarHealth::Die() {
    if (DummyCar) Switch(DestructionParticles, true);
    DeadWithoutExplosion();
    ClearAimLock();
    if (GameManager::Instance) GameManager::Instance->RegisterEnemyKill(LifeValue);
    OrignalObject->SetActive(false);
    if (ShowsDeathEffects()) Switch(DestroyObject, true);
    Enable<Collider>(Self(), false);
    Switch(healthCanvas, false);
    ShowKillEffect();
    // The wreck stays for three seconds, although its loss has already been reported.
    CallAfter(3, &TrafficCarHealth::SwitchOff);
}

void TrafficCarHealth::DeadWithoutExplosion() {
    // Reached from Die and from TrafficCarBehavior::DeactivateCar. If a car is shot while it folds
    // into the robot, the second call ends here and the loss is reported once.
    if (std::exchange(IsDead, true)) return;
    ReportLoss();
    SetMoving(false);
    if (!DummyCar) CarSensor->TurnOffRadar();
}

void TrafficCarHealth::ResetCar() {
    Enable<Collider>(Self(), true);
    Self().Get<Body>()->FreezeRotation(true, false, true);
    SetMoving(true);
    Self().SetLocalScale(Vec3(kScale));
    if (!DummyCar) CarSensor->Restore();
    // Its folding up may have left the model bent.
    OrignalObject->SetLocalPose({}, {}).SetLocalScale(Vec3(1)).SetActive(true);
    Refill();
    IsDead = false;
}

void NPCHealth::OnSwitchOn() {
    // The pose at the latest switching on is where ActivateNPC puts the bystander back.
    startPosition = Self().Position();
    startRotation = Self().Rotation();
}

void NPCHealth::SetAlive(bool alive) {
    SetAllActive(BodyMeshes, alive);
    NpcAnimator->SetEnabled(alive);
    NpcCollider->SetEnabled(alive);
}

// The amount isn't looked at, so the smallest hit fells. The collider goes off with the body
// meshes until ActivateTime has passed.
void NPCHealth::ApplyDamage(float, bool) {
    SetAlive(false);
    SetAllActive({DeathDoll, Explosion}, true);
    Cry(!isMale, Self().Position());
    CallAfter(ActivateTime, &NPCHealth::ActivateNPC);
}

void NPCHealth::ActivateNPC() {
    Self().SetPose(startPosition, startRotation);
    SetAlive(true);
}

}  // namespace game
