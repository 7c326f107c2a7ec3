// The one-button attacks that start only on the ground.
#pragma once

#include "player/attacks/special_attack.h"

namespace game {
class CarWeaponSystem;
}

namespace game::Ostrel {

class Hitbox;

// Hurts through a hitbox that is open for part of the animation, not through a blast.
class SuperKickAbility : public SpecialAttack {
public:
    bool superKickActive = false, superKickInp = false;
    Ref<Hitbox> triggerCollider;

    void FixedUpdateSteps() override;
    // A kick cut short by death must not leave its hitbox open.
    void OnDead() override { HandleTriggers(false); }
    void SuperKickAttact();
    void HandleTriggers(bool on);
    // There is no effect object to put away, so lowering the flag is enough.
    void OnSuperKickComplete() { superKickActive = false; }

private:
    // Without this, a kick interrupted by the switch would keep its flag, and SuperKickAttact
    // would refuse the next one.
    void OnSwitchOff() override { OnSuperKickComplete(); }
};

class HulkSmashAbility : public SpecialAttack {
public:
    bool hulksmashActive = false, hulksmashInput = false;
    Ref<Object> hulkSmashParticle;

    void FixedUpdateSteps() override;
    void HulkSmashStart();
    // The effect restarts at the moment of the blow, which HulkSmashAnimatioCallBack places
    // between .5 and .7 of the state.
    void CastDamage() { Restart(hulkSmashParticle), Blast(); }
    // Reached both on leaving the state and on switching off, so it can come when no smash is
    // running.
    void OnHulkSmashComplete() { End(hulksmashActive, hulkSmashParticle); }

private:
    void OnSwitchOff() override { OnHulkSmashComplete(); }
};

class RunAttckAbility : public SpecialAttack {
public:
    bool runAttack = false, runAttackInput = false;
    Ref<Object> eunAttackParticle;

    void FixedUpdateSteps() override;
    void StartRunAttack();
    // Timed by RunSmashAttackCallBack, between .35 and .6 of the state; effect and blast come
    // together.
    void CastDamage() { Restart(eunAttackParticle), Blast(); }
    void OnRunAttackComplete() { End(runAttack, eunAttackParticle); }

private:
    void OnSwitchOff() override { OnRunAttackComplete(); }
};

class SharkAttackAbility : public SpecialAttack {
public:
    bool sharkAttack = false, sharkAttackInput = false;
    Ref<Object> sharkAttackParticle;

    void FixedUpdateSteps() override;
    void StartSharpAttack();
    // Only the damage is left to do, since StartSharpAttack has already started the effect.
    void CastDamage() { Blast(); }
    void OnSharkAttackComplete() { End(sharkAttack, sharkAttackParticle); }

private:
    void OnSwitchOff() override { OnSharkAttackComplete(); }
};

class ThunderAttackAbility : public SpecialAttack {
public:
    bool tunderAttack = false, thunderAttackInput = false;
    Ref<Object> tunderAttackParticle;

    void FixedUpdateSteps() override;
    void StartThunderAttack();
    // The effect has been running since the start; the blast follows once the state passes .2.
    void CastDamage() { Blast(); }
    void OnThunderAttackComplete() { End(tunderAttack, tunderAttackParticle); }

private:
    void OnSwitchOff() override { OnThunderAttackComplete(); }
};

// Its length is that of the animation state, unlike RotatableTornadoAttackScript, which runs for a
// set time.
class TornadoAttackAbility : public SpecialAttack {
public:
    bool tornadoAttack = false, tornadoAttackInput = false;
    Ref<Object> tornadoAttackParticle;

    void FixedUpdateSteps() override;
    void StartTornadoAttack();
    void CastDamage() { Blast(); }
    void OnTornadoAttackComplete() { End(tornadoAttack, tornadoAttackParticle); }

private:
    void OnSwitchOff() override { OnTornadoAttackComplete(); }
};

class HorseAttackAbility : public SpecialAttack {
public:
    bool HorseAttack = false, HorseAttackInput = false, isTutorial = false;
    // The radius replaces Blast's default, and the time is the delay between the start and the
    // blow.
    float DemageRadius = 0, timeToActivateParticles = 0;
    Ref<Object> HorseAttackParticle;

    void FixedUpdateSteps() override;
    void StartHorseAttack();
    void CastDamage() { Blast(DemageRadius); }
    // Strikes as well as showing the effect, and then frees the robot for its next action.
    void ActiveParticles();

private:
    void OnSwitchOn() override;
    void OnSwitchOff() override { End(HorseAttack, HorseAttackParticle); }
};

class FireballAttack : public SpecialAttack {
public:
    bool Fireball = false, FireballAttackInput = false;
    // How long the fire burns in the hand before the shot goes and the attack ends.
    float attacktime = 0;
    Ref<Object> EnableFireInHand;
    // The weapon that fires the shot; it must be set before an attack completes.
    Ref<CarWeaponSystem> FireballFire;

    void FixedUpdateSteps() override;
    void StartFireballAttack();
    void OnFireballAttackComplete();

private:
    void OnSwitchOff() override { FireballAttackInput = false; }
};

class RotatableTornadoAttackScript : public SpecialAttack {
public:
    bool rotateableTornadoAttack = false, tornadoAttackInput = false;
    // The radius is for the single blast at the start, the time for how long the robot spins.
    float DemageRadius = 0, attacktime = 0;
    Ref<Object> tornadoAttackParticle;

    void FixedUpdateSteps() override;
    void StartTornadoAttack();
    void CastDamage() { Blast(DemageRadius); }
    // Called by the attack's own timer; it also releases the gun and customAction, which End is
    // not given.
    void OnTornadoAttackComplete();

private:
    void OnSwitchOff() override { End(rotateableTornadoAttack, tornadoAttackParticle); }
};

}  // namespace game::Ostrel
