/*
 * Takes the player through changes of form and checks that each one can move, strike, be seen and
 * be left again. A form is reached by its button (Become) or by walking up to a parked vehicle
 * (TakeOver), and both wait for the change to finish before they return. Halt separates the steps
 * of a test, so that no held control or speed leaks from one into the next. The later tests add a
 * quest, to check where the arrow of each form points and that a whole quest can be played in a
 * form.
 */
#include "content/city/plan.h"
#include "content/enemies/enemies.h"
#include "core/game_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "missions/map/route_guide.h"
#include "playtest/pilot.h"
#include "support/playthrough.h"
#include "world/health/enemy_health.h"
#include "world/vehicles/pickable_car.h"

using namespace game;
namespace city = content::city;

namespace {

// The form is what the driver reports after the change and may differ from the way there:
// "FlyingEagle" gives "Eagle". It also names the generated test, so it must be unique and hold
// only letters, digits and underscores.
struct FormCase {
    std::string form;
    std::string way;  ///< the name on its form button, or that of its parked vehicle
    std::vector<std::string> attacks;
};
// GoogleTest finds this by its name and prints the form in failure messages instead of the raw
// bytes of the struct.
void PrintTo(const FormCase& tried, std::ostream* out) { *out << tried.form; }

// These stand above kForms because its rows copy them while the program starts, and strings in one
// file are built from top to bottom.
const std::string kGuns = "MachineGunFire", kMissile = "MissileFire", kSpin = "BikeStunts.PerformStunt(Stunt4)";
const FormCase kForms[] = {
    {"Vehicle", "Vehicle", {kGuns, kMissile}},
    {"StuntBike", "StuntBike", {kSpin}},
    {"ScifiBike", "ScifiBike", {kGuns, kSpin}},
    {"Eagle", "FlyingEagle", {kMissile}},
    {"Dragon", "Dragon", {kGuns, kMissile}},
    {"Tiger", "Tiger", {"HorseController.JumpNew", "HorseController.JumpBothLegsNew"}},
    {"Snake", "Snake", {"SankeController.SnakeAttack1", "SankeController.SnakeAttack2"}},
    {"EnviromentCar", "Red_SportsCar"},
    {"AtvBike", "AtvBike_1"},
    {"Helicopter", "Helicopter_1", {kGuns, kMissile}},
    {"skateBoard", "Skateboard", {kSpin}},
};

class Forms : public Playthrough {
protected:
    GameManager& Game() { return *GameManager::Instance; }
    Vec3 Here() { return driver->Player()->Position(); }

    // The robot's button is not in the forms tray, so the tray is opened only for the others. The
    // closing wait covers the change itself, so callers can use the new form at once.
    void Become(const std::string& name) {
        driver->ReleaseAll();
        if (name != "Robot") driver->TapWhenUsable("Tray(forms)");
        driver->TapWhenUsable("GameManager.TransformPlayer(" + name + ")");
        driver->Wait(3.2f);
    }

    /// The city without wandering enemies, which would hold a body like a wall; and the first roof's building, with
    /// its wall that faces the middle of the city.
    RayHit StartByAWall() {
        StartInCity();
        Game().EnemyPoolGO->SetActive(false);
        const Vec3 roof = city::CityPlan().roofs.front().position;
        // The ray starts one metre above the middle of the city and runs level towards the roof,
        // so it meets the side of a building that faces the middle.
        const auto wall = physics::Raycast({kUp, Normalize(Flat(roof))}, 200, {MaskOf(layers::Buildings)});
        // An EXPECT, since GoogleTest's ASSERT macros cannot be used in a function that returns a
        // value; an empty hit is returned if the ray met nothing.
        EXPECT_TRUE(wall);
        return wall.value_or(RayHit());
    }

    // Starts 8 m to the vehicle's left, turned 90 degrees to the right of its heading and so
    // facing it. The pilot then walks closer until the pick button can be tapped, which tests the
    // reach of that button as well.
    void TakeOver(const std::string& name) {
        Object& parked = *FindObject(name);
        driver->Place(parked.ToWorld({-8, 0, 0}), parked.Yaw() + 90);
        playtest::Pilot pilot(*driver);
        pilot.Run(
            "the pick button", [&] { return driver->CanTap("GameManager.ScanPickableCar"); },
            [&] { pilot.WalkToward(parked.Position()); }, 15);
        driver->Tap("GameManager.ScanPickableCar");
        driver->Wait(3.2f);
    }

    /// Whether a shot is in the air or a blow is landing.
    bool IsStriking() {
        // The player is asked for afresh on each call, since a change of form may replace it, and
        // a form without a "Smash" child is judged by projectiles alone.
        auto blow = driver->Player()->Find("Smash");
        return !driver->Find("Projectile").empty() || (blow && blow->IsActive());
    }

    /// The degrees that it turns to the right under that stick.
    float Turn(Vec2 stick, float seconds) {
        // Adds up the turn in steps of a tenth of a second. A single difference between the first
        // and last heading would wrap once the form had turned more than 180 degrees.
        float turned = 0;
        driver->Hold("Move", stick);
        for (float time = 0; time < seconds; time += .1f) {
            const float before = driver->Player()->Yaw();
            driver->Wait(.1f);
            turned += DeltaAngle(before, driver->Player()->Yaw());
        }
        driver->ReleaseAll();
        return turned;
    }

    // The three seconds come before the move, to let speed and shots already in the air run out;
    // the half second after it lets the body settle on the ground.
    void Halt(Vec3 place, float yaw) {
        driver->ReleaseAll();
        driver->Wait(3);
        driver->Place(place, yaw);
        driver->Wait(.5f);
    }

    // Leaves the control held, so the caller has to release it, by Halt or ReleaseAll.
    void GoAhead() {
        const bool eagle = driver->Form() == "Eagle";
        driver->Hold(eagle ? "Throttle" : "Move", {0, 1});
    }
};

class EachForm : public Forms, public testing::WithParamInterface<FormCase> {};

TEST_P(EachForm, TravelsTurnsAttacksStaysInTheCityAndGivesTheRobotBack) {
    const FormCase& tried = GetParam();
    StartInCity();
    // A name that belongs to an object with a PickableCar is a vehicle to walk up to; any other is
    // a form button. The same flag picks the matching way back to the robot at the end.
    const bool parked = static_cast<bool>(FindObject(tried.way)) && FindObject(tried.way)->Get<PickableCar>();
    parked ? TakeOver(tried.way) : Become(tried.way);
    ASSERT_EQ(driver->Form(), tried.form);

    // Along the middle of a street.
    const Vec3 start{city::kPitch / 2, 0, -30};
    Halt(start, 0);
    GoAhead();
    EXPECT_TRUE(driver->WaitUntil([&] { return Here().z - start.z > 50; }, 7)) << Here().z;
    // The factor mirrors both the stick and the result: a left turn of 40 degrees measures as -40,
    // and times -1 it passes the same limit as a right turn.
    for (float side : {1.f, -1.f}) {
        Halt({0, 0, -8}, 0);
        EXPECT_GT(side * Turn({.75f * side, .65f}, 1.6f), 25);
    }
    for (auto& attack : tried.attacks) {
        Halt({}, 0);
        driver->Hold(attack);
        driver->Wait(.05f);
        // The guns stay held while the strike is awaited, whereas a short press has to be enough
        // for the others. The next Halt lets go of the guns.
        if (attack != kGuns) driver->Release(attack);
        EXPECT_TRUE(driver->WaitUntil([&] { return IsStriking(); }, 1)) << attack;
    }

    // Runs at the border from 45 m away, with the boost where the form has one. The form has to
    // end inside the edge and must not have sunk through the ground.
    Halt({city::kPitch / 2, 0, city::kEdge - 45}, 0);
    GoAhead();
    driver->HoldIfUsable("CarNos");
    driver->Wait(6);
    EXPECT_LT(Here().z, city::kEdge);
    EXPECT_GT(Here().y, -.5f);

    driver->ReleaseAll();
    driver->TapWhenUsable(parked ? "GameManager.PickableCarToRobot" : "GameManager.TransformPlayer(Robot)");
    driver->Wait(4);
    ASSERT_EQ(driver->Form(), "Robot");
    EXPECT_GT(driver->Player()->Up().y, .999f);
    EXPECT_FALSE(driver->CanTap("GameManager.ScanPickableCar"));
    // The number of parked cars must be the same whether the form came from a button or from one
    // of those cars.
    EXPECT_EQ(driver->Find("PickableCar").size(), 32u);
    // Back as a robot, the player must be under control: a short burst of fire while walking may
    // not keep it from getting 4 m away.
    const Vec3 landed = Here();
    driver->Hold("Move", {0, -1});
    driver->Hold("Fire1");
    driver->Wait(.3f);
    driver->Release("Fire1");
    EXPECT_TRUE(driver->WaitUntil([&] { return Distance(Here(), landed) > 4; }, 4));
}

INSTANTIATE_TEST_SUITE_P(Forms, EachForm, testing::ValuesIn(kForms), [](auto& info) { return info.param.form; });

TEST_F(Forms, AChangeInMidAirAgainstAWallOrOnARoofLeavesThePlayerFree) {
    const RayHit wall = StartByAWall();
    const Vec3 roof = city::CityPlan().roofs.front().position;
    // Only 0.6 m in front of the wall at ground level, so a form larger than the robot has to find
    // room for itself.
    const Vec3 byWall = Flat(wall.point + wall.normal * .6f);
    for (Vec3 place : {Vec3(0, 60, 0), byWall, roof}) {
        for (const char* name : {"Vehicle", "Dragon", "Tiger"}) {
            SCOPED_TRACE(fmt::format("{} at height {}", name, place.y));
            driver->Await(
                "the form buttons", [&] { return driver->CanTap("Tray(forms)"); }, 5);
            // Faces the wall, the tightest case for a long body.
            driver->Place(place, YawOf(-wall.normal));
            Become(name);
            driver->Wait(1);
            EXPECT_GT(Here().y, place == roof ? roof.y - .3f : -.3f);
            const Vec3 arrived = Here();
            // The stick points mostly sideways, so the wall straight ahead is no reason for
            // failing to move.
            driver->Hold("Move", {1, .5f});
            EXPECT_TRUE(driver->WaitUntil([&] { return Distance(Here(), arrived) > 3; }, 4));
            // Returns to where the form arrived, so that the change back to the robot is tried at
            // the same place.
            driver->Place(arrived, 0);
            Become("Robot");
        }
    }
}

TEST_F(Forms, AnAnimalWithItsBackToAWallStaysInTheMiddleOfItsPicture) {
    const RayHit wall = StartByAWall();
    for (const char* name : {"Tiger", "Snake"}) {
        Become(name);
        for (float gap : {.8f, 2.f, 4.f}) {
            SCOPED_TRACE(fmt::format("{} {} m from the wall", name, gap));
            driver->Place(Flat(wall.point + wall.normal * gap), YawOf(wall.normal));
            driver->Wait(1.5f);
            const Camera& camera = *Game().activeCamera->Get<Camera>();
            // Its back, and the head in front, which a camera pulled in close and high had lost.
            for (Vec3 part : {Vec3(0, .9f, -.5f), Vec3(0, .9f, .8f)}) {
                const Vec3 seen = camera.WorldToViewport(driver->Player()->ToWorld(part));
                // A point behind the camera can still project into the picture, so depth is
                // checked too. The limits below accept 0.15 to 0.85 of the width and height.
                EXPECT_GT(seen.z, 0);
                for (float across : {seen.x, seen.y}) EXPECT_NEAR(across, .5f, .35f) << part.z;
            }
        }
        Become("Robot");
    }
}

TEST_F(Forms, AnUnknownNameChangesNothingAndAnOverturnedCarRightsItself) {
    StartInCity();
    // The known name is "Vehicle", with a capital. If this started a change all the same, the Move
    // control would not stay usable.
    Game().TransformPlayer("vehicle");
    EXPECT_TRUE(driver->CanTap("Move"));

    Become("Vehicle");
    driver->Player()->SetPose({0, 2, 0}, Euler(0, 0, 180));
    driver->Wait(4);
    EXPECT_GT(driver->Player()->Up().y, .99f);
}

TEST_F(Forms, AttacksKillGunmenAndTheWingedFormsHurtFlyingTanks) {
    StartInCity();
    for (auto [form, attack] : {std::pair{"Vehicle", "MachineGunFire"},
                                {"Vehicle", "MissileFire"},
                                {"StuntBike", "Gas"},
                                {"Tiger", "HorseController.JumpNew"},
                                {"Snake", "SankeController.SnakeAttack1"}}) {
        // Two rows in a row use Vehicle, and the change is skipped for the second.
        if (driver->Form() != form) Become(form);
        Halt({0, 0, -10}, 0);
        // A control name with a dot marks a blow at close range, so the gunman stands 5 m ahead
        // and the press is short. The others get 18 m and 1.8 seconds, and "Gas" covers that
        // distance by riding into him.
        const bool reaches = std::string_view(attack).find('.') == std::string_view::npos;
        Ref<Object> gunman;
        Build([&] { gunman = content::AddQuestEnemy(NewObject("Foe"), content::EnemyKind::Gunman); });
        gunman->SetPosition({0, 0, reaches ? 8 : -5}).SetActive(true).Get<EnemyHealth>()->QuestEnemy = false;
        driver->Wait(.5f);
        driver->Hold(attack);
        driver->Wait(reaches ? 1.8f : .1f);
        driver->Release(attack);
        EXPECT_TRUE(driver->WaitUntil([&] { return gunman->Get<EnemyHealth>()->Dead; }, 1.5f)) << form << " " << attack;
        gunman->Destroy();
    }
    for (auto [form, attack] : {std::pair{"Dragon", "MachineGunFire"}, {"FlyingEagle", "MissileFire"}}) {
        Become(form);
        driver->Wait(3);
        const auto tanks = FindComponents<FlyingTankHealth>();
        // Takes a tank that still has health, since the form before may have destroyed one.
        const auto tank = std::ranges::find_if(tanks, [](auto& each) { return each->Health > 0; });
        ASSERT_NE(tank, tanks.end());
        const int health = (*tank)->Health;
        // Puts the player 22 m short of the tank and 1 m below it, with yaw 0 facing it. Any loss
        // of health passes.
        driver->Place((*tank)->Self().Position() - Vec3(0, 1, 22), 0);
        driver->Wait(.6f);
        driver->Hold(attack);
        EXPECT_TRUE(driver->WaitUntil([&] { return (*tank)->Health < health; }, 4)) << form;
    }
}

TEST_F(Forms, OnAQuestTheArrowOfEachFormTurnsToANewGoalAlsoWithTheRouteSwitchedOff) {
    PatchRemote(R"({"quest_Data": {"FirstCallTime": 5}})");
    StartInCity();
    driver->TapWhenUsable("GameManager.NextCallScreen");
    driver->Await(
        "the quest", [&] { return Game().OnQuest; }, 30);
    // Switches the route line off for the whole test, which is why its points must stay empty
    // while the arrow still turns.
    driver->TapWhenUsable("mapPathCreator.TogglePathAssist");
    mapPathCreator& guide = *mapPathCreator::Instance;
    for (auto [form, arrow] : {std::pair{"Dragon", Game().DirectionArrow},
                               {"FlyingEagle", Game().EagleDirectionArrow},
                               {"Vehicle", Game().HelicopterDirectionArrow}}) {
        Become(form);
        // Behind the arrow, so that only a turn passes.
        Object& goal = NewObject("Goal", arrow->Position() - Normalize(Flat(arrow->Forward())) * 60.f);
        guide.SetTarget(goal);
        driver->Wait(0.1f);
        EXPECT_TRUE(arrow->IsActive()) << form;
        // A dot product above 0.99 allows an error of about 8 degrees.
        EXPECT_GT(Dot(arrow->Forward(), Normalize(goal.Position() - arrow->Position())), 0.99f) << form;
        EXPECT_TRUE(guide.onRoadLineRenderer->points.empty()) << form;
    }
}

TEST_F(Forms, OnAQuestTheArrowLetsGoOfAReachedGoalWithTheRouteSwitchedOffAsWithItOn) {
    PatchRemote(R"({"quest_Data": {"FirstCallTime": 5}})");
    StartInCity();
    driver->TapWhenUsable("GameManager.NextCallScreen");
    driver->Await(
        "the quest", [&] { return Game().OnQuest; }, 30);
    mapPathCreator& guide = *mapPathCreator::Instance;
    Become("Dragon");
    Object& arrow = *Game().DirectionArrow;
    const auto pointsAt = [&](const Object& goal) {
        return Dot(arrow.Forward(), Normalize(goal.Position() - arrow.Position())) > 0.99f;
    };
    for (const bool switchedOn : {true, false}) {
        SCOPED_TRACE(switchedOn ? "switched on" : "switched off");
        // The control toggles, so it is tapped only when the state differs from the one wanted.
        if (guide.MapActivated != switchedOn) driver->TapWhenUsable("mapPathCreator.TogglePathAssist");
        ASSERT_EQ(guide.MapActivated, switchedOn);
        Object& goal = NewObject("Goal", arrow.Position() - Normalize(Flat(arrow.Forward())) * 60.f);
        guide.SetTarget(goal);
        driver->Wait(0.1f);
        ASSERT_TRUE(pointsAt(goal));
        // Arrived: a goal that then moves is no longer followed, until the line is shown again.
        guide.HideLine();
        const Vec3 before = arrow.Forward();
        // Moves the goal a quarter turn to the side of the arrow, so an arrow that still followed
        // it would clearly turn away from its old heading.
        goal.SetPosition(arrow.Position() + Cross(kUp, Normalize(Flat(before))) * 60.f);
        driver->Wait(0.1f);
        EXPECT_TRUE(arrow.IsActive());
        EXPECT_FALSE(pointsAt(goal));
        EXPECT_GT(Dot(arrow.Forward(), before), 0.99f);
        // Hiding clears endTransform but keeps the goal in _endTransform, from which ShowLine can
        // take it up again. After that endTransform is set only while the route is on, though the
        // arrow follows in both cases.
        EXPECT_FALSE(guide.endTransform);
        EXPECT_EQ(guide._endTransform.Get(), &goal);
        guide.ShowLine();
        driver->Wait(0.1f);
        EXPECT_TRUE(pointsAt(goal));
        EXPECT_EQ(bool(guide.endTransform), switchedOn);
        goal.Destroy();
    }
}

TEST_F(Forms, OnAQuestTheArrowOfEachFormPointsAtAGoalFarBelowFromOffTheMiddleOfItsView) {
    PatchRemote(R"({"quest_Data": {"FirstCallTime": 5}})");
    StartInCity();
    driver->TapWhenUsable("GameManager.NextCallScreen");
    driver->Await(
        "the quest", [&] { return Game().OnQuest; }, 30);
    for (auto [form, arrow] : {std::pair{"Dragon", Game().DirectionArrow},
                               {"FlyingEagle", Game().EagleDirectionArrow},
                               {"Vehicle", Game().HelicopterDirectionArrow}}) {
        Become(form);
        // The winged forms are lifted a further 20 m so that the goal, set at ground level 70 m
        // ahead, lies well below them.
        if (form != std::string("Vehicle")) driver->Place(Here() + kUp * 20.f, driver->Player()->Yaw());
        driver->Wait(2);
        // Ahead and far below, where a goal on the ground lies for a form in the air.
        const Vec3 ahead = Normalize(Flat(driver->Player()->Forward()));
        Object& goal = NewObject("Goal", Flat(arrow->Position()) + ahead * 70.f);
        mapPathCreator::Instance->SetTarget(goal);
        driver->Wait(0.5f);
        EXPECT_GT(Dot(arrow->Forward(), Normalize(goal.Position() - arrow->Position())), 0.99f) << form;
        const Vec3 seen = Camera::Current()->WorldToViewport(arrow->Position());
        // Measured in parts of the screen from its middle, so that the arrow does not cover the
        // point the player looks at.
        EXPECT_GT(Length(Vec2(seen) - Vec2(0.5f)), 0.06f) << form << " at " << seen.x << ", " << seen.y;
        goal.Destroy();
    }
}

class QuestAs : public Forms, public testing::WithParamInterface<const char*> {};

TEST_P(QuestAs, CanBeFinished) {
    // The first call comes after 25 seconds rather than 5, which leaves time for the change of
    // form before the quest begins.
    PatchRemote(R"({"quest_Data": {"FirstCallTime": 25}})");
    StartInCity();
    Become(GetParam());
    playtest::PlayQuest(*driver);
    // The quest must not have turned the player back into another form on the way.
    EXPECT_EQ(driver->Form(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Forms, QuestAs, testing::Values("Vehicle", "Dragon"));

}  // namespace
