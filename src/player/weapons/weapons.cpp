/*
 * Fires and reloads guns, switches melee hitboxes and tracks which weapon the robot carries. A
 * slot change goes through CharacterInventory, which raises the equip event that the abilities and
 * the icons listen to. A shot either hits at once and sends a tracer, or launches a pooled
 * projectile. The ammo display hears no event and reads the inventory on each frame.
 */
#include "player/weapons/weapons.h"

#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "player/camera/aim_lock.h"
#include "player/health.h"
#include "player/robot/event_manager.h"
#include "player/weapons/object_pooler.h"
#include "player/weapons/projectiles.h"

namespace game {
namespace Ostrel {

void MeeleWeapon::EnableDistableTrigger(bool on) {
    if (MeleeParticle) MeleeParticle->SetActive(on);
    hitbox->EnableHitbox(on);
    if (on) CallAfter(1, &MeeleWeapon::PlaySound);
}

void MeeleWeapon::PlaySound() { audio->Play(); }

void RangedWeapon::OnCreate() { aud = Self().Get<AudioSource>(); }

bool RangedWeapon::Shoot() {
    muzzleFlash->Play();
    ActualShoot();
    aud->Play();
    --currentAmmo;
    return false;
}

void RangedWeapon::ActualShoot() {
    // The camera's ray decides what is aimed at, while the bullet leaves from the muzzle; turning
    // it to targetPoint makes the two lines meet there.
    Ray ray = AimLockController::instance->GetRayFromPlayerCamera();
    Vec3 muzzle = muzzleFlash->Self().Position();
    for (int i = 0; i < numOfBulletsPerShot; ++i) {
        auto hit = physics::Raycast(ray);
        Vec3 targetPoint = hit ? hit->point : ray.At(range);
        if (hit && raycastShoot) {
            onHit.Raise(*hit);
            if (auto receiver = hit->collider->Self().Get<IHitable>()) receiver->ApplyDamage(damage, isFireWeapon);
        }
        Object& bullet = ObjectPoolerHandler::objectPooler().GetObject(bullet_Id)->SetPosition(muzzle);
        bullet.LookAt(targetPoint).SetActive(true);
        if (raycastShoot) {
            bullet.Get<BulletLine>()->direction = Normalize(targetPoint - muzzle);
        } else {
            // A pooled body may still carry the speed of its last flight, which would add to the
            // new push.
            bullet.Get<Body>()->SetVelocity({});
            bullet.Get<Body>()->AddForce(bullet.Forward() * bulletSpeed * 1000.f);
        }
    }
}

void RangedWeapon::ReloadWeapon() {
    // Replaces the magazine and does not top it up: a size of 30 with 20 in reserve gives 20
    // rounds and leaves 0.
    currentAmmo = infinityAmmo ? magzineSize : std::min(magzineSize, totalAmmo);
    if (!infinityAmmo) totalAmmo -= currentAmmo;
}

void CharacterInventory::OnEquipWeapon(int slot) {
    // Only the old weapon is handled here; the ability that takes out the new one switches it on.
    if (currentWeapon) currentWeapon->Self().SetActive(false);
    EquipWeapon(slot >= 0 && slot < std::ssize(weapons) ? weapons[slot] : nullptr);
}

void CharacterInventory::EquipWeapon(Ref<Weapon> weapon) {
    currentWeapon = weapon;
    EventManager::DoFireEquipWeapon(weapon);
}

void CharacterInventory::NextWepon() {
    // Bare hands are one stop of the cycle, at -1: three weapons give 0, 1, 2, -1 and 0 again.
    if (++currentIndex >= std::ssize(weapons)) currentIndex = -1;
    OnEquipWeapon(currentIndex);
}

void CharacterInventory::PreviousWeapon() {
    if (--currentIndex < -1) currentIndex = static_cast<int>(weapons.size()) - 1;
    OnEquipWeapon(currentIndex);
}

void InventoryGamePlayUIUpdater::OnInit() {
    // Subscribed before slot 0 is equipped below, so that the first weapon sets the icons too.
    EventManager::onEquipWeaponEvent.Subscribe(*this, [this](const Ref<Weapon>& weapon) {
        for (auto& icon : weaponIcon) icon->sprite = weapon ? weapon->weaponImage : combatSprite;
    });
    chInventory = Self().Get<CharacterInventory>();
    chInventory->OnEquipWeapon(0);
}

}  // namespace Ostrel

void AmmoCounter::OnLateFrame() {
    // The cast gives null for bare hands and for a melee weapon, so both hide the display.
    auto* gun = dynamic_cast<Ostrel::RangedWeapon*>(inventory->currentWeapon.Get());
    display->SetActive(gun != nullptr);
    if (!gun) return;
    MagCounter->text = fmt::format("{:.0f}", gun->currentAmmo);
    InventoryCounter->text = fmt::format("/ {:.0f}", gun->infinityAmmo ? gun->magzineSize : gun->totalAmmo);
}

}  // namespace game
