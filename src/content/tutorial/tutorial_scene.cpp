/*
 * Builds the tutorial as a city, a robot and a list of steps held by one Tutorial component. The
 * objects of the world are made at once, while the screens and lessons wait for a later build
 * step, which shares the robot through a pointer. TutorialScene::Add appends a step with a screen
 * and a world group, and the Lesson it returns adds objects, arrows and triggers to that step. The
 * list keeps the order of the calls, so the closing step must be added last.
 */
#include "content/tutorial/tutorial_scene.h"

#include "content/attacks/attacks.h"
#include "content/city/city.h"
#include "content/menus/tutorial_mask.h"
#include "content/play/play_interface.h"
#include "content/sounds/scene_sound.h"
#include "content/sounds/sounds.h"
#include "content/tutorial/lessons.h"
#include "core/utility/tweener.h"
#include "engine/render/lighting.h"
#include "missions/tutorial/tutorial_mask.h"

namespace content {
using namespace theme;

namespace {

// Moves its box along the swipe again and again, one lap in 1.5 real seconds. To the right it runs
// from -210 to 150 and is at -30 halfway; to the left the same path is mirrored. It stops short of
// the arrow that AddSwipeHint puts at 245.
class Sweep : public Component {
public:
    explicit Sweep(float direction) : direction(direction) {}

private:
    void OnFrame() override {
        lap = std::fmod(lap + timing::RealDelta() / 1.5f, 1.f);
        Self().Get<ui::Box>()->position.x = direction * Lerp(-210, 150, SmoothStep(lap));
    }
    float direction, lap = 0;
};

// Spoken in two places: BuildTutorialScene asks for the clip early and BuildWindows uses it, so
// both must pass the same text.
constexpr const char* kWelcome = "Welcome to Alloy City! Let's see what your robot can do.";

void BuildTextBox(Tutorial& tutorial, Object& screen) {
    Object& box = Picture(screen, Card(colors::Panel, colors::Accent), Top(0, 24, 1120, 226)).Self();
    // PopIn starts over whenever its element is switched on, so the box grows into place each time
    // it appears.
    tutorial.TutorialBox = PopIn(box).SetActive(false);
    tutorial.TutorialHeadingText = Heading(box, "", TopStrip(12, 66, 30), 54, colors::Accent);
    tutorial.TutorialText = Label(box, "", Inset(30, 80, 30, 16), 38);
}

void BuildWindows(Tutorial& tutorial, Object& screen) {
    const auto window = [&](const char* title, const char* line) {
        Dialog dialog(screen, title, {1000, 480});
        Picture(dialog.panel, HeroPortrait(), Left(40, -40, 300, 300));
        Label(dialog.panel, line, Inset(370, 130, 50, 130), 44, colors::Text, kAlignLeft);
        return dialog;
    };
    tutorial.TutorialStartClip = Line(kWelcome);
    tutorial.TutorialStartWindow = window("Training", kWelcome).root;
    AddSound(*tutorial.TutorialStartWindow, tutorial.TutorialStartClip);

    const char* farewell = "You are ready. The city needs you!";
    tutorial.TutorialEndClip = Line(farewell);
    Dialog end = window("Training complete", farewell);
    tutorial.timeText = Label(end.panel, "", Inset(370, 370, 50, 50), 32, colors::Muted, kAlignLeft);
    // A burst is made switched off. Set on under the hidden end window, it starts when that window
    // is shown.
    Burst(end.root, Sized(10, 10)).SetActive(true);
    tutorial.TutorialEndWindow = end.Hidden();
    tutorial.DummyBG = Backdrop(screen, "Cover", 1).SetActive(false);
}

}  // namespace

std::string Wording::Text() const {
    // Without keys the line stands alone, as in the closing step. With "W A S D" a second line
    // gives them after "Keyboard:".
    return keys.empty() ? line
                        : fmt::format("{}\n<color=#8FD8FF><icon=keyboard>  Keyboard: <b>{}</b></color>", line, keys);
}

// Switches the object off as it records it, so whatever a lesson builds stays hidden until its
// step. The object is returned for further setup, and several steps may own the same one.
Object& Lesson::Own(Node node) const {
    Step().TutorialStepObjects.emplace_back(node.object);
    return node->SetActive(false);
}

// Only the arrow becomes the step's object here. A control that should come and go with the step
// needs its own call to Own, unless it lies in the step's screen.
Object& Lesson::PointAt(Node control, Vec2 from, bool mask) const {
    Object& pointer = Own(AddMaskPointer(control, from)).SetTag(tags::TutorialPointer);
    if (mask) {
        auto& target = pointer.Add<TutorialMaskUIObject>();
        target.disableMaskOnDisable = true;
        target.message.clear();
    }
    return pointer;
}

void Lesson::Teach(ui::TouchButton& real, Vec2 from) const {
    // It takes the look and the key of the real one.
    real.SetEnabled(false);
    auto& control = Own(real).Add<SimpleButtonTutorial>();
    control.ButtonName = real.button;
    control.tutorial = tutorial;
    control.keys = real.keys;
    PointAt(control, from);
}

Lesson TutorialScene::Add(const Wording& wording, float seconds) const {
    tutorial.tutorialSteps.push_back({.TutorialTexts = wording.Text(),
                                      .TutorialHeadingTexts = wording.heading,
                                      .PlayerPositions = start,
                                      .VoiceOver = Line(wording.line),
                                      .StepTime = seconds,
                                      .eventString = "Tutorial" + wording.event});
    // Keeps the step's index, not a reference to it: the next push_back may move all the steps in
    // memory.
    const Lesson lesson{tutorial, tutorial.tutorialSteps.size() - 1, Screen(screens, wording.event, order::Hud + 1),
                        world.AddChild(wording.event)};
    lesson.Own(lesson.screen);
    lesson.Own(lesson.world);
    // So far off that its direction is nearly +Z from wherever the step begins: a player 20 to the
    // side is turned by only about 0.2 degrees.
    Object& ahead = lesson.world.AddChild("Ahead", kForward * 5000.f);
    WhenOn(lesson.world, [&tutorial = tutorial, &ahead] { tutorial.RotatePlayer(ahead); });
    return lesson;
}

void AddSwipeHint(Object& screen, float direction) {
    Object& track = Picture(screen, Rounded(40), Bottom(0, 70, 620, 130), WithAlpha(colors::Ink, .6f)).Self();
    Icon(track, direction > 0 ? "arrow-right-bold" : "arrow-left-bold", Center(direction * 245, 0, 100, 100),
         colors::Accent);
    Icon(track, "cursor-pointer", Sized(110, 110)).Self().Add<Sweep>(direction);
}

void BuildTutorialScene() {
    BuildSoundManager(music::Menu());
    lighting::SetSky(city::DaySky());
    // Declared before the rest, so that the speech thread has made it by the time the scene wakes: it plays at once.
    AudioClipPtr welcome = Line(kWelcome);
    Object &managers = NewObject("Managers"), &world = NewObject("World"), &screens = NewObject("Screens");
    managers.Add<Ostrel::Tweener>();
    auto& tutorial = managers.Add<Tutorial>();
    tutorial.audioSource = managers.Add<AudioSource>();
    tutorial.Enviroment = world.AddChild("Enviroment");
    city::BuildCity(*tutorial.Enviroment);

    // Shared, because the later build step still needs the robot after this function has returned.
    auto robot = std::make_shared<Robot>(BuildRobot(world, screens, AddAttackStates));
    AddAttacks(*robot, world, true);
    Object& start = world.AddChild("Start", {0, 0, -8});
    robot->body->SetPosition(start.Position());
    // The lessons bring their own controls; the shooting lesson makes these part of its step and
    // so brings them back.
    robot->controls->SetActive(false);
    tutorial.Player = robot->body;
    tutorial.PlayerCamera = robot->camera;
    tutorial.TPI = robot->inventory;

    // The screens and the lessons are a step of the scene's build of their own.
    BuildLater([tutorial = &tutorial, world = &world, screens = &screens, start = &start, robot] {
        BuildTutorialMask(*screens);
        Object& words = Screen(*screens, "Words", order::Tutorial + 1);
        BuildTextBox(*tutorial, words);
        BuildWindows(*tutorial, words);
        tutorial->FadeImage = Fade(*screens, .9f, .35f, .4f);

        const TutorialScene scene{*tutorial, *world, *screens, *robot, *start};
        AddRobotLessons(scene);
        AddMapLessons(scene);
        AddFormLessons(scene);
        const Lesson last =
            scene.Add({.event = "Done", .heading = "Well done!", .line = "That is all there is to it."}, .8f);
        // The mark belongs on the last step added, so new lessons go above it.
        last.Step().isLastStep = true;
    });
    // Queued behind the lessons. It holds the clip by value, as the local one is gone by then.
    BuildLater([welcome] { welcome->Data(); });
}

}  // namespace content
