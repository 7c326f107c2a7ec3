#pragma once

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace kits {

using namespace engine;

/// Makes the navigation agent on its object wander, follow, chase, attack or flee, and keeps its health.
/// It sets the animation triggers "Attack" and "Hit". Each switch-on starts a new life.
class AgentBrain : public Component {
public:
    enum class Behaviour { Passive, Cautious, Aggressive };
    enum class Confidence { Coward, Brave };
    enum class WanderType { Stationary, Roam, Destination };
    enum class Gait { Walk, Run };

    /// A passive agent ignores its target. A cautious coward flees it; any other goes for it.
    Behaviour behaviour = Behaviour::Aggressive;
    Confidence confidence = Confidence::Brave;
    WanderType wanderType = WanderType::Stationary;
    Gait wanderGait = Gait::Walk;
    Ref<Object> target, followTarget;
    Vec3 destination;

    int startingHealth = 100;
    float walkSpeed = 1.6f, runSpeed = 5;  ///< metres a second
    float wanderRadius = 10, attackRange = 2.4f, safeDistance = 25;
    float waitBeforeAttack = 1.2f;  ///< seconds from one attack to the next

    Event<> damaged, died, attacked;

    int CurrentHealth() const { return health; }
    bool IsDead() const { return health <= 0; }
    /// An agent without a target takes `source` for one.
    void Damage(int amount, Ref<Object> source);

private:
    void OnCreate() override;
    void OnSwitchOn() override;
    void OnFrame() override;
    void Fight();
    void Flee();
    void Wander();
    void Go(Vec3 point, Gait gait);

    Ref<NavAgent> agent;
    Ref<Animator> animator;
    Vec3 home;
    int health = 0;
    float nextAttack = 0, nextStroll = 0;
};

}  // namespace kits
