/*
 * Reads the motion of the body or drive further up the hierarchy and turns it into tilt, wheel
 * roll, engine sound and object visibility. Sway measures accelerations on physics steps, where
 * velocity changes, and eases toward the result on frames; the others work straight from the
 * current speed on each frame.
 */
#include "kits/vehicle/motion_cues.h"

#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "kits/vehicle/drive.h"

namespace kits {
namespace {
float SpeedOf(const Component& part) { return Length(part.Self().GetInParents<Body>()->Velocity()); }
}  // namespace

void Sway::OnSwitchOn() {
    lastYaw = Self().Parent()->Yaw();
    lastSpeed = 0;
    wanted = angles = {};
}

void Sway::OnPhysicsStep() {
    Body& body = *Self().GetInParents<Body>();
    const Vec3 local = Inverse(body.Self().Rotation()) * body.Velocity();
    const float step = timing::Delta(), yaw = body.Self().Yaw();
    // Yaw rate times forward speed is the sideways acceleration: 1 radian a second at 20 m/s gives
    // 20. DeltaAngle keeps a heading that wraps past 360 degrees from counting as a full turn.
    const float cornering = Radians(DeltaAngle(std::exchange(lastYaw, yaw), yaw)) / step * local.z;
    const float thrust = (local.z - std::exchange(lastSpeed, local.z)) / step;
    wanted = {Clamp(Clamp(thrust, -30, 30) * perThrust + local.z * perSpeed, -limit, limit), 0,
              -Clamp(cornering * perCornering + local.x * perSpeed, -limit, limit)};
}

void Sway::OnFrame() {
    angles = Lerp(angles, wanted, 6 * timing::Delta());
    Self().SetLocalRotation(Euler(angles));
}

void WheelSpin::OnFrame() {
    const Drive& drive = *Self().GetInParents<Drive>();
    // Any faster and the spokes would seem to stand still.
    constexpr float kFastest = 1300;
    // With a radius of 0.4 the cap is reached at about 9 m/s.
    angle = Repeat(angle + Clamp(Degrees(drive.Speed() / radius), -kFastest, kFastest) * timing::Delta(), 360);
    for (auto& wheel : steered) wheel->SetLocalRotation(Euler(angle, drive.Steering() * lock, 0));
    for (auto& wheel : fixed) wheel->SetLocalRotation(Euler(angle, 0, 0));
}

void EngineNote::OnFrame() {
    // Staying below 1 keeps Repeat from dropping the last gear back to 0 at top speed. With 4
    // gears, a share of 0.6 is 0.4 of the way through the third, and the blend gives revs of 0.51.
    const float share = std::min(SpeedOf(*this) / topSpeed, 0.999f);
    const float revs = Lerp(share, Repeat(share * gears, 1), 0.45f);
    AudioSource& source = *Self().Get<AudioSource>();
    source.pitch = Lerp(source.pitch, Lerp(idlePitch, topPitch, revs), 10 * timing::Delta());
    source.volume = timing::Scale() > 0 ? Lerp(idleVolume, topVolume, share) : 0;
}

void OnAtSpeed::OnFrame() { SetAllActive(objects, SpeedOf(*this) >= speed); }

}  // namespace kits
