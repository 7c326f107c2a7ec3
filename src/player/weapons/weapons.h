// The robot's weapons, its slots for them, and their displays.
#pragma once

#include "core/prelude.h"
#include "engine/ui/graphics.h"

namespace engine {
class AudioSource;
class ParticleSystem;
struct RayHit;
}  // namespace engine

namespace game {
namespace Ostrel {

class Hitbox;

enum class WeaponType { RangedWeapon, MeleeWeapon };

/// Its object is a child of the robot, shown while it is carried.
class Weapon : public Component {
public:
    const WeaponType weaponType;
    float damage = 0;  ///< of an instant hit
    int weaponId = 1;  ///< for the animation
    ui::Sprite weaponImage;

    /// The abilities do the attacking.
    virtual void Attack() {}

protected:
    explicit Weapon(WeaponType type) : weaponType(type) {}
};

class MeeleWeapon : public Weapon {
public:
    MeeleWeapon() : Weapon(WeaponType::MeleeWeapon) {}

    Ref<Object> MeleeParticle;
    Ref<AudioSource> audio;
    Ref<Hitbox> hitbox;

    void EnableDistableTrigger(bool on);

private:
    void PlaySound();
};

/// Where the right hand holds a gun, from the shoulder along the aim.
struct IKSettings {
    Vec3 righHandPosition, rightHandRotation;
};

class RangedWeapon : public Weapon {
public:
    RangedWeapon() : Weapon(WeaponType::RangedWeapon) {}

    Ref<ParticleSystem> muzzleFlash;  ///< bullets start here
    float fireRate = 0.2f;            ///< real seconds between shots
    double lastFireTime = 0;
    float magzineSize = 30, currentAmmo = 30, totalAmmo = 0;
    bool infinityAmmo = false;
    std::function<float(float)> recoilY, recoilZ;  ///< the turn and push of the hand over one swing
    float range = 100;
    float numOfBulletsPerShot = 1;
    Ref<Object> leftHandIK;
    bool raycastShoot = true;       ///< an instant hit with a tracer, or else a projectile
    std::string bullet_Id = "Rpg";  ///< the pool of either
    float bulletSpeed = 1;
    bool isFireWeapon = false;
    IKSettings ikSettings;
    Event<const RayHit&> onHit;  ///< of an instant hit

    /// Fires along the aim lock's ray.
    bool Shoot();
    void ActualShoot();
    void ReloadWeapon();

private:
    void OnCreate() override;

    Ref<AudioSource> aud;
};

/// The robot's weapon slots. An empty slot is bare hands.
class CharacterInventory : public Component {
public:
    std::vector<Ref<Weapon>> weapons;
    Ref<Weapon> currentWeapon;
    int currentIndex = 0;  ///< of the cycle only

    /// A slot outside the list is bare hands.
    void OnEquipWeapon(int slot);
    void EquipWeapon(Ref<Weapon> weapon);
    void ActivateFist() { EquipWeapon({}); }
    void NextWepon();
    void PreviousWeapon();
};

/// Shows the equipped weapon's icon.
class InventoryGamePlayUIUpdater : public Component {
public:
    ui::Sprite combatSprite;
    std::vector<Ref<ui::Image>> weaponIcon;

    void OnInit();

private:
    Ref<CharacterInventory> chInventory;
};

}  // namespace Ostrel

/// Shows the rounds left in the equipped gun.
class AmmoCounter : public Component {
public:
    static inline Ref<AmmoCounter> Instance;

    Ref<Ostrel::CharacterInventory> inventory;
    Ref<Object> display;  ///< shown while a gun is equipped
    Ref<ui::Text> MagCounter, InventoryCounter;
    int SelectedWeapon = 0;
    bool GunEquipped = false;

    /// Reserves never run out, so there is nothing to add.
    void RechargeAmmo() {}

private:
    void OnCreate() override { Instance = this; }
    void OnLateFrame() override;
};

/// A box of rounds. Reserves never run out, so it gives nothing and stays.
class AmmoPickUp : public Component {
public:
    float AutoDestructTime = 10;

private:
    void OnSwitchOn() override { CallAfter(AutoDestructTime, &AmmoPickUp::AutoDestruct); }
    void AutoDestruct() {}
};

}  // namespace game
