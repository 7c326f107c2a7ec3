// The casts and the pull, which work in flight too and count their uses.
#pragma once

#include "engine/render/resources.h"
#include "engine/ui/graphics.h"
#include "player/attacks/special_attack.h"

namespace game::Ostrel {

/// Darkens the sky, shows its effect, hurts all around and puts everything back.
class MagicCast : public SpecialAttack {
public:
    ObjectList HandWeapon;
    Ref<Object> ParticlesPosition, MagicParticle, MagicAttackMusic;
    Ref<ui::Image> EffectButton;
    float ParticleEnableTime = 0, ParticleResetTime = 0;
    float CastDemageTime = 1;  ///< after the effect
    MaterialPtr NightSkyBox;
    MaterialPtr DaySkyBox;  ///< left empty, it is the sky under which the robot starts
    Color AmbientColor{1, 0, 0, 1};
    bool isTutorial = false;

    void InitAbility(RobotController& hub) override;
    void EnableMagicParticles();
    void CastDamage() { Blast(); }
    void ResetEffect();
    void OnHammerMagicAttackComplete() {}

protected:
    void StartCast();

private:
    void OnSwitchOn() override;
};

class FireRainAttack : public MagicCast {
public:
    bool FireRainAttackInput = false;

    void FixedUpdateSteps() override;
    bool CanDoFireRainAttack() const { return FireRainAttackInput && Hub().AllowsAirOrGroundAttack(); }
    void StartFireRainAttack() { StartCast(); }
    void StartFireRainAttackAnimation() { HaltAndPlay("FireRain"); }
};

class HammerMagicAttack : public MagicCast {
public:
    bool HammerMagicAttackInput = false;

    void FixedUpdateSteps() override;
    bool CanDoHammerAttack() const { return HammerMagicAttackInput && Hub().AllowsAirOrGroundAttack(); }
    void StartHammerAttack() { StartCast(); }
    void StartHammerAttackAnimation() { HaltAndPlay("HammerCast"); }
};

class SwordMagicAttack : public MagicCast {
public:
    bool SwordMagicAttackInput = false;

    void FixedUpdateSteps() override;
    bool CanDoSwordAttack() const { return SwordMagicAttackInput && Hub().AllowsAirOrGroundAttack(); }
    void StartSwordAttack() { StartCast(); }
    void StartSwordAttackAnimation() { HaltAndPlay("SwordCast"); }
};

class BlueBlazeAttack : public MagicCast {
public:
    bool BlueBlazeAttackInput = false;

    void FixedUpdateSteps() override;
    bool CanDoBlueBlazeAttack() const { return BlueBlazeAttackInput && Hub().AllowsAirOrGroundAttack(); }
    void StartBlueBlazeAttack() { StartCast(); }
    void StartBlueBlazeAttackAnimation() { HaltAndPlay("BlueBlaze"); }
};

/// Switches on a volume that pulls in the first thing that it meets.
class AttractionAttack : public SpecialAttack {
public:
    bool AttractionAttackLocalBool = false, isAttractionAttackActive = false, isTutorial = false;
    float ResetInvokeTime = 0;
    Ref<ui::Image> AttrectionEffect;  ///< its button
    Ref<Object> AttackCollider;

    void FixedUpdateSteps() override;
    bool CanAttractionEffectStart() const { return AttractionAttackLocalBool && Hub().AllowsAirOrGroundAttack(); }
    void StartAttractionEffect();
    void StartAttractionAttackMethod();
    void ResetAttackStates();

private:
    void OnSwitchOn() override;
};

}  // namespace game::Ostrel
