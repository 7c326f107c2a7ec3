#pragma once

#include "playtest/driver.h"

namespace playtest {

/// The bot's hands: it steers and fights as the robot, the car or the dragon. Each step sets its fingers for the next
/// tenth of a second.
class Pilot {
public:
    explicit Pilot(Driver& driver) : driver(driver) {}
    ~Pilot() { driver.ReleaseAll(); }

    /// Repeats `step` until `done`, waving away the offers that come up. Throws when the time runs out.
    void Run(const std::string& what, const std::function<bool()>& done, const std::function<void()>& step,
             float seconds);

    /// Along the navigation mesh.
    void WalkToward(Vec3 goal);
    void Stand();
    /// Turns the camera; returns the degrees that are left.
    float LookToward(Vec3 point);
    /// Closes in to `range` and attacks.
    void Attack(const Object& enemy, float range);
    /// Takes the weapon of that slot from the carousel; false when the carousel cannot be opened now.
    bool Equip(int slot);
    /// The nearest of those that carry one of the classes, stand within `radius` of `center`, are not yet beaten and
    /// are not among `passedOver`.
    Ref<Object> NearestEnemy(std::initializer_list<const char*> classes, Vec3 center, float radius,
                             const std::vector<const Object*>& passedOver = {}) const;

private:
    void Steer(Vec3 direction);

    // The forms that go where their nose points: pilot_vehicles.cpp.
    bool IsInVehicle() const { return driver.Form().value_or("Robot") != "Robot"; }
    void DriveToward(Vec3 point);
    void FireAt(Vec3 point);
    void HoldWhile(const char* control, bool held);

    Driver& driver;
    Vec3 lastPlace;
    double lastProgress = 0;
};

}  // namespace playtest
