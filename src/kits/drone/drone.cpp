/*
 * Steers a body by two headings and a velocity. Frames add the turning feeds to the wanted
 * heading, and physics steps ease the current heading and the body's velocity toward what is
 * wanted.
 */
#include "kits/drone/drone.h"

#include "engine/physics/physics.h"

namespace kits {

void Drone::OnStart() {
    if (auto heading = startingHeading ? startingHeading() : std::nullopt) Self().SetRotation(Euler(0, *heading, 0));
    wantedHeading = currentHeading = Self().Yaw();
}

void Drone::OnFrame() {
    constexpr float kDegreesPerAmount = 50;
    const float turn = std::max(feeds.rotateRight, 0.f) - std::max(feeds.rotateLeft, 0.f);
    wantedHeading +=
        (turn * rotationAmount * kDegreesPerAmount + (feeds.rightward - feeds.leftward) * sideTurn) * timing::Delta();
}

void Drone::FollowOutsideTurns() {
    // Must run before the step sets its own rotation, which would wipe out a turn made from
    // outside.
    if (std::abs(DeltaAngle(currentHeading, Self().Yaw())) > 0.5f) wantedHeading = currentHeading = Self().Yaw();
}

void Drone::OnPhysicsStep() {
    constexpr float kTurnEasing = 10, kProbeLift = 1;
    const float step = timing::Delta();
    FollowOutsideTurns();
    currentHeading = Lerp(currentHeading, wantedHeading, kTurnEasing * step);
    Self().SetRotation(Euler(0, currentHeading, 0));

    Vec3 wanted{(feeds.rightward - feeds.leftward) * sideSpeed, (feeds.upward - feeds.downward) * climbSpeed,
                feeds.forward * forwardSpeed - feeds.backward * sideSpeed};
    // The floor on the climb speed rises as the ground nears: at a clearance of 1.2, ground 0.7 m
    // below gives (2.2 - 1.7) * 2 = 1 m/s up. Higher up it is negative and just limits the
    // descent.
    if (auto ground = physics::Raycast({Self().Position() + kUp * kProbeLift, -kUp}, 15, {groundLayers, false}))
        wanted.y = std::max(wanted.y, (clearance + kProbeLift - ground->distance) * 2);
    Body& body = *Self().Get<Body>();
    Vec3 velocity = Lerp(body.Velocity(), Self().Rotation() * wanted, agility * step);
    velocity.y = Lerp(velocity.y, wanted.y, 4 * step);
    body.SetVelocity(velocity);
}

}  // namespace kits
