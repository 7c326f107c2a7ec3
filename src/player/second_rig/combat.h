// A second, simpler way for a character to fight, driven by buttons and animation events.
#pragma once

#include "core/prelude.h"

namespace engine {
class Animator;
class LineView;
}  // namespace engine

namespace game {

class CustomCharacterCamera;
class KickDetector;

/// A combo on a held button, and the switches of its hit volumes and effects.
class CharacterCombatController : public Component {
public:
    // Taken from the same object in OnCreate, which replaces whatever was assigned before.
    Ref<Animator> AnimationController;
    // Hit volumes, switched by the paired Activate and Deactivate methods below. SmashCollider
    // serves both the ground smash and the jump smash, so ending either one switches it off for
    // both.
    Ref<Object> KickBoxCollider, EnergyCollider, SmashCollider, PunchCollider, HighKickCollider, PunchBCollider,
        BigKickCollider, RoarAttackCollider, RunSmashAttackCollider, MagicAttackCollider, TornadoAttackCollider,
        SharkAttackCollider;
    // GroundSmashLocation is where the particles of both smashes are placed; the energy ball's
    // particles are switched on where they are.
    Ref<Object> GroundSmashParticles, EnergyBallParticles, JumpParticles, GroundSmashLocation;
    Ref<KickDetector> KickColliderDetector;
    // CurrentSpecialEffect is the special shown last and the receiver of the forwarded events. It
    // is set by ShowSpecial and is not cleared when the special ends.
    Ref<Object> SpecialAttackCamera, SpecialEffectPosition, CurrentSpecialEffect;
    Ref<Object> EffectRoar, EffectRunSmash, EffectMagic, EffectTornado, EffectShark;
    int MeeleModifier = 0;                        ///< the combo's next step
    float HoldTime = 0.81f, MoveHoldTime = 1.1f;  ///< seconds to the first blow, and between the others
    // isTutorial keeps the kick button from being deactivated along with the kick's volume.
    // isSpecialAttackPlaying is written by SpecialAttackState and blocks new specials while it is
    // set.
    bool isTutorial = false, isSpecialAttackPlaying = false;

    // Plays the current step and moves MeeleModifier on. OnFrame calls it for a held button, and a
    // direct call advances the same combo.
    void MeeleAttack();
    void GroundSmash() { Trigger("GroundSmash"); }
    void BlastAttack() { Trigger("BlastAttack"); }
    void FireBall();
    void BeamAttack() { Trigger("BeamAttack"); }
    void Kick() { Trigger("Kick"); }

    void ActivateKickCollider() { KickBoxCollider->SetActive(true); }
    // Outside the tutorial this also tells KickColliderDetector to deactivate the kick button, so
    // that reference must be set there.
    void DeactivateKickCollider();
    void ActivatePunchCollider() { PunchCollider->SetActive(true); }
    void DeactivatePunchCollider() { PunchCollider->SetActive(false); }
    void ActivateHighKickCollider() { HighKickCollider->SetActive(true); }
    void DeactivateHighKickCollider() { HighKickCollider->SetActive(false); }
    void ActivatePunchBCollider() { PunchBCollider->SetActive(true); }
    void DeactivatePunchBCollider() { PunchBCollider->SetActive(false); }
    void ActivateBigKickCollider() { BigKickCollider->SetActive(true); }
    void DeactivateBigKickCollider() { BigKickCollider->SetActive(false); }
    void ActivateRoarAttackCollider() { RoarAttackCollider->SetActive(true); }
    void DeactivateRoarAttackCollider() { RoarAttackCollider->SetActive(false); }
    void ActivateRunSmashAttackCollider() { RunSmashAttackCollider->SetActive(true); }
    void DeactivateRunSmashAttackCollider() { RunSmashAttackCollider->SetActive(false); }
    void ActivateMagicAttackAttackCollider() { MagicAttackCollider->SetActive(true); }
    void DeactivateMagicRunAttackCollider() { MagicAttackCollider->SetActive(false); }
    void ActivateTornadoAttackCollider() { TornadoAttackCollider->SetActive(true); }
    void DeactivateTornadoAttackCollider() { TornadoAttackCollider->SetActive(false); }
    void ActivateSharkAttackCollider() { SharkAttackCollider->SetActive(true); }
    void DeactivateSharkAttackCollider() { SharkAttackCollider->SetActive(false); }
    // Particles and hit volume go on together and stay on until DeactivateGroundSmash.
    void ActivateGroundSmash() { Smash(*GroundSmashParticles); }
    void DeactivateGroundSmash() { SetAllActive({GroundSmashParticles, SmashCollider}, false); }
    // Schedules DeactivateJumpSmash itself, 0.75 seconds later.
    void ActivateJumpSmash();
    void DeactivateJumpSmash() { SetAllActive({JumpParticles, SmashCollider}, false); }
    void ActivateEnergyBall() { SetAllActive({EnergyBallParticles, EnergyCollider}, true); }
    void DeactivateEnergyBall() { SetAllActive({EnergyBallParticles, EnergyCollider}, false); }

    // This and the next three share PlaySpecial, which drops the request without queueing it when
    // a special is already running.
    void PlayEffectRoar() { PlaySpecial(*EffectRoar, "EffectRoar"); }
    void PlayMagicAttack() { PlaySpecial(*EffectMagic, "MagicEffect"); }
    void PlayTornadoEffect() { PlaySpecial(*EffectTornado, "TornadoEffect"); }
    void PlaySharkEffect() { PlaySpecial(*EffectShark, "SharkEffect"); }
    // A routine because it waits before the effect and again before giving the gun back; the other
    // specials start at once.
    Routine PlayRunSmashEffect();
    /// These pass an animation's event on to the current special effect.
    void ActivateEffect();
    // Unlike its siblings, it first moves the effect to SpecialEffectPosition.
    void ActivateAdditionalEffect();
    void ActivateCharacterEffect();
    void ActivateCharacterEffect2();
    // Takes 1 at the start of a special and 0 at its end. Without the 0, later specials stay
    // blocked until the component is switched on again.
    void SpecialAttackState(int state);

private:
    void OnCreate() override;
    void OnSwitchOn() override;
    void OnFrame() override;
    void Trigger(const char* name);
    void Smash(Object& particles);
    // Checks that a special may start and places the effect, then leaves the rest to ShowSpecial.
    void PlaySpecial(Object& effect, const char* trigger);
    // Makes no checks of its own; the caller must have made them.
    void ShowSpecial(Object& effect, const char* trigger);

    // Seconds of holding left before the next blow, refilled from HoldTime on release and from
    // MoveHoldTime after a blow.
    float _HoldTime = 0;
};

/// A rifle that fires through the middle of the screen, whenever its animation says so.
class CharacterShootingController : public Component {
public:
    Ref<CustomCharacterCamera> CharacterCam;
    Ref<Animator> AnimationController;
    // The muzzle and line of the gun in use. SelectGun replaces both together from the lists
    // below.
    Ref<Object> GunMuzzle;
    Ref<LineView> TargetLine;
    Template GunHit;
    // Set by ActivateGunMuzzle and cleared by Aim when it fires.
    bool Shoot = false;  ///< a shot is due
    LayerMask LayersToRaycast = kAllLayers;
    ObjectList GunMuzzles;
    // Runs parallel to GunMuzzles, with one entry for each gun.
    std::vector<Ref<LineView>> TargetLines;

    // Lights the muzzle and makes a shot due; the ray, the damage and the line follow in Aim while
    // the fire button is held.
    void ActivateGunMuzzle();
    void DeactivateGunMuzzle();
    // The index must be valid in both lists.
    void SelectGun(int index);

private:
    void OnFrame() override;
    void Aim();

    // The collider met by the last successful aiming ray, kept so that the body turns only when
    // the target changes.
    Ref<Collider> CollisionBody;
};

}  // namespace game
