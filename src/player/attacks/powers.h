// The powers that run for a while rather than strike once.
#pragma once

#include "engine/audio/audio.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "engine/ui/widgets.h"
#include "player/attacks/special_attack.h"

namespace game::Ostrel {

/// A whirlwind round the robot that a press switches on or off, and that drains a charge.
class TornadoAbility : public CharacterAbility {
public:
    float torandoTimer = 0, tornadoLocalTimer = 0;
    bool isDoingTornado = false, tornadoInput = false;
    Ref<Object> tornadoPower;

    void InitAbility(RobotController& hub) override;
    void FixedUpdateSteps() override;
    void OnDead() override { HardEndTornado(); }
    bool ChangeDoAction() const;
    void StartTornado() { Switch(true); }
    void EndTornado() { Switch(false); }
    void HardEndTornado() { Hub().isTornadoActive = false, Switch(false); }
    void ActiveDeactiveButton(bool) {}

private:
    void Switch(bool on);
};

class TornadoUIUpdater : public Component {
public:
    Ref<ui::Slider> slider;

private:
    void OnStart() override;
    void OnLateFrame() override;

    Ref<TornadoAbility> ability;
};

/// Burns until its charge is spent. It hurts nothing.
class FireTorchAbility : public CharacterAbility {
public:
    bool fireTorchInput = false, fireTorchActive = false;
    float fireTorchTimer = 50, fireTorchLocalTimer = 0;
    std::vector<Ref<ParticleSystem>> allFireTorchParticles;

    void InitAbility(RobotController& hub) override;
    void FixedUpdateSteps() override;
    void OnDead() override;
    bool CanDoAction() const;
    void StartFireTorchAction();
    void EndFireTorchTimer();
};

class FireTorchUIUpdater : public Component {
public:
    Ref<ui::Slider> slider;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<FireTorchAbility> ability;
};

class Lazer : public Component {
public:
    Ref<Object> endParticel;
    Ref<LineView> line;
    float lazerDamage = 0;  ///< for each physics step
    bool fireWeapon = true;

    void Play(Vec3 origin, Vec3 destination);
};

class LayerEyeAbility : public CharacterAbility {
public:
    bool isDoingLazerAttack = false, isLazerActiveOnPreviousFrame = false;
    Ref<Lazer> actualLazer;
    Ref<Object> headTransform;
    Vec3 lookTarget;

    void InitAbility(RobotController& hub) override;
    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnDead() override {}
    bool CanDoLazerAttact() const;
    void UpdateLookTarget();
    void FireEvent() const;
};

/// A short storm. It hurts nothing.
class WeatherChangeEffect : public SpecialAttack {
public:
    bool WeatherEffect = false;
    Ref<Object> LightingParticlesPosition, weatherEffect, WeatherSound;
    MaterialPtr NightSkyBox;
    MaterialPtr DaySkyBox;  ///< left empty, it is the sky under which the robot starts
    Template LightingParticles;
    Color AmbientColor = kWhite;
    Ref<ui::Image> EffectButton;

    void InitAbility(RobotController& hub) override;
    void FixedUpdateSteps() override;
    bool CanWeatherEffectStart() const { return WeatherEffect && Hub().AllowsAirOrGroundAttack(); }
    void StartWeatherEffect();
    void WeatherChangeEffectMethod() { SetStorm(true); }
    void DeafaultDay() { SetStorm(false); }

private:
    void SetStorm(bool on);
};

/// Throws a pooled ball from each hand.
class BallThrower : public SpecialAttack {
public:
    Ref<ParticleSystem> leftHandCastSpell, rightHandCastSpell;

    void OnDead() override { ShowEffect(false); }
    void ShowEffect(bool bothHand);

protected:
    void Throw(const std::string& pool, bool rightHand, Ray aim);
};

class FireBallAbility : public BallThrower {
public:
    bool fireBallInput = false;

    void FixedUpdateSteps() override;
    void ThrowFireBall(bool rightHand);
};

/// It plays the fire balls' state, whose callbacks throw fire balls.
class ThroughTornadoBallAbility : public BallThrower {
public:
    bool TtornadoInput = false;

    void FixedUpdateSteps() override;
    void ThrowFireBall(bool rightHand);
};

/// The cloth change: a blast all around. The robot's materials stay as they are.
class ChangeCharacterMaterialAbility : public SpecialAttack {
public:
    bool changeClothInput = false;
    Ref<Object> particleSystem;
    Ref<AudioSource> aud;
    AudioClipPtr startEffect, blastEffect;

    void InitAbility(RobotController& hub) override;
    void FixedUpdateSteps() override;
    void PlayParticle();
    void Attack() { Blast(); }
    void Deactive() { particleSystem->SetActive(false); }
    void ChangeMaterial(int) {}
    void ChangeMaterialAssest(int) {}

private:
    void OnSwitchOn() override { Deactive(); }
};

class WebThrowAbility : public CharacterAbility {
public:
    void OnDead() override {}
};

/// For buttons that swap the robot's model for a spinning one.
class CustomRobotAttacks : public Component {
public:
    Ref<Object> RotationalRobot, OrignalRobot, TornadoOnButton, TornadoOffButton;

    void StartTornadoEffect() { Show(true, false); }
    void EndTornadoEffect() { Show(false, true); }
    void EndTornadoEffectWhileTransformation() { Show(false, false); }
    void EndTornadoEffectWhileTransformationState() { Show(false, true); }

private:
    void Show(bool spinning, bool standing);
};

}  // namespace game::Ostrel
