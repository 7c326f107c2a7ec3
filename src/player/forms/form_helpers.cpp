/*
 * Settles a form's body where another one stood, gives animals weight and braking, and swaps a
 * model for its effect. On switch-on the arriving body is stopped, levelled and, if cramped, moved
 * to the nearest free place found. The footing then works at each physics step beside the animal's
 * mover, whose `input` it reads.
 */
#include "player/forms/form_helpers.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "player/forms/animals.h"
#include "player/robot/movement.h"

namespace game {
namespace {
const physics::Filter kFixed{layers::Solid | MaskOf(layers::Boundary), false};
const Vec3 kMiddle{0, 1.2f, 0};
}  // namespace

// Colliders whose nearest point is at most 0.4 above the feet count as floor: a kerb 0.3 high
// passes, a wall beside the middle blocks.
bool SafeArrival::HasRoomAt(Vec3 feet) const {
    constexpr float kStep = 0.4f;
    return std::ranges::none_of(physics::OverlapSphere(feet + kMiddle, radius, kFixed), [&](auto& collider) {
        return collider->ClosestPoint(feet + kMiddle).y > feet.y + kStep;
    });
}

void SafeArrival::OnSwitchOn() {
    constexpr int kDirections = 8;
    constexpr float kFarthest = 14, kStride = 0.5f;
    Body& body = *Self().Get<Body>();
    body.SetVelocity({});
    body.SetAngularVelocity({});
    Vec3 feet = Self().Position();
    // A body sunk less than 1.2 into the floor is lifted onto it.
    if (auto floor = physics::Linecast(feet + kMiddle, feet, kFixed)) feet = floor->point;
    Self().SetPose(feet, Euler(0, Self().Yaw(), 0));
    if (HasRoomAt(feet)) return;
    // Searches outward in 28 rings, half a metre apart, with eight ways at 45 degrees and then
    // straight down. If nothing fits, the body stays where it is.
    for (float reach = kStride; reach <= kFarthest; reach += kStride) {
        // The last way is down, from under the sky's lid.
        for (int way = 0; way <= kDirections; ++way) {
            const Vec3 offset = way < kDirections ? Euler(0, 360.f * way / kDirections, 0) * kForward : -kUp;
            const Vec3 place = feet + offset * reach;
            // The line keeps the body from passing through a wall. Its end is raised by 0.3 so
            // that the floor does not block it.
            if (physics::Linecast(feet + kMiddle, place + kUp * 0.3f, kFixed) || !HasRoomAt(place)) continue;
            Self().SetPosition(place);
            return;
        }
    }
}

void AnimalFooting::OnPhysicsStep() {
    Body& body = *Self().Get<Body>();
    // Multiplying by the mass gives light and heavy animals the same extra pull.
    body.AddForce(-kUp * extraGravity * body.Mass());
    const bool grounded =
        physics::SphereCast({Self().Position() + kMiddle, -kUp}, 0.5f, 1, {.triggers = false}).has_value();
    if (auto check = Self().Get<checkIsGrounded>()) check->isGrounded = grounded;
    if (!grounded || Self().Get<MoterBehaviour>()->input.y >= 0) return;
    // The mover returns early when y is negative, so braking happens here: a 0.02 second step
    // takes 12 percent off the horizontal speed.
    body.SetVelocity(body.Velocity() - Flat(body.Velocity()) * (6 * timing::Delta()));
}

Routine EnableModelAfterAnimation::Play() {
    playerTransformationAnimation->Self().SetActive(true);
    ModelToEnableAfterAnimation->SetActive(false);
    while (!playerTransformationAnimation->IsInTransition()) co_await NextFrame();
    playerTransformationAnimation->Self().SetActive(false);
    ModelToEnableAfterAnimation->SetActive(true);
}

}  // namespace game
