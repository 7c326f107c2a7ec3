#include "world/traffic/street_health.h"

#include "core/config/byte_brew_config.h"
#include "core/cross_scene.h"
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/physics/physics.h"
#include "engine/ui/graphics.h"
#include "player/camera/aim_lock.h"
#include "player/robot/robot_controller.h"
#include "world/traffic/cars.h"
#include "world/traffic/civilians.h"
#include "world/traffic/life_spawner.h"
#include "world/traffic/waypoints.h"

namespace game {
namespace {

template <class T>
void Enable(const Object& object, bool enabled) {
    if (Ref<T> component = object.Get<T>()) component->SetEnabled(enabled);
}

void ShowAt(const Ref<Object>& effect, const Object& place) {
    if (effect) effect->SetActive(false).SetPosition(place.Position()).SetActive(true);
}

void Cry(bool female) {
    if (auto sounds = SoundManager::Instance) female ? sounds->PlayFemaleDieSound() : sounds->PlayDieSound();
}
//SHARED
}  // namespace

void StreetHealth::DealDamage(int Damage) {
    Health = SaturatingAdd(Health, -Damage);
    CheckDeath();
}

void StreetHealth::CheckDeath() {
    ShowHealth();
    if (Health > 0) {
        SetAllActive({DealDamegeParticles}, true);
    } else if (!IsDead) {
        Die();
    }
}

void StreetHealth::ShowHealth() {
    if (healthBar) healthBar->Get<ui::Image>()->SetFill(static_cast<float>(Health) / startingHealth);
}

void StreetHealth::OnFrame() {
    if (Health > 0 && healthCanvas) healthCanvas->SetActive(AimLockController::LockedTarget().Get() == &Self().Child(0));
}

void StreetHealth::Revive() {
    Health = startingHealth;
    IsDead = false;
    ShowHealth();
}

void StreetHealth::ReportLoss() {
    if (auto owner = Self().Get<LifeParent>()) owner->MyParent->Get<LifeSpawner>()->RegisterTrafficLoss(Self());
}

void StreetHealth::StopMoving() {
    Enable<CharacterNavigationController>(Self(), false);
    Enable<WayPointNavigator>(Self(), false);
    Enable<Animator>(Self(), false);
}

void CivilianHealth::Fall() {
    IsDead = true;
    Cry(IsFemale);
    if (Intelligence && Intelligence->OnVengence) Intelligence->DeactivateAI();
    if (!isDummy) ReportLoss();
    Self().Get<Body>()->SetKinematic();
    StopMoving();
    Enable<CharacterHitDetector>(Self(), false);
    if (GameManager::Instance) ShowAt(GameManager::Instance->BloodSpatter, Self());
    CharacterRenderer->SetActive(false);
    Enable<CapsuleCollider>(Self(), false);
    if (ShowsDeathEffects()) SetAllActive({DeathDoll}, true);
}

void CivilianHealth::Die() {
    Fall();
    SetAllActive({healthCanvas}, false);
    if (GameManager::Instance) {
        GameManager::Instance->RegisterEnemyKill(LifeValue);
        if (!isDummy) ShowAt(IsSpecialAttackPlaying() ? DestructionParticles : Chicken, Self());
    }
    Self().SetTag(tags::DummyCar);
    ClearAimLock();
}

void CivilianHealth::DieFromExternalForce(Vec3, float) {
    if (IsDead) return;
    Fall();
    if (GameManager::Instance) GameManager::Instance->EnableParticlesOnKillingTrafficCars(Self());
}

void CivilianHealth::Reset() {
    Revive();
    Enable<CapsuleCollider>(Self(), true);
    Self().Get<Body>()->SetKinematic(false);
    Self().Get<CharacterNavigationController>()->RestartPower();
    Enable<CharacterNavigationController>(Self(), true);
    if (Intelligence->OnVengence) {
        Enable<SphereCollider>(Self(), false);
        Enable<BoxCollider>(Self(), true);
        Intelligence->IsNowHostile = Intelligence->OnVengence = false;
    }
    Enable<CharacterHitDetector>(Self(), true);
    Intelligence->Self().SetActive(true);
    Intelligence->SetEnabled(true);
    Animator& animator = *Self().Get<Animator>();
    for (const char* trigger : {"Idle", "Kicked", "AggressiveMode", "FallFront", "FallBack"}) animator.ResetTrigger(trigger);
    animator.SetTrigger("Walk");
    animator.SetBool("Shooting", false);
    animator.SetEnabled(true);
    Enable<WayPointNavigator>(Self(), true);
    CharacterRenderer->SetActive(true);
}

void TrafficCarHealth::OnCreate() {
    OrignalObject->SetActive(true);
    StreetHealth::OnCreate();
}

void TrafficCarHealth::Die() {
    if (DummyCar) SetAllActive({DestructionParticles}, true);
    DeadWithoutExplosion();
    ClearAimLock();
    if (GameManager::Instance) GameManager::Instance->RegisterEnemyKill(LifeValue);
    OrignalObject->SetActive(false);
    if (ShowsDeathEffects()) SetAllActive({DestroyObject}, true);
    Enable<Collider>(Self(), false);
    SetAllActive({healthCanvas}, false);
    ShowKillEffect(Self(), DestructionParticles);
    CallAfter(3, &TrafficCarHealth::SwitchOff);
}

void TrafficCarHealth::DeadWithoutExplosion() {
    if (std::exchange(IsDead, true)) return;
    ReportLoss();
    StopMoving();
    if (!DummyCar) CarSensor->TurnOffRadar();
}

void TrafficCarHealth::ResetCar() {
    Enable<Collider>(Self(), true);
    Self().Get<Body>()->FreezeRotation(true, false, true);
    Self().Get<CharacterNavigationController>()->RestartPower();
    Enable<CharacterNavigationController>(Self(), true);
    Enable<Animator>(Self(), false);
    Self().SetLocalScale(Vec3(kScale));
    Enable<WayPointNavigator>(Self(), true);
    if (!DummyCar) CarSensor->Restore();
    // Its folding up may have left the model bent, and its wreck showing.
    OrignalObject->SetLocalPose({}, {}).SetActive(true);
    SetAllActive({DestroyObject}, false);
    Revive();
}

void NPCHealth::OnSwitchOn() {
    startPosition = Self().Position();
    startRotation = Self().Rotation();
}

void NPCHealth::SetAlive(bool alive) {
    SetAllActive(BodyMeshes, alive);
    NpcAnimator->SetEnabled(alive);
    NpcCollider->SetEnabled(alive);
}

void NPCHealth::ApplyDamage(float, bool) {
    SetAlive(false);
    SetAllActive({DeathDoll, Explosion}, true);
    Cry(!isMale);
    CallAfter(ActivateTime, &NPCHealth::ActivateNPC);
}

void NPCHealth::ActivateNPC() {
    Self().SetPose(startPosition, startRotation);
    SetAlive(true);
}

}  // namespace game
