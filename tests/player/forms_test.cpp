#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "kits/drone/drone.h"
#include "player/forms/animals.h"
#include "support/game_test.h"
#include "world/vehicles/flight.h"

using namespace game;

namespace {

class FormRules : public GameTest {
protected:
    Object& Floating() {
        Object& object = NewObject("Body");
        object.Add<Body>().SetGravity(false).FreezeRotation();
        return object;
    }
};

/// Takes one step with a given stick, from a speed of 4.
class OneStep : public MoterBehaviour {
    void OnPhysicsStep() override {
        Init();
        _rigidbody->SetVelocity({0, 0, 4});
        DoFixedUpdate();
        SetEnabled(false);
    }
};

TEST_F(FormRules, AnAnimalEasesTowardItsSpeedAndNeverBacksUp) {
    struct Case {
        Vec2 stick;
        float turn, speed;
    };
    for (auto [stick, turn, speed] :
         {Case{{0, 1}, 0, 10.4f}, {{.8f, .2f}, 1.6f, 8}, {{1, -1}, 4, 4}, {{0, -1}, 2, 4}}) {
        auto& mover = Floating().Add<OneStep>();
        mover.input = stick, mover.speed = 20, mover.turnSpeed = 1;
        RunFor(.1f);
        EXPECT_NEAR(mover.Self().Yaw(), turn, .01f);
        EXPECT_NEAR(mover._rigidbody->Velocity().z, speed, .01f);
    }
}

TEST_F(FormRules, APlaneNeedsItsThrottleAndTakesTheHeadingThatItIsPlacedOn) {
    Object& plane = Floating();
    plane.Add<FlightSystem>();
    const auto speed = [&] { return Length(plane.Get<Body>()->Velocity()); };
    RunFor(5);
    EXPECT_LT(speed(), .5f);
    PlaneVelocitySlider::sliderValueChangedEvent.Raise(1);
    RunFor(2);
    EXPECT_GT(speed(), 50);
    ShootingButtonScript::brakeButtonClickedEvent.Raise(true);
    RunFor(2);
    EXPECT_LT(speed(), 15);

    plane.SetActive(false).SetRotation(Euler(0, 120, 0)).SetActive(true);
    RunFor(1);
    EXPECT_NEAR(plane.Yaw(), 120, 1);
}

struct Swipe : Component {
    void OnFrame() override { input::PushAxis("DragonHorizontal", value); }
    float value = 0;
};

TEST_F(FormRules, ADronesLessonAllowsOneWayOfTurning) {
    auto& swipe = NewObject("Pad").Add<Swipe>();
    Object& drone = Floating();
    auto& controls = drone.Add<MobileDroneMovement>();
    drone.Add<kits::Drone>();
    controls.setLeftBool();
    swipe.value = 1;
    RunFor(1);
    EXPECT_EQ(drone.Yaw(), 0);
    swipe.value = -1;
    RunFor(1);
    EXPECT_LT(DeltaAngle(0, drone.Yaw()), -5);
}

}  // namespace
