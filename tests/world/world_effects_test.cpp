/*
 * Puts effects, traffic and calendar components into small scenes built in code and checks what
 * they leave behind: where pieces, shots and walkers end up, and which days pay a prize. Time
 * moves only when a test runs frames, so positions are read after a stretch of simulated time. The
 * calendar needs no frames, as its clock is a function that reads a local variable.
 */
#include "world/effects/world_effects.h"

#include "engine/animation/controller.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "kits/calendar/daily_calendar.h"
#include "player/stations/projectile_move_script.h"
#include "support/game_test.h"
#include "support/older_civilian.h"
#include "world/traffic/older_civilians.h"
#include "world/traffic/waypoints.h"

using namespace game;

namespace {

using WorldTest = GameTest;

TEST_F(WorldTest, PiecesGoBackToTheirFirstPlacesAfterEveryDeath) {
    Object& robot = NewObject("Robot");
    Object& pieces = robot.AddChild("Pieces").SetActive(false);
    Object& arm = pieces.AddChild("Arm", {1, 2, 3});
    auto& breaking = pieces.Add<DestroyByTimeExtended>();
    breaking.myParent = robot;
    // The second round shows that the first places are kept, and not overwritten with where the
    // arm was thrown.
    for (int death = 0; death < 2; ++death) {
        pieces.SetActive(true).SetParent(nullptr);
        arm.SetPosition({9, 9, 9});
        RunFor(3.1f);
        EXPECT_THAT(arm.Position(), IsNear(Vec3(1, 2, 3), 1e-4f));
    }
    // Still one entry after two deaths: places are recorded once, not added at each switching on.
    EXPECT_EQ(breaking.robotPartsPosition.size(), 1u);
}

TEST_F(WorldTest, AProjectilePassesBulletsAndStopsAtAnythingElse) {
    NewObject("Bullet", {0, 0, 3}).SetTag("Bullet").Add<SphereCollider>(1);
    NewObject("Wall", {0, 0, 8}).Add<BoxCollider>(Vec3(2));
    Object& shot = NewObject("Shot");
    shot.Add<SphereCollider>(0.2f).SetTrigger();
    shot.Add<Body>().SetGravity(false);
    shot.Add<ProjectileMoveScript>().speed = 10;
    RunFor(2);
    // The wall's near face is at 8 - 1 = 7. Unstopped, the shot would be near 20 after two
    // seconds; stopped by the bullet, near 3.
    EXPECT_NEAR(shot.Position().z, 7, 0.4f);
}

TEST_F(WorldTest, AnOlderCivilianWalksItsLoopIsKnockedDownAndWalksOn) {
    AddWalkableSquare();
    auto &west = NewObject("West", {-6, 0, 0}).Add<WayPoint>(), &east = NewObject("East", {6, 0, 0}).Add<WayPoint>();
    west.NextWayPoint = east;
    east.NextWayPoint = west;
    Object& person = Instantiate([&](Object& object) {
        AddOlderCivilian(object);
        auto& navigator = object.Add<WayPointNavigator>();
        navigator.HumanNavigator = true;
        navigator.CurrentWayPoint = west;
    });
    // Polls frame by frame, since the time of arrival isn't fixed; the limit of 900 frames turns a
    // stuck walker into a failure instead of an endless loop.
    const auto reaches = [&](float x) {
        for (int i = 0; i < 900 && std::abs(person.Position().x - x) > 1.2f; ++i) Frames(1);
        return std::abs(person.Position().x - x) <= 1.2f;
    };
    EXPECT_TRUE(reaches(-6) && reaches(6));

    Object& player = NewObject("Player", person.Position() + Vec3(0, 0.6f, 0.6f)).SetTag(tags::Player);
    player.Add<SphereCollider>(0.5f);
    player.Add<Body>();
    RunFor(0.2f);
    EXPECT_TRUE(person.Get<CivilianAI>()->RagDoll->IsOn());
    player.SetPosition({0, 1, 15});
    // The walker last reached 6, so getting to -6 takes a real walk after the fall.
    EXPECT_TRUE(reaches(-6));
}

TEST_F(WorldTest, TheCalendarGivesOnePrizeADayAndNoneForAClockSetBack) {
    int date = 0;
    std::vector<int> claimed;
    Object& object = Instantiate([&](Object& root) {
        auto& calendar = root.Add<kits::DailyCalendar>();
        calendar.now = [&] { return std::chrono::system_clock::time_point(std::chrono::days(20000 + date)); };
        calendar.days.resize(5);
        calendar.panel = root.AddChild("Panel");
        calendar.claimButton = root.Add<ui::Button>();
        calendar.statusText = root.Add<ui::Text>();
        calendar.onClaimPrize.Subscribe(root, [&](int day) { claimed.push_back(day); });
    });
    // Days 0, 1, 2, 9 and 10 pay prizes 1 to 5, so a missed week loses nothing, and day 11 starts
    // again at 1. The step back to 0 pays nothing, nor does it let day 1 pay twice.
    for (int today : {0, 0, 1, 0, 1, 2, 9, 10, 11}) {
        date = today;
        object.Get<kits::DailyCalendar>()->Claim();
    }
    EXPECT_THAT(claimed, testing::ElementsAre(1, 2, 3, 4, 5, 1));
}

}  // namespace
