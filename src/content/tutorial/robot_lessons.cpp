// The lessons on foot: looking, moving, fighting and the maps.
#include "content/attacks/attacks.h"
#include "content/city/map_icons.h"
#include "content/city/maps.h"
#include "content/city/plan.h"
#include "content/effects/effects.h"
#include "content/enemies/combatant.h"
#include "content/forms/form_frame.h"
#include "content/models/robots.h"
#include "content/play/play_interface.h"
#include "content/sounds/sounds.h"
#include "content/tutorial/lessons.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "kits/map/map_kit.h"
#include "missions/map/game_ui.h"
#include "missions/map/route_guide.h"
#include "missions/tutorial/practice_target.h"
#include "player/weapons/weapons.h"

namespace content {
using namespace theme;

namespace {

/// A robot that stands still; `offset` is from the robot.
void AddTarget(const TutorialScene& scene, const Lesson& lesson, Vec3 offset, int health) {
    // A child of the step's world group, so the target comes and goes with the step. With the
    // start at (0, 0, -8), an offset of (1.8, 0, 7) puts it at (1.8, 0, -1).
    Object& point = lesson.world.AddChild("Target point", scene.start.Position() + offset);
    auto& spawner = point.Add<TutorialObjectSpawner>();
    spawner.TutorialSpawnerPoint = point;
    // Only describes the dummy; it is built when the spawner calls this with a new object. `point`
    // is an object of the scene, so the reference outlives this function, while `health` is
    // copied.
    spawner.TutorialObject = [&point, health](Object& object) {
        // What survives goes with the step.
        object.SetParent(point);
        const Combatant dummy(object, "Practice dummy", 1.2f, 2.5f);
        AddRobot(dummy.model, robots::Raider);
        // Steps begin facing +Z and the targets stand ahead, so half a turn makes the dummy face
        // the player.
        dummy.model.Rotate({0, 180, 0});
        // A height of 2.4 about a centre at 1.2 reaches from the ground to 2.4.
        object.Add<CapsuleCollider>(.6f, 2.4f, kUp * 1.2f);
        auto& target = object.Add<PracticeTarget>();
        target.Health = health;
        target.healthBar = AddHealthBar(object, dummy.top).Self();
        // Two levels above the bar: this relies on how AddHealthBar nests its objects.
        target.healthCanvas = target.healthBar->Parent()->Parent();
        target.DestructionParticles = AddWreckage(object, dummy.model, dummy.middle, 2);
    };
}

void AddLooking(const TutorialScene& scene) {
    const Lesson lesson = scene.Add(
        {"Look", "Look around", "Swipe to the right to turn the camera.", "Right arrow, or drag with the mouse"}, 2.5f);
    // The same sensitivity as the robot's own pad, so the camera turns here as it does in play.
    LookPad(lesson.screen).sensitivity = scene.robot.lookPad->Get<ui::LookPad>()->sensitivity;
    AddSwipeHint(lesson.screen, 1);
}

void AddWalking(const TutorialScene& scene) {
    const Lesson lesson = scene.Add({"Move", "Move", "Push the stick to walk into the beam of light.", "W A S D"}, .4f);
    lesson.PointAt(Stick(lesson.screen), {1, 0}, false);
    // The beam lies directly in the world, not in the step's group, so Own is what ties it to the
    // step.
    Object& beam = lesson
                       .Own(effects::Add(scene.world, "Beam", effects::MarkerBeam(colors::Accent, 2),
                                         scene.start.Position() + Vec3(2, 0, 14)))
                       .SetTag(tags::TutorialPointer);
    // Whoever strays has shown that they can walk, and need not find the way back.
    lesson.EndWhen([&beam, body = scene.robot.body] {
        // Measured on the ground, heights left out. From the start the beam is about 14.1 away (2
        // sideways, 14 ahead), between the two limits, so the step cannot end before the player
        // moves. Only arriving plays the sound.
        const float distance = Length(Flat(beam.Position() - body->Position()));
        if (distance < 2.5f) audio::Play(sounds::Pickup());
        return distance < 2.5f || distance > 30;
    });
}

void AddSprinting(const TutorialScene& scene) {
    const Lesson lesson = scene.Add({"Sprint", "Sprint", "Hold the sprint button to run fast.", "Left Shift"}, 1.2f);
    lesson.PointAt(PlayButton(lesson.screen, "Sprint", {"run", "Sprint", "Left Shift"}, ButtonPlace(4)), {0, 1});
    // Asks for the input by the same name that the button above is made with; the two have to
    // match.
    lesson.EndWhen([] { return input::Button("Sprint"); });
}

// Unlike the other lessons on foot, which put up controls of their own, this one borrows the
// robot's, so it has to hide those it does not teach.
void AddShooting(const TutorialScene& scene) {
    const Robot& robot = scene.robot;
    const Lesson lesson =
        scene.Add({"Shoot", "Shoot", "Hold the attack button to fire. Your aim locks on by itself.", "F"}, 3);
    lesson.Step().isGunShooting = true;
    // These are the robot's real controls, for their crosshair and their count of rounds.
    lesson.Own(robot.controls);
    // Made invisible instead of being switched off, so their objects stay active among the
    // controls. Only the look pad is switched off as well.
    for (auto& unused :
         {robot.stick, robot.lookPad, robot.jumpButton, robot.sprintButton, robot.ropeButton, robot.flyButton})
        unused->Add<ui::CanvasGroup>().alpha = 0;
    robot.lookPad->SetActive(false);
    Object& pointer = lesson.PointAt(robot.fireButton, {-1, 1});
    // The player goes on firing after the first press, so the arrow is taken away then and not at
    // the end of the step.
    robot.fireButton->Get<ui::TouchButton>()->onDown.Subscribe(pointer, [&pointer] { pointer.SetActive(false); });
    AddTarget(scene, lesson, {1.8f, 0, 7}, 200);
    AddTarget(scene, lesson, {4, 0, 10}, 200);
}

/// Its button lies where the city's tray has the attack of that number key.
void AddAttack(const TutorialScene& scene, const Wording& wording, const char* input, float seconds,
               std::initializer_list<Vec3> targets) {
    const Lesson lesson = scene.Add(wording, seconds);
    // The key decides the place: "3" gives index 2. `keys` must therefore begin with a number, or
    // std::stoi throws.
    const int index = std::stoi(wording.keys) - 1;
    // Beside the first button the arrow would lie on the corner of the text box.
    lesson.Teach(AddAttackButton(lesson.screen, input, AttackPlace(index), wording.keys),
                 index == 0 ? Vec2(0, -1) : Vec2(-1, 0));
    // With the gun still in hand the robot would turn to the nearest target.
    WhenOn(lesson.world, [&tutorial = scene.tutorial] {
        // Done as the step comes on, not while it is built, since the shooting lesson before it
        // has the gun in use.
        tutorial.DisableEquipedGun();
        tutorial.TPI->OnEquipWeapon(-1);
    });
    for (Vec3 offset : targets) AddTarget(scene, lesson, offset, 50);
}

}  // namespace

// Steps are taken in the order of these calls. Shooting has to come before the attacks, each of
// which puts the gun away as it begins.
void AddRobotLessons(const TutorialScene& scene) {
    AddLooking(scene);
    AddWalking(scene);
    const Lesson jump = scene.Add({"Jump", "Jump", "Tap the jump button to leap.", "Space"}, 1.4f);
    jump.Teach(PlayButton(jump.screen, "Jump", {"arrow-up-bold", "Jump", "Space"}, ButtonPlace(1)));
    AddSprinting(scene);
    AddShooting(scene);
    AddAttack(scene, {"Kick", "Super kick", "Special attacks are on the right. Try the kick.", "1"}, "SuperKick", 1.5f,
              {{1.3f, 0, 2.2f}});
    // Taught before the hammer although its key is the higher one; AddAttack places the buttons by
    // key, not by the order of the lessons.
    AddAttack(scene, {"Thunder", "Thunder", "Surrounded? Call down the thunder.", "3"}, "ThunderAttack", 2.2f,
              {{-3, 0, 3}, {1, 0, 4.5f}, {3.5f, 0, 2}});
    AddAttack(scene, {"Hammer", "Magic hammer", "Magic has only a few uses. Drop the hammer.", "2"},
              "HammerMagicAttackInput", 3, {{-4, 0, 4}, {1.5f, 0, 6}, {4.5f, 0, 4}});
}

// Builds one set of maps for two steps. Both own the screens, the route and the minimap, so these
// serve the first step and are there again for the second.
void AddMapLessons(const TutorialScene& scene) {
    Tutorial& tutorial = scene.tutorial;
    Object& screens = scene.screens.AddChild("Maps");
    // The player is passed as a function, so the maps read tutorial.Player when they ask, not as
    // it is now.
    const Maps maps = BuildMaps(tutorial.Self(), scene.world, screens, [&tutorial] { return tutorial.Player; });
    maps.map.UpdateCameraAndPlayer(scene.robot.camera->Get<Camera>(), scene.robot.body);
    maps.map.dontSetTimeScaleToZero = true;
    auto& view = *maps.map.mapUI.mapPlane->Get<kits::MapPanZoom>();
    view.startCenter = {0, 0, 100};  // clear of the text box
    view.startSize = 440;
    tutorial.Map = screens;
    tutorial.PathLine = maps.route;
    Object& goal = scene.world.AddChild("Goal", {city::kPitch / 2, 0, city::kPitch * 1.5f});
    city::AddMapIcon(goal, "flag", colors::Accent, true);
    // The map's legend names them.
    city::AddStationIcons(scene.world);
    maps.guide.SetTarget(goal);

    // One step with two taps: the minimap opens the map and changes the text, and only Back leads
    // on to the next step.
    const Lesson open = scene.Add({"Map", "The map", "Tap the minimap to see the whole city.", "M"}, .2f);
    maps.open.dimsWhenLocked = false;
    open.Own(screens);
    open.Own(maps.route);
    open.Own(maps.open);
    Object& pointer = open.PointAt(maps.open, {0, -1});
    // Not a step of its own, so it has neither event nor heading; only its text and its speech are
    // used.
    const Wording back{.line = "The flag marks your goal. Tap Back to return.", .keys = "Escape"};
    tutorial.MapBackClip = Line(back.line);
    tutorial.MapBackButton = maps.back.Self();
    maps.open.Bind(ACTION(tutorial, Tutorial, OpenMapTutorialDelay));
    // The text is made now and captured by value, as `back` is gone when the click comes.
    maps.open.onClick.Subscribe(tutorial, [&tutorial, &pointer, text = back.Text()] {
        pointer.SetActive(false);
        tutorial.TutorialText->text = text;
    });
    // Locked while the minimap is still to be tapped; the tutorial holds it as MapBackButton.
    maps.back.interactable = false;
    maps.back.Bind(ACTION(tutorial, Tutorial, NextStepDelay));

    const Lesson route =
        scene.Add({"Route", "The route", "The line leads to your goal. This button hides and shows it.", "N"}, 2);
    route.Own(screens);
    route.Own(maps.route);
    route.Own(maps.open);
    tutorial.PathToggleImage = AddRouteToggle(route.screen, ACTION(tutorial, Tutorial, ToggleNavPath));
    // The picture's parent is the button itself, which the arrow and the click handler below
    // depend on.
    Object& toggle = *tutorial.PathToggleImage->Self().Parent();
    Object& arrow = route.PointAt(toggle, {1, 0}, false);
    toggle.Get<ui::Button>()->onClick.Subscribe(arrow, [&arrow] { arrow.SetActive(false); });
    // The guide is held by a Ref and tested first, because the group can also go off while the
    // scene is taken down, when the guide may be gone already.
    WhenOff(route.world, [guide = Ref(maps.guide)] {
        if (guide) guide->HideLine();
    });
}

}  // namespace content
