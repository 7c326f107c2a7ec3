#include "content/scenes/gameplay.h"

#include "content/career/career.h"
#include "content/city/city.h"
#include "content/city/life.h"
#include "content/city/maps.h"
#include "content/enemies/enemies.h"
#include "content/forms/city_forms.h"
#include "content/menus/locks.h"
#include "content/menus/play_shops.h"
#include "content/play/play_interface.h"
#include "content/quests/quests.h"
#include "content/rings/rings.h"
#include "content/robot/player_robot.h"
#include "content/sounds/scene_sound.h"
#include "content/sounds/sounds.h"
#include "core/utility/scene_helpers.h"
#include "core/utility/tweener.h"
#include "engine/render/lighting.h"
#include "services/ads/ad_panels.h"

namespace content {
namespace {

void BuildGroups(GameplayScene& scene) {
    GameManager& game = scene.game;
    auto later = [&](const char* name) { return Ref(scene.world.AddChild(name).SetActive(false)); };
    game.Enviroment = scene.world.AddChild("Enviroment");
    game.AllPlayers = later("AllPlayers");
    game.Quest = later("Quest");
    game.TrafficContainer = later("TrafficContainer");
    game.NpcContainer = later("NpcContainer");
    game.helicopterInEnv = later("helicopterInEnv");
    game.AtvBikeInEnv = later("AtvBikeInEnv");
    game.EnableRingFight = later("EnableRingFight");
    game.EnviromentCars = later("EnviromentCars");
    game.EnemyPoolGO = later("EnemyPoolGO");
    game.ModeManagerGO = later("ModeManager");

    game.MasterUserInterface = NewObject("MasterUserInterface").SetActive(false);
    game.UserInterface = game.MasterUserInterface->AddChild("UserInterface");
    game.IndicatorCanvas = game.UserInterface->AddChild("IndicatorCanvas");
    game.AllControls = game.UserInterface->AddChild("AllControls");
    game.PlayerInterface = game.UserInterface->AddChild("PlayerInterface");
    game.NavigationInterface = game.UserInterface->AddChild("NavigationInterface");
}

void BuildSky(GameplayScene& scene) {
    GameManager& game = scene.game;
    game.DayNight = {city::DaySky(), city::NightSky()};
    // A skipped cutscene restores the sky that the player chose.
    scene.managers.AddChild("Sky").Add<OnEnableDisableGameObject>().onEnableGameObject.Subscribe(
        game, [&game] { game.SkyboxMaterial = lighting::Sky(); });
}

}  // namespace

void BuildGameplayScene() {
    BuildSoundManager(music::City());
    Object& managers = NewObject("Managers");
    GameplayScene scene{managers.Add<GameManager>(), managers.Add<CustomeAdCaller>(), managers, NewObject("World"),
                        NewObject("Panels")};
    managers.Add<Ostrel::Tweener>();
    managers.Add<NeverSleepInvoker>();
    BuildGroups(scene);
    BuildSky(scene);
    auto firstLines = DeclareFirstLines();
    city::BuildCity(*scene.game.Enviroment);

    // One line for each feature. A later one may use what an earlier one has put on the manager. Each is a step of
    // its own, so that the scene is built over several frames.
    auto shared = std::make_shared<GameplayScene>(scene);
    auto feature = [&shared](void (*build)(GameplayScene&)) { BuildLater([shared, build] { build(*shared); }); };
    feature(BuildLocks);
    feature(BuildPlayerRobot);
    feature(BuildPlayInterface);
    feature(BuildRewardPanels);
    feature(BuildFirstPlayTour);
    feature(BuildMaps);
    feature(BuildEnemies);
    feature(BuildCityLife);
    feature(BuildQuests);
    feature(BuildRings);
    feature(BuildShops);
    feature(BuildForms);
    feature(BuildCareer);
    // The greeting is heard as soon as the city wakes; the tour's lines have its first second too.
    BuildLater([greeting = firstLines.front()] { greeting->Data(); });
}

}  // namespace content
