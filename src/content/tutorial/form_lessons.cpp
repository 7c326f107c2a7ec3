// The lessons in changing form, driving and flying.
#include "missions/tutorial/form_lessons.h"

#include "content/city/plan.h"
#include "content/forms/form_frame.h"
#include "content/forms/form_tray.h"
#include "content/play/play_interface.h"
#include "content/tutorial/lessons.h"
#include "engine/input/input.h"
#include "world/vehicles/flight.h"

namespace content {
using namespace theme;

namespace {

/// A long straight street, for the forms that need room.
const Vec3 kStreet{city::kPitch / 2, 0, -110};

/// Leads from the robot through five forms and back.
class FormTour {
public:
    // Makes the robot the active player and enters it first in the switcher's two lists, then
    // builds five forms behind it. The lists grow in step, so entry i of one belongs to entry i of
    // the other. AddLessons relies on all of this being in place.
    explicit FormTour(const TutorialScene& scene)
        : scene(scene),
          switcher(scene.tutorial.Self().Add<PlayerTransformationTutorial>()),
          chain(scene.tutorial.Self().Add<TutorialTransformation>()) {
        const Robot& robot = scene.robot;
        switcher.playerTransformations = {robot.AimedForm()};
        switcher.playerTransformationAnimations = {AddTransformation(robot)};
        switcher.ActivePlayer = chain.RobotPlayer = robot.body;
        switcher.activeCamera = chain.RobotCamera = robot.camera;
        AimLockController& aim = AddAimLock(switcher.Self());
        aim.isTutorial = true;
        aim.PlayerTransformationInstance = switcher;

        // Builds one form, enters it in both of the switcher's lists and writes its body and
        // camera into the pair of chain fields passed by reference. The two push_back calls must
        // stay together, or the lists no longer match.
        const auto add = [&](auto build, Ref<Object>& body, Ref<Object>& camera) {
            const Form form = build(scene.world, scene.screens);
            switcher.playerTransformations.push_back(form.AimedForm());
            switcher.playerTransformationAnimations.push_back(form.effects);
            body = form.objects.Player;
            camera = form.objects.PlayerCamera;
        };
        add(BuildArmedCar, chain.CarPlayer, chain.CarCamera);
        add(BuildTiger, chain.TigerPlayer, chain.TigerCamera);
        add(BuildEagle, chain.EaglePlayer, chain.EagleCamera);
        add(BuildDragon, chain.DragonPlayer, chain.DragonCamera);
        add(BuildSnake, chain.SnakePlayer, chain.SnakeCamera);
        // The city has no horse to become, so the tiger runs that leg too.
        chain.HorsePlayer = chain.TigerPlayer;
        // Has to follow the building of the tiger, which is what fills in the fields copied here.
        chain.HorseCamera = chain.TigerCamera;
        // Starts switched off; the sound is put on the same object, so the two are switched
        // together.
        chain.TransformationParticles =
            effects::Add(scene.world, "Change of form", effects::Aura(colors::Energy, 2.5f)).SetActive(false);
        AddSound(*chain.TransformationParticles, sounds::Transform());
        BuildTray();
    }

    // The order of the calls is the order of the steps. Each swap calls a chain method made for
    // one pair of forms, so a lesson that is moved or dropped leaves the next one starting from
    // the wrong form.
    void AddLessons() const {
        using enum PlayerMode;
        AddTrayLesson();
        AddChange({"Car", "Become a car", "Tap the car to transform.", "1"}, Vehicle,
                  ACTION(switcher, PlayerTransformationTutorial, TransformPlayer, "Vehicle"), 2.2f);
        AddDriving();
        AddSwap({"Tiger", "Become a tiger", "Any form can turn into any other. Tap the tiger.", "6"}, Tiger,
                ACTION(chain, TutorialTransformation, TransformCarToTigerTutorial));
        AddSwap({"Eagle", "Become an eagle", "The eagle is the fastest way across town. Tap it.", "4"}, Eagle,
                ACTION(chain, TutorialTransformation, TransformTigerToEagleTutorial));
        // When this step comes on, the active body is still the eagle. The height of 6 sets it
        // that far above kStreet, so the change really happens in mid-air.
        AddSwap({"Landing", "Land", "You can change in mid-air too. Tap the tiger to land.", "6"}, Tiger,
                ACTION(chain, TutorialTransformation, TransformEagleToTigerTutorial), 6);
        AddSwap({"Dragon", "Become a dragon", "The dragon hovers and breathes fire. Tap it.", "5"}, Dragon,
                ACTION(chain, TutorialTransformation, TransformTigerToDragonTutorial));
        AddFlying();
        AddSwap({"Snake", "Become a snake", "Back on the ground, try the snake.", "7"}, Snake,
                ACTION(chain, TutorialTransformation, TransformDragonToSnakeTutorial), 2);

        // Made from Add and Press directly, because the robot's button lies outside the tray and
        // needs none of what AddChange does with it.
        const Lesson back =
            Add({"Robot", "Back to the robot", "This button always brings your robot back.", "R"}, 2.2f);
        Press(back, RoundButton(back.screen, ACTION(switcher, PlayerTransformationTutorial, TransformPlayer, "Robot"),
                                RobotButtonFace(), TopLeft(24, kFormTrayTop + 124, 116, 116)));
    }

private:
    /// The forms lie as they do in the city's tray.
    static Place Cell(size_t index) {
        // The distance from one cell to the next, not the city's kPitch used for kStreet. Four
        // cells make a row: index 5 gives column 5 % 4 = 1 and row 5 / 4 = 1, one pitch right of
        // and one below the first cell. The division has to stay in whole numbers.
        constexpr float kPitch = kFormCell + kFormGap;
        return TopLeft(156 + kFormGap + index % 4 * kPitch, kFormTrayTop - 16 + kFormGap + index / 4 * kPitch,
                       kFormCell, kFormCell);
    }

    // Can be const although it changes the switcher and the chain, since the class holds only
    // references to them. It has to run before the first AddChange, which makes the tray one of
    // its step's objects.
    void BuildTray() const {
        Object& tray = Screen(scene.screens, "Forms").SetActive(false);
        // The switcher and the chain share one tray, so either can open or close it.
        switcher.Inventory = chain.Inventory = tray;
        Panel(tray, "Plate",
              TopLeft(156, kFormTrayTop - 16, 4 * (kFormCell + kFormGap) + kFormGap, 2 * kFormCell + 24));
        // The city's buttons, locked until their lesson puts a working one on top: a plate of faint pictures alone
        // read as an empty black box.
        for (size_t i = 0; i < std::size(kFormChoices); ++i) {
            const FormChoice& choice = kFormChoices[i];
            // Laid out by the same Cell as the working buttons of AddChange, so that each of those
            // covers its locked twin exactly.
            RoundButton(tray, {}, {.label = choice.label, .color = colors::Accent, .picture = FormPicture(choice.mode)},
                        Cell(i))
                .interactable = false;
        }
    }

    /// Whatever body the player has starts that high above the street.
    Lesson Add(const Wording& wording, float seconds, float height = 0) const {
        // The step first gets the start that all lessons share; the next line replaces it with one
        // on the street.
        const Lesson lesson = scene.Add(wording, seconds);
        lesson.Step().PlayerPositions = lesson.world.AddChild("Start", kStreet);
        // Runs each time the step's world group comes on and asks the switcher for the active form
        // at that moment, not at building time. It captures the switcher itself, because the
        // FormTour is gone by then.
        WhenOn(lesson.world, [&switcher = switcher, place = kStreet + kUp * height] {
            // Switched on anew, a form comes to rest and its camera starts behind it.
            const ObjectList form{switcher.ActivePlayer, switcher.activeCamera};
            // Only the other forms are placed here; the robot is left where it is, whatever the
            // height.
            if (switcher.currentPlayerMode == PlayerMode::Robot) return;
            SetAllActive(form, false);
            // Posed while it is off, so that the body and its camera already find the new place
            // when they come on.
            switcher.ActivePlayer->SetPose(place, {});
            SetAllActive(form, true);
        });
        return lesson;
    }

    // Makes the button one of the step's objects, with an arrow at it, and its press the way to
    // the next step. Own switches it off until the step needs it.
    void Press(const Lesson& lesson, ui::Button& button, Vec2 from = {1, 0}) const {
        button.Bind(ACTION(scene.tutorial, Tutorial, NextStepDelay));
        lesson.PointAt(lesson.Own(button), from);
    }

    void AddTrayLesson() const {
        const Lesson lesson = Add({"Forms", "Forms", "Your robot can transform. Open its forms.", "T"}, .3f);
        Press(lesson, RoundButton(lesson.screen, ACTION(switcher, PlayerTransformationTutorial, OpenInventory, true),
                                  {"autorenew", "Forms", "T", colors::Accent}, TopLeft(24, kFormTrayTop, 116, 116)));
    }

    // Puts a working button over the locked one in the tray. The button is returned so that
    // AddSwap can add its own handler to the same click.
    ui::Button& AddChange(const Wording& wording, PlayerMode form, Action action, float seconds,
                          float height = 0) const {
        const Lesson lesson = Add(wording, seconds, height);
        // Several steps own this one tray, so it comes back for each change.
        lesson.Own(switcher.Inventory);
        // The position found serves as an index without a check, so the form has to be one of
        // kFormChoices.
        const size_t cell = std::ranges::find(kFormChoices, form, &FormChoice::mode) - std::begin(kFormChoices);
        ui::Button& button = RoundButton(lesson.screen, std::move(action),
                                         {.label = kFormChoices[cell].label,
                                          .key = wording.keys,
                                          .color = colors::Accent,
                                          .picture = FormPicture(form)},
                                         Cell(cell));
        // The arrow stays outside the two rows: cell 2, in the upper one, gets it from above, {0,
        // 1}, and cell 5 from below, {0, -1}.
        Press(lesson, button, {0, cell < 4 ? 1 : -1});
        button.Bind(ACTION(switcher, PlayerTransformationTutorial, OpenInventory, false));
        // The button leaves with its first click, so the same change cannot be asked for twice.
        button.onClick.Subscribe(button, [&button] { button.Self().SetActive(false); });
        return button;
    }

    /// A direct swap, of which the switcher and the aim lock have to be told.
    void AddSwap(const Wording& wording, PlayerMode form, Action action, float height = 0) const {
        // Copied by value, as the click comes long after this call. The form must already be in
        // the list, which the constructor filled.
        const auto record =
            *std::ranges::find(switcher.playerTransformations, form, &_PlayerTransformation::PlayerMode);
        AddChange(wording, form, std::move(action), 1, height)
            .onClick.Subscribe(switcher, [&switcher = switcher, record] {
                // The handler in Add reads the mode, body and camera when the next step comes on.
                // Left as they were, it would place the form that the player has just left.
                switcher.currentPlayerMode = record.PlayerMode;
                switcher.ActivePlayer = record.Player;
                switcher.activeCamera = record.PlayerCamera;
                AimLockController::instance->PointAt(record);
            });
    }

    // Ends on the "Vertical" axis alone, in either direction: -0.5 is enough, 0.2 is not, and
    // steering without driving does not count.
    void AddDriving() const {
        const Lesson lesson =
            Add({"Drive", "Drive", "Push the stick up to drive, and sideways to steer.", "W A S D"}, 2);
        lesson.PointAt(Stick(lesson.screen), {1, 0}, false);
        lesson.EndWhen([] { return std::abs(input::Axis("Vertical")) > .3f; });
    }

    // One lesson with several parts. The stick comes first; each further part is a text in
    // flyingStep and a group of controls in FlyingAxisButtons. The height of 40 gives the dragon
    // room to descend.
    void AddFlying() const {
        Tutorial& tutorial = scene.tutorial;
        MobileDroneMovement& drone = *chain.DragonPlayer->Get<MobileDroneMovement>();
        tutorial.droneController = drone;
        drone.UseSwipe = false;
        const Lesson lesson = Add({"Flying", "Fly", "Push the stick to fly.", "W A S D"}, .2f, 40);
        ui::Stick& stick = Stick(lesson.screen);
        stick.virtualKeys = {"W", "A", "S", "D"};
        tutorial.FlyingJoystick = stick.Self();
        // Lies under the stick and is already on, so it shows whenever the stick does and need not
        // be one of the step's objects.
        Pointer(stick, {1, 0}).SetActive(true);

        // Adds the text and its group in one go, so that equal indexes belong together. The group
        // starts switched off.
        const auto add = [&](const Wording& wording) -> Object& {
            tutorial.flyingStep.push_back(
                {wording.heading, wording.Text(), Line(wording.line), "Tutorial" + wording.event});
            return *tutorial.FlyingAxisButtons.emplace_back(Group(lesson.screen, wording.event).SetActive(false));
        };
        // The face supplies the rest of the wording: label "Up" with key "Space" gives the event
        // "TutorialFlyUp" and shows "Space" as the key.
        const auto button = [&](const char* key, const Face& face, Place place, const char* heading, const char* line) {
            Object& group = add({"Fly" + face.label, heading, line, face.key});
            Pointer(PlayButton(group, key, face, place), {0, 1}).SetActive(true);
        };
        button("I", {"arrow-up-bold", "Up", "Space"}, ButtonPlace(2), "Climb", "Hold the Up button to climb.");
        button("K", {"arrow-down-bold", "Down", "Left Shift"}, ButtonPlace(1), "Descend",
               "Hold the Down button to descend.");
        button("J", {"rotate-left", "Left", "Z"}, BottomRight(630, 40, 130, 130), "Turn left",
               "Hold the Left button to turn left.");
        button("L", {"rotate-right", "Right", "X"}, ButtonPlace(4), "Turn right",
               "Hold the Right button to turn right.");

        // The sign of `direction` sets both the hint's arrow and the side the drone is told of: -1
        // is left, 1 is right.
        const auto swipe = [&](const Wording& wording, float direction) {
            Object& group = add(wording);
            ui::LookPad& pad = LookPad(group);
            pad.xAxis = "DragonHorizontal";
            pad.sensitivity = 9;
            AddSwipeHint(group, direction);
            // Waits for the group to come on, so the drone hears of a side only when that swipe is
            // being asked for.
            WhenOn(group, [&drone, direction] { direction < 0 ? drone.setLeftBool() : drone.setRightBool(); });
        };
        swipe({"SwipeLeft", "Swipe left", "A swipe turns the dragon too. Swipe to the left.", "Left arrow"}, -1);
        swipe({"SwipeRight", "Swipe right", "Now swipe to the right.", "Right arrow"}, 1);
    }

    // Borrowed from the caller, whose TutorialScene is a local of the build step. Handlers that
    // run during the tutorial must not reach it through this class.
    const TutorialScene& scene;
    PlayerTransformationTutorial& switcher;
    TutorialTransformation& chain;
};

}  // namespace

// The FormTour lasts for this one statement. What must live on belongs to the scene's objects or
// is captured by the handlers.
void AddFormLessons(const TutorialScene& scene) { FormTour(scene).AddLessons(); }

}  // namespace content
