// How the animal forms move and attack.
#pragma once

#include "core/prelude.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Body;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class checkIsGrounded;

/// Turns its body with the stick and eases it toward a forward speed. It never backs up.
class MoterBehaviour : public Component {
public:
    Ref<Animator> animator;
    Ref<Body> _rigidbody;
    Ref<Collider> _Collider;
    float speed = 5;       ///< metres a second
    float turnSpeed = 30;  ///< hundreds of degrees a second
    Vec2 input;            ///< x turns, y goes forward

    virtual void Init();
    virtual void DoFixedUpdate();

protected:
    void ReadStick();
};

/// What the three behaviours share: the mover's step, followed by the animation's.
class AnimalBehaviour : public MoterBehaviour {
public:
    using Clip = std::shared_ptr<AudioClip>;

    bool IsAction = false;  ///< it stands still and attacks without end

    void DoFixedUpdate() override;
    void AttackBullBtn();
    void Die();

protected:
    static constexpr float kRunningSpeed = 20;

    virtual void Animate();
    bool IsMoving() const { return Length(input) > 0.1f; }
};

/// A four-legged animal that leaps, rears and sprints.
class HorseBehaviour : public AnimalBehaviour {
public:
    float RunSpeedMultip = 1.5f;
    bool JumpBool = false;
    Ref<Object> Smashollider, fireParticle;
    Clip AttackSound, JumpSound;
    Ref<AudioSource> RunMusic;
    Ref<checkIsGrounded> m_checkIsGrounded;
    std::vector<Ref<ui::Button>> AttacksButtons;
    float jumpNewTime = 0.5f;  ///< seconds from the start of an attack to its blow

    void Jump();
    void JumpBothLegs();
    void JumpBoolFalse();
    void SmashNow() { Smashollider->SetActive(true); }
    void JumpNew() { StartAttack("JumpNew", JumpSound); }
    void JumpBothLegsNew() { StartAttack("JumpBothLegsNew", AttackSound); }
    void EnableSmashParticles();
    void DisableAttackButtons(bool on);
    void RunFast();
    void ResetRun();
    void ActiveFireParticle() { fireParticle->SetActive(true); }
    void RunSound();
    void DisableTransformaionButtons() {}

private:
    void Animate() override;
    bool IsGrounded() const;
    bool StartJump(const char* state, const Clip& sound);
    void StartAttack(const char* state, const Clip& sound);
};

/// A snake with two strikes and a dash.
class SnakeBehaviour : public AnimalBehaviour {
public:
    Clip JumpSound, AttackSound, RunMusic;
    bool JumpBool = false, isrunning = false;
    Ref<Object> Smashollider;
    Ref<AudioSource> _audioSource;

    void Init() override;
    void SnakeAttack1() { Strike("Snake Attack2"); }
    void SnakeAttack2() { Strike("Snake Attack1"); }
    void RunFast();
    void ResetRun();
    void runningboolt() { isrunning = true; }
    void runningboolF() { isrunning = false; }
    void JumpBoolFalse() { JumpBool = false; }
    void RunSound();
    void fireOn() {}

private:
    void Strike(const char* state);
};

/// An animal that is heard running, and calls now and then while it stands.
class AnimBehaviour : public AnimalBehaviour {
public:
    Ref<AudioSource> _audioSource;
    Clip RunningClip;
    Ref<Object> IdleSound;

    void Init() override;
    void PlayIdleLionSound() { IdleSound->SetActive(true); }
    void RunSound() {}

private:
    void Animate() override;
    void OnSwitchOff() override { CancelCall(&AnimBehaviour::PlayIdleLionSound); }
};

// The controllers read the stick at every physics step.

class HorseController : public HorseBehaviour {
public:
    void ResetBullInputs() { input = {}; }

private:
    void OnStart() override { Init(); }
    void OnPhysicsStep() override;
};

class SankeController : public SnakeBehaviour {
public:
    void ResetBullInputs() { input = {}, isrunning = false; }

private:
    void OnStart() override { Init(); }
    void OnPhysicsStep() override;
};

class BullController : public AnimBehaviour {
public:
    float Health = 0, maxhealth = 0;

private:
    void OnStart() override { Init(), maxhealth = Health; }
    void OnPhysicsStep() override { ReadStick(), DoFixedUpdate(); }
};

/// Enables the box collider above it a second after each switch-on.
class AnimationEventReciever : public Component {
    void OnSwitchOn() override { CallAfter(1, &AnimationEventReciever::EnableCollider); }
    void EnableCollider();
};

/// These only mark their objects.
class SorvidDragon : public Component {
public:
    void PlaySound() {}
};
class DisableAllInputs : public Component {};
class WebThrow : public Component {};

}  // namespace game
