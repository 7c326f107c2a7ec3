/*
 * Eases a camera in behind its target, guided by heading, swipes and obstacles. Each late frame it
 * settles the look, then lifts the pivot by how far walls pull the camera in, and measures the
 * clear way back again from the raised pivot.
 */
#include "kits/vehicle/chase_camera.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace kits {

float ClearDistance(Vec3 pivot, Vec3 place, LayerMask layers) {
    const Ray back{pivot, Normalize(place - pivot)};
    const float whole = Distance(pivot, place);
    // The sphere keeps the camera 0.45 m off walls; the ray finds what the sphere misses by
    // starting inside it.
    auto hit = physics::SphereCast(back, 0.45f, whole, {layers, false});
    if (!hit) hit = physics::Raycast(back, whole, {layers, false});
    return hit ? hit->distance : whole;
}

void ChaseCamera::OnSwitchOn() {
    heading = target->Yaw();
    look = {};
    shownDistance = std::min(distance, 7.f);
    shownRise = 0;
}

void ChaseCamera::OnLateFrame() {
    constexpr float kRestingView = 60;
    const float delta = timing::Delta(), speed = Length(target->Get<Body>()->Velocity());
    const Vec2 swipe{input::Axis("Mouse X"), -input::Axis("Mouse Y")};
    sinceLook = swipe == Vec2() ? sinceLook + delta : 0;
    look += swipe * lookRate * delta;
    // Wrapped to half a turn either way, so that the view returns the short way.
    look = {DeltaAngle(0, look.x), Clamp(look.y, -45, 55)};
    if (sinceLook > 1 && speed > 3) look = Lerp(look, Vec2(), 2 * delta);
    heading = LerpAngle(heading, target->Yaw(), swing * delta);

    const Quat view = Euler(tilt + look.y, heading + look.x, 0);
    const float reach = std::max(distance, 0.1f);
    const Vec3 back = view * -kForward;
    Vec3 pivot = target->Position() + kUp * height;
    // Eased, so that a lamp post that cuts the view for a moment does not throw the camera up.
    const float pulledIn = 1 - ClearDistance(pivot, pivot + back * reach, blockers) / reach;
    shownRise = Lerp(shownRise, rise * pulledIn, 5 * delta);
    if (shownRise > 0.01f) pivot += kUp * ClearDistance(pivot, pivot + kUp * shownRise, blockers);
    // Pulls in at once but backs out gradually.
    shownDistance =
        std::min(Lerp(shownDistance, reach, 4 * delta), ClearDistance(pivot, pivot + back * reach, blockers));
    const Vec3 place = pivot + back * shownDistance;
    const Vec3 aim = Lerp(pivot, target->Position() + kUp * focus, 1 - shownDistance / reach);
    // With the camera almost on its aim there is no direction to look along.
    Self().SetPose(place, Length(aim - place) > 0.05f ? LookRotation(aim - place) : view);
    float& fieldOfView = Self().Get<Camera>()->fieldOfView;
    fieldOfView = Lerp(fieldOfView, kRestingView + std::min(speed * speedZoom, 18.f), 3 * delta);
}

}  // namespace kits
