/*
 * Drives the robot through its ways of moving in the built city, first along a planned route and
 * then with random input. The helpers hold a control for a time or until a condition is met, and
 * FlyOver steers by the camera as a player would. Hub gives the state flags, such as isGrounded
 * and isClimbing, that tell when one move has ended and the next may start. The positions come
 * from the city's plan, so the route follows the plan when it changes.
 */
#include "content/city/plan.h"
#include "core/game_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "player/camera/aim_lock.h"
#include "player/camera/camera_helpers.h"
#include "player/robot/robot_controller.h"
#include "player/robot/stamina.h"
#include "player/stations/stations.h"
#include "support/playthrough.h"

using namespace game;
using content::city::CityPlan;

namespace {

class RobotInTheCity : public Playthrough {
protected:
    Ostrel::RobotController& Hub() { return *driver->Player()->Get<Ostrel::RobotController>(); }
    Vec3 Position() { return driver->Player()->Position(); }
    void HoldFor(const std::string& control, Vec2 deflection, float seconds) {
        driver->Hold(control, deflection);
        driver->Wait(seconds);
        driver->Release(control);
    }
    void HoldUntil(const std::string& control, Vec2 deflection, const std::function<bool()>& done, float seconds) {
        driver->Hold(control, deflection);
        driver->Await("the end of holding " + control, done, seconds);
        driver->Release(control);
    }
    /// Pushes the stick straight at the point until the robot is over it.
    void FlyOver(Vec3 point) {
        // The condition does the steering, aiming the stick anew at each check. The offset is
        // turned by the camera's yaw, because the stick works relative to the view. Beyond 4 units
        // the push is full, at 2 it is half, and under 0.8 the robot counts as arrived.
        driver->Await(
            "the arrival",
            [&] {
                Vec3 way = Inverse(Euler(0, Camera::Current()->Self().Yaw(), 0)) *
                           ClampLength(Flat(point - Position()) / 4.f, 1);
                driver->Hold("Move", {way.x, way.z});
                return Length(way) < 0.2f;
            },
            30);
        driver->Release("Move");
    }
};

TEST_F(RobotInTheCity, WalksSprintsFliesRopesClimbsAndGoesHomeByTouch) {
    auto& player = StartInCity();
    HoldFor("Move", {0, 1}, 1);
    EXPECT_GT(Length(Position()), 5);

    player.Hold("Move", {1, 0});
    // Sprinting goes on until the stamina runs out and its popup appears, which has to be closed
    // before play continues.
    HoldUntil(
        "Sprint", {}, [&] { return player.CanTap("PlayerStamina.WatchAdToRestoreStamina"); }, 40);
    player.ReleaseAll();
    player.TapWhenUsable("PlayerStamina.ClosePopup");
    player.Wait(1.5f);
    player.Tap("Jump");
    player.Await(
        "a jump", [&] { return Position().y > 2; }, 1);
    player.Await(
        "the landing", [&] { return Hub().isGrounded; }, 3);

    const auto& roof = CityPlan().roofs.at(0);
    player.Tap("FlyingInput");
    player.Await(
        "the flight's buttons", [&] { return player.CanTap("UpDown(Up)"); }, 1);
    // FlyOver only steers level, so the height has to be gained before crossing to the roof.
    HoldUntil(
        "UpDown(Up)", {}, [&] { return Position().y > 125; }, 15);
    FlyOver(roof.position);
    HoldUntil(
        "UpDown(Down)", {}, [&] { return Hub().isGrounded; }, 15);
    EXPECT_THAT(Position(), IsNear(roof.position, 2));
    HoldFor("UpDown(Up)", {}, 4);
    // A point 15 from the city's centre in the roof's direction: a roof over (30, 40) gives (9,
    // 12). From there the same building lies straight outwards, ready for the rope.
    Vec3 plaza = Normalize(Flat(roof.position)) * 15.f;
    FlyOver(plaza);
    player.Tap("FlyingInput");
    player.Await(
        "a glide", [&] { return Hub().isGliding; }, 3);
    player.Await(
        "the ground", [&] { return Hub().isGrounded; }, 8);
    EXPECT_NEAR(Position().y, 0, 0.1f);

    player.Await(
        "the building ahead",
        [&] {
            // Turns the view toward the building and up to a pitch of -22. An error of 30 degrees
            // pushes the stick by 0.2, and from 45 degrees on the push stays at 0.3, so the view
            // slows as it closes in. The rope waits until no target is locked.
            Object& camera = Camera::Current()->Self();
            float turn = DeltaAngle(camera.Yaw(), YawOf(roof.position - Position()));
            float tilt = DeltaAngle(-22, EulerAngles(camera.Rotation()).x);
            player.Hold("Look", glm::clamp(Vec2(turn, tilt) / 150.f, -0.3f, 0.3f));
            return Length(Vec2(turn, tilt)) < 3 && !AimLockController::LockedTarget() && player.CanTap("Rope");
        },
        15);
    player.Release("Look");
    player.Tap("Rope");
    player.Await(
        "the wall", [&] { return Hub().isClimbing; }, 5);
    float foothold = Position().y;
    HoldUntil(
        "Move", {0, 1}, [&] { return !Hub().isClimbing; }, 30);
    player.Wait(1.5f);
    EXPECT_TRUE(Hub().isGrounded);
    // Climbing also ends when the robot falls off, so the height shows that it came out at the
    // top.
    EXPECT_GT(Position().y, foothold + 2);

    player.Tap("GameUI.ShowBigMap(true)");
    player.TapWhenUsable("GameUI.ShowBigMap(false)");
    player.TapWhenUsable("GameManager.Pause");
    PlayerStamina::Instance->currentStamina = 30;
    // The reference turns empty once the old robot is gone. Without that check, the old city's
    // controls could pass for the new one's.
    Ref<Object> robotBefore = player.Player();
    player.TapWhenUsable("GameManager.Restart");
    player.Await(
        "a new city", [&] { return !robotBefore && player.CanTap("Move"); }, 90);
    player.Wait(0.1f);
    EXPECT_LT(PlayerStamina::Instance->currentStamina, 90) << "stamina is kept";
    EXPECT_LT(Length(Position()), 1);
    player.TapWhenUsable("GameManager.Pause");
    player.TapWhenUsable("GameManager.Home");
    player.Await(
        "the main menu", [] { return CurrentSceneName() == "MainMenu"; }, 90);
}

TEST_F(RobotInTheCity, AMarkerTurnsTheRobotAndItsCameraTowardItAndASequenceMakesItInvincible) {
    Object& player = *StartInCity().Player();
    // Built while inactive, so that the component is already there when the object is switched on.
    // The spot lies toward +x, which is yaw 90.
    Object& spot = NewObject("LookHere", player.Position() + Vec3(10, 0, 0)).SetActive(false);
    spot.Add<TPCValues_H_V>();
    spot.SetActive(true);
    EXPECT_NEAR(DeltaAngle(90, player.Yaw()), 0, 1);
    // Left alone, the camera swings round slowly.
    driver->Wait(3);
    EXPECT_NEAR(DeltaAngle(90, Camera::Current()->Self().Yaw()), 0, 5);

    Object& showdown = NewObject("Showdown").SetActive(false);
    showdown.Add<PlayerInvincibilitySequence>();
    for (bool on : {true, false}) {
        showdown.SetActive(on);
        EXPECT_EQ(GameManager::Instance->PlayerInvincible, on);
    }
}

TEST_F(RobotInTheCity, WildPlayNeverPutsItOrItsCameraWhereTheyShouldNotBe) {
    auto& player = StartInCity();
    // The fixed seed repeats the same choices on each run.
    RandomStream random(7);
    float airborne = 0;
    // Runs during every wait of the random play. Time without support adds up and starts again
    // from 0 on touching ground, flying, climbing or roping. Returning HasFailure ends the wait at
    // the first broken limit.
    auto watch = [&] {
        Vec3 at = Position(), camera = Camera::Current()->Self().Position();
        bool supported = Hub().isGrounded || Hub().isFlying || Hub().isClimbing || Hub().isRopeActive;
        airborne = supported ? 0 : airborne + timing::Delta();
        EXPECT_LT(airborne, 10) << "stuck in the air";
        EXPECT_GT(at.y, -0.6f);
        EXPECT_LT(at.y, content::city::kCeiling + 1);
        EXPECT_LT(std::max(std::abs(at.x), std::abs(at.z)), content::city::kEdge + 1);
        EXPECT_TRUE(physics::OverlapSphere(camera, 0.1f, {layers::Solid, false}).empty())
            << fmt::format("the camera is in a wall, with the robot at ({}, {}, {})", at.x, at.y, at.z);
        return HasFailure();
    };
    for (int round = 0; round < 100 && !HasFailure(); ++round) {
        if (round % 20 == 0) player.Place(random.Pick(CityPlan().clearings).position, random.Range(0.f, 360.f));
        player.ReleaseAll();
        player.TapIfUsable("PlayerStamina.ClosePopup");
        player.HoldIfUsable("Move", {random.Range(-1.f, 1.f), random.Range(-0.4f, 1.f)});
        player.HoldIfUsable("Look", random.InsideCircle() * 0.3f);
        // Rope fills three of the eight places, so it is tried more often than the others.
        const char* buttons[] = {"Rope", "Rope", "Rope", "Jump", "Sprint", "FlyingInput", "UpDown(Up)", "UpDown(Down)"};
        player.HoldIfUsable(buttons[random.Range(0, 8)]);
        player.WaitUntil(watch, random.Range(0.1f, 2.f));
    }
    ASSERT_FALSE(HasFailure());

    player.ReleaseAll();
    player.Place({content::city::kShoreRoad - 4, 0, 0}, 90);
    player.Wait(4);
    // The button switches flight both on and off, so tapping it while already flying would drop
    // the robot.
    if (!Hub().isFlying) player.Tap("FlyingInput");
    player.Wait(4);
    player.Hold("UpDown(Up)");
    player.Hold("Move", {0, 1});
    player.WaitUntil(watch, 14);
    // Pushing outwards and up for 14 seconds must bring the robot near the ceiling, otherwise the
    // upper limit in `watch` would not have been put to the test.
    EXPECT_GT(Position().y, content::city::kCeiling - 5);
}

}  // namespace
