/*
 * Turns the fire input into punches, melee swings or gunfire, according to the equipped weapon.
 * Each ability hears of a new weapon through the equip event: the melee and gun abilities keep it
 * only if it is of their kind, and the fists take over when there is none. For the gun, the fixed
 * step reads input, aims and fires, the frame step plays the recoil, and the animator steps pass
 * the result on to the body. What is equipped and what is in hand are held apart, so that a weapon
 * put away can be taken out again.
 */
#include "player/weapons/weapon_abilities.h"

#include "engine/physics/physics.h"
#include "player/camera/aim_lock.h"
#include "player/health.h"
#include "player/robot/event_manager.h"
#include "player/weapons/weapons.h"

namespace game::Ostrel {

void WeaponAbility::InitAbility(RobotController& hub) {
    CharacterAbility::InitAbility(hub);
    // Subscribed here and not at switch-on, so an ability that is switched off still learns of a
    // weapon change. The show and hide event is heard only while it is on.
    EventManager::onEquipWeaponEvent.Subscribe(*this, &WeaponAbility::OnEquipWeapon);
}

void WeaponAbility::OnSwitchOn() {
    EventManager::showHideWeaponEvent.Subscribe(*this, &WeaponAbility::OnShowHideWeapon);
}
void WeaponAbility::OnSwitchOff() { EventManager::showHideWeaponEvent.Unsubscribe(*this); }

void WeaponAbility::FixedUpdateSteps() {
    if (isAbilityActive) attackInput = Pressed().fireInput;
}

bool WeaponAbility::WantsToStrike() const {
    return attackInput && Pressed().MoveAmount() <= 0 && Hub().isGrounded && !Hub().isFlying && !Hub().isDead;
}

void CombatAbility::OnEquipWeapon(const Ref<Weapon>& weapon) {
    combatIsActive = !weapon;
    if (!weapon) Anim().SetInt("weaponId", 0);
}

void CombatAbility::UpdateAnimator() {
    if (isAbilityActive) Anim().SetBool("canDoCombat", combatIsActive && WantsToStrike());
}

void CombatAbility::EnableDiableHitbox(bool on, BodyPart part) {
    // The array follows the order of BodyPart, from LeftLeg at 0 to RightHand at 3, so the two
    // must change together.
    std::array{leftLegHitBox, rightLegHitBox, leftHandHitBox, rightHandHitBox}[static_cast<int>(part)]->EnableHitbox(
        on);
}

void CombatAbility::OnDead() {
    for (auto& hitbox : {leftLegHitBox, rightLegHitBox, leftHandHitBox, rightHandHitBox}) hitbox->DisableHitbox();
}

void MelleAbility::OnEquipWeapon(const Ref<Weapon>& weapon) {
    backUpWeapon = dynamic_cast<MeeleWeapon*>(weapon.Get());
    currentWeapon = nullptr;
    // While weapons are hidden the new one is only remembered, and id 0 stands until
    // OnShowHideWeapon takes it out. For any other kind nothing is written, because the other
    // abilities set the same weaponId.
    if (backUpWeapon) showHideWeapon ? TakeOut() : Anim().SetInt("weaponId", 0);
}

void MelleAbility::TakeOut() {
    currentWeapon = backUpWeapon;
    Anim().SetInt("weaponId", currentWeapon->weaponId);
    // Works through currentWeapon, so it has to follow the assignment above.
    EnableDisableTrigger(false);
    currentWeapon->Self().SetActive(true);
}

void MelleAbility::OnShowHideWeapon(bool show) {
    showHideWeapon = show;
    if (show && backUpWeapon && CanShowWeapon()) TakeOut();
    if (show || !currentWeapon) return;
    currentWeapon->Self().SetActive(false);
    // Must come before the reference is dropped, or a weapon put away in mid-swing would keep its
    // hitbox on.
    EnableDisableTrigger(false);
    currentWeapon = nullptr;
}

void MelleAbility::EnableDisableTrigger(bool on) {
    if (currentWeapon) currentWeapon->EnableDistableTrigger(on);
}

void MelleAbility::UpdateAnimator() {
    if (isAbilityActive) Anim().SetBool("canDoMeleeAttack", currentWeapon && WantsToStrike());
}

void ShooterAbility::InitAbility(RobotController& hub) {
    WeaponAbility::InitAbility(hub);
    aimPivot = Robot().AddChild("aimAssist");
    // As a child of the pivot, the hand target swings around the shoulder when the pivot turns to
    // the aim point.
    rh_Target = aimPivot->AddChild("right Hand Target");
}

void ShooterAbility::OnSwitchOff() {
    WeaponAbility::OnSwitchOff();
    isReloading = false;
    StopAiming();
}

void ShooterAbility::OnEquipWeapon(const Ref<Weapon>& weapon) {
    backUpWeapon = dynamic_cast<RangedWeapon*>(weapon.Get());
    currentWeapon = nullptr;
    // UpdateSteps reads backUpWeapon for as long as a recoil runs, and that may be empty from now
    // on, so the recoil has to end here.
    isWeaponActive = recoilIsInit = false;
    if (!backUpWeapon) return;
    // The rest pose is kept by itself because each recoil frame adds its offset to it afresh; the
    // offsets never pile up.
    basePosition = backUpWeapon->ikSettings.righHandPosition;
    baseRotation = backUpWeapon->ikSettings.rightHandRotation;
    rh_Target->SetLocalPose(basePosition, Euler(baseRotation));
    lh_Target = backUpWeapon->leftHandIK;
    if (showHideWeapon) TakeOut();
}

void ShooterAbility::TakeOut() {
    currentWeapon = backUpWeapon;
    currentWeapon->Self().SetActive(true);
    isWeaponActive = true;
}

void ShooterAbility::OnShowHideWeapon(bool show) {
    showHideWeapon = show;
    if (show && backUpWeapon && CanShowWeapon()) TakeOut();
    if (show || !isWeaponActive) return;
    isWeaponActive = false;
    currentWeapon->Self().SetActive(false);
    currentWeapon = nullptr;
}

void ShooterAbility::StopAiming() {
    isAiming = canShoot = false;
    delayAimToShot = 0.1f;
}

// Holding fire raises the gun at once but allows shots only when the delay has run down to 0.
// After release the delay grows, and aiming ends when it passes 0.2. Until then canShoot stays
// set, so a quick second press fires without a new wait.
void ShooterAbility::CountAimDelay() {
    if (attackInput) {
        isAiming = true;
        if (canShoot) return;
        // The clamp lands exactly on 0, which the equality test below relies on. From 0.1, with
        // steps of 0.02 s, that takes about five steps.
        delayAimToShot = std::max(delayAimToShot - Hub().delta, 0.f);
        canShoot = delayAimToShot == 0;
    } else if (isAiming) {
        delayAimToShot += Hub().delta;
        if (delayAimToShot > 0.2f) StopAiming();
    }
}

void ShooterAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    RobotController& hub = Hub();
    UpdateLookTarget();
    attackInput = Pressed().fireInput;
    if (!currentWeapon || hub.isGliding || hub.customAction || hub.isDead || !hub.isGrounded) {
        StopAiming();
    } else {
        CountAimDelay();
        isAiming |= debugAim;
        if (attackInput && canShoot) Shoot();
    }
    // Written after StopAiming too, so the hub learns in the same step that aiming has ended.
    hub.isAiming = isAiming;
}

// A locked target gives a ray without a length limit that goes by mask; otherwise the camera's
// forward ray reaches 100 units. A miss still yields a point, 200 along the ray, so the arm and
// head have something to turn to.
void ShooterAbility::UpdateLookTarget() {
    bool locked = static_cast<bool>(AimLockController::LockedTarget());
    Ray ray = locked ? AimLockController::instance->GetRayFromPlayerCamera()
                     : Ray{Hub().cameraTrans->Position(), Hub().cameraTrans->Forward()};
    auto hit = locked ? physics::Raycast(ray, kInfinity, {mask, false}) : physics::Raycast(ray, 100);
    aimPos = hit ? hit->point : ray.At(200);
}

void ShooterAbility::Shoot() {
    RangedWeapon& gun = *currentWeapon;
    // Held fire calls this on each fixed step, so this test is what spaces the shots.
    if (timing::RealNow() - gun.lastFireTime <= gun.fireRate) return;
    if (gun.currentAmmo > 0) {
        // A shot during a swing lets that swing finish; recoilT goes back to 0 only when none is
        // running.
        if (!std::exchange(recoilIsInit, true)) recoilT = 0;
        gun.Shoot();
        shootingEvent.Raise(true);
        gun.lastFireTime = timing::RealNow();
    } else if (!isReloading && gun.totalAmmo > 0) {
        // Keeps held fire from setting the trigger again until ReloadingComplete or a switch-off
        // clears the flag.
        isReloading = true;
        Anim().SetTrigger("reload");
    }
}

void ShooterAbility::ReloadingComplete() {
    if (currentWeapon) currentWeapon->ReloadWeapon();
    // Cleared even if the gun has been put away meanwhile, or the next empty magazine could not
    // start a reload.
    isReloading = false;
}

void ShooterAbility::UpdateSteps() {
    if (!isAbilityActive || !recoilIsInit) return;
    // At 8 a second a swing lasts an eighth of a second. The frame that reaches 1 still places the
    // hand, at the end of the curves, and later frames return early.
    recoilT = std::min(recoilT + timing::Delta() * 8, 1.f);
    recoilIsInit = recoilT < 1;
    Vec3 offsetPosition = kForward * backUpWeapon->recoilZ(recoilT);
    Vec3 offsetRotation = kRight * 90.f * -backUpWeapon->recoilY(recoilT);
    rh_Target->SetLocalPose(basePosition + offsetPosition, Euler(baseRotation + offsetRotation));
}

void ShooterAbility::UpdateAnimator() {
    if (!isAbilityActive) return;
    // Written with no gun too, so that a change of weapon in mid-aim lowers the arms.
    Anim().SetBool("isAiming", isWeaponActive && isAiming);
    // A gun that is put away gives id 0. With no gun equipped the id is left to the fist and melee
    // abilities.
    if (backUpWeapon) Anim().SetInt("weaponId", isWeaponActive ? backUpWeapon->weaponId : 0);
    if (isWeaponActive) Anim().SetBool("attackInput", attackInput);
}

void ShooterAbility::OnAnimatorMoveStep() {
    if (!isAbilityActive) return;
    Vec3 toAim = aimPos - shoulder->Position();
    // With the aim point on the shoulder there is no direction to look along, so the pivot keeps
    // its heading.
    if (Dot(toAim, toAim) < 1e-10f) toAim = aimPivot->Forward();
    // A step of 0.02 s covers 0.3 of the turn that is left, so the arm eases towards the target.
    aimPivot->SetPose(shoulder->Position(), Slerp(aimPivot->Rotation(), LookRotation(toAim), Hub().delta * 15));
}

// The right hand follows the target that the recoil and the pivot have moved. Its goal is off
// during a reload, which leaves the arm to the animation.
void ShooterAbility::OnAnimationIKUpdateStep() {
    if (currentWeapon) {
        Anim().SetHandGoal(Hand::Right, rh_Target->Position(), rh_Target->Rotation(), isAiming && !isReloading);
    }
    bool looks = (Hub().isAiming || Hub().lazerEyeActive) && !isReloading;
    Anim().SetLookAt(aimPos, looks, looks ? 0.4f : 0.3f);
}

void ShooterAbility::OnDead() {
    if (isAiming) StopAiming();
}

}  // namespace game::Ostrel
