/*
 * Rewrites the body's velocity each physics step in the bike's own axes: push and brake along it,
 * fading drift across it, and a damped spring or a fall in height. The ground probe also decides
 * whether a hop may start.
 */
#include "kits/hover_bike/hover_bike.h"

#include "engine/physics/physics.h"

namespace kits {

void HoverBike::Hop(float speed) {
    if (cushioned) body->SetVelocity(Flat(body->Velocity()) + kUp * speed);
}

void HoverBike::OnPhysicsStep() {
    constexpr float kSpring = 45, kDamping = 6, kProbeLift = 1;
    const Effort effort = ReadControls();
    const float step = timing::Delta();
    Self().SetRotation(Euler(0, Self().Yaw() + Steering() * turnRate * step, 0));

    Vec3 local = Inverse(Self().Rotation()) * body->Velocity();
    local.z = MoveTowards(local.z + effort.push * step, 0, effort.brake * step);
    local.x = Lerp(local.x, 0, sideGrip * step);
    auto ground = physics::Raycast({Self().Position() + kUp * kProbeLift, -kUp}, kProbeLift + hoverHeight * 1.6f,
                                   {groundLayers, false});
    // A bike rising at 5 m/s or more counts as off its cushion, so the damping does not eat a
    // strong hop.
    cushioned = ground && local.y < 5;
    if (cushioned) {
        const float sunk = hoverHeight + kProbeLift - ground->distance;
        // Clamped at 0, so the cushion pushes up but never pulls down.
        local.y += std::max(sunk * kSpring - local.y * kDamping - physics::kGravity.y, 0.f) * step;
    } else {
        local.y += physics::kGravity.y * 0.6f * step;
    }
    body->SetVelocity(Self().Rotation() * local);
}

}  // namespace kits
