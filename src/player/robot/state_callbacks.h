// What the states of the robot's animation do to its abilities.
#pragma once

#include "player/weapons/weapon_abilities.h"

namespace game::Ostrel {

/// Has a hit box on during one part of each play of its state.
class HitWindow : public StateBehaviour {
public:
    float enableColliderNormalizedTime = 0, disableCameraNormalizeTime = 1;

    void OnStateEnter(Animator&, float) override { enableTrigger = false; }
    void OnStateUpdate(Animator& animator, float time) override;
    void OnStateExit(Animator& animator, float) override { Switch(animator, enableTrigger = false); }

private:
    virtual void Switch(Animator& animator, bool on) = 0;

    bool enableTrigger = false;
};

/// One blow of the fist combo.
class CombatAnimCallBack : public HitWindow {
public:
    CombatAnimCallBack(BodyPart part, float from, float to);

    BodyPart part;

private:
    void Switch(Animator& animator, bool on) override;
};

/// Picks the next blow of a combo each time its state is entered.
class CombatAttackSequencer : public StateBehaviour {
public:
    explicit CombatAttackSequencer(int max) : max(max) {}

    int index = 0, max;

    void OnStateEnter(Animator& animator, float) override { animator.SetInt("combatId", index); }
    void OnStateExit(Animator&, float) override { index = index + 1 < max ? index + 1 : 0; }
};

/// Has the melee weapon's hit box on for the whole state.
class MellWeaponAnimCallBack : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, float) override;
    void OnStateExit(Animator& animator, float) override;
};

/// Fills the magazine when its state is left.
class ReloadAnimatioCallBack : public StateBehaviour {
public:
    void OnStateExit(Animator& animator, float) override;
};

/// Gives the body to its state until that has nearly played.
class CustomActionCallBack : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, float) override;
    void OnStateUpdate(Animator& animator, float time) override;
    void OnStateExit(Animator& animator, float) override;
};

/// Gives the body back on entering an ordinary state.
class CancelCustomAction : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, float) override;
};

/// Takes the three poses of the rope flight in turn.
class FlyingRopeAnimation : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, float) override;

private:
    int index = 0;
};

/// These two only mark their states.
class DoingCombat : public StateBehaviour {};
class GlidingCompleted : public StateBehaviour {};

}  // namespace game::Ostrel
