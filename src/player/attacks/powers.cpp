/*
 * Drives the longer powers from the physics step. Tornado and torch spend a charge while they run
 * and regain it while they rest, and the sliders read that charge. The laser is decided anew at
 * each step and hurts what its ray meets, while the storm sets the scene and lets a timer undo it.
 * Balls and cloth change begin with an animation, whose callbacks then throw or blast. Rays come
 * from the aiming camera where there is one, otherwise from the robot's own.
 */
#include "player/attacks/powers.h"

#include "core/sound/sound_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/lighting.h"
#include "player/camera/aim_lock.h"
#include "player/robot/event_manager.h"
#include "player/weapons/object_pooler.h"

namespace game::Ostrel {

namespace {

// Starting needs more than the level at which a power stops, so a spent one cannot flicker on and
// off. A charge of 10 runs for 8, stops near 2 and must regain about 3 before the next start.
constexpr float kChargeToStart = 5, kChargeSpent = 2;

Ray CameraRay(const RobotController& hub) { return {hub.cameraTrans->Position(), hub.cameraTrans->Forward()}; }

Ray AimRay(const RobotController& hub) {
    auto& aim = AimLockController::instance;
    return aim && aim->currentPlayerCamera ? aim->GetRayFromPlayerCamera() : CameraRay(hub);
}

// Looks for a surface within 100. On a miss the point lies missDistance along the ray, which may
// be farther than the search: the laser passes 200.
Vec3 TargetOf(Ray ray, float missDistance) {
    auto hit = physics::Raycast(ray, 100);
    return hit ? hit->point : ray.origin + ray.direction * missDistance;
}

bool MayStartOnFoot(const RobotController& hub) { return hub.isGrounded && hub.AllowsAirOrGroundAttack(); }

}  // namespace

void TornadoAbility::InitAbility(RobotController& hub) {
    CharacterAbility::InitAbility(hub);
    // The robot begins with a full charge.
    tornadoLocalTimer = torandoTimer;
    // Lets other code end the whirlwind through the event, without holding this ability.
    EventManager::endTornadoEvent.Subscribe(*this, &TornadoAbility::HardEndTornado);
}

bool TornadoAbility::ChangeDoAction() const {
    return !Hub().customAction && Hub().isGrounded && !Hub().isDead && tornadoLocalTimer > kChargeToStart;
}

void TornadoAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    tornadoInput = Pressed().rotatableTornado_AttackBool;
    if (tornadoInput && isDoingTornado) {
        // The else below keeps the press that stops the whirlwind from starting it again in the
        // same step.
        EndTornado();
    } else if (tornadoInput && ChangeDoAction()) {
        StartTornado();
    }
    if (isDoingTornado) {
        tornadoLocalTimer -= Hub().delta;
        if (tornadoLocalTimer < kChargeSpent) EndTornado();
        // The turn grows with the step's length: 24 for a delta of .02. Normalizing stops rounding
        // errors from building up over many multiplications.
        tornadoPower->SetRotation(glm::normalize(Euler(0, Hub().delta * 1200, 0) * tornadoPower->Rotation()));
    } else {
        // Recovers as fast as it drains, and never beyond the full charge.
        tornadoLocalTimer = std::min(tornadoLocalTimer + Hub().delta, torandoTimer);
    }
    Hub().isTornadoActive = isDoingTornado;
}

void TornadoAbility::Switch(bool on) {
    isDoingTornado = on;
    tornadoPower->SetActive(on);
    EventManager::DoFireOnTornadoValueChange(on);
}

void TornadoUIUpdater::OnStart() {
    ability = Self().Get<TornadoAbility>();
    slider->maxValue = ability->torandoTimer;
    slider->SetValue(ability->tornadoLocalTimer);
}

void TornadoUIUpdater::OnLateFrame() { slider->SetValue(ability->tornadoLocalTimer); }

void FireTorchAbility::InitAbility(RobotController& hub) {
    CharacterAbility::InitAbility(hub);
    fireTorchLocalTimer = fireTorchTimer;
}

// The active flag is part of the test, so a press while the torch burns neither restarts nor stops
// it.
bool FireTorchAbility::CanDoAction() const {
    return fireTorchInput && !fireTorchActive && fireTorchLocalTimer > kChargeToStart && MayStartOnFoot(Hub());
}

void FireTorchAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    fireTorchInput = Pressed().fireTorchInput;
    if (CanDoAction()) StartFireTorchAction();
    if (fireTorchActive) {
        fireTorchLocalTimer -= Hub().delta;
        if (fireTorchLocalTimer <= kChargeSpent) EndFireTorchTimer();
    } else {
        fireTorchLocalTimer = std::min(fireTorchLocalTimer + Hub().delta, fireTorchTimer);
    }
}

void FireTorchAbility::StartFireTorchAction() {
    fireTorchActive = true;
    for (auto& flames : allFireTorchParticles) flames->Play();
    Anim().CrossFade("FireTorch", .02f);
    EventManager::DoFireFireTorchChanged(true);
}

void FireTorchAbility::EndFireTorchTimer() {
    fireTorchActive = false;
    for (auto& flames : allFireTorchParticles) flames->Stop();
    EventManager::DoFireFireTorchChanged(false);
}

void FireTorchAbility::OnDead() {
    // Without the test, a death with the torch out would still announce a change.
    if (fireTorchActive) EndFireTorchTimer();
}

void FireTorchUIUpdater::OnStart() {
    ability = Self().Get<FireTorchAbility>();
    slider->maxValue = ability->fireTorchTimer;
}

void FireTorchUIUpdater::OnFrame() { slider->SetValue(ability->fireTorchLocalTimer); }

void Lazer::Play(Vec3 origin, Vec3 destination) {
    line->points = {origin, destination};
    // The destination lies on a surface, which a ray of exactly that length would hit only by luck.
    constexpr float kSkin = .05f;
    const Vec3 way = destination - origin;
    // For a way of 10 the ray is 10.05 long, enough to reach into the surface at its end. Whatever
    // stands nearer takes the damage instead.
    if (auto hit = physics::Raycast({origin, Normalize(way)}, Length(way) + kSkin)) {
        if (auto receiver = hit->collider->Self().Get<IHitable>()) receiver->ApplyDamage(lazerDamage, fireWeapon);
    }
    endParticel->SetPosition(destination).LookAt(origin - destination);
}

void LayerEyeAbility::InitAbility(RobotController& hub) {
    CharacterAbility::InitAbility(hub);
    // The beam starts at the child named Head, so the robot's model must have one.
    headTransform = Robot().Find("Head");
}

bool LayerEyeAbility::CanDoLazerAttact() const {
    const RobotController& hub = Hub();
    // Standing or flying will do, but a robot that is merely falling is neither.
    return !hub.isAiming && (hub.isGrounded || hub.isFlying) && !hub.customAction && !hub.isDead;
}

void LayerEyeAbility::UpdateLookTarget() { lookTarget = TargetOf(AimRay(Hub()), 200); }

void LayerEyeAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    // Evaluated at each step, so the beam goes out as soon as the button is released or a
    // condition fails.
    isDoingLazerAttack = Hub().lazerEyeActive = Pressed().lazerAttack && CanDoLazerAttact();
    actualLazer->Self().SetActive(isDoingLazerAttack);
    if (isDoingLazerAttack) {
        UpdateLookTarget();
        actualLazer->Play(headTransform->Position(), lookTarget);
    }
    // The exchange stores the new state and returns the old one, so the event fires only when the
    // beam goes on or off, not at each step while it burns.
    if (std::exchange(isLazerActiveOnPreviousFrame, isDoingLazerAttack) != isDoingLazerAttack) FireEvent();
}

void LayerEyeAbility::UpdateAnimator() {
    if (isAbilityActive) Anim().SetBool("layerEye", isDoingLazerAttack);
}

void LayerEyeAbility::FireEvent() const { EventManager::DoFireOnLazerAttackUpdated(isDoingLazerAttack); }

void WeatherChangeEffect::InitAbility(RobotController& hub) {
    SpecialAttack::InitAbility(hub);
    // Taken before any storm, as DeafaultDay will restore it.
    if (!DaySkyBox) DaySkyBox = lighting::Sky();
}

void WeatherChangeEffect::FixedUpdateSteps() {
    WeatherEffect = isAbilityActive && Pressed().WeatherEffect;
    if (CanWeatherEffectStart()) StartWeatherEffect(), WeatherChangeEffectMethod();
}

void WeatherChangeEffect::StartWeatherEffect() {
    HaltAndPlay("WeatherAttack");
    EventManager::DoWeatherEffectStarted();
}

// Both directions share this method, so whatever the storm changes in the sky, light, sounds and
// button is undone by the same lines.
void WeatherChangeEffect::SetStorm(bool on) {
    // The music is optional: with no sound manager or no source the storm simply runs without
    // touching it.
    if (auto sound = SoundManager::Instance; auto music = sound ? sound->BGM->Get<AudioSource>() : nullptr)
        on ? music->Stop() : music->Play();
    lighting::SetSky(on ? NightSkyBox : DaySkyBox);
    lighting::SetAmbient(on ? AmbientColor : kWhite);
    SetAllActive({weatherEffect, WeatherSound}, on);
    if (EffectButton) {
        EffectButton->catchesTouches = !on;
        EffectButton->Self().Get<ui::Control>()->SetEnabled(!on);
    }
    // Lightning and timer belong to the start alone; without this return the calm would set off
    // another round.
    if (!on) return;
    Object& lightning = NewObject("Lightning");
    lightning.SetPosition(LightingParticlesPosition->Position()).SetRotation(LightingParticlesPosition->Rotation());
    LightingParticles(lightning);
    // This timer is what ends the storm and gives the button back.
    CallAfter(4.2f, &WeatherChangeEffect::DeafaultDay);
}

void BallThrower::ShowEffect(bool bothHand) {
    for (auto& spell : {leftHandCastSpell, rightHandCastSpell}) bothHand ? spell->Play() : spell->Stop();
}

void BallThrower::Throw(const std::string& pool, bool rightHand, Ray aim) {
    ParticleSystem& spell = rightHand ? *rightHandCastSpell : *leftHandCastSpell;
    // The ball takes over from the glow in that hand.
    spell.Stop();
    Object& ball = *ObjectPoolerHandler::objectPooler().GetObject(pool);
    ball.SetPosition(spell.Self().Position()).LookAt(TargetOf(aim, 100)).SetActive(true);
    // A pooled ball may still carry the speed of its last flight, which would add to the new push.
    ball.Get<Body>()->SetVelocity({});
    ball.Get<Body>()->AddForce(ball.Forward() * (rightHand ? 2000.f : 3000.f));
}

void FireBallAbility::FixedUpdateSteps() {
    fireBallInput = isAbilityActive && Pressed().fireBallThrowInput;
    if (!fireBallInput || !Hub().AllowsAirOrGroundAttack()) return;
    HaltAndPlay("FireBall");
    EventManager::DoFireThrowFireBallStarted();
}

void FireBallAbility::ThrowFireBall(bool rightHand) {
    // The left ball follows the aiming camera when there is one, the right always the robot's
    // camera.
    Throw("FireBall", rightHand, rightHand ? CameraRay(Hub()) : AimRay(Hub()));
}

void ThroughTornadoBallAbility::FixedUpdateSteps() {
    TtornadoInput = isAbilityActive && Pressed().TtornadoInput;
    if (!TtornadoInput || !Hub().AllowsAirOrGroundAttack()) return;
    HaltAndPlay("FireBall");
    EventManager::DoTtornadoStarted();
}

void ThroughTornadoBallAbility::ThrowFireBall(bool rightHand) { Throw("Ttornado", rightHand, CameraRay(Hub())); }

void ChangeCharacterMaterialAbility::InitAbility(RobotController& hub) {
    SpecialAttack::InitAbility(hub);
    aud = Self().Get<AudioSource>();
    layerMask = kAllLayers;
}

void ChangeCharacterMaterialAbility::FixedUpdateSteps() {
    changeClothInput = isAbilityActive && Pressed().changeClothInput;
    if (!changeClothInput || !MayStartOnFoot(Hub())) return;
    // Stops the robot, so that it does not slide through the animation.
    RobotBody().SetVelocity({});
    Anim().CrossFade("ChangeCloth", .02f);
    particleSystem->SetActive(true);
    aud->PlayOneShot(startEffect);
    EventManager::DoFireClothChangeStarted();
}

// Called by the animation callback inside its window, so sound and damage fall together, well
// after the start effect.
void ChangeCharacterMaterialAbility::PlayParticle() {
    aud->PlayOneShot(blastEffect);
    Attack();
}

void CustomRobotAttacks::Show(bool spinning, bool standing) {
    // The off button goes with the spinning model and the on button with its absence. Both models
    // can be hidden at once, as during a transformation, and then the on button still shows.
    SetAllActive({RotationalRobot, TornadoOffButton}, spinning);
    OrignalRobot->SetActive(standing);
    TornadoOnButton->SetActive(!spinning);
}

}  // namespace game::Ostrel
