/*
 * Carries damage from attacks to whatever can be hurt. A hitbox or an area blow looks for an
 * IHitable on the touched collider's own object and calls ApplyDamage, and Health answers by
 * lowering its value and raising events. The health bar reads the result late in each frame.
 */
#include "player/health.h"

#include "engine/physics/physics.h"
#include "engine/ui/graphics.h"
#include "player/robot/robot_controller.h"

namespace game::Ostrel {

void DamageArea(Vec3 center, float radius, LayerMask mask, float amount, bool fire, const Ref<IHitable>& spared) {
    for (auto& collider : physics::OverlapSphere(center, radius, {mask})) {
        Ref<IHitable> receiver = collider->Self().Get<IHitable>();
        if (receiver && receiver != spared) receiver->ApplyDamage(amount, fire);
    }
}

void Health::ApplyDamage(float amount, bool fire) {
    // The dead take no further hits, so OnDead is not raised again until health is restored.
    if (currentHealth <= 0) return;
    currentHealth -= amount;
    OnDamaged.Raise();
    if (currentHealth <= 0) OnDead.Raise(fire);
    // Clamping comes after the events: with 10 left, a hit of 25 shows listeners -15 before this
    // makes it 0. A listener that heals to the maximum keeps that value.
    currentHealth = Clamp(currentHealth, 0, maxHealth);
}

void Health::HealPlayer() {
    currentHealth = maxHealth;
    OnHealed.Raise();
}

void Hitbox::EnableHitbox(bool on) { collider->SetEnabled(on); }

void Hitbox::OnStart() {
    ownHitable = Self().GetInParents<IHitable>();
    heroc = Self().GetInParents<RobotController>();
}

void Hitbox::OnTriggerEnter(Collider& other) {
    Ref<IHitable> receiver = other.Self().Get<IHitable>();
    if (!receiver || receiver == ownHitable) return;
    if (isSuperKick) KnockBack(other.Self());
    onHit.Raise(other.ClosestPoint(Self().Position()));
    receiver->ApplyDamage(damage, isFire);
}

void Hitbox::KnockBack(Object& target) {
    Ref<Body> body = target.Get<Body>();
    if (!body) return;
    // The helper must pause the target's own steering first, and a kinematic body would not answer
    // to the velocity and forces below.
    if (Ref<IKickHelper> helper = target.Get<IKickHelper>()) {
        helper->PauseForAWhile();
        body->SetKinematic(false);
    }
    // The direction runs from the robot, not from the striking limb, so a sideways swing still
    // throws the target away from him.
    Vec3 away = Normalize(target.Position() - heroc->Self().Position());
    body->SetAngularVelocity({});
    body->SetVelocity(away * force);
    // The push is scaled by mass so that heavy and light bodies fly alike, and it points mostly
    // upward, 20 parts to 1.
    Vec3 push = (away + kUp * 20.f) * force * body->Mass();
    body->AddForce(push);
    body->AddTorque(push * 2.f);
}

void HealthUIUpdater::OnLateFrame() { healthUI->SetFill(health->currentHealth / health->maxHealth); }

}  // namespace game::Ostrel
