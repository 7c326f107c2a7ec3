/*
 * Drives enemies that chase the player, stop in range and pay out one shot at a time. The Shoot
 * flag is the hinge: ActivateGunMuzzle, EnemyAI's SetShooting or a machine's CountDown sets it,
 * and TakeShot clears it and casts the ray. For EnemyAI, and for machines that rely on triggers,
 * entering the trigger switches the agent off, each stay step turns the enemy and tries a shot,
 * and leaving switches the agent on again. Engage is where the trigger-driven machines differ,
 * while BadBotAI does it all per frame by distance.
 */
#include "world/enemies/shooters.h"

#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/lines.h"
#include "world/health/damage_receiver.h"

namespace game {

namespace {

constexpr float kGunRange = 90, kMissileRange = 400;
constexpr float kStrayMissileLife = 12;

// An empty result means either that no shot was due or that the ray met nothing, so callers need
// just this one test.
bool HitsPlayer(const std::optional<RayHit>& hit) { return hit && IsPlayerBody(*hit->collider); }

}  // namespace

void Shooter::OnCreate() {
    if (!AI) AI = Self().Get<NavAgent>();
}

void Shooter::OnSwitchOn() { Switch(Camera, true); }

void Shooter::ActivateGunMuzzle() {
    Switch(GunMuzzle, true);
    Shoot = true;
}

void Shooter::DeactivateGunMuzzle() {
    Switch(GunMuzzle, false);
    if (TargetLine) TargetLine->Self().SetActive(false);
}

std::optional<RayHit> Shooter::TakeShot(const Object& from, float length) {
    // The shot is spent before the ray is cast, so a miss is not tried again until something sets
    // Shoot once more.
    if (!std::exchange(Shoot, false)) return {};
    return physics::Raycast({from.Position(), from.Forward()}, length, {.layers = layerMask, .triggers = false});
}

void Shooter::ShowTracer(Vec3 to) {
    if (GunHit) Instantiate(GunHit, to);
    if (!TargetLine) return;
    TargetLine->points = {TargetLine->Self().Position(), to};
    TargetLine->Self().SetActive(true);
}

void Shooter::Face(const Object& player, bool level) {
    const Vec3 toPlayer = player.Position() - Self().Position();
    Self().SetRotation(LookRotation(level ? Flat(toPlayer) : toPlayer));
}

namespace DrevinCode {

void EnemyAI::OnFrame() {
    if (!PatrolMode) ChasePlayer(*AI);
}

// Standing to shoot and walking exclude each other, so the agent is set opposite to the shooting
// state. Starting also makes a shot due at once; stopping leaves one that is already due.
void EnemyAI::SetShooting(bool shooting) {
    AI->SetEnabled(!shooting);
    Once = shooting;
    Shoot |= shooting;
    Self().Get<Animator>()->SetBool("Shooting", shooting);
}

void EnemyAI::OnTriggerEnter(Collider& other) {
    if (!PatrolMode && !Once && IsPlayerBody(other)) SetShooting(true);
}

void EnemyAI::OnTriggerStay(Collider& other) {
    if (PatrolMode || !IsPlayerBody(other)) return;
    Face(other.Self(), true);
    AI->SetEnabled(false);
    if (const auto hit = TakeShot(*GunBulletSpawner, kGunRange); HitsPlayer(hit)) {
        ShowTracer(hit->point);
        GameManager::Instance->PlayerDamage(ShootDamage);
        if (const auto& sound = SoundManager::Instance)
            PoliceEnemy ? sound->PlayEnemyLaserShootSound(Self().Position())
                        : sound->PlayEnemyShootSound(Self().Position());
    }
    // An entry during patrol is ignored, so a player already inside when patrol ends would go
    // unnoticed. The first stay step makes up for it, once per switch-on.
    if (!std::exchange(OnceStayCalled, true)) SetShooting(true);
}

void EnemyAI::OnTriggerExit(Collider& other) {
    // The first exit after a switch-on is always acted on; later ones count only while Once is
    // set, so further player colliders leaving change nothing.
    if (PatrolMode || !IsPlayerBody(other) || (!Once && OnceTriggerExit)) return;
    SetShooting(false);
    OnceTriggerExit = true;
}

}  // namespace DrevinCode

// The agent's own switch serves as the state: on means chase, off means stand and count towards
// the next shot.
void MachineAI::OnFrame() { AI->IsEnabled() ? ChasePlayer(*AI) : CountDown(); }

// Counts calls, not time. From 100, the hundredth call reaches 0, makes a shot due and starts
// again at repeatFrames. Shots do not pile up while one is unspent.
void MachineAI::CountDown() {
    if (--ShootFrames > 0) return;
    Shoot = true;
    ResetShootFrames();
}

void MachineAI::OnSwitchOff() {
    Once = false;
    DeactivateGunMuzzle();
}

void MachineAI::OnTriggerEnter(Collider& other) {
    if (IsPlayerBody(other) && !std::exchange(Once, true)) AI->SetEnabled(false);
}

void MachineAI::OnTriggerStay(Collider& other) {
    if (IsPlayerBody(other)) Engage(other.Self());
}

void MachineAI::OnTriggerExit(Collider& other) {
    if (!IsPlayerBody(other)) return;
    Once = false;
    AI->SetEnabled(true);
}

void MachineAI::Flash() {
    Switch(GunMuzzle, true);
    CallAfter(1, &Shooter::DeactivateGunMuzzle);
}

void MachineAI::Launch(const Object& from) { Instantiate(Missile, from.Position(), from.Rotation()); }

void EnemyTankAI::Engage(const Object& player) {
    Face(player, true);
    const auto hit = TakeShot(*GunBulletSpawner, kGunRange);
    if (!HitsPlayer(hit)) return;
    Flash();
    if (std::exchange(WeaponIterator, false)) return Launch(*GunBulletSpawner);
    ShowTracer(hit->point);
    // Misses never get here. With the default of 1, the first hit counts 1, the second counts 2
    // and readies the missile, and the third launches it.
    if (++WeaponIteratorCount > WeaponSwitchAfterShotsHit) WeaponIterator = true, WeaponIteratorCount = 0;
}

void EnemyHelicopterAI::Engage(const Object& player) {
    Face(player, false);
    const auto hit = TakeShot(*GunBulletSpawner, kMissileRange);
    // The dragon plays its attack when the ray meets anything, but the missile needs the player.
    if (hit && isDragon) Self().Get<Animator>()->Play("Attack");
    if (!HitsPlayer(hit)) return;
    Flash();
    Launch(*GunBulletSpawner);
}

void FlyingEnemyAI::OnFrame() {
    if (PlayerFound) CountDown();
}

void FlyingEnemyAI::OnSwitchOff() {
    PlayerFound = false;
    MachineAI::OnSwitchOff();
}

void FlyingEnemyAI::Engage(const Object& player) {
    // Set again on each stay step, so that the exit of one player collider does not stop the count
    // while another is still inside.
    PlayerFound = true;
    Face(player, false);
    const auto hit = TakeShot(*GunBulletSpawner, kGunRange);
    if (!HitsPlayer(hit)) return;
    Flash();
    ShowTracer(hit->point);
}

void BadBotAI::OnFrame() {
    const Ref<Object> player = ActivePlayerBody();
    if (!player) return;
    const bool inRange = Distance(Self().Position(), player->Position()) <= AI->stoppingDistance;
    // It stays upright, however high the player flies.
    Parent->SetRotation(LookRotation(Flat(player->Position() - Parent->Position())));
    if (const char* state = inRange ? "Attack" : "Walk"; !anim->IsInState(state)) anim->CrossFade(state, 0.2f);
    if (!inRange) {
        // A shot that came due is dropped here, so the bot does not fire the moment it is back in
        // range. The frame count is kept.
        Shoot = false;
        return ChasePlayer(*AI);
    }
    if (HitsPlayer(TakeShot(*RayCastPoint, kMissileRange))) {
        Flash();
        Launch(*BulletSpawner);
    }
    CountDown();
}

void EnemyMissile::OnStart() {
    Self().Get<Body>()->AddImpulse(Self().Forward() * Speed);
    Self().Destroy(kStrayMissileLife);
}

void EnemyMissile::OnCollisionEnter(const Collision&) {
    // A second collision is ignored, so one missile leaves one burst.
    if (std::exchange(Once, true)) return;
    if (DestructionParticles) Instantiate(DestructionParticles, Self().Position(), Self().Rotation());
    Self().Destroy();
}

}  // namespace game
