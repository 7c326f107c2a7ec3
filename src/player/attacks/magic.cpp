/*
 * Runs the timed casts and the attraction attack. A cast takes over the sky, the light, the gun
 * and the button in StartCast, and two timers follow: one shows the effect and later deals the
 * damage, the other puts everything back in ResetEffect. The attraction attack has the same shape,
 * with a collider in place of the blast.
 */
#include "player/attacks/magic.h"

#include "engine/render/lighting.h"
#include "player/robot/event_manager.h"

namespace game::Ostrel {

void MagicCast::InitAbility(RobotController& hub) {
    SpecialAttack::InitAbility(hub);
    // Read before a cast can darken the sky, so that ResetEffect has the right one to restore. A
    // material that is already set is kept.
    if (!DaySkyBox) DaySkyBox = lighting::Sky();
}

void MagicCast::OnSwitchOn() {
    if (!isTutorial) ShowUsesLeft();
}

void MagicCast::StartCast() {
    Hub().customAction = true;
    // The button ignores touches until ResetEffect, which holds off a second cast.
    if (EffectButton) EffectButton->catchesTouches = false;
    ActivateGun(-1);
    lighting::SetSky(NightSkyBox);
    lighting::SetAmbient(AmbientColor);
    SetAllActive(HandWeapon, true);
    MagicAttackMusic->SetActive(true);
    // Both timers count from now, and the damage waits CastDemageTime more: with an enable time of
    // 2 and the default 1 it falls at 3, so a reset time above 3 keeps the effect visible for the
    // blow.
    CallAfter(ParticleEnableTime, &MagicCast::EnableMagicParticles);
    CallAfter(ParticleResetTime, &MagicCast::ResetEffect);
    if (!isTutorial) CountUse();
}

void MagicCast::EnableMagicParticles() {
    MagicParticle->SetPosition(ParticlesPosition->Position()).SetActive(true);
    CallAfter(CastDemageTime, &MagicCast::CastDamage);
}

void MagicCast::ResetEffect() {
    lighting::SetAmbient(kWhite);
    lighting::SetSky(DaySkyBox);
    SetAllActive(HandWeapon, false);
    SetAllActive({MagicParticle, MagicAttackMusic}, false);
    // In the tutorial the button stays dead after its one use.
    if (EffectButton && !isTutorial) EffectButton->catchesTouches = true;
    ActivateGun(0);
    Hub().customAction = false;
}

void FireRainAttack::FixedUpdateSteps() {
    // An inactive ability reads as not pressed, so an old press cannot linger in the flag.
    FireRainAttackInput = isAbilityActive && Pressed().FireRainAttackInput;
    if (CanDoFireRainAttack()) StartFireRainAttack(), StartFireRainAttackAnimation();
}

void HammerMagicAttack::FixedUpdateSteps() {
    HammerMagicAttackInput = isAbilityActive && Pressed().HammerMagicAttackInput;
    if (CanDoHammerAttack()) StartHammerAttack(), StartHammerAttackAnimation();
}

void SwordMagicAttack::FixedUpdateSteps() {
    SwordMagicAttackInput = isAbilityActive && Pressed().SwordMagicAttackInput;
    if (CanDoSwordAttack()) StartSwordAttack(), StartSwordAttackAnimation();
}

void BlueBlazeAttack::FixedUpdateSteps() {
    BlueBlazeAttackInput = isAbilityActive && Pressed().BlueBlazeAttackInput;
    if (CanDoBlueBlazeAttack()) StartBlueBlazeAttack(), StartBlueBlazeAttackAnimation();
}

void AttractionAttack::OnSwitchOn() {
    if (!isTutorial) ShowUsesLeft();
}

void AttractionAttack::FixedUpdateSteps() {
    AttractionAttackLocalBool = isAbilityActive && Pressed().Attraction_AttackBool;
    if (CanAttractionEffectStart()) StartAttractionEffect(), StartAttractionAttackMethod();
}

void AttractionAttack::StartAttractionEffect() {
    Hub().customAction = isAttractionAttackActive = true;
    HaltAndPlay("Attraction");
    EventManager::DoRunAttrectionEffectStarted();
}

void AttractionAttack::StartAttractionAttackMethod() {
    if (AttrectionEffect) AttrectionEffect->catchesTouches = false;
    // From here the collider does the work, until the timer closes it again.
    AttackCollider->SetActive(true);
    CallAfter(ResetInvokeTime, &AttractionAttack::ResetAttackStates);
    if (!isTutorial) CountUse();
}

void AttractionAttack::ResetAttackStates() {
    AttackCollider->SetActive(false);
    if (AttrectionEffect && !isTutorial) AttrectionEffect->catchesTouches = true;
    Hub().customAction = false;
}

}  // namespace game::Ostrel
