/*
 * Checks the city around the player: the plan's free places, traffic and pedestrians, stations and
 * gifts, parked patrol cars, knocked lamps and the route on the map. Enter starts the city with a
 * chosen memory size and quest calls put far off, and the tests then place or walk the player and
 * let game time run. Cars and people come from spawners found under the containers that
 * GameManager holds, and the expected places come from the same plan that describes the city.
 * Timings matter throughout, as many checks ask that something has happened by a moment or has not
 * happened yet.
 */
#include "content/city/life.h"
#include "core/config/byte_brew_config.h"
#include "core/cross_scene.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/output.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "engine/render/mesh_view.h"
#include "engine/storage/prefs.h"
#include "missions/map/game_ui.h"
#include "missions/map/route_guide.h"
#include "player/camera/aim_lock.h"
#include "support/playthrough.h"
#include "world/effects/world_effects.h"
#include "world/traffic/cars.h"
#include "world/traffic/civilians.h"
#include "world/traffic/life_spawner.h"
#include "world/traffic/street_health.h"

using namespace content;

namespace {

class CityLife : public Playthrough {
protected:
    /// On a device with that much memory, and with no call to interrupt.
    playtest::Driver& Enter(
        playtest::Options options = {}, const std::function<void()>& prepare = [] {}) {
        StartInCity(options, [&] {
            *GameEconomy::TotalRam = static_cast<float>(options.memoryMb);
            *GameEconomy::SdkLevel = options.osLevel;
            Config().quest_Data.FirstCallTime = 100000;
            // Runs last, so a test can override the settings above. The lambda refers to this
            // call's parameters and therefore must run before the call returns.
            prepare();
        });
        return *driver;
    }
    static LifeSpawner& PlazaSpawner(const Ref<Object>& container) { return *container->GetInChildren<LifeSpawner>(); }
    /// Walks from a few metres in front of the spot toward it.
    void WalkUpTo(const city::Spot& spot, float from = 5) {
        // Puts the player in front of the spot and turned back to it: for a spot with yaw 90 the
        // player gets 270.
        driver->Place(spot.At({0, 0, from}), spot.yaw + 180);
        GameManager::Instance->ResetCamera();
        driver->Wait(0.5f);
        driver->Hold("Move", {0, 1});
        driver->Wait(1.3f);
        driver->ReleaseAll();
    }
};

TEST_F(CityLife, EveryPlaceOfThePlanIsFreeAndCanBeWalkedTo) {
    Enter();
    const city::Plan& plan = city::CityPlan();
    // Only the buildings layer is tested, so cars, people and props cannot make a place look
    // blocked.
    const physics::Filter walls{.layers = MaskOf(layers::Buildings)};
    for (const city::Clearing& clearing : plan.clearings) {
        // The path starts at the origin, and a partial one, which ends short of the clearing, does
        // not count.
        EXPECT_TRUE(navigation::FindPath({}, clearing.position).complete) << clearing.name;
        EXPECT_TRUE(physics::OverlapSphere(clearing.position, clearing.radius, walls).empty()) << clearing.name;
    }
    for (const city::Spot& roof : plan.roofs) {
        // The ray starts 5 above the planned roof and looks down, so a distance of 5 means that
        // the built roof lies at the planned height, to a centimetre. The reach of 9 lets it find
        // a roof that is up to 4 too low.
        EXPECT_NEAR(physics::Raycast({roof.position + kUp * 5.f, -kUp}, 9, walls).value().distance, 5, 0.01f);
    }
    for (const city::Block& block : plan.blocks) {
        // A gang's place is optional, and blocks without one are skipped.
        if (block.gang) {
            EXPECT_TRUE(physics::OverlapSphere(*block.gang, 4, walls).empty());
        }
    }
}

TEST_F(CityLife, TrafficKeepsToItsLoopAndAQueueBehindThePlayerClears) {
    auto& game = Enter({.fps = 30});
    const GameManager& manager = *GameManager::Instance;
    const auto &cars = PlazaSpawner(manager.TrafficContainer).SpawnerObject->Children(),
               &people = PlazaSpawner(manager.NpcContainer).SpawnerObject->Children();
    // The player stands in the middle of the cars' lane for a minute so that they queue up; even
    // then no two may come within 3.8 of each other.
    game.Place({0, 0, 39.7f}, 0);
    game.Wait(60);
    for (Object* car : cars) {
        for (Object* other : cars) EXPECT_TRUE(car == other || Distance(car->Position(), other->Position()) > 3.8f);
    }
    game.Place({}, 0);
    game.Wait(120);
    // The loops are squares around the origin, so the larger of |x| and |z| is the distance to the
    // side. A car at x 39.7 and z 12 gives 39.7 and is on its loop.
    for (auto [movers, loop] : {std::pair{&cars, 39.7f}, {&people, 32.5f}}) {
        ASSERT_EQ(movers->size(), 6u);
        for (Object* mover : *movers) {
            const Vec3 from = mover->Position();
            EXPECT_NEAR(std::max(std::abs(from.x), std::abs(from.z)), loop, 1.6f);
            // Being on the loop is not enough: a mover still stuck from the queue would fail to
            // get 3 away within 6 s.
            EXPECT_TRUE(game.WaitUntil([&] { return Distance(mover->Position(), from) > 3; }, 6));
        }
    }
}

TEST_F(CityLife, AWipedOutBlockComesBackWholeAndMoving) {
    auto& game = Enter();
    for (auto& container : {GameManager::Instance->TrafficContainer, GameManager::Instance->NpcContainer}) {
        const auto victims = PlazaSpawner(container).SpawnerObject->GetAllInChildren<StreetHealth>();
        // Starts at 1 and spares the first, so the block is not yet wiped out. After 12 s the
        // others must still be dead, and they return once the survivor is killed as well.
        for (size_t i = 1; i < victims.size(); ++i) victims[i]->DealDamage(5000);
        game.Wait(12);
        EXPECT_TRUE(victims[1]->IsDead);
        victims[0]->DealDamage(5000);
        game.Wait(9.5f);
        for (auto& victim : victims) {
            const Vec3 from = victim->Self().Position();
            // The tag put on the dead must be gone too, not just the death flag.
            EXPECT_FALSE(victim->IsDead || victim->HasTag(tags::DummyCar));
            EXPECT_TRUE(game.WaitUntil([&] { return Distance(victim->Self().Position(), from) > 2; }, 4));
        }
    }
}

TEST_F(CityLife, CountsFollowTheDeviceAndAreCutToWhatFits) {
    // 2048 and 2047 lie on either side of the limit between high and low devices. The first takes
    // the 500 and is cut to 12, the second takes the -4 and ends at 0.
    for (auto [memory, count] : {std::pair{2048, 12}, {2047, 0}}) {
        Enter({.memoryMb = memory}, [] {
            Config().generic_Data.NumberToSpawnTrafficInHighDevices = 500;
            Config().generic_Data.NumberToSpawnTrafficInLowDevices = -4;
        });
        EXPECT_EQ(PlazaSpawner(GameManager::Instance->TrafficContainer).SpawnerObject->ChildCount(), count);
    }
}

TEST_F(CityLife, BumpedCiviliansFallOrGiveChaseAndACarBecomesARobot) {
    auto& game = Enter();
    for (auto& mind : PlazaSpawner(GameManager::Instance->NpcContainer).SpawnerObject->GetAllInChildren<HumanAI>()) {
        const Object& person = *mind->Self().Parent();
        const bool hostile = mind->HostileBehaviour;
        // Appears 0.8 behind the person, close enough to bump into them.
        game.Place(person.ToWorld({0, 0, -0.8f}), 0);
        game.Wait(0.3f);
        // A friendly person falls and a hostile one gives chase; a punch already under way is
        // accepted as well.
        EXPECT_TRUE(person.Get<Animator>()->IsInState(hostile ? "Chase" : "FallFront") ||
                    person.Get<Animator>()->IsInState("Punch"));
        game.Place({}, 0);
        if (hostile) {
            // With the player back at the origin, the chaser has 20 s to come within 3.
            EXPECT_TRUE(game.WaitUntil([&] { return Length(person.Position()) < 3; }, 20));
        }
    }
    auto car = PlazaSpawner(GameManager::Instance->TrafficContainer).SpawnerObject->GetInChildren<TrafficCarBehavior>();
    car->ConvertToRobot();
    game.Wait(1.2f);
    EXPECT_FALSE(car->Self().IsOn());
    EXPECT_TRUE(GameManager::Instance->TrafficRobot->Get<NavAgent>()->IsOnMesh());
}

TEST_F(CityLife, ACivilianFelledByAKickOrABlowLeavesTheAimLockAndIsNotTakenAgain) {
    auto& game = Enter();
    auto people = PlazaSpawner(GameManager::Instance->NpcContainer).SpawnerObject->GetAllInChildren<CivilianHealth>();
    ASSERT_GE(people.size(), 2u);
    for (bool kicked : {true, false}) {
        CivilianHealth& person = *people[kicked ? 0 : 1];
        // The aim lock holds this first child, not the person, so the comparison must use it.
        const Ref<Object> lockPoint = person.Self().Child(0);
        auto aimedAt = [&] { return AimLockController::LockedTarget() == lockPoint; };
        bool locked = false;
        // The person walks on: step in front of it until the lock takes it.
        for (int tries = 0; tries < 20 && !locked; ++tries) {
            game.Place(person.Self().ToWorld({0, 0, 5}), person.Self().Yaw() + 180);
            GameManager::Instance->ResetCamera();
            locked = game.WaitUntil(aimedAt, 0.3f);
        }
        ASSERT_TRUE(locked) << kicked;
        // The first round kills by a shove, the second by plain damage, because both ways of dying
        // have to release the lock.
        kicked ? person.DieFromExternalForce(kForward, 2500000) : person.DealDamage(1000);
        game.Frame();
        // The wait is expected to fail: for a whole second the lock must not come back to the
        // fallen person.
        EXPECT_FALSE(game.WaitUntil(aimedAt, 1)) << kicked;
        EXPECT_TRUE(person.Self().HasTag(kicked ? tags::NPC : tags::DummyCar)) << kicked;
    }
}

TEST_F(CityLife, AFallingCiviliansCryIsHeardFromTheSideItFallsOn) {
    auto& game = Enter();
    // Music would add to both ears and hide the difference between them.
    SoundManager::Instance->SetMusicVolume(0);
    auto people = PlazaSpawner(GameManager::Instance->NpcContainer).SpawnerObject->GetAllInChildren<CivilianHealth>();
    ASSERT_GE(people.size(), 2u);
    ASSERT_TRUE(audio::StartRecording());
    for (int side : {-1, 1}) {
        CivilianHealth& person = *people[side < 0 ? 0 : 1];
        // For side -1 the player stands 8 to the person's right, looking along z, and so hears
        // them on the left.
        game.Place(person.Self().Position() - kRight * (8.f * static_cast<float>(side)), 0);
        GameManager::Instance->ResetCamera();
        game.Wait(0.3f);
        // Throws away what was recorded before the cry.
        audio::TakeRecording();
        person.DealDamage(1000);
        game.Wait(0.6f);
        const std::vector<float> mix = audio::TakeRecording();
        double ears[2] = {};
        // The samples alternate between left and right, so even ones go to the left ear. Summed
        // squares give the energy.
        for (size_t i = 0; i < mix.size(); ++i) ears[i % 2] += mix[i] * mix[i];
        // Three times the energy is about 1.7 times the loudness in amplitude.
        EXPECT_GT(ears[side < 0 ? 0 : 1], 3 * ears[side < 0 ? 1 : 0]) << side;
    }
}

TEST_F(CityLife, StationsAndBoxesPayOnceByTouch) {
    auto& game = Enter();
    const city::Plan& plan = city::CityPlan();
    const int coins = *ApplicationManager::Coins;
    // Two visits to the same machine must pay 20 in all, not 40.
    for (int visit = 0; visit < 2; ++visit) WalkUpTo(plan.atms[0]);
    EXPECT_EQ(*ApplicationManager::Coins, coins + 20);
    WalkUpTo(plan.foodStalls[0]);
    WalkUpTo(plan.chargers[0]);
    for (const char* hint : {"ATMTutorial", "HealthStandTutorial", "EnergyChargerTutorial"})
        EXPECT_EQ(prefs::GetInt(hint), 1) << hint;

    WalkUpTo(plan.giftBoxes[0], 3);
    // The gift box stops game time, and it must run again once the reward has been given.
    EXPECT_EQ(timing::Scale(), 0);
    game.Tap("Gift_WatchAd_btn");
    game.Wait(5.3f);
    // Each poll first closes a panel if one can be closed and then looks for the message; the
    // comma makes the second the result.
    game.Await(
        "the reward", [&] { return game.TapIfUsable("Close"), game.Shows("1000 Gift Reward Added."); }, 12);
    EXPECT_EQ(timing::Scale(), 1);
    Instantiate(city::CoinPack, game.Player()->Position());
    game.Wait(0.2f);
    // The total is checked against the starting sum: 20 from the machine, 1000 from the gift and
    // 2500 from the pack.
    EXPECT_EQ(*ApplicationManager::Coins, coins + 20 + 1000 + 2500);
}

TEST_F(CityLife, PatrolCarsStandAtTheKerbAndAreWreckedLikeAnyParkedCar) {
    auto& game = Enter();
    const ObjectList patrols = FindObjects([](const Object& object) { return object.name == "Patrol car"; });
    ASSERT_GE(patrols.size(), 3u);
    const Object& spot = *patrols[1];
    game.Place(spot.Position() + spot.Right() * 4.f, 0);
    game.Wait(0.5f);
    // The patrol car is the single child of its spot, which must be active with the player 4 to
    // its side.
    ASSERT_TRUE(spot.IsActive() && spot.ChildCount() == 1);
    const Object& car = spot.Child(0);
    EXPECT_TRUE(car.Get<PoliceVehicle>() && car.Get<PoliceCarAI>() && car.Get<PoliceCarHealth>() &&
                car.Get<PoliceTransformerAI>());
    auto& health = *car.Get<TrafficCarHealth>();
    EXPECT_TRUE(health.DummyCar);
    health.DealDamage(5000);
    EXPECT_TRUE(health.IsDead);
    // A wreck must have its intact model switched off.
    EXPECT_FALSE(health.OrignalObject->IsOn());
}

TEST_F(CityLife, AKnockedLampStandsAgainOnlyOnceThePlayerIsFarAway) {
    auto& game = Enter();
    const city::Prop& place = city::CityPlan().blocks[0].props[0];
    // The first lamp found in the scene is taken to be the first prop of the first block; the
    // position check at the end would show a mismatch.
    const Object& lamp = GameManager::Instance->Enviroment->GetInChildren<TreePhysics>()->Self();
    // WalkUpTo turns by 180 as well, so the player starts 3 behind the lamp and walks the way it
    // faces.
    WalkUpTo({place.position, place.yaw + 180}, 3);
    game.Wait(6);
    // Below 0.8 the lamp leans by more than about 37 degrees.
    EXPECT_LT(lamp.Up().y, 0.8f);
    EXPECT_FALSE(lamp.Get<MeshView>()->IsEnabled());
    // About 168 away, where the lamp may be put back.
    game.Place({-168, 0, 8}, 0);
    game.Wait(1);
    EXPECT_TRUE(lamp.Get<MeshView>()->IsEnabled());
    // A point one unit up the lamp is compared, so a wrong position and a remaining tilt both
    // show.
    EXPECT_THAT(lamp.ToWorld(kUp), IsNear(place.position + kUp, 0.05f));
}

TEST_F(CityLife, TheRouteFollowsItsSwitchAndTheFullMapPausesAndZooms) {
    auto& game = Enter();
    mapPathCreator& guide = *mapPathCreator::Instance;
    guide.SetTarget(NewObject("Goal", city::CityPlan().clearings.back().position));
    // The switch is tapped after each check, so the route is on, off and on again, and the loop
    // ends with it off.
    for (bool shown : {true, false, true}) {
        game.Wait(0.1f);
        EXPECT_EQ(guide.onRoadLineRenderer->points.size() > 2, shown);
        game.Tap("mapPathCreator.TogglePathAssist");
    }
    // Now switched off: a new goal and a restored one wait for the switch instead of drawing behind the player's back.
    Object& next = NewObject("Next goal", city::CityPlan().clearings.front().position);
    // Two ways that could bring the line back: setting a goal, and hiding then showing it. The
    // plus signs turn the lambdas into function pointers, as the list needs one common type.
    for (auto step : {+[](mapPathCreator&g, Object&at) { g.SetTarget(at); },
                      +[](mapPathCreator&g, Object&) {
                          g.HideLine();
                          g.ShowLine();
                      }}) {
        step(guide, next);
        game.Wait(0.1f);
        EXPECT_TRUE(guide.onRoadLineRenderer->points.empty());
        EXPECT_EQ(guide.MapActivationSprite->color, Color(1, 0, 0, 1));
    }
    game.Tap("mapPathCreator.TogglePathAssist");
    game.Wait(0.1f);
    EXPECT_GT(guide.onRoadLineRenderer->points.size(), 2u);
    // The goal set while the route was off must have been remembered and now be the one drawn to.
    EXPECT_EQ(guide.endTransform, Ref(next));

    game.Tap("GameUI.ShowBigMap(true)");
    EXPECT_EQ(timing::Scale(), 0);
    EXPECT_FALSE(GameManager::Instance->ShowIncomingQuestTime);
    for (int i = 0; i < 4; ++i) game.Tap("GameUI.MapSize(70)");
    game.Frame();
    EXPECT_EQ(GameUI::Instance->mapUI.bigMapView->orthographicSize, -200);
    // Game time is stopped here, so panning has to work without it.
    game.Hold("MapPan", {1, 0});
    game.Wait(0.2f);
    game.ReleaseAll();
    EXPECT_LT(GameUI::Instance->mapUI.bigMapView->Self().Position().x, 60);
    game.Tap("GameUI.ShowBigMap(false)");
    EXPECT_EQ(timing::Scale(), 1);
    // Closing the map must also give the movement stick back.
    EXPECT_TRUE(game.CanTap("Move"));
}

}  // namespace
