/*
 * Supplies the steps that a player's launcher borrows, and fires the launchers of a vehicle. A
 * launcher aims along the player camera or its own nose, asks for targets to seek, and hurts what
 * it hits by tag. The weapon component polls the buttons each frame and passes the shots on.
 */
#include "world/vehicles/car_weapons.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "player/camera/aim_lock.h"
#include "world/enemies/career_fighter.h"
#include "world/health/enemy_health.h"
#include "world/traffic/street_health.h"

namespace game {
namespace {

// Enemies ignore the damage passed in: with EnemyHealth they lose 1000 to an explosion and 150 to
// a bullet, with the other kinds 1000 or 250. Cars and civilians take the amount as given.
void Damage(Object& target, int damage, bool explosive) {
    if (target.HasTag(tags::Enemy)) {
        if (auto health = target.Get<EnemyHealth>()) return health->DealDamage(explosive ? 1000 : 150);
        const float amount = explosive ? 1000 : 250;
        if (auto droid = target.Get<CutMeshOnDeath>()) return droid->TakeDamage(amount, false);
        if (auto fighter = target.Get<CareerModeEnemyAI>()) fighter->ApplyDamage(amount, explosive);
    } else if (target.HasTag(tags::TrafficCar)) {
        if (auto health = target.Get<TrafficCarHealth>()) health->DealDamage(damage);
    } else if (target.HasTag(tags::NPC)) {
        if (auto health = target.Get<CivilianHealth>()) health->DealDamage(damage);
    }
}

void Aim(kits::Launcher& launcher) {
    auto lock = AimLockController::instance;
    // Without a camera to aim through, the launcher keeps its previous aim.
    if (launcher.onScreenAiming && !(launcher.camera && lock && lock->currentPlayerCamera)) return;
    const Ray ray = launcher.onScreenAiming ? lock->GetRayFromPlayerCamera()
                                            : Ray{launcher.Self().Position(), launcher.Self().Forward()};
    auto hit = physics::Raycast(ray, launcher.maxAimRange, {launcher.aimLayers, false});
    if (!hit || !launcher.snapsToHits) {
        launcher.aimPoint = ray.At(launcher.maxAimRange);
        launcher.aimObject = nullptr;
    } else if (launcher.missile && !hit->Other().HasTag(launcher.missileTag)) {
        Ref<Object> locked = AimLockController::LockedTarget();
        // A locked target with children is aimed at through its first child.
        if (locked && launcher.onScreenAiming && locked->ChildCount() > 0) locked = locked->Child(0);
        launcher.aimPoint = hit->point;
        // The object may be the locked one while the point stays where the ray struck.
        launcher.aimObject = locked ? locked : hit->Other();
    }
}

ObjectList Candidates() {
    Ref<Object> locked = AimLockController::LockedTarget();
    return locked ? ObjectList{locked} : ObjectList{};
}

void Fire(const Ref<kits::Launcher>& launcher) {
    if (launcher) launcher->Shoot();
}

}  // namespace

kits::LauncherSteps PlayerLauncherSteps() { return {Damage, Aim, Candidates}; }

void CarWeaponSystem::ShootBullets() {
    Fire(MiniGunLauncherA);
    Fire(MiniGunLauncherB);
}

void CarWeaponSystem::ShootMissile() { Fire(MissileLuncherA); }
void CarWeaponSystem::ShootSingleMizzile() { Fire(Fireball); }

void CarWeaponSystem::OnFrame() {
    if (StickyControl) return;
    const bool held = input::Button("MachineGunFire");
    // A button held across a switch-off stays stale, so the gun is silent on return until the
    // button is released or pressed anew.
    triggerStale = triggerStale && held && !input::ButtonDown("MachineGunFire");
    if (held && !triggerStale) ShootBullets();
    if (input::Button("MissileFire")) ShootMissile();
}

void CarWeaponSystem::OnSwitchOff() { StickyControl = triggerStale = true; }

}  // namespace game
