// The pilot in the car and as the dragon.
#include "playtest/pilot.h"

namespace playtest {
namespace {

/// The degrees to the right of the body's nose at which the point lies.
float Bearing(const Object& body, Vec3 point) { return DeltaAngle(body.Yaw(), YawOf(point - body.Position())); }

}  // namespace

void Pilot::HoldWhile(const char* control, bool held) {
    if (!held || !driver.HoldIfUsable(control)) driver.Release(control);
}

void Pilot::DriveToward(Vec3 point) {
    const Object& body = *driver.Player();
    for (const char* control : {"Look", "MachineGunFire", "MissileFire"}) driver.Release(control);
    const float bearing = Bearing(body, point), distance = Length(Flat(point - body.Position()));
    double stuck = driver.Time() - lastProgress;
    // Backing away from an obstacle is no progress, until it is over.
    if (stuck > 3.5 || (stuck < 2 && Distance(body.Position(), lastPlace) > 1.5f))
        lastPlace = body.Position(), lastProgress = driver.Time(), stuck = 0;
    const bool blocked = stuck >= 2;

    if (driver.CanTap("I")) {
        HoldWhile("J", bearing < -8);
        HoldWhile("L", bearing > 8);
        HoldWhile("I", blocked);
        HoldWhile("K", !blocked && body.Position().y > 5);
        driver.HoldIfUsable("Move", {0, std::abs(bearing) < 30 ? 1 : 0});
    } else if (blocked) {
        driver.HoldIfUsable("Move", {bearing < 0 ? .7f : -.7f, -.7f});
    } else {
        const float throttle = std::abs(bearing) > 20 ? .17f : Clamp(distance / 60, .2f, .55f);
        driver.HoldIfUsable("Move", {Clamp(bearing / 35, -.8f, .8f), throttle});
    }
}

void Pilot::FireAt(Vec3 point) {
    const Object& body = *driver.Player();
    if (std::abs(Bearing(body, point)) > 70) return DriveToward(point);
    Stand();
    for (const char* control : {"I", "J", "K", "L"}) driver.Release(control);
    const bool aimed = LookToward(point) < 12;
    HoldWhile("MachineGunFire", aimed);
    HoldWhile("MissileFire", aimed);
}

}  // namespace playtest
