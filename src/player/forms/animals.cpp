/*
 * Drives the animal bodies at each physics step. A controller reads the stick into `input`, the
 * mover turns the body and eases its velocity, and the virtual Animate then sets the animator from
 * the same `input`. With IsAction set, the mover is skipped and the attack trigger is fired
 * instead. The horse's leaps and blows start an animator state at once and finish in delayed
 * calls, and while JumpBool is set its controller skips the whole step.
 */
#include "player/forms/animals.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/controls.h"
#include "player/robot/movement.h"

namespace game {

void MoterBehaviour::Init() {
    animator = Self().Get<Animator>();
    _rigidbody = Self().Get<Body>();
    _Collider = Self().Get<Collider>();
}

void MoterBehaviour::ReadStick() { input = {engine::input::Axis("Horizontal"), engine::input::Axis("Vertical")}; }

void MoterBehaviour::DoFixedUpdate() {
    const float step = timing::Delta();
    // Pulling the stick back past -0.95 adds a full turn to the side that x leans to; with x at 0
    // it turns by +1.
    const float aboutTurn = input.y >= -0.95f ? 0 : input.x < 0 ? -1 : 1;
    Self().Rotate({0, (input.x + aboutTurn) * 100 * turnSpeed * step, 0});
    // The turn comes before this return, so an animal with the stick pulled back still turns on
    // the spot.
    if (step == 0 || input.y < 0) return;
    // A tight turn keeps some forward drive: y of 0.2 becomes 0.7. This changes the field itself,
    // so IsMoving sees the raised value, and the stick must be read anew before the next step or
    // the boost adds up.
    if (input.y < 0.5f && std::abs(input.x) > 0.7f) input.y += 0.5f;
    const Vec3 target = Self().Forward() * input.y * (speed > 0 ? speed : 1), velocity = _rigidbody->Velocity();
    // A 0.02 second step closes 0.4 of the gap to the target velocity. The vertical speed is put
    // back unchanged, so falling is left to physics.
    _rigidbody->SetVelocity(Flat(Lerp(velocity, target, step * 20)) + kUp * velocity.y);
}

void AnimalBehaviour::DoFixedUpdate() {
    if (!IsAction) MoterBehaviour::DoFixedUpdate();
    Animate();
}

void AnimalBehaviour::Animate() {
    animator->SetFloat("Speed", IsMoving() ? 1 : 0);
    if (!IsMoving()) animator->speed = 1;
    if (IsAction) AttackBullBtn();
}

void AnimalBehaviour::AttackBullBtn() {
    _rigidbody->SetVelocity({});
    animator->SetTrigger("Action");
}

void AnimalBehaviour::Die() { animator->SetTrigger("Death"); }

bool HorseBehaviour::IsGrounded() const { return m_checkIsGrounded && m_checkIsGrounded->isGrounded; }

// Off the ground, or without a ground check, the animator keeps its last Speed and the endless
// attack pauses.
void HorseBehaviour::Animate() {
    if (IsGrounded()) AnimalBehaviour::Animate();
}

bool HorseBehaviour::StartJump(const char* state, const Clip& sound) {
    if (!IsGrounded() || JumpBool) return false;
    JumpBool = true;
    animator->Play(state);
    audio::PlayAt(sound, Self().Position());
    return true;
}

void HorseBehaviour::Jump() {
    if (StartJump("FoxJump", JumpSound)) CallAfter(2, &HorseBehaviour::JumpBoolFalse);
}

void HorseBehaviour::JumpBothLegs() { StartJump("JumpBothLegs", AttackSound); }

void HorseBehaviour::JumpBoolFalse() {
    JumpBool = false;
    if (auto game = GameManager::Instance)
        SetAllActive({game->ActivePlayerTransformationButton, game->PauseButton}, true);
}

// The state starts now, but the smash object comes on only after jumpNewTime seconds. The attack
// buttons stay locked until then, so blows started from them cannot overlap.
void HorseBehaviour::StartAttack(const char* state, const Clip& sound) {
    animator->Play(state);
    audio::PlayAt(sound, Self().Position());
    DisableAttackButtons(false);
    CallAfter(jumpNewTime, &HorseBehaviour::EnableSmashParticles);
}

void HorseBehaviour::EnableSmashParticles() {
    // The blow of an animal that has changed form meanwhile would land at its next appearance.
    if (Self().IsActive()) SmashNow();
    // This runs for an inactive animal too, or its buttons would stay locked.
    DisableAttackButtons(true);
}

// Passing true makes the buttons usable, and false locks them.
void HorseBehaviour::DisableAttackButtons(bool on) {
    for (auto& button : AttacksButtons) button->interactable = on;
}

void HorseBehaviour::RunFast() {
    if (JumpBool) return;
    speed *= RunSpeedMultip;
    animator->Play("RunFast");
}

void HorseBehaviour::ResetRun() {
    if (JumpBool) return;
    // Setting the constant, not dividing, undoes any number of RunFast multiplications at once.
    speed = kRunningSpeed;
    if (Self().IsActive()) animator->Play("Movement");
}

void HorseBehaviour::RunSound() { RunMusic->Play(); }

void SnakeBehaviour::Init() {
    MoterBehaviour::Init();
    _audioSource = Self().Get<AudioSource>();
}

void SnakeBehaviour::Strike(const char* state) {
    SetAllActive({Smashollider}, true);
    animator->Play(state);
    if (_audioSource) _audioSource->PlayOneShot(AttackSound);
}

void SnakeBehaviour::RunFast() {
    speed *= 1.3f;
    animator->Play("Snake RunFast");
}

void SnakeBehaviour::ResetRun() {
    speed = kRunningSpeed;
    animator->Play("Movement");
}

void SnakeBehaviour::RunSound() {
    if (_audioSource) _audioSource->PlayOneShot(RunMusic);
}

void AnimBehaviour::Init() {
    MoterBehaviour::Init();
    _audioSource = Self().Get<AudioSource>();
}

void AnimBehaviour::Animate() {
    // The source's playing state serves as the memory of whether the animal was running, so each
    // branch acts on a change. A clip that ends during a run is started again here.
    if (IsMoving() && !_audioSource->IsPlaying()) {
        _audioSource->clip = RunningClip;
        _audioSource->Play();
        CancelCall(&AnimBehaviour::PlayIdleLionSound);
    } else if (!IsMoving() && _audioSource->IsPlaying()) {
        _audioSource->Stop();
        CallEvery(5, 5, &AnimBehaviour::PlayIdleLionSound);
    }
    AnimalBehaviour::Animate();
}

void HorseController::OnPhysicsStep() {
    if (JumpBool) return;
    ReadStick();
    DoFixedUpdate();
}

void SankeController::OnPhysicsStep() {
    ReadStick();
    // A dash overrides the stick's y, so pulling back neither stops nor turns the snake, while x
    // still steers.
    if (isrunning) input.y = 1;
    DoFixedUpdate();
}

void AnimationEventReciever::EnableCollider() {
    Self().GetInParents<BoxCollider>()->SetEnabled(true);
    Log("Enable web Collider.....");
}

}  // namespace game
