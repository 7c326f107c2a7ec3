// The health of civilians, cars and bystanders.
#pragma once

#include "world/health/damage_receiver.h"

namespace game {

class CarArtificialIntelligence;
class HumanAI;

/// What civilians and cars share: they die once, and are a loss to their spawner.
class StreetHealth : public DamageReceiver {
public:
    int LifeValue = 0;  ///< passed with the kill
    bool IsDead = false;
    Ref<Object> DealDamegeParticles;

    void DealDamage(int Damage) override;
    void CheckDeath();

protected:
    virtual void Die() = 0;
    void ReportLoss();
    void SetMoving(bool moving);
};

class CivilianHealth : public StreetHealth {
public:
    Ref<Object> CharacterRenderer, DeathDoll, Chicken;
    Ref<HumanAI> Intelligence;
    bool IsFemale = false;
    bool isDummy = false;  ///< no spawner owns it

    /// A death that earns nothing. The force is not applied.
    void DieFromExternalForce(Vec3 DirectionOfForce, float ForceMagnitude);
    void Reset();

private:
    void Die() override;
    void Fall();
};

class TrafficCarHealth : public StreetHealth {
public:
    static constexpr float kScale = 0.75f;  ///< of a traffic car's object

    Ref<Object> OrignalObject, DestroyObject;  ///< the whole car, and the wreck
    Ref<CarArtificialIntelligence> CarSensor;
    bool DummyCar = false;  ///< parked: no spawner owns it, and it has no radar

    void ResetCar();
    void DeadWithoutExplosion();
    void TurnOnForceCollision() { CallAfter(1, &TrafficCarHealth::ResetForceCollision); }

private:
    void OnCreate() override;
    void Die() override;
    void SwitchOff() { Self().SetActive(false); }
    void ResetForceCollision() {}
};

/// A bystander, who falls to any damage and is back some time later.
class NPCHealth : public Component, public Ostrel::IHitable {
public:
    bool isMale = true;
    ObjectList BodyMeshes;
    Ref<Object> DeathDoll, Explosion;
    Ref<Collider> NpcCollider;
    Ref<Component> NpcAnimator;
    float ActivateTime = 30;  ///< seconds

    void ApplyDamage(float amount, bool fire) override;

private:
    void OnSwitchOn() override;
    void SetAlive(bool alive);
    void ActivateNPC();

    Vec3 startPosition;
    Quat startRotation;
};

}  // namespace game
