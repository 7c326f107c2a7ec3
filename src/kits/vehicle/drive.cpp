/*
 * Turns the player's axes into either a push or a brake for one step; a derived class calls this
 * and applies the result to the body.
 */
#include "kits/vehicle/drive.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"

namespace kits {

void Drive::OnCreate() { body = Self().Get<Body>(); }

float Drive::Speed() const { return body ? Dot(body->Velocity(), Self().Forward()) : 0; }

Drive::Effort Drive::ReadControls() {
    // A stick held on the diagonal gives full lock and full throttle.
    constexpr float kStickGain = 1.4f, kSteeringRate = 6, kDeadZone = 0.15f, kMostPull = 2.4f;
    steering =
        MoveTowards(steering, Clamp(input::Axis("Horizontal") * kStickGain, -1, 1), kSteeringRate * timing::Delta());
    // Script throttle and stick are summed before the clamp, so together they still ask for 1 at
    // most.
    const float throttle = Clamp(throttleInput + input::Axis("Vertical") * kStickGain, -1, 1), speed = Speed();
    if (std::abs(throttle) < kDeadZone) return {.brake = coasting};
    // Opposite throttle brakes while rolling faster than 1 m/s; below that it drives, which lets
    // braking pass into reversing.
    if (throttle * speed < 0 && std::abs(speed) > 1) return {.brake = braking * std::abs(throttle)};

    const float pull = std::min(engineTorque / kRatedTorque, kMostPull);
    const float limit = std::abs(throttle) *
                        (throttle < 0 ? reverseSpeed : Lerp(topSpeed, boostSpeed, InverseLerp(1, kMostPull, pull)));
    // The limit shrinks with the throttle: at rated torque pull is 1, so half throttle tops out at
    // 14 m/s. The cube keeps the push strong until late: at half the limit 87.5% is left.
    const float used = std::abs(speed) / limit;
    if (used >= 1) return {.brake = coasting};
    return {.push = std::copysign(acceleration * pull * (1 - used * used * used), throttle)};
}

}  // namespace kits
