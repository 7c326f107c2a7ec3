/*
 * Sets up the parts that every playable form has, and draws the pictures for the form buttons. The
 * constructor makes a body, a camera and a screen of controls, all switched off. A builder then
 * adds a chase camera, buttons, an engine sound and its own model, and at last calls Finish, which
 * turns the frame into the records that the game keeps. Finish adds objects of its own, so it is
 * called once for each frame.
 */
#include "content/forms/form_frame.h"

#include "content/models/creatures.h"
#include "content/models/rides.h"
#include "content/models/robots.h"
#include "content/models/war_machines.h"
#include "player/camera/camera_helpers.h"
#include "player/forms/form_helpers.h"

namespace content {
using namespace theme;

namespace {
// The model's parent is raised by this and the model lowered by it again, so at rest the model
// does not move. When the parent turns, the model tumbles about a point .9 up instead of about its
// feet.
const Vec3 kStuntPivot{0, .9f, 0};
}

// Copies the part of the record that has to do with aiming; the name, the canvas and the front
// camera are left behind.
_PlayerTransformation Form::AimedForm() const {
    return {.PlayerMode = objects.PlayerMode,
            .Player = objects.Player,
            .PlayerCamera = objects.PlayerCamera,
            .normalCrossHair = objects.normalCrossHair,
            .lockedCrossHair = objects.lockedCrossHair,
            .RayPoint = objects.RayPoint};
}

Place ButtonPlace(int index) {
    // Counted from 0 to 5, and the index is not checked, so a new button needs a place in this
    // table first.
    const Place places[] = {BottomRight(60, 60, 200, 200),  BottomRight(290, 40, 150, 150),
                            BottomRight(70, 290, 140, 140), BottomRight(250, 230, 140, 140),
                            BottomRight(470, 40, 130, 130), BottomRight(420, 205, 130, 130)};
    return places[index];
}

// Members are set in the order in which the header declares them, and later ones build on earlier
// ones: the sway needs the mesh, the model needs the sway, and the pad and the stick need the
// screen. Moving a declaration there would break this.
FormFrame::FormFrame(Object& world, Object& screens, PlayerMode mode, const std::string& name, float room)
    : mode(mode),
      body(world.AddChild(name).SetTag(tags::Player).SetLayer(layers::Player).SetActive(false)),
      rigid(body.Add<Body>(100).SetContinuous()),
      mesh(body.AddChild("Model")),
      sway(mesh.AddChild("Sway").Add<kits::Sway>()),
      model(sway.Self().AddChild("Stunt", kStuntPivot).AddChild("Parts", -kStuntPivot)),
      sounds(body.AddChild("All Audio Sources")),
      camera(world.AddChild(name + "Camera").SetActive(false).Add<Camera>()),
      screen(Screen(screens, name + "Controls", order::Controls).SetActive(false)),
      crosshairs(AddCrosshairs(screen)),
      pad(LookPad(screen)),
      stick(Stick(screen)) {
    body.Add<SafeArrival>(room);
    auto& marker = body.Add<iamPlayer>();
    marker.car = mode == PlayerMode::Vehicle;
    marker.tiger = mode == PlayerMode::Tiger;
    camera.layers = layers::World;
}

// Const here, as in the other methods, keeps the members themselves fixed but not the objects they
// refer to. The camera is returned so that a builder can set more of it, such as its swing.
kits::ChaseCamera& FormFrame::Chase(float distance, float height, float tilt) const {
    auto& chase = camera.Self().Add<kits::ChaseCamera>();
    chase.target = body;
    chase.distance = distance, chase.height = height, chase.tilt = tilt;
    chase.blockers = layers::Solid;
    return chase;
}

// For controls that are held: the result reports press and release. The overload below takes an
// action to run instead.
ui::TouchButton& FormFrame::AddButton(int place, std::string button, Face face) const {
    return PlayButton(screen, std::move(button), std::move(face), ButtonPlace(place));
}

ui::Button& FormFrame::AddButton(int place, Action action, Face face) const {
    ui::Button& button = RoundButton(screen, std::move(action), std::move(face), ButtonPlace(place));
    button.clickSound = nullptr;
    return button;
}

kits::EngineNote& FormFrame::AddEngine(AudioClipPtr sound, float idlePitch, float topPitch, int gears) const {
    Object& engine = sounds.AddChild("Engine");
    AddLoop(engine, std::move(sound), 0);
    auto& note = engine.Add<kits::EngineNote>();
    note.idlePitch = idlePitch, note.topPitch = topPitch, note.gears = gears;
    return note;
}

Form FormFrame::Finish() const {
    // Stands ahead of the body and looks back at it. From 2 to the side and 7 ahead, the way to
    // the body's middle line is 180 + 16 = 196 degrees; tilted 10 down over about 7.3, the view
    // meets that line some 1.3 up.
    Object& front = body.AddChild("FrontCamera", {2, 2.6f, 7}, Euler(10, 196, 0)).SetActive(false);
    front.Add<FrontCamera>();
    auto& view = front.Add<Camera>();
    view.layers = layers::World;
    view.priority = 1;
    return {.objects = {.PlayerName = body.name,
                        .Player = body,
                        .PlayerCamera = camera.Self(),
                        .PlayerCanvas = screen,
                        .PlayerFrontCamera = front,
                        .PlayerMode = mode,
                        .normalCrossHair = crosshairs.normal,
                        .lockedCrossHair = crosshairs.locked,
                        .RayPoint = camera.Self().AddChild("RayPoint")}};
}

Form FormFrame::Finish(Color glow) const {
    // The plain Finish runs first for the records, and the effects are then put beside them.
    Form form = Finish();
    form.effects = AddTransformation(mode, body, mesh, glow);
    return form;
}

Sprite FormPicture(PlayerMode form) {
    using enum PlayerMode;
    const std::string name = fmt::format("Form {}", NameOf(form));
    const auto creature = [&](Creature kind, PortraitView view) {
        return Portrait(
            name, [kind](Object& object) { AddCreature(object, kind); }, view);
    };
    const auto ride = [&](Ride kind, uint32_t color) {
        return Portrait(name, [=](Object& object) { AddRide(object, kind, color); }, {.yaw = 110, .pitch = 15});
    };
    switch (form) {
        case Vehicle: return Portrait(name, [](Object& object) { AddArmedCar(object); }, {.yaw = 140, .pitch = 20});
        case EnviromentCar:
            return Portrait(name, [](Object& object) { AddStreetCar(object, StreetCar::Sports, palette::Red); },
                            {.yaw = 135, .pitch = 20});
        case Helicopter: return Portrait(name, [](Object& object) { AddHelicopter(object); }, {.yaw = 125});
        case Eagle: return creature(Creature::Eagle, {.yaw = 145, .pitch = 45});
        case Dragon: return creature(Creature::Dragon, {.yaw = 135, .pitch = 30});
        case Tiger: return creature(Creature::Tiger, {.yaw = 140});
        case Snake: return creature(Creature::Snake, {.yaw = 160});
        case StuntBike: return ride(Ride::StuntBike, kStuntBikeColor);
        case ScifiBike: return ride(Ride::HoverBike, kHoverBikeColor);
        case AtvBike: return ride(Ride::Atv, palette::Orange);
        case skateBoard: return ride(Ride::Skateboard, palette::Magenta);
        // The robot leaves the switch for the hero's portrait below, which also serves any value
        // without a case.
        case Robot: break;
    }
    return Portrait(name, [](Object& object) { AddHero(object); }, {.yaw = 165, .focus = .7f});
}

}  // namespace content
