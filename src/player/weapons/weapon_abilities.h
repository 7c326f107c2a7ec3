// What "Fire1" does with bare hands, a melee weapon and a gun.
#pragma once

#include "player/robot/robot_controller.h"

namespace game::Ostrel {

class Hitbox;
class MeeleWeapon;
class RangedWeapon;
class Weapon;

enum class BodyPart { LeftLeg, RightLeg, LeftHand, RightHand };

/// An ability that follows the equipped weapon.
class WeaponAbility : public CharacterAbility {
public:
    bool attackInput = false;

    bool CanShowWeapon() const { return !Hub().isClimbing && !Hub().isRopeActive; }
    void InitAbility(RobotController& hub) override;
    void FixedUpdateSteps() override;

protected:
    virtual void OnEquipWeapon(const Ref<Weapon>& weapon) = 0;
    virtual void OnShowHideWeapon(bool) {}
    void OnSwitchOn() override;
    void OnSwitchOff() override;
    /// Blows are struck standing still.
    bool WantsToStrike() const;
};

/// The fist combo.
class CombatAbility : public WeaponAbility {
public:
    bool combatIsActive = false;
    Ref<Hitbox> leftHandHitBox, rightHandHitBox, leftLegHitBox, rightLegHitBox;

    void EnableDiableHitbox(bool on, BodyPart part);
    void DeActivateCombatState() { combatIsActive = false; }
    void StartCombat() {}
    void EndCombat() {}
    void UpdateAnimator() override;
    void OnDead() override;

private:
    void OnEquipWeapon(const Ref<Weapon>& weapon) override;
};

/// Swings the melee weapon.
class MelleAbility : public WeaponAbility {
public:
    Ref<MeeleWeapon> currentWeapon;  ///< in hand
    Ref<MeeleWeapon> backUpWeapon;   ///< equipped, even while it is put away
    bool showHideWeapon = true;

    void EnableDisableTrigger(bool on);
    void UpdateAnimator() override;
    void OnDead() override { EnableDisableTrigger(false); }

private:
    void OnEquipWeapon(const Ref<Weapon>& weapon) override;
    void OnShowHideWeapon(bool show) override;
    void TakeOut();
};

/// Aims, fires and reloads a gun.
class ShooterAbility : public WeaponAbility {
public:
    static inline Event<bool> shootingEvent;

    Ref<RangedWeapon> currentWeapon;  ///< in hand
    Ref<RangedWeapon> backUpWeapon;   ///< equipped, even while it is put away
    Ref<Object> shoulder;
    LayerMask mask = 0;  ///< of the aim ray while a target is locked
    bool debugAim = false, showHideWeapon = true;
    bool isAiming = false, isWeaponActive = false, isReloading = false, canShoot = false;
    float delayAimToShot = 0.3f;
    Vec3 aimPos;

    void Shoot();
    void UpdateLookTarget();
    void ReloadingComplete();
    void InitAbility(RobotController& hub) override;
    void UpdateSteps() override;
    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnAnimatorMoveStep() override;
    void OnAnimationIKUpdateStep() override;
    void OnDead() override;

private:
    void OnSwitchOff() override;
    void OnEquipWeapon(const Ref<Weapon>& weapon) override;
    void OnShowHideWeapon(bool show) override;
    void TakeOut();
    void CountAimDelay();
    void StopAiming();

    Ref<Object> aimPivot, rh_Target, lh_Target;
    Vec3 basePosition, baseRotation;
    bool recoilIsInit = false;
    float recoilT = 0;
};

}  // namespace game::Ostrel
