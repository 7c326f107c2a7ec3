#pragma once

#include "core/prelude.h"
#include "player/damage.h"

namespace engine {
class Animator;
class NavAgent;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

enum class EnemyWeapons { Combat, Ranged };
enum class DeathTypes { Animation, Destruction };
enum class LocomotionStates { Idle, Walking, Running, Attacking, Hit, Die };
enum class DetectionAnimations { Idle, Walk, Run };

/// The career's fighter and the open world's evil robot: it runs to the player's side, attacks on a timer and
/// changes sides.
class CareerModeEnemyAI : public Component, public Ostrel::IHitable, public IAimLockable {
public:
    std::string myName;      ///< chooses its death sound
    bool isTesting = false;  ///< keeps the scene's Target
    Ref<Object> Target;
    float DistanceToDetectTarget = 20, DistanceFromTarget = 10;
    int MovingAngleAroundTarget = 35;                             ///< degrees from the way the target faces
    float ChangePositionWait = 5, WaitBeforeTargetDetection = 1;  ///< seconds
    DetectionAnimations DetectionAnimation = DetectionAnimations::Run;
    bool isAutoDetectTarget = false;
    Ref<Object> MyBodyMesh;
    EnemyWeapons EnemyWeapon = EnemyWeapons::Combat;
    Ref<NavAgent> EnemyAgent;
    Ref<Animator> EnemyAnimator;
    Ref<Collider> EnymyCollider;
    Ref<Object> LookAtPointLockable;
    bool isEvilBot = false, isQuestEnemy = false;
    LocomotionStates EnemyLocomotionState = LocomotionStates::Idle;
    std::vector<std::string> Attacks, Hits;  ///< triggers, set in turn
    float AttackTime = 2.5f;                 ///< seconds between attacks
    Ref<Object> BulletSpawner, BulletSpawner2;
    Template Bullet;
    Ref<Object> HealthCanvas;
    Ref<ui::Image> HealthBar;
    float Health = 100;
    DeathTypes DeathType = DeathTypes::Animation;
    Ref<Object> DestructionParts;
    ObjectList AttackParticles, HitParticles;

    /// An explosion kills outright.
    void ApplyDamage(float amount, bool explosion) override;
    void Damage(int damage);
    void Reset();
    void ActivateFightingEnemy(float timeToActivate) { StartRoutine(TakeTarget(timeToActivate)); }

    // Raised by its clips.
    void Check4Hit();
    void AddForce(float) {}
    void PlaySFX(const std::string&) {}
    void EmeraldAttackEvent() {}

    bool isAlive() const { return currentHealth > 0; }
    Ref<Object> GetLookAtPoint() const { return LookAtPointLockable; }
    bool IsSpecificAnimationPlaying(const std::string& stateName) const;
    void SetTarget(bool set) { isTargetSet = set; }
    void ActivateHealthCanvas(bool on);

private:
    void OnSwitchOn() override;
    void OnSwitchOff() override { Reset(); }
    void OnFrame() override;
    Vec3 TargetPosition(int angle);
    Routine TakeTarget(float delay);
    void RunToPoint();
    void Arrive();
    Routine ChangeSides();
    void Attack();
    void Die();
    Routine ReportDeath();

    Vec3 targetPoint;
    bool isDead = false, isReachedTarget = false, isTargetSet = false, isNoticing = false;
    size_t attackCounter = 0, attackParticleCounter = 0, hitParticleCounter = 0, hitCounter = 0;
    float lastAttackTime = 0, currentHealth = 0;
};

}  // namespace game
