/*
 * Drives the UI with simulated fingers and keys and checks what comes out as axes, button states,
 * clicks and painted vertices. The touch tests queue input first, run frames so that the controls
 * can react, and only then read the result. Their controls sit on one shared canvas, and their
 * positions are screen pixels with y pointing up. The text and world bar tests call the painter
 * directly and measure the vertices it puts in the draw lists.
 */
#include "engine/ui/ui.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/widgets.h"
#include "support/game_test.h"

using namespace engine;

namespace {

class Interface : public GameTest {
protected:
    Interface() { SetScreenSize({1920, 1080}); }

    /// A square that catches touches, placed by its centre in pixels.
    Object& Square(Vec2 center, float side = 200, Object* parent = nullptr) {
        Object& square = (parent ? *parent : canvas).AddChild("Square");
        // Both anchors are the parent's lower left corner and the pivot is the middle, so centre
        // 500 with side 200 covers 400 to 600.
        square.Add<ui::Box>(ui::Place{{}, {}, Vec2(0.5f), center, Vec2(side)});
        square.Add<ui::Image>().catchesTouches = true;
        return square;
    }
    void Tap(Vec2 point) {
        // Press and release both arrive before a frame runs, so a tap must count even though no
        // frame sees the finger held.
        input::FingerDown(0, point);
        input::FingerUp(0);
        Frames(2);
    }

    // This initializer runs before the constructor body, so the canvas exists before the screen
    // size is set.
    Object& canvas = NewObject("Canvas").Add<ui::Canvas>().Self();
};

TEST_F(Interface, TwoFingersWorkAtOnceAndASwitchedOffControlLetsGo) {
    Square({200, 200}).Add<ui::Stick>().reach = 100;
    Object& jump = Square({1700, 200}).Add<ui::TouchButton>("Jump").Self();
    input::FingerDown(1, {200, 200});
    input::FingerDown(2, {1700, 200});
    // The finger goes 700 pixels up against a reach of 100, so the axis must stop at 1.
    input::FingerMove(1, {200, 900});
    Frames(1);
    EXPECT_TRUE(input::ButtonDown("Jump"));
    EXPECT_FLOAT_EQ(input::Axis("Vertical"), 1);
    // Finger 2 is never lifted: switching the object off has to release the button by itself,
    // without disturbing finger 1 on the stick.
    jump.SetActive(false);
    Frames(1);
    EXPECT_TRUE(input::ButtonUp("Jump"));
    EXPECT_FLOAT_EQ(input::Axis("Vertical"), 1);
    input::LoseFocus();
    Frames(1);
    EXPECT_EQ(input::Axis("Vertical"), 0);
}

TEST_F(Interface, NeitherTouchNorKeyReachesACoveredOrLockedButtonWhichHidesItsKey) {
    int clicks = 0;
    auto& button = Square({500, 500}).Add<ui::Button>().Bind({"Count", [&] { ++clicks; }});
    button.keys = {"Space"};
    button.keyCap = button.Self().AddChild("Key");
    auto tryBoth = [&] {
        Tap({500, 500});
        input::SetKey("Space", true);
        input::SetKey("Space", false);
        Frames(2);
        // Returns the count and resets it, so each call stands alone: 2 means one click by touch
        // and one by key.
        return std::exchange(clicks, 0);
    };
    EXPECT_EQ(tryBoth(), 2);
    EXPECT_TRUE(button.keyCap->IsOn());
    // Added after the button and spanning 300 to 700, it lies over the whole button.
    Object& cover = Square({500, 500}, 400);
    EXPECT_EQ(tryBoth(), 0);
    EXPECT_FALSE(ui::VisibleControls().at(0).usable);
    EXPECT_FALSE(button.keyCap->IsOn());
    cover.SetActive(false);
    Frames(1);
    EXPECT_TRUE(button.keyCap->IsOn());
    canvas.Add<ui::CanvasGroup>().interactable = false;
    EXPECT_EQ(tryBoth(), 0);
    EXPECT_FALSE(button.keyCap->IsOn());
}

TEST_F(Interface, ADragScrollsTheListInsteadOfPressingItsButton) {
    Object& window = Square({500, 500}, 400);
    auto& view = window.Add<ui::ScrollView>();
    window.Add<ui::Clip>();
    view.content = window.AddChild("Content").Add<ui::Box>(ui::Place{{0, 1}, {1, 1}, {0, 1}, {}, {0, 1000}});
    int clicks = 0;
    // The content hangs from the window's top edge, y 700, down to -300, so 800 above its bottom
    // puts the button's centre at screen y 500, under the first tap.
    Square({200, 800}, 200, &view.content->Self()).Add<ui::Button>().Bind({"Item", [&] { ++clicks; }});
    Tap({500, 500});
    input::FingerDown(0, {500, 500});
    // Moving 150 up carries the button to 550 to 750, while the window still ends at 700. The
    // finger is also released over the button, so only the drag keeps this from being a click.
    input::FingerMove(0, {500, 650});
    input::FingerUp(0);
    Frames(2);
    Tap({500, 740});  // the button is there now, but clipped away
    EXPECT_EQ(clicks, 1);
    // 1000 of content in a 400 window leaves 600 to scroll, and 150 of 600 is 0.25.
    EXPECT_GE(view.Progress(), 0.25f);
}

// Sums axis times delta in physics steps and in frames, which need not line up, so both totals
// must agree for the same swipe.
struct SwipeCounter : Component {
    float byStep = 0, byFrame = 0;
    void OnPhysicsStep() override { byStep += input::Axis("Mouse X") * timing::Delta(); }
    void OnFrame() override { byFrame += input::Axis("Mouse X") * timing::Delta(); }
};

TEST_F(Interface, ASwipeComesToTheSameAtAnyFrameRate) {
    Square({960, 540}, 1000).Add<ui::LookPad>();
    for (int rate : {15, 60, 144}) {
        auto& counter = NewObject("Counter").Add<SwipeCounter>();
        input::FingerDown(0, {700, 500});
        for (int frame = 1; frame <= rate; ++frame) {
            // The swipe is 500 pixels in one second at each rate: about 33 a frame at 15, about
            // 3.5 at 144.
            input::FingerMove(0, {700 + 500.f * frame / rate, 500});
            Frames(1, 1.f / rate);
        }
        input::FingerUp(0);
        // Extra frames after release let movement not yet handed out reach both sums.
        Frames(20, 1.f / rate);
        EXPECT_NEAR(counter.byStep, 1, 0.01) << rate;
        EXPECT_NEAR(counter.byFrame, 1, 0.01) << rate;
    }
}

TEST_F(Interface, TextWrapsShrinksAndKnowsItsLinks) {
    auto& text = Square({500, 500}, 300)
                     .Add<ui::Text>("<link=terms>Terms</link>\n<color=red>of a long and winding use</color> 1<2", 120);
    text.align = {0, 1};
    EXPECT_THAT(ui::VisibleTexts(), testing::ElementsAre("Terms\nof a long and winding use 1<2"));
    // 20 pixels in from the box's top left corner, where the first line starts.
    EXPECT_EQ(text.LinkAt({370, 630}), "terms");
    EXPECT_FALSE(text.LinkAt({370, 450}));
    DrawList world, screen;
    ui::Paint(world, screen);
    // Keeps the loop below from passing on a nearly empty list.
    ASSERT_GT(screen.vertices.size(), 80u);
    // The box covers 350 to 650, so vertices may overhang it by 6 pixels.
    for (auto& vertex : screen.vertices) EXPECT_TRUE((Rect{{344, 344}, {656, 656}}.Contains(vertex.position)));
}

TEST_F(Interface, ABarInTheWorldKeepsToItsLargestSizeOnScreenAndGivesWayBeforeTheCamerasSubject) {
    Camera& camera = NewObject("Camera").Add<Camera>();
    Object& subject = NewObject("Subject", {0, 0, 6});
    Object& bar = NewObject("Bar");
    auto& world = bar.Add<ui::Canvas>();
    world.inWorld = true;
    world.worldSize = {140, 18};
    bar.AddChild("Fill").Add<ui::Image>();
    struct Case {
        Vec3 position;
        bool followed;  ///< the camera has its subject
        float width;    ///< pixels across, or 0 when nothing shows
    };
    // 1.4 m seen from 10 m fills 131 of the 1080 pixels of a 60 degree view, from 5.8 m 226 and from 0.8 m 1600.
    const Case cases[] = {{{0, 0, 10}, true, 131},
                          {{0.5f, 0, 5.8f}, true, 200},
                          {{0.3f, 0, 0.8f}, false, 200},
                          {{0.5f, 0, 3}, true, 0},
                          {{0, 0, -2}, false, 0}};
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.position.z);
        // An empty reference leaves the camera without a subject, so closeness alone must not hide
        // the bar.
        camera.subject = tried.followed ? subject : Ref<Object>();
        bar.SetPosition(tried.position);
        DrawList inWorld, screen;
        ui::Paint(inWorld, screen);
        if (tried.width == 0) {
            EXPECT_TRUE(inWorld.vertices.empty());
            continue;
        }
        ASSERT_FALSE(inWorld.vertices.empty());
        float least = 1e9f, most = -1e9f;
        for (auto& vertex : inWorld.vertices) {
            // Projects the world vertices back to pixels, since the size limit applies on screen.
            least = std::min(least, camera.WorldToScreen(vertex.position).x);
            most = std::max(most, camera.WorldToScreen(vertex.position).x);
        }
        EXPECT_NEAR(most - least, tried.width, 2);
    }
}

}  // namespace
