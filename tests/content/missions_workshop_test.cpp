// Map, menu and tutorial helpers that no shipped scene needs, each at work in a small scene of its own.
#include "content/ui/theme.h"
#include "engine/animation/controller.h"
#include "engine/audio/audio.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "menus/shop/carousels.h"
#include "missions/map/game_ui.h"
#include "missions/map/route_guide.h"
#include "missions/tutorial/tutorial.h"
#include "support/game_test.h"

using namespace engine;
using namespace game;

using namespace content;

namespace {

// The object is switched off before the T is added, so a test can fill in the fields first and let
// the component start work only when it calls SetActive(true).
template <class T>
T& Spare() {
    return NewObject("Spare").SetActive(false).Add<T>();
}

struct Helpers : GameTest {
    Object& screen = theme::Screen(NewObject("Interface"), "Screen");
};

TEST_F(Helpers, ARuntimeMeshCarriesPathsUntilItIsSwitchedOff) {
    auto& loader = Spare<LoadNavmeshAtRuntime>();
    const Vec3 a{-20, 0, -20}, b{-20, 0, 20}, c{20, 0, 20}, d{20, 0, -20};
    // Two triangles, a-b-c and a-c-d, share the diagonal from a to c. Together they cover a square
    // of 40 by 40 around the origin, so both ends of the path, at -15 and 15, lie well inside it.
    loader.envNavMeshData = {a, b, c, a, c, d};
    Object& nodes = loader.Self();
    for (int i = 0; i < 3; ++i) nodes.AddChild("Node");
    nodes.Add<NameChangerMapNodes>();
    // Nothing can be found while the loader is off, which shows that the path found later comes
    // from its mesh.
    EXPECT_TRUE(navigation::FindPath({-15, 0, -15}, {15, 0, 15}).corners.empty());
    nodes.SetActive(true);
    Frames(2);
    EXPECT_TRUE(navigation::FindPath({-15, 0, -15}, {15, 0, 15}).complete);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(nodes.Child(i).name, fmt::format("WayPoint {}", i));
    nodes.SetActive(false);
    Frames(1);
    EXPECT_TRUE(navigation::FindPath({-15, 0, -15}, {15, 0, 15}).corners.empty());
}

TEST_F(Helpers, AMapCloserShutsTheFullMapAndStartsTheGame) {
    auto& map = NewObject("Map").Add<GameUI>();
    map.panels = {theme::Group(screen, "Mini", theme::Fill()), theme::Group(screen, "Full", theme::Fill())};
    map.mapUI.mapPlane = NewObject("Plane");
    map.mapUI.bigMapView = NewObject("Full view").Add<Camera>();
    // The size starts beyond the limit, so the -800 read below shows that opening the map pulls it
    // back into range.
    map.mapUI.bigMapView->orthographicSize = -900;
    map.instPlayerIcon = NewObject("Icon");
    map.instPlayerIcon->AddChild("Outline");
    Frames(1);
    map.ShowBigMap(true);
    Frames(1);
    EXPECT_EQ(timing::Scale(), 0);
    EXPECT_EQ(map.mapUI.bigMapView->orthographicSize, -800);  // zoomed out as far as it goes
    EXPECT_TRUE(map.playerOutline->IsOn());

    auto& closer = Spare<DeactiveMapWhenActive>();
    closer.MapForceOff = map;
    // Switching the closer on is the only trigger. The test never calls ShowBigMap(false) itself,
    // yet the clock, both panels and the outline must all return.
    closer.Self().SetActive(true);
    Frames(1);
    EXPECT_EQ(timing::Scale(), 1);
    EXPECT_FALSE(map.panels.bigMap->IsOn());
    EXPECT_TRUE(map.panels.miniMap->IsOn());
    EXPECT_FALSE(map.playerOutline->IsOn());
}

TEST_F(Helpers, ScrollButtonsGlideAListToItsEnds) {
    ui::ScrollView& list = theme::List(screen, "List", theme::Center(0, 0, 600, 200), false);
    // Twelve items of 200 need 2400 units in a view 600 wide, which leaves the list room to
    // scroll.
    for (int i = 0; i < 12; ++i) theme::Group(list.content, "Item", theme::Sized(200, 180));
    auto& mover = Spare<ScrollRectSmoothMover>();
    mover.scrollRect = list;
    mover.leftButton = theme::MakeButton(theme::Group(screen, "Left", theme::Left(0, 0, 96, 96)), theme::Named("Left"));
    mover.rightButton =
        theme::MakeButton(theme::Group(screen, "Right", theme::Right(0, 0, 96, 96)), theme::Named("Right"));
    mover.scrollSpeed = 10;
    // The list is put in the middle first, so the 0 read below must come from the mover being
    // switched on.
    list.SetProgress(0.5f);
    mover.Self().SetActive(true);
    Frames(2);
    EXPECT_EQ(list.Progress(), 0);  // it opens at the left end

    mover.rightButton->onClick.Raise();
    RunFor(1);
    EXPECT_NEAR(list.Progress(), 0.1f, 0.011f);
    // A press moves the list by about 0.1. From 0.95 that would lead to 1.05, so this one has to
    // stop at 1.
    list.SetProgress(0.95f);
    mover.rightButton->onClick.Raise();
    RunFor(1);
    EXPECT_NEAR(list.Progress(), 1, 0.011f);
    // No frame runs between these presses, so the list is still near 1 at each of them and each
    // aims for 0.9. If the steps added up, twelve would carry it to 0.
    for (int press = 0; press < 12; ++press) mover.leftButton->onClick.Raise();
    RunFor(1);
    EXPECT_NEAR(list.Progress(), 0.9f, 0.011f);  // a press that comes while it moves starts from where it is
}

TEST_F(Helpers, ASlidingPanelRemembersWhichWayItWent) {
    Object& panel = NewObject("Panel");
    auto& animator = panel.Add<Animator>(ControllerOf({Clip::Still("SlideIn", {}), Clip::Still("SlideOut", {})}));
    auto& slider = Spare<SliderRobot>();
    slider.Anim = animator;
    slider.InState = "SlideIn";
    slider.OutState = "SlideOut";
    slider.InOut = false;
    slider.Self().SetActive(true);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("SlideOut"));
    slider.StateToggle(true);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("SlideIn"));
    // InOut began as false, so a slider that forgot the toggle would play SlideOut again here.
    slider.Self().SetActive(false);
    slider.Self().SetActive(true);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("SlideIn"));
}

TEST_F(Helpers, AVolumeSuppressorSilencesItsScene) {
    audio::SetListenerVolume(1);
    Spare<TutorialVolumeSuppressor>().Self().SetActive(true);
    Frames(1);
    EXPECT_EQ(audio::ListenerVolume(), 0);
}

}  // namespace
