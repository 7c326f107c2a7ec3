/*
 * Keeps the health and bar that damageable targets share, along with small helpers for objects,
 * bodies and the aim lock. OnCreate records the full health, and Lose and Refill redraw the bar
 * against it. Lose does not deal with death: the derived class must check Health afterwards.
 */
#include "world/health/damage_receiver.h"

#include "core/config/byte_brew_config.h"
#include "core/cross_scene.h"
#include "core/game_manager.h"
#include "engine/physics/physics.h"
#include "engine/ui/graphics.h"
#include "player/camera/aim_lock.h"
#include "player/robot/robot_controller.h"

namespace game {

bool ShowsDeathEffects() { return GameEconomy::IsRichDevice() && Config().generic_Data.ShowDestructionParticles == 1; }

bool InSpecialAttack() {
    const auto& game = GameManager::Instance;
    if (!game || game->currentPlayerMode != PlayerMode::Robot || !game->ActivePlayer) return false;
    const auto robot = game->ActivePlayer->Get<Ostrel::RobotController>();
    return robot && robot->customAction;
}

void ClearAimLock() {
    if (AimLockController::instance) AimLockController::instance->CurrentLockedTarget = nullptr;
}

void Switch(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

void SetKinematic(const Object& object, bool kinematic) {
    if (auto body = object.Get<Body>()) body->SetKinematic(kinematic);
}

void DamageReceiver::OnCreate() {
    startingHealth = Health;
    UpdateBar();
}

void DamageReceiver::Lose(int points) {
    // Health may fall below zero, and a huge hit stops at the limit of int instead of wrapping
    // round to a positive value.
    Health = SaturatingAdd(Health, -points);
    UpdateBar();
}

void DamageReceiver::Refill() {
    Health = startingHealth.value_or(Health);
    UpdateBar();
}

void DamageReceiver::UpdateBar() {
    // With 100 at the start and 25 left the fill is 0.25. The floor of 1 keeps a zero start from
    // dividing by zero.
    if (healthBar)
        healthBar->Get<ui::Image>()->SetFill(static_cast<float>(Health) / std::max(startingHealth.value_or(Health), 1));
}

void DamageReceiver::ShowKillEffect() {
    if (InSpecialAttack()) {
        Switch(DestructionParticles, true);
    } else if (GameManager::Instance) {
        GameManager::Instance->EnableParticlesOnKillingTrafficCars(Self());
    }
}

void DamageReceiver::OnFrame() {
    // The canvas is left alone after death, so one that was hidden by the death code stays hidden.
    if (Health <= 0 || !healthCanvas) return;
    healthCanvas->SetActive(AimLockController::LockedTarget().Get() == &Self().Child(0));
}

}  // namespace game
