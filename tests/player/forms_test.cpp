/*
 * Runs the player's other forms (animal, plane, bull, web and drone) on bare bodies without
 * gravity, so that just their own control code moves them. Input comes from a stick field, from
 * static events or from a Swipe component that feeds a named axis. Each test then lets simulated
 * time pass and compares speed, heading, sound or collider state with the expected values.
 */
#include "engine/animation/animator.h"
#include "engine/animation/controller.h"
#include "engine/audio/audio.h"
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
        // Without gravity or free rotation, a change of speed or heading comes from the form under
        // test and not from falling or tumbling.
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
        // Switching itself off after the first physics step keeps the longer run in the test from
        // moving or turning the body again.
        SetEnabled(false);
    }
};

TEST_F(FormRules, AnAnimalEasesTowardItsSpeedAndNeverBacksUp) {
    struct Case {
        Vec2 stick;
        float turn, speed;
    };
    // From 4 toward a top speed of 20, the full stick gives 10.4, which is four tenths of the gap:
    // 4 + 0.4 * 16. A stick pulled back leaves the speed at 4 and still turns the animal.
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
    // The throttle and brake events are static, so the test can raise them without building the
    // slider or the button.
    PlaneVelocitySlider::sliderValueChangedEvent.Raise(1);
    RunFor(2);
    EXPECT_GT(speed(), 50);
    ShootingButtonScript::brakeButtonClickedEvent.Raise(true);
    RunFor(2);
    EXPECT_LT(speed(), 15);

    // The plane is turned while inactive, so it has to take up the new heading when it is switched
    // on. Had it kept the old one, it would steer back toward 0.
    plane.SetActive(false).SetRotation(Euler(0, 120, 0)).SetActive(true);
    RunFor(1);
    EXPECT_NEAR(plane.Yaw(), 120, 1);
}

struct Swipe : Component {
    explicit Swipe(std::string axis = "DragonHorizontal") : axis(std::move(axis)) {}
    // The axis is pushed on frames and on physics steps alike, so a form can read it in either.
    void OnFrame() override { input::PushAxis(axis, value); }
    void OnPhysicsStep() override { input::PushAxis(axis, value); }
    std::string axis;
    float value = 0;
};

TEST_F(FormRules, ABullIsHeardRunningAndCallsOutOnlyAfterStandingAWhile) {
    auto& stick = NewObject("Stick").Add<Swipe>("Vertical");
    Object& beast = Floating();
    auto controller = std::make_shared<AnimationController>();
    controller->State("Movement", Clip("Stand", 1).Key(0, {}).Loop());
    beast.Add<Animator>(controller);
    beast.Add<AudioSource>();
    auto& bull = beast.Add<BullController>();
    bull.Health = 300;
    bull.RunningClip = std::make_shared<AudioClip>(
        "Hooves", [] { return AudioClip::Samples{std::vector<float>(22050 * 3)}; }, 3.f);
    bull.IdleSound = NewObject("Call").SetActive(false);
    stick.value = 1;
    RunFor(1);
    EXPECT_EQ(bull.maxhealth, 300);
    EXPECT_NEAR(bull._rigidbody->Velocity().z, bull.speed, .01f);
    EXPECT_EQ(bull.animator->GetFloat("Speed"), 1);
    EXPECT_TRUE(bull._audioSource->IsPlaying());

    stick.value = 0;
    // The call must still be silent after 4.8 seconds of standing and be on by 5.3.
    RunFor(4.8f);
    EXPECT_FALSE(bull._audioSource->IsPlaying());
    EXPECT_EQ(bull.animator->GetFloat("Speed"), 0);
    EXPECT_FALSE(bull.IdleSound->IsOn());
    RunFor(.5f);
    EXPECT_TRUE(bull.IdleSound->IsOn());

    bull.IdleSound->SetActive(false);
    stick.value = 1;
    // Six seconds of running is longer than that wait, which shows that only standing time counts.
    RunFor(6);
    EXPECT_FALSE(bull.IdleSound->IsOn());
}

TEST_F(FormRules, AWebCatchesASecondAfterItIsThrown) {
    Object& web = NewObject("Web");
    auto& net = web.Add<BoxCollider>(Vec3(2));
    net.SetEnabled(false);
    // The receiver is added while its object is off, so the second is counted from the moment of
    // switching on.
    Object& thrown = web.AddChild("Thrown").SetActive(false);
    thrown.Add<AnimationEventReciever>();
    thrown.SetActive(true);
    RunFor(.9f);
    EXPECT_FALSE(net.IsEnabled());
    RunFor(.2f);
    EXPECT_TRUE(net.IsEnabled());
}

TEST_F(FormRules, ADronesLessonAllowsOneWayOfTurning) {
    auto& swipe = NewObject("Pad").Add<Swipe>();
    Object& drone = Floating();
    auto& controls = drone.Add<MobileDroneMovement>();
    drone.Add<kits::Drone>();
    // Only left turns are allowed from here on, so a full swipe to the right must leave the yaw at
    // exactly 0.
    controls.setLeftBool();
    swipe.value = 1;
    RunFor(1);
    EXPECT_EQ(drone.Yaw(), 0);
    swipe.value = -1;
    RunFor(1);
    // DeltaAngle gives a signed turn, so a yaw reported as 350 would count as -10.
    EXPECT_LT(DeltaAngle(0, drone.Yaw()), -5);
}

}  // namespace
