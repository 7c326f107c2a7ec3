// How the states of the robot's animation time its special attacks.
#pragma once

#include "player/attacks/grounded.h"
#include "player/attacks/magic.h"
#include "player/attacks/powers.h"
#include "player/robot/state_callbacks.h"

namespace game::Ostrel {

// The result is dereferenced without a check, so the robot must carry a T where GetInChildren can
// find it from the animator's object.
template <class T>
T& PartOf(Animator& animator) {
    return *animator.Self().GetInChildren<T>(true);
}

/// Casts the damage once inside its window, and completes the attack when the state is left.
template <class Ability, auto complete, int fromPercent, int toPercent>
class DamageWindow : public StateBehaviour {
public:
    // Template arguments are whole percents, while the state reports its time as a fraction: 20
    // and 80 become .2 and .8.
    float attackStartTime = fromPercent / 100.f, attackEndTime = toPercent / 100.f;

    // Lowering the flag on entry gives each new run of the state its own single cast.
    void OnStateEnter(Animator&, float) override { attacked = false; }
    void OnStateUpdate(Animator& animator, float time) override {
        // Both ends are exclusive. The exchange comes last in the condition, so an update before
        // the window leaves the flag down: with 45 and 60, time .4 changes nothing, .46 casts and
        // .5 finds the flag already raised.
        if (time > attackStartTime && time < attackEndTime && !std::exchange(attacked, true))
            PartOf<Ability>(animator).CastDamage();
    }
    // This runs whether or not the damage was cast, so an attack that is cut short still gets its
    // completion.
    void OnStateExit(Animator& animator, float) override { (PartOf<Ability>(animator).*complete)(); }

private:
    bool attacked = false;
};

using ThunderAttackCallBack =
    DamageWindow<ThunderAttackAbility, &ThunderAttackAbility::OnThunderAttackComplete, 20, 80>;
using TornadoAttackCalBack = DamageWindow<TornadoAttackAbility, &TornadoAttackAbility::OnTornadoAttackComplete, 74, 90>;
using SharkAttackCallBack = DamageWindow<SharkAttackAbility, &SharkAttackAbility::OnSharkAttackComplete, 45, 60>;
using RunSmashAttackCallBack = DamageWindow<RunAttckAbility, &RunAttckAbility::OnRunAttackComplete, 35, 60>;
using HammerAttackCallBack = DamageWindow<HammerMagicAttack, &HammerMagicAttack::OnHammerMagicAttackComplete, 45, 60>;

// Like DamageWindow, but driven by OnStateMove and with the start included: .5 casts, .7 no longer
// does.
class HulkSmashAnimatioCallBack : public StateBehaviour {
public:
    float attackTimeStart = .5f, attackTimeEnd = .7f;

    void OnStateEnter(Animator&, float) override { passedDamage = false; }
    void OnStateMove(Animator& animator, float time) override {
        if (time >= attackTimeStart && time < attackTimeEnd && !std::exchange(passedDamage, true))
            PartOf<HulkSmashAbility>(animator).CastDamage();
    }
    void OnStateExit(Animator& animator, float) override { PartOf<HulkSmashAbility>(animator).OnHulkSmashComplete(); }

private:
    bool passedDamage = false;
};

// Reuses HitWindow's timing for a hitbox: the constructor fills the inherited times, and Switch
// passes the result to the kick's collider.
class SuperKickCallBack : public HitWindow {
public:
    SuperKickCallBack(float from, float to) { enableColliderNormalizedTime = from, disableCameraNormalizeTime = to; }

    void OnStateExit(Animator& animator, float time) override {
        PartOf<SuperKickAbility>(animator).OnSuperKickComplete();
        // The base must still see the exit, because this override replaces its handler.
        HitWindow::OnStateExit(animator, time);
    }

private:
    void Switch(Animator& animator, bool on) override { PartOf<SuperKickAbility>(animator).HandleTriggers(on); }
};

// Holds isChangingCloth from entry until .9 of the state, and sets off the blast once between
// minTime and maxTime.
class ChanngeClothAnimCallBack : public StateBehaviour {
public:
    ChanngeClothAnimCallBack(float minTime, float maxTime) : minTime(minTime), maxTime(maxTime) {}

    float minTime, maxTime;

    void OnStateEnter(Animator& animator, float) override {
        PartOf<RobotController>(animator).isChangingCloth = true;
        effectCalled = false;
    }
    void OnStateUpdate(Animator& animator, float time) override {
        if (time > minTime && time < maxTime && !std::exchange(effectCalled, true))
            PartOf<ChangeCharacterMaterialAbility>(animator).PlayParticle();
        if (time > .9f) PartOf<RobotController>(animator).isChangingCloth = false;
    }
    void OnStateExit(Animator& animator, float) override {
        PartOf<RobotController>(animator).isChangingCloth = false;  // also when it is cut short
        // Hides the particles that the ability switched on when the change began.
        PartOf<ChangeCharacterMaterialAbility>(animator).Deactive();
    }

private:
    bool effectCalled = false;
};

class AddFireToHands : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, float) override {
        // Lights both hands; each later throw puts out the spell of its own hand.
        PartOf<FireBallAbility>(animator).ShowEffect(true);
        PartOf<RobotController>(animator).customAction = true;
    }
};

/// The left hand first, and at most one ball in an update.
class ThowFireBalls : public StateBehaviour {
public:
    float normalizeLeftHandTime = .05f, normalizeRightHandTime = .12f;

    void OnStateEnter(Animator&, float) override { firedLeftHand = fireRightHand = false; }
    void OnStateUpdate(Animator& animator, float time) override {
        if (time >= normalizeLeftHandTime && !std::exchange(firedLeftHand, true)) {
            // If the first update already comes at .2, past both times, the left ball goes now.
            // Its flag is then up, so the next update falls through to the right one.
            PartOf<FireBallAbility>(animator).ThrowFireBall(false);
        } else if (time >= normalizeRightHandTime && !std::exchange(fireRightHand, true)) {
            PartOf<FireBallAbility>(animator).ThrowFireBall(true);
        }
    }

private:
    bool firedLeftHand = false, fireRightHand = false;
};

/// It only marks its state.
class RotateableTornadoCallback : public StateBehaviour {};

}  // namespace game::Ostrel
