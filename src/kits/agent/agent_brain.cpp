/*
 * Each frame a living agent whose NavAgent is active and enabled takes one course: wander, flee or
 * fight. A course either steers through Go, which sets both speed and destination, or stops the
 * agent by clearing its path. Damage comes from outside and may supply the target that changes the
 * next frame's course. At zero health both it and the frame update do nothing until a switch-on
 * refills health.
 */
#include "kits/agent/agent_brain.h"

#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/navigation/navigation.h"

namespace kits {

void AgentBrain::OnCreate() {
    agent = Self().Get<NavAgent>();
    animator = Self().Get<Animator>();
}

void AgentBrain::OnSwitchOn() {
    health = startingHealth;
    home = destination = Self().Position();
}

// A negative amount counts as 0 and health stops at 0, so 30 less 50 leaves 0. The fatal blow
// raises damaged first and then died.
void AgentBrain::Damage(int amount, Ref<Object> source) {
    if (IsDead()) return;
    health = std::max(0, health - std::max(amount, 0));
    if (!target) target = source;
    if (animator) animator->SetTrigger("Hit");
    damaged.Raise();
    if (!IsDead()) return;
    agent->ResetPath();
    died.Raise();
}

void AgentBrain::OnFrame() {
    if (IsDead() || !agent->IsActiveAndEnabled()) return;
    if (behaviour == Behaviour::Passive || !target || !target->IsActive()) {
        Wander();
    } else if (behaviour == Behaviour::Cautious && confidence == Confidence::Coward) {
        Flee();
    } else {
        Fight();
    }
}

void AgentBrain::Fight() {
    const Vec3 toTarget = target->Position() - Self().Position();
    if (Length(toTarget) > attackRange) return Go(target->Position(), Gait::Run);

    agent->ResetPath();
    // Turns at twice the agent's own angular speed, as the cleared path no longer steers it.
    Self().SetRotation(
        RotateTowards(Self().Rotation(), LookRotation(Flat(toTarget)), 2 * agent->angularSpeed * timing::Delta()));
    if (timing::Now() < nextAttack) return;
    nextAttack = timing::Now() + waitBeforeAttack;
    if (animator) animator->SetTrigger("Attack");
    attacked.Raise();
}

void AgentBrain::Flee() {
    const Vec3 away = Flat(Self().Position() - target->Position());
    if (Length(away) > safeDistance) {
        // Home moves along with the flight, so that roaming starts from the place of safety and
        // does not lead back to the threat.
        home = Self().Position();
        return Wander();
    }
    Go(Self().Position() + Normalize(away) * wanderRadius, Gait::Run);
}

void AgentBrain::Wander() {
    if (followTarget) return Go(followTarget->Position(), Gait::Run);
    if (wanderType == WanderType::Destination) return Go(destination, wanderGait);
    if (wanderType == WanderType::Stationary) return agent->ResetPath();
    if (timing::Now() < nextStroll) return;
    nextStroll = timing::Now() + Random().Range(5.f, 10.f);
    // Offsets are taken from home and not from the current position, so strolls do not drift away.
    const Vec2 offset = Random().InsideCircle() * wanderRadius;
    Go(home + Vec3(offset.x, 0, offset.y), wanderGait);
}

void AgentBrain::Go(Vec3 point, Gait gait) {
    agent->speed = gait == Gait::Run ? runSpeed : walkSpeed;
    agent->SetDestination(point);
}

}  // namespace kits
