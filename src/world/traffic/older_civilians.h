// An older family of civilians, which walk by a navigation agent and fall as rag dolls.
#pragma once

#include "core/prelude.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace game {

/// Walks to its destination, waits while the player is close, and is knocked down by a collision with the player.
class CivilianAI : public Component {
public:
    Ref<NavAgent> AIAgent;
    Vec3 Destination;
    bool ReachedDestination = false;
    Ref<Animator> AnimationController;
    float StopDistance = 1;
    Ref<Object> CharacterModel, RagDoll;  ///< with matching children
    bool StillCollision = false, Hit = false;
    float WakeUpTime = 3;  ///< seconds

    void SetDestination(Vec3 point);
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    void OnFrame() override;
    void Pause(bool paused);
    void SetDown(bool down);
    void GetUp();

    bool HurdleAhead = false;
};

/// Remembers that a civilian has been hit.
class HitDetectorCivilian : public Component {
public:
    bool ColliderMutex = false;
};

/// Stops its detector's civilian for good at the first collision with the player.
class CivilianHitDetection : public Component {
public:
    Ref<HitDetectorCivilian> hitDetector;

    void OnCollisionEnter(const Collision& collision) override;

private:
    void ResumeAnimation();
};

}  // namespace game
