// Components that no shipped scene needs, each at work in a small scene of its own.
#include "content/effects/effects.h"
#include "content/models/kit.h"
#include "content/sounds/sounds.h"
#include "content/ui/theme.h"
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/startup/startup.h"
#include "core/utility/scene_helpers.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/lines.h"
#include "engine/render/mesh_view.h"
#include "kits/cameras/virtual_camera.h"
#include "missions/map/route_guide.h"
#include "missions/story/cutscene_helpers.h"
#include "player/camera/camera_helpers.h"
#include "player/health.h"
#include "player/robot/robot_controller.h"
#include "player/robot/stamina.h"
#include "player/stations/stations.h"
#include "services/ads/ad_helpers.h"
#include "support/playthrough.h"
#include "world/effects/small_effects.h"

using namespace content;

namespace {

/// A T on an object that is off, to be wired and then switched on.
template <class T>
T& Spare() {
    return NewObject("Spare").SetActive(false).Add<T>();
}
// This switches the whole object, so other components added to it start and stop as well.
void Switch(const Component& component, bool on) { component.Self().SetActive(on); }

struct Workshop : GameTest {
    Object& screen = theme::Screen(NewObject("Interface"), "Screen");
    // The thing stands 5 units from the origin, as 3 and 4 are the short sides of a 3-4-5
    // triangle, and it is turned, so copying its place is a visible change.
    Object& thing = NewObject("Thing", {3, 0, 4}, Euler(0, 90, 0));
};

TEST_F(Workshop, SwitchesActOnOtherObjects) {
    auto& group = screen.Add<ui::CanvasGroup>();
    auto& curtain = Spare<OffCanvases>();
    curtain.cavases = {screen, thing};
    Object& root = curtain.Self();
    root.Add<ObjectPositionOnEnable>().ReferenceTransform = thing;
    root.Add<DisableWhenActive>().DeactiveObjectsList = {thing};
    root.Add<ActivateArrows>().Arrows = thing;
    root.Add<SkyboxChanger>().SkyboxMaterial = MakeSky("Other");
    // The checks fall at 0.5 and 1.1 seconds, on either side of the 1 given here: first everything
    // is in effect, then the canvas and the thing are back and the copy is gone.
    root.Add<OnComplete>(1);
    auto& copier = root.Add<EnableEnviroment>();
    // The copy switches itself off while it is built, so finding it active later shows that the
    // component turned it on.
    copier.EnvPrefeb = [](Object& copy) { copy.SetActive(false); };
    root.SetActive(true);
    RunFor(0.5f);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_EQ(root.Position(), thing.Position());
    EXPECT_FALSE(thing.IsOn());
    EXPECT_EQ(lighting::Sky()->name, "Other");
    EXPECT_TRUE(copier.go->IsActive());
    RunFor(0.6f);
    EXPECT_EQ(group.alpha, 1);
    EXPECT_TRUE(thing.IsOn());
    EXPECT_FALSE(copier.go);
}

TEST_F(Workshop, OlderLoadersFillTheirBarsAndOnlyOneLoads) {
    // The scene is empty because only its index matters: the test reads CurrentSceneIndex to learn
    // whether something was loaded.
    RegisterScene(2, "Loading", [] {});
    auto& overlay = Spare<dummyLoading>();
    // Both bars live on one object, so the single Switch below starts them together.
    auto& countdown = overlay.Self().Add<SponcerScreen>();
    for (ProgressScreen* bar : std::initializer_list<ProgressScreen*>{&overlay, &countdown}) {
        bar->fillBar = theme::Bar(screen, theme::Fill());
        bar->percentLoadedText = theme::Label(screen, "", theme::Fill());
    }
    overlay.timepassStrings = theme::Label(screen, "", theme::Fill());
    countdown.text = theme::Label(screen, "", theme::Fill());
    Switch(overlay, true);
    RunFor(1.5f);
    EXPECT_EQ(overlay.timepassStrings->text, "TIP: ARE YOU READY?");
    EXPECT_EQ(countdown.text->text, "2");
    RunFor(4);
    EXPECT_EQ(overlay.percentLoadedText->text, "100%");
    // After 5.5 seconds the bar is full, yet the index is still -1: neither of these two screens
    // loads a scene.
    EXPECT_EQ(CurrentSceneIndex(), -1);

    auto& loader = Spare<Loading>();
    loader.LoadDefaultScene = true;
    // The test leaves the loader's own object off, so it is the splash component that sets it
    // going.
    NewObject("Splash").Add<SplashLoader>().Loader = loader;
    RunFor(0.2f);
    EXPECT_EQ(CurrentSceneIndex(), 2);
}

TEST_F(Workshop, ScoreOverrideLeavesOnlyTheScoreAudible) {
    auto& score = AddLoop(thing, music::Menu());
    thing.Add<BGMPlayer>();
    Frames(1);
    auto& quiet = Spare<BgScoreOverride>();
    // On must come first, so that the second round shows both the listener volume and the score's
    // flag being put back. Both are read straight after the switch, with no frame between.
    for (bool on : {true, false}) {
        Switch(quiet, on);
        EXPECT_EQ(audio::ListenerVolume(), on ? 0 : 1);
        EXPECT_EQ(score.ignoreListenerVolume, on);
    }
}

TEST_F(Workshop, CutsceneHelpersDressAndStartTheirShow) {
    auto& holder = Spare<timelineCharacterPosSet>();
    holder.objTrans = thing;
    auto& dresser = holder.Self().Add<timelineCharacterTextureSet>();
    dresser.mat = MakeMaterial("Plain");
    dresser.tex = MakeTexture("Skin", 1, 1);
    Switch(holder, true);
    EXPECT_EQ(thing.Position(), holder.Self().Position());
    EXPECT_EQ(dresser.mat->GetTexture(), dresser.tex);
    // The texture goes into the default slot only, and the emission slot stays empty.
    EXPECT_FALSE(dresser.mat->GetTexture(slots::Emission));

    auto& show = thing.Add<ShowCutScene>();
    show.CutScenePrefab = [](Object& copy) {
        auto& player = copy.Add<CutscenePlayer>().RunUntil(5);
        // The player must not start by itself, or the IsPlaying check below would pass without
        // StartNow.
        player.playOnSwitchOn = false;
        copy.Add<StartTimeLineNow>()._directr = player;
    };
    // ShowCS has to come first, because it makes the copy that g refers to in the next lines.
    show.ShowCS();
    show.g->Get<StartTimeLineNow>()->StartNow();
    EXPECT_TRUE(show.g->Get<CutscenePlayer>()->IsPlaying());

    auto& buttons = screen.Add<CutsceneInteractable>();
    buttons.Subtitle = thing;
    buttons.SubtitleImage = theme::Picture(screen, {}, theme::Fill());
    buttons.DisableSubtitleSprite = ui::Sprite::Icon("close");
    buttons.ButtonSound = screen.Add<AudioSource>(sounds::Click());
    // The subtitle starts out on, so the first call hides it and shows the sprite for the disabled
    // state.
    buttons.EnableDisableSubtitle();
    EXPECT_FALSE(thing.IsOn());
    EXPECT_EQ(buttons.SubtitleImage->sprite, buttons.DisableSubtitleSprite);
}

TEST_F(Workshop, WatchersKeepFacingTheirTarget) {
    Object &circler = NewObject("Circler"), &orbiter = NewObject("Orbiter"), &arrow = NewObject("Arrow");
    circler.Add<RotateAroundObjec>().target = thing;
    orbiter.Add<Orbit>().player = thing;
    arrow.AddChild("Head");
    arrow.Add<arrowManager>().setArrowTarget(thing, true);
    RunFor(3);
    // The circler began at the origin, 5 units from the thing. It must have left that spot and
    // still be 5 away, which means it moved along a circle and did not drift in or out.
    EXPECT_GT(Length(circler.Position()), 1);
    EXPECT_NEAR(Distance(circler.Position(), thing.Position()), 5, 0.01);
    for (Object* watcher : {&circler, &orbiter, &arrow})
        EXPECT_LT(Angle(watcher->Forward(), thing.Position() - watcher->Position()), 1);
}

TEST_F(Workshop, OlderCameraRigStopsAtAWall) {
    auto& rig = Spare<Ostrel::CameraHandler>();
    rig.target = Spare<Ostrel::RobotController>();
    rig.pivot = rig.Self().AddChild("Pivot");
    // The camera hangs under the pivot and the pivot under the rig, so its local z is the distance
    // kept behind the pivot, as a negative number.
    rig.camTrans = rig.pivot->AddChild("Camera");
    Switch(rig, true);
    // The wall is 1 deep and centred at -2.5, so it reaches from -2 to -3. The camera should
    // therefore rest at -2, the near face, and go back to -4 once the wall is off.
    Object& wall = NewObject("Wall", {0, 0, -2.5f}).SetLayer(layers::Buildings);
    wall.Add<BoxCollider>(Vec3(9, 9, 1));
    for (float expected : {-2.f, -4.f}) {
        // A hundred steps of 0.02 make 2 seconds, time enough for the camera to settle at its
        // distance.
        for (int step = 0; step < 100; ++step) rig.FixedTick(0.02f, false);
        EXPECT_NEAR(rig.camTrans->LocalPosition().z, expected, 0.05);
        wall.SetActive(false);
    }
}

TEST_F(Workshop, SprintAddOnPushesTheStickWhileItsButtonIsHeld) {
    theme::PlayButton(screen, "Sprint", {.icon = "run", .key = "Left Shift"}, theme::BottomRight(0, 0, 100, 100));
    auto& sprint = thing.Add<SprintAddOn>();
    sprint.JoystickInput = theme::Stick(screen);
    sprint.JoyStickImage = sprint.JoystickInput->Self().Get<ui::Image>();
    sprint.CharacterController = thing.Add<SprintableCharacter>();
    SetLogEnabled(false);
    // Held comes first, so the second round proves that letting go returns the stick to 0 and the
    // speed multiplier from 2 to 1.
    for (bool held : {true, false}) {
        input::SetKey("Left Shift", held);
        Frames(3);
        EXPECT_EQ(sprint.JoystickInput->Value().y, held ? 1 : 0);
        EXPECT_EQ(sprint.CharacterController->moveSpeedMultiplier, held ? 2 : 1);
    }
}

TEST_F(Workshop, HealthBarFollowsTheHealthBesideIt) {
    auto& health = thing.Add<Ostrel::Health>();
    // The bar is kept from the assignment itself, so this is the same bar that the updater fills.
    auto bar = thing.Add<Ostrel::HealthUIUpdater>().healthUI = theme::Bar(screen, theme::Fill());
    Frames(1);
    health.ApplyDamage(25, false);
    RunFor(2);
    // Losing 25 of a full 100 leaves 0.75. The bar is given 2 seconds to get there.
    EXPECT_NEAR(bar->fillAmount, 0.75f, 0.01f);
}

using CityWorkshop = Playthrough;

TEST_F(CityWorkshop, CameraBlendHidesTheInterfaceUntilItIsOver) {
    auto& play = StartInCity();
    Build([] {
        Object& camera = NewObject("Rig");
        camera.Add<Camera>();
        camera.Add<kits::CameraRig>();
        camera.Add<cinemachineCheckState>().isCar = true;
        NewObject("First").Add<kits::VirtualCamera>();
    });
    play.Wait(0.2f);
    // A second virtual camera makes the rig blend over to it. The controls must still be hidden
    // 3.5 seconds later and be back after one more.
    NewObject("Second", {0, 9, 0}).Add<kits::VirtualCamera>();
    play.Wait(3.5f);
    EXPECT_FALSE(play.CanTap("Move"));
    play.Wait(1);
    EXPECT_TRUE(play.CanTap("Move"));
}

TEST_F(CityWorkshop, OlderRouteDrawerFindsItsWayRoundABlock) {
    StartInCity();
    auto& drawer = NewObject("Drawer").Add<MapNavigation>();
    drawer.lineRenderer = effects::AddBeam(NewObject("Map line"), kWhite, 1);
    drawer.PathLineRenderer = effects::AddBeam(NewObject("Road line"), kWhite, 1);
    drawer.DoUpdate({}, {126, 0, 210});
    // A straight line would have just two points, so more than two means that the route bends
    // round the buildings.
    EXPECT_GT(drawer.wayPointPath.size(), 2u);
    // The target lies at height 0, but the points for the map line are moved to a height of -115.
    EXPECT_EQ(drawer.wayPoint.back().y, -115);
}

// Nothing in the city hurts the player or spends energy, but the manager knows what would follow.
TEST_F(CityWorkshop, EmptyEnergyLocksTheJumpAndDeathLeadsToTheFailedScreen) {
    auto& play = StartInCity();
    GameManager& game = *GameManager::Instance;
    for (bool charged : {false, true}) {
        // The lock comes first, so the second round shows that charging gives the jump back.
        game.ToggleEnergyFunctions(charged);
        EXPECT_EQ(play.CanTap("Jump"), charged);
    }
    game.Health = 0;
    // Setting Health does nothing visible here by itself, so the check that acts on it is called
    // by hand.
    game.CheckDeath();
    play.TapWhenUsable("GameManager.Restart", 6);
    play.Await(
        "a fresh start", [&] { return play.CanTap("Move"); }, 40);
    // The listener volume is global, so a restart must not leave the new game silent.
    EXPECT_EQ(audio::ListenerVolume(), 1);
}

}  // namespace
