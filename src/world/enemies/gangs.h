// Street gangs. A gang is an object with MobInteractable and MobTrigger, whose grandchildren are its gangsters.
#pragma once

#include "core/prelude.h"

namespace game {

namespace DrevinCode {
class EnemyAI;
}

/// Counts a gang's losses and brings its members back.
class MobInteractable : public Component {
public:
    ObjectList GangsterPositions, Gangsters;
    bool PoolEmpty = false;
    int PoolSize = 0;

    void RegisterPoolDeath();
    void RespawnGangsters();

private:
    int DeathCount = 0;
};

/// A gang's turf: its mark on the map, and the warning on entering it.
class MobTrigger : public Component {
public:
    Ref<Object> MobBlip, Particles;
    bool CurrentActiveMob = false;

    void DeactivateTriggerManually();
    void ReinstateTrigger();

private:
    void OnSwitchOn() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Warn();
    bool Once = false;
};

/// A gangster's link to his gang.
class ParentPool : public Component {
public:
    Ref<MobInteractable> MobTriggerPool;

private:
    void OnSwitchOn() override { MobTriggerPool = Self().Parent()->Parent()->Get<MobInteractable>(); }
};

/// An aid for whoever lays out a gang: links its object to the gang two levels up when asked.
class validateMathod : public Component {
public:
    bool changeCharacter = false;
    Ref<Object> Parent, Parent2;

    void OnValidate();
};

/// Turns a gangster hostile when the player bumps or hurts him.
class AggressiveHitDetector : public Component {
public:
    bool CollisionDetected = false, SupportEnemy = false;
    Ref<DrevinCode::EnemyAI> EnemyIntelligence;
    Ref<Object> GunDrawTransform, CrossHair, DangerCanvas;

    void ManualCollision();

private:
    void OnCollisionEnter(const Collision& collision) override;
    void ActivateAggressiveMode();
};

}  // namespace game
