/*
 * Plays by repeated small decisions: Run calls a step about every tenth of a second, the step sets
 * or lifts fingers through the driver, and the wait in between lets the game act on them. On foot,
 * walking leans the Move control relative to the camera while Look swipes the camera round; the
 * other forms are passed on to DriveToward and FireAt. The last place and time of progress are
 * kept from step to step, and by them Steer notices that it is stuck.
 */
#include "playtest/pilot.h"

#include "core/prelude.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace playtest {
namespace {

constexpr float kThinkingTime = 0.1f;

/// The middle of what can be hit; none once it has fallen.
std::optional<Vec3> BodyOf(const Object& enemy) {
    for (auto& collider : enemy.GetAllInChildren<Collider>()) {
        if (collider->IsActiveAndEnabled() && !collider->IsTrigger() &&
            collider->Self().Layer() != game::layers::Debris) {
            return collider->WorldBounds().Center();
        }
    }
    return {};
}

}  // namespace

void Pilot::Run(const std::string& what, const std::function<bool()>& done, const std::function<void()>& step,
                float seconds) {
    for (double end = driver.Time() + seconds; !done(); driver.Wait(kThinkingTime)) {
        // Await with no time left asks once more and then throws with a description of the screen.
        // The fingers are lifted by the destructor in that case.
        if (driver.Time() > end) driver.Await(what, done, 0);
        // The offers are refused only while game time stands still; the limit above runs on the
        // driver's clock.
        if (timing::Scale() == 0) {
            for (auto* refusal : {"Free_Close_btn", "Gift_Close_btn", "Bonus_Close_btn"}) driver.TapIfUsable(refusal);
        }
        step();
    }
    driver.ReleaseAll();
}

float Pilot::LookToward(Vec3 point) {
    auto camera = Camera::Current();
    // Without a camera the answer is far above the 15 and 12 degrees at which the callers fire, so
    // they hold their fire.
    if (!camera) return 180;
    Vec3 has = EulerAngles(camera->Self().Rotation()),
         wants = EulerAngles(LookRotation(point - camera->Self().Position()));
    Vec2 error{DeltaAngle(has.y, wants.y), -DeltaAngle(has.x, wants.x)};
    // 35 degrees off gives half deflection, and 70 or more gives full. The error returned was
    // measured before this swipe, so a caller sees its effect only in the next step.
    driver.HoldIfUsable("Look", glm::clamp(error / 70.f, -1.f, 1.f));
    return Length(error);
}

void Pilot::Steer(Vec3 direction) {
    Vec3 here = driver.Player()->Position();
    // Progress means getting more than 1.5 units away from the last noted place, so jittering on
    // the spot does not count.
    if (Distance(here, lastPlace) > 1.5f) lastPlace = here, lastProgress = driver.Time();
    // Something that the mesh does not know of is in the way: try one side of it, then the other.
    if (double stuck = driver.Time() - lastProgress; stuck > 1.5) {
        // Stuck for 1.5 to 2 seconds, it goes 100 degrees to one side; from 2 to 4 seconds to the
        // other, then back again every 2 seconds.
        direction = Euler(0, static_cast<int>(stuck / 2) % 2 ? 100 : -100, 0) * direction;
        driver.TapIfUsable("Jump");
    }
    // The lean is relative to the camera: with the camera and the direction both at a yaw of 90,
    // the turn by -90 leaves a push straight ahead.
    Vec3 lean = Euler(0, -YawOf(Camera::Current()->Self().Forward()), 0) * Normalize(Flat(direction));
    // While there is no Move control to hold, standing still is not being stuck.
    if (!driver.HoldIfUsable("Move", {lean.x, lean.z})) lastProgress = driver.Time();
}

void Pilot::Stand() {
    driver.Release("Move");
    // Standing on purpose must not count as stuck, or the next Steer would begin by dodging.
    lastProgress = driver.Time();
}

void Pilot::WalkToward(Vec3 goal) {
    if (!driver.Player() || !Camera::Current()) return;
    Vec3 here = driver.Player()->Position(), next = goal;
    for (Vec3 corner : navigation::FindPath(Flat(here), Flat(goal)).corners) {
        // Corners already reached are passed over, within 1.5 units on foot and 4 in a vehicle. If
        // none is left, or there is no path, the way leads straight to the goal.
        if (Length(Flat(corner - here)) < (IsInVehicle() ? 4 : 1.5f)) continue;
        next = corner;
        break;
    }
    if (IsInVehicle()) return DriveToward(next);
    driver.Release("Fire1");
    // The point looked at lies 25 units ahead at the player's own height, so a near or a raised
    // corner does not tilt the camera.
    LookToward(here + Normalize(Flat(next - here)) * 25.f);
    Steer(next - here);
}

void Pilot::Attack(const Object& enemy, float range) {
    Vec3 here = driver.Player()->Position(), body = BodyOf(enemy).value_or(enemy.Position());
    bool hidden = physics::Linecast(here + kUp * 2.f, body, {game::layers::Solid, false}).has_value();
    float distance = Length(Flat(body - here));
    // With a range of 16, the path is followed beyond 24 units or when something solid is in
    // between. From 24 to 16 the robot steers straight at the enemy, then stands, and it fires
    // from under 17.
    if (hidden || distance > range + 8) return WalkToward(body);
    if (IsInVehicle()) return FireAt(body);
    // Right under a flier the camera cannot look up far enough.
    if (body.y - here.y > distance + 2) {
        Steer(here - body);
    } else if (distance > range) {
        Steer(body - here);
    } else {
        Stand();
    }
    if (LookToward(body) < 15 && distance < range + 1) {
        driver.HoldIfUsable("Fire1");
    } else {
        driver.Release("Fire1");
    }
}

bool Pilot::Equip(int slot) {
    driver.ReleaseAll();
    if (!driver.TapIfUsable("GameManager.OpenInventory")) return false;
    driver.Wait(0.4f);
    constexpr int kSlots = 7;
    // The current slot is not asked for: six steps back come first, one fewer than there are
    // slots, and then slot 2 takes two forward.
    for (int step = 1; step < kSlots; ++step) driver.TapIfUsable("GunInventory.PreviousItem");
    for (int step = 0; step < slot; ++step) driver.TapIfUsable("GunInventory.NextItem");
    return driver.TapIfUsable("GunInventory.SelectGun");
}

Ref<Object> Pilot::NearestEnemy(std::initializer_list<const char*> classes, Vec3 center, float radius,
                                const std::vector<const Object*>& passedOver) const {
    Ref<Object> nearest;
    auto distance = [here = driver.Player()->Position()](const Ref<Object>& enemy) {
        return Distance(enemy->Position(), here);
    };
    for (const char* name : classes) {
        for (auto& enemy : driver.Find(name)) {
            // The radius is measured from `center`, but the nearest is chosen by distance from the
            // player. An enemy without a body to hit counts as beaten.
            if (Distance(enemy->Position(), center) > radius || !BodyOf(*enemy)) continue;
            if (std::ranges::count(passedOver, enemy.Get())) continue;
            if (!nearest || distance(enemy) < distance(nearest)) nearest = enemy;
        }
    }
    return nearest;
}

}  // namespace playtest
