// The brains of the enemies that shoot. Their fire is seen and heard, and does no harm.
#pragma once

#include "world/enemies/player_sense.h"

namespace engine {
class Animator;
class LineView;
struct RayHit;
}  // namespace engine

namespace game {

/// A gun that fires along a ray, with its flash, tracer and impact.
class Shooter : public Component {
public:
    Ref<NavAgent> AI;  ///< found on its object when empty
    Ref<Object> GunBulletSpawner, GunMuzzle;
    Template GunHit;
    Ref<LineView> TargetLine;
    int ShootDamage = 5;
    LayerMask layerMask = layers::Solid | MaskOf(layers::Player);
    bool PoliceEnemy = false;
    Ref<Object> Camera;  ///< switched on with it

    void ActivateGunMuzzle();
    void DeactivateGunMuzzle();

protected:
    void OnCreate() override;
    void OnSwitchOn() override;
    /// Spends the shot that is due, if there is one, and gives what it met.
    std::optional<RayHit> TakeShot(const Object& from, float length);
    void ShowTracer(Vec3 to);
    void Face(const Object& player, bool level);

    bool Once = false;   ///< the player is in range
    bool Shoot = false;  ///< a shot is due
};

namespace DrevinCode {

/// A shooter on foot: chases the player, stops in range, and fires in time with its animation.
class EnemyAI : public Shooter {
public:
    Ref<Object> Gun;
    bool PatrolMode = false;  ///< neither chases nor notices the player

private:
    void OnFrame() override;
    void OnSwitchOff() override { Once = OnceTriggerExit = OnceStayCalled = false; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SetShooting(bool shooting);

    bool OnceTriggerExit = false, OnceStayCalled = false;
};

}  // namespace DrevinCode

/// A machine that chases the player, stops in range, and fires on a count of frames.
class MachineAI : public Shooter {
public:
    int ShootFrames;  ///< until the next shot
    Template Missile;

    void ResetShootFrames() { ShootFrames = repeatFrames; }

protected:
    MachineAI(int firstFrames, int repeatFrames) : ShootFrames(firstFrames), repeatFrames(repeatFrames) {}
    void OnFrame() override;
    void OnSwitchOff() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// Runs every physics step while the player is in range.
    virtual void Engage(const Object& /*player*/) {}
    void CountDown();
    void Flash();
    void Launch(const Object& from);

private:
    int repeatFrames;
};

/// Fires tracers, and now and then a missile.
class EnemyTankAI : public MachineAI {
public:
    EnemyTankAI() : MachineAI(100, 100) {}
    int WeaponSwitchAfterShotsHit = 1;

private:
    void Engage(const Object& player) override;
    bool WeaponIterator = false;
    int WeaponIteratorCount = 0;
};

/// A helicopter or a dragon, which fires missiles.
class EnemyHelicopterAI : public MachineAI {
public:
    EnemyHelicopterAI() : MachineAI(50, 100) {}
    bool isDragon = false;

private:
    void Engage(const Object& player) override;
};

/// The flying tank, which holds its place and fires tracers.
class FlyingEnemyAI : public MachineAI {
public:
    FlyingEnemyAI() : MachineAI(100, 100) {}
    bool PlayerFound = false;

private:
    void OnFrame() override;
    void OnSwitchOff() override;
    void OnTriggerEnter(Collider& other) override { PlayerFound |= IsPlayerBody(other); }
    void OnTriggerExit(Collider& other) override { PlayerFound &= !IsPlayerBody(other); }
    void Engage(const Object& player) override;
};

/// A walking bot, which fires a missile from its agent's stopping distance. It has no trigger.
class BadBotAI : public MachineAI {
public:
    BadBotAI() : MachineAI(50, 900) {}
    Ref<Object> BulletSpawner, RayCastPoint, Parent;
    Ref<Animator> anim;

private:
    void OnFrame() override;
};

/// Flies straight and bursts on the first thing that it touches.
class EnemyMissile : public Component {
public:
    Template DestructionParticles;
    float Speed = 20;  ///< an impulse

private:
    void OnStart() override;
    void OnCollisionEnter(const Collision&) override;
    bool Once = false;
};

}  // namespace game
