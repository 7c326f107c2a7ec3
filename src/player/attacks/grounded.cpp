/*
 * Turns button presses into attacks that start from the ground. Each physics step an ability gives
 * WantsGroundAttack its input flag, its InputModel member and its active flag; a yes leads to the
 * start method, which hands the active flag and an animation name to Begin and fires an event. The
 * kick, the smashes, the shark, the thunder and the plain tornado are completed by the animation
 * callbacks. The horse, the fireball and the rotatable tornado finish through their own CallAfter
 * timers, so they also give back the gun and customAction themselves.
 */
#include "player/attacks/grounded.h"

#include "player/health.h"
#include "player/robot/event_manager.h"
#include "world/vehicles/car_weapons.h"

namespace game::Ostrel {

void SuperKickAbility::FixedUpdateSteps() {
    if (WantsGroundAttack(superKickInp, &InputModel::superKickInput, superKickActive)) SuperKickAttact();
}

void SuperKickAbility::SuperKickAttact() {
    // The start method is public, so it guards against a running kick itself as well.
    if (superKickActive) return;
    Begin(superKickActive, "SuperKick");
    EventManager::DoFireSuperKickStarted();
}

// Called by the animation for both ends of the hit window, and with false on death.
void SuperKickAbility::HandleTriggers(bool on) { triggerCollider->EnableHitbox(on); }

void HulkSmashAbility::FixedUpdateSteps() {
    if (WantsGroundAttack(hulksmashInput, &InputModel::hulkSmash, hulksmashActive)) HulkSmashStart();
}

void HulkSmashAbility::HulkSmashStart() {
    if (hulksmashActive) return;
    Begin(hulksmashActive, "HulkSmash");
    EventManager::DoFireHulkSmashStarted();
}

void RunAttckAbility::FixedUpdateSteps() {
    if (WantsGroundAttack(runAttackInput, &InputModel::runAttack, runAttack)) StartRunAttack();
}

void RunAttckAbility::StartRunAttack() {
    if (runAttack) return;
    Begin(runAttack, "RunSmash");
    EventManager::DoFireRunSmash();
}

void SharkAttackAbility::FixedUpdateSteps() {
    if (WantsGroundAttack(sharkAttackInput, &InputModel::sharkAttack, sharkAttack)) StartSharpAttack();
}

void SharkAttackAbility::StartSharpAttack() {
    if (sharkAttack) return;
    // The effect starts with the attack here, while the two smashes restart theirs only with the
    // damage.
    Restart(sharkAttackParticle);
    Begin(sharkAttack, "Shark");
    EventManager::DoFireSharkAttack();
}

void ThunderAttackAbility::FixedUpdateSteps() {
    if (WantsGroundAttack(thunderAttackInput, &InputModel::thunderAttack, tunderAttack)) StartThunderAttack();
}

void ThunderAttackAbility::StartThunderAttack() {
    if (tunderAttack) return;
    Restart(tunderAttackParticle);
    Begin(tunderAttack, "Thunder");
    EventManager::DoFireThunderAttackStarted();
}

void TornadoAttackAbility::FixedUpdateSteps() {
    if (WantsGroundAttack(tornadoAttackInput, &InputModel::tornadoAttack, tornadoAttack)) StartTornadoAttack();
}

void TornadoAttackAbility::StartTornadoAttack() {
    if (tornadoAttack) return;
    Restart(tornadoAttackParticle);
    Begin(tornadoAttack, "Tornado");
    EventManager::DoFireTornadoAttackStarted();
}

void HorseAttackAbility::FixedUpdateSteps() {
    if (WantsGroundAttack(HorseAttackInput, &InputModel::Horse_AttackBool, HorseAttack)) StartHorseAttack();
}

void HorseAttackAbility::StartHorseAttack() {
    if (HorseAttack) return;
    // Hidden first, then moved, so that an effect left from the last attack is not seen jumping.
    // It will appear where the attack began, even if the robot has moved by then.
    HorseAttackParticle->SetActive(false).SetPosition(Self().Position()).SetRotation(Self().Rotation());
    ActivateGun(-1);
    Begin(HorseAttack, "Horse Power");
    EventManager::DoHorseAttack();
    // Blow and effect both wait for this timer; no animation callback times them.
    CallAfter(timeToActivateParticles, &HorseAttackAbility::ActiveParticles);
    if (!isTutorial) CountUse();
}

void HorseAttackAbility::ActiveParticles() {
    CastDamage();
    HorseAttackParticle->SetActive(true);
    // Clearing both flags together lets the next attack begin. The effect itself stays on until a
    // later start hides it.
    HorseAttack = Hub().customAction = false;
    ActivateGun(0);
}

void HorseAttackAbility::OnSwitchOn() {
    if (!isTutorial) ShowUsesLeft();
}

void FireballAttack::FixedUpdateSteps() {
    if (WantsGroundAttack(FireballAttackInput, &InputModel::Fireball_AttackBool, Fireball)) StartFireballAttack();
}

void FireballAttack::StartFireballAttack() {
    if (Fireball) return;
    ActivateGun(-1);
    EnableFireInHand->SetActive(true);
    Begin(Fireball, "FireBallAttack");
    EventManager::DoFireballAttackStarted();
    // The shot leaves only when this timer ends; until then just the fire in the hand shows.
    CallAfter(attacktime, &FireballAttack::OnFireballAttackComplete);
}

void FireballAttack::OnFireballAttackComplete() {
    End(Fireball, EnableFireInHand);
    Hub().customAction = false;
    // The damage is left to the weapon's projectile, as this attack has no blast of its own.
    FireballFire->ShootSingleMizzile();
    ActivateGun(0);
}

void RotatableTornadoAttackScript::FixedUpdateSteps() {
    if (WantsGroundAttack(tornadoAttackInput, &InputModel::rotatableTornado_AttackBool, rotateableTornadoAttack))
        StartTornadoAttack();
}

void RotatableTornadoAttackScript::StartTornadoAttack() {
    if (rotateableTornadoAttack) return;
    Restart(tornadoAttackParticle);
    ActivateGun(-1);
    // The last attack left this true, so it is lowered before the new state begins.
    Anim().SetBool("GotoOrignalStateFromTornado", false);
    Begin(rotateableTornadoAttack, "RotateRobotTornadoAttack");
    EventManager::DoRotateableTornadoAttack();
    // The blast strikes once, at the start; the rest of attacktime only keeps the tornado turning.
    CastDamage();
    CallAfter(attacktime, &RotatableTornadoAttackScript::OnTornadoAttackComplete);
}

void RotatableTornadoAttackScript::OnTornadoAttackComplete() {
    End(rotateableTornadoAttack, tornadoAttackParticle);
    // Tells the animator to leave the tornado state, which here ends by the timer.
    Anim().SetBool("GotoOrignalStateFromTornado", true);
    Hub().customAction = false;
    ActivateGun(0);
}

}  // namespace game::Ostrel
