/*
 * Runs the second rig's melee, special attacks and rifle. Public calls and the held melee button
 * only set animator triggers; hit volumes, particles and effect stages are switched by separate
 * calls meant to arrive while the animation plays. Specials share one camera, one current effect
 * and the isSpecialAttackPlaying flag, which keeps a second from starting over the first. The
 * rifle aims on each frame that its button is held, but fires only after ActivateGunMuzzle has
 * marked a shot as due.
 */
#include "player/second_rig/combat.h"

#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "kits/effect_events/effect_event.h"
#include "player/hit_volumes/blows.h"
#include "player/second_rig/walker.h"
#include "world/health/enemy_health.h"
#include "world/traffic/street_health.h"

namespace game {
namespace {
// A null effect, or one without an EffectEvent, is passed over silently, so animation events may
// arrive before any special has been shown.
void Forward(const Ref<Object>& effect, void (kits::EffectEvent::*operation)()) {
    if (auto events = effect ? effect->Get<kits::EffectEvent>() : nullptr) (*events.*operation)();
}
}  // namespace

void CharacterCombatController::OnCreate() {
    AnimationController = Self().Get<Animator>();
    _HoldTime = HoldTime;
}

void CharacterCombatController::OnSwitchOn() {
    // A special cut short may never have reported its end, and a flag left set would refuse each
    // later special.
    isSpecialAttackPlaying = false;
    SetAllActive({EffectRoar, EffectRunSmash, EffectMagic, EffectTornado, EffectShark, EnergyCollider, SmashCollider,
                  PunchCollider, HighKickCollider, PunchBCollider, RoarAttackCollider, RunSmashAttackCollider,
                  MagicAttackCollider, TornadoAttackCollider, SharkAttackCollider},
                 false);
}

void CharacterCombatController::OnFrame() {
    // Releasing the button restores the full first delay, so a tap shorter than HoldTime strikes
    // nothing. With 0.81 and 1.1, a steady hold strikes at about 0.81, 1.91 and 3.01 seconds.
    if (!input::Button("MeeleButton")) {
        _HoldTime = HoldTime;
    } else if ((_HoldTime -= timing::Delta()) <= 0) {
        MeeleAttack();
        _HoldTime = MoveHoldTime;
    }
}

void CharacterCombatController::Trigger(const char* name) { AnimationController->SetTrigger(name); }

void CharacterCombatController::MeeleAttack() {
    constexpr std::array kCombo{"Punch", "StrikeKick", "PunchB", "BigKick"};
    // MeeleModifier is public and indexes the array below, so a value outside 0 to 3 must not get
    // past this line.
    if (MeeleModifier < 0 || MeeleModifier > 3) return Trigger("Punch");
    Trigger(kCombo[MeeleModifier]);
    Log(std::to_string(MeeleModifier + 1));
    // After the fourth blow, 3 + 1 wraps to 0 and the combo begins again with Punch.
    MeeleModifier = (MeeleModifier + 1) % 4;
}

void CharacterCombatController::FireBall() {
    Trigger("FireBall");
    if (SFXPlayer::Instance) SFXPlayer::Instance->PlayLightningAttackSound();
}

void CharacterCombatController::DeactivateKickCollider() {
    KickBoxCollider->SetActive(false);
    if (!isTutorial) KickColliderDetector->DeactivateKickButton();
}

void CharacterCombatController::Smash(Object& particles) {
    // Moved before it is switched on, so that the effect does not show for a moment at its old
    // place.
    particles.SetPosition(GroundSmashLocation->Position()).SetActive(true);
    SmashCollider->SetActive(true);
    if (SFXPlayer::Instance) SFXPlayer::Instance->PlayGroundSmashSound();
}

void CharacterCombatController::ActivateJumpSmash() {
    Smash(*JumpParticles);
    // The jump smash ends itself on this timer, whereas the ground smash stays on until
    // DeactivateGroundSmash is called.
    CallAfter(0.75f, &CharacterCombatController::DeactivateJumpSmash);
}

void CharacterCombatController::ShowSpecial(Object& effect, const char* trigger) {
    SpecialAttackCamera->SetActive(true);
    // Remembered because the animation's later events carry no effect of their own; the
    // Activate...Effect methods forward to this one.
    CurrentSpecialEffect = effect;
    Trigger(trigger);
    effect.SetActive(true);
}

void CharacterCombatController::PlaySpecial(Object& effect, const char* trigger) {
    // Refuses when this effect is still showing or another special is under way. Nothing here sets
    // the flag; that is left to SpecialAttackState.
    if (!effect.IsOn() && !isSpecialAttackPlaying)
        ShowSpecial(effect.SetPosition(SpecialEffectPosition->Position()), trigger);
}

// Tests the same conditions as PlaySpecial, then waits before showing the effect where it already
// stands. The current gun is activated again 3.75 seconds after the call: 0.75 before the effect
// and 3 after it.
Routine CharacterCombatController::PlayRunSmashEffect() {
    if (EffectRunSmash->IsOn() || isSpecialAttackPlaying) co_return;
    co_await Seconds(0.75f);
    ShowSpecial(*EffectRunSmash, "RunSmash");
    co_await Seconds(3);
    if (auto game = GameManager::Instance) game->ActivateGun(game->CurrentGun);
}

void CharacterCombatController::ActivateEffect() { Forward(CurrentSpecialEffect, &kits::EffectEvent::ActivateEffect); }
void CharacterCombatController::ActivateCharacterEffect() {
    Forward(CurrentSpecialEffect, &kits::EffectEvent::ActivateCharacterEffect);
}
void CharacterCombatController::ActivateCharacterEffect2() {
    Forward(CurrentSpecialEffect, &kits::EffectEvent::ActivateCharacterEffect2);
}

void CharacterCombatController::ActivateAdditionalEffect() {
    // Brings the effect to the character's present position, which may have changed since the
    // special began.
    if (CurrentSpecialEffect) CurrentSpecialEffect->SetPosition(SpecialEffectPosition->Position());
    Forward(CurrentSpecialEffect, &kits::EffectEvent::ActivateAdditionalEffect);
}

void CharacterCombatController::SpecialAttackState(int state) {
    // 1 marks the start of a special and 0 its end; other values leave the flag alone.
    if (state == 0 || state == 1) isSpecialAttackPlaying = state == 1;
}

void CharacterShootingController::OnFrame() {
    if (input::ButtonDown("RobotGunFire")) {
        // A trigger left pending from the last release could otherwise pull the animator straight
        // back out of the shot.
        AnimationController->ResetTrigger("Idle");
        AnimationController->SetTrigger("RifleShoot");
    }
    if (input::Button("RobotGunFire")) Aim();
    if (input::ButtonUp("RobotGunFire")) {
        AnimationController->ResetTrigger("RifleShoot");
        AnimationController->SetTrigger("Idle");
        CharacterCam->Distance = 9;
    }
}

void CharacterShootingController::Aim() {
    constexpr int kDamage = 50;
    auto hit = physics::Raycast(Camera::Current()->ViewportRay(Vec2(0.5f)), kInfinity, {LayersToRaycast, false});
    if (!hit) return;
    // Turns only when the ray meets a different collider than before. Using the character's own
    // height in the target keeps the body upright while it turns.
    if (std::exchange(CollisionBody, hit->collider) != hit->collider)
        Self().LookAt({hit->point.x, Self().Position().y, hit->point.z});
    // Consumes the due shot, so one call of ActivateGunMuzzle gives at most one shot however many
    // frames the button is held.
    if (!std::exchange(Shoot, false)) return;
    const Object& victim = hit->collider->Self();
    Log(victim.name);
    Instantiate(GunHit, hit->point);
    TargetLine->points = {TargetLine->Self().Position(), hit->point};
    TargetLine->Self().SetActive(true);
    if (SoundManager::Instance) SoundManager::Instance->PlayShootSound();
    // Damage needs both the health component and a matching tag; other things that are hit still
    // get the impact effect and the line.
    if (auto health = victim.Get<EnemyHealth>(); health && victim.HasTag(tags::Enemy)) health->DealDamage(kDamage);
    if (auto health = victim.Get<StreetHealth>();
        health && (victim.HasTag(tags::TrafficCar) || victim.HasTag(tags::NPC)))
        health->DealDamage(kDamage);
}

void CharacterShootingController::ActivateGunMuzzle() {
    Shoot = true;
    GunMuzzle->SetActive(true);
}

void CharacterShootingController::DeactivateGunMuzzle() { SetAllActive({GunMuzzle, TargetLine->Self()}, false); }

void CharacterShootingController::SelectGun(int index) {
    // Both lists are indexed alike, so entry 2 of one must belong with entry 2 of the other.
    GunMuzzle = GunMuzzles.at(index);
    TargetLine = TargetLines.at(index);
}

}  // namespace game
