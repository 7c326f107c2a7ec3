// The forms that drive.
#include "content/forms/form_frame.h"
#include "content/models/rides.h"
#include "content/models/war_machines.h"
#include "content/play/play_interface.h"
#include "content/sounds/synth.h"
#include "core/sound/car_radio.h"
#include "kits/hover_bike/hover_bike.h"
#include "kits/vehicle/wheeled_vehicle.h"
#include "world/vehicles/car_systems.h"

namespace content {
using namespace effects;
using namespace theme;
using kits::WheeledVehicle;

namespace {

/// Smoke and a squeal from sliding tyres.
class TyreSmoke : public Component {
    // Switches its first child and not itself, since it has to keep running to notice the next
    // slide. It relies on AddHandbrake making "Smoke" the first child and on a WheeledVehicle
    // further up.
    void OnFrame() override { Self().Child(0).SetActive(Self().GetInParents<WheeledVehicle>()->IsSliding()); }
};

// Neither layer decays and the clip loops, so it can last as long as the slide does.
AudioClipPtr Squeal() {
    return synth::Effect(
        "TyreSqueal",
        {{.wave = synth::Triangle, .from = 1150, .length = 1, .decay = 0, .vibrato = .04f, .wobbleRate = 23},
         {.wave = synth::Noise, .length = 1, .volume = .5f, .decay = 0, .lowpass = 3000, .highpass = 1200}},
        {.loudness = .6f, .loop = true});
}

AudioClipPtr Rolling() {
    return synth::Effect(
        "SkateWheels",
        {{.wave = synth::Noise, .length = 1, .decay = 0, .lowpass = 700, .tremolo = .5f, .wobbleRate = 14}},
        {.loop = true});
}

// The second tone lies just above three times the first, 331 against 330, so the two drift against
// each other slightly.
AudioClipPtr Hum() {
    return synth::Effect(
        "HoverHum",
        {{.wave = synth::Triangle, .from = 110, .length = 1, .decay = 0, .tremolo = .3f, .wobbleRate = 12},
         {.from = 331, .length = 1, .volume = .4f, .decay = 0, .vibrato = .02f}},
        {.loop = true});
}

/// `size` is that of the whole vehicle; its collider leaves the wheels clear.
WheeledVehicle& AddWheels(const FormFrame& frame, Vec3 size, float topSpeed, float acceleration) {
    // For a vehicle 1.4 high the box is 1.05 high with its centre at 0.875, so it spans from 0.35
    // up to 1.4 above the ground.
    constexpr float kClearance = .35f;
    frame.body.Add<BoxCollider>(size - kUp * kClearance, kUp * (size.y + kClearance) / 2.f).SetFriction(.05f);
    frame.rigid.SetDrag(0, 1);
    auto& drive = frame.body.Add<WheeledVehicle>();
    drive.groundLayers = kRoadLayers;
    // The lower bound keeps narrow vehicles from standing on a line: the skateboard's width of 0.8
    // would give 0.35 and gets 0.45, while a car 1.9 wide gets 0.9.
    drive.halfTrack = std::max(size.x / 2 - .05f, .45f);
    drive.halfWheelbase = size.z * .33f;
    // Boost follows from the top speed: 30 gives 46.5.
    drive.topSpeed = topSpeed, drive.boostSpeed = topSpeed * 1.55f, drive.acceleration = acceleration;
    frame.body.Add<CarInputDisable>();
    AddRam(frame.body, size.x, size.z / 2);
    return drive;
}

// Pedals share the "Vertical" axis and differ by sign, 1 for forward and -1 for braking. `name`
// serves both as the button's name and as its label.
void AddPedal(const FormFrame& frame, int place, const char* name, const char* icon, float value) {
    auto& pedal = frame.AddButton(place, name, {icon, name});
    pedal.axis = "Vertical";
    pedal.axisValue = value;
}

void AddPedals(const FormFrame& frame) {
    AddPedal(frame, 0, "Gas", "speedometer", 1);
    AddPedal(frame, 1, "Brake", "arrow-down-bold", -1);
}

// `rearWheel` is the right-hand wheel; the left one is its mirror image. The squeal hangs on the
// same object as the smoke, so TyreSmoke starts and stops both with one switch.
void AddHandbrake(const FormFrame& frame, int place, Vec3 rearWheel) {
    frame.AddButton(place, "Handbrake", {"sync", "Drift", "Space"});
    Object& tyres = frame.body.AddChild("Tyres");
    tyres.Add<TyreSmoke>();
    Object& smoke = tyres.AddChild("Smoke").SetActive(false);
    AddLoop(smoke, Squeal(), .4f);
    for (float side : {-1.f, 1.f}) {
        Puffs(Rgb(palette::Silver))
            .Rate(30)
            .Sphere(.2f)
            .Speed(.5f, 1.5f)
            .Size(.4f, .8f)
            .Life(.4f, .6f)
            .AddTo(smoke.AddChild("Wheel", rearWheel * Vec3(side, 1, 1)));
    }
}

/// Flames from `exhaust` and its mirror image.
void AddBoost(const FormFrame& frame, kits::ChaseCamera& chase, Vec3 exhaust, Color color) {
    // Takes place 2, right after the two pedals, so a form with a boost must give its further
    // buttons higher places.
    frame.AddButton(2, "CarNos", {"flash", "Boost", "Left Shift", colors::Energy}).axis = "Vertical";
    auto& boost = frame.body.Add<CarNosSystem>();
    boost.CarCamera = chase;
    // Derived from the chase camera's distance: a camera 9 behind may go to 11. The distance must
    // therefore be final before AddBoost is called.
    boost.MaxCameraMovement = chase.distance + 2;
    boost.MovementSpeed = 4;
    boost.LocalCarTransform = frame.model;
    // Captures by copy, since the flames are built later, when `exhaust` and `color` of this call
    // are gone.
    boost.CarNosPrefab = [=](Object& flames) {
        for (float side : {-1.f, 1.f})
            AddTrail(Add(flames, "Flame", Jet(1.5f, color), exhaust * Vec3(side, 1, 1), Euler(0, 180, 0)), color, .25f,
                     .15f);
        AddLoop(flames, sounds::Jet(), .6f);
    };
}

void AddRadio(const FormFrame& frame) {
    auto& radio = frame.body.AddChild("Radio").Add<CarRadioScript>();
    Object& plate = Panel(frame.screen, "Radio", Bottom(-110, 24, 520, 104));
    radio.musicUIParent = plate;
    radio.leftMusicButton = IconButton(plate, "skip-previous", Left(4, 0, 96, 96), Named("leftMusicButton"));
    radio.rightMusicButton = IconButton(plate, "skip-next", Right(4, 0, 96, 96), Named("rightMusicButton"), "C");
    Label(plate, "<icon=radio> Radio", Top(0, 10, 300, 34), 26, colors::Muted);
    radio.songText = Label(plate, "", Bottom(0, 10, 300, 48), 34, colors::Accent);
    // Clips and names go in pairs, so the same index means the same song in both lists. The name
    // is taken from the clip just added.
    for (int song = 0; song < music::kRadioSongs; ++song) {
        radio.clipsToPlay.push_back(music::Radio(song));
        radio.songNames.push_back(radio.clipsToPlay.back()->name);
    }
}

// `muzzle` is one side's gun, and the second launcher gets its mirror image. Both hang on the
// model, so they move with its sway. The system is returned so that a form can add missiles to it.
CarWeaponSystem& AddGuns(const FormFrame& frame, int place, Vec3 muzzle, Color color) {
    auto& weapons = frame.body.Add<CarWeaponSystem>();
    weapons.MiniGunLauncherA = AddMiniGun(frame.model, muzzle, frame.camera, color);
    weapons.MiniGunLauncherB = AddMiniGun(frame.model, muzzle * Vec3(-1, 1, 1), frame.camera, color);
    frame.AddButton(place, "MachineGunFire", {"crosshairs", "Guns", "F", colors::Accent});
    return weapons;
}

/// A turn and a lift of the whole bike about its middle.
struct Stunt {
    // `key` is the keyboard shortcut shown with the button, so it must not clash with other
    // buttons of the forms that use the stunt.
    const char *label, *icon, *key;
    uint32_t color;
    // Degrees about x, y and z. A stunt that completes needs whole turns, such as -360 or 720;
    // with any other angle the bike would end askew and jump back to its riding pose.
    Vec3 turn;
    float lift;
    bool completes;  ///< the turn goes on round; otherwise it is held and undone
};
// The order counts: AddStunts takes them from the top, so the skateboard with its four goes
// without the last one.
const Stunt kStunts[] = {
    {"Wheelie", "chevron-double-up", "Z", palette::Amber, {-48, 0, 0}, .55f, false},
    {"Flip", "rotate-left", "X", palette::Cyan, {-360, 0, 0}, 2.4f, true},
    {"Roll", "autorenew", "C", palette::Magenta, {0, 0, 360}, 1.9f, true},
    {"Spin", "sync", "V", palette::Orange, {0, 720, 0}, .5f, true},
    {"Stoppie", "chevron-double-down", "Q", palette::Lime, {42, 0, 0}, .6f, false},
};

// `arc` rises from 0 to 1 at half time and falls back to 0. `held` is the same curve stretched and
// capped, so it stays at 1 from about 0.19 to 0.81. A flip is thus at -180 degrees and 2.4 up at
// half time, while a wheelie stands at its full -48 degrees for most of the clip.
Clip StuntClip(const std::string& name, const Stunt& stunt) {
    constexpr int kKeys = 12;
    Clip clip(name, 1.15f);
    for (int key = 0; key <= kKeys; ++key) {
        const float time = static_cast<float>(key) / kKeys, arc = 4 * time * (1 - time),
                    held = std::min(arc * 1.6f, 1.f);
        clip.Key(time, {{"Stunt", stunt.turn * (stunt.completes ? SmoothStep(time) : held),
                         kUp * stunt.lift * (stunt.completes ? arc : held)}});
    }
    return clip;
}

/// The first `count` stunts, with their buttons up the right edge. The spin also strikes all round.
void AddStunts(const FormFrame& frame, int count) {
    auto& stunts = frame.body.Add<BikeStunts>();
    auto controller = std::make_shared<AnimationController>();
    // The resting pose names the "Stunt" joint as well, so that returning here brings the bike
    // back to its place.
    controller->State("Riding", Clip::Still("Riding", {{"Stunt"}}));
    for (int i = 0; i < count; ++i) {
        const Stunt& stunt = kStunts[i];
        // One name ties everything together: the animation state, the entry in `stunts` and the
        // argument the button passes to PerformStunt must be equal.
        const std::string name = fmt::format("Stunt{}", i + 1);
        const Color color = Rgb(stunt.color);
        controller->State(name, StuntClip(name, stunt)).Then("Riding", .05f);
        ObjectList particles;
        // One set of sparks for the back of the bike and one for the front.
        for (float end : {-1.f, 1.f}) {
            particles.emplace_back(AddOneOff(
                frame.model, name,
                [&](Object& sparks) {
                    Stars(color).Rate(45, 1.1f).Sphere(.25f).Speed(.5f, 2).Size(.35f, .7f).Life(.4f, .6f).AddTo(sparks);
                    Streaks(color).Rate(50, 1.1f).Sphere(.2f).Speed(3, 7).Life(.2f, .35f).Attached().AddTo(sparks);
                },
                {0, .3f, end}));
        }
        // Only the spin turns about the vertical axis, so it alone gets the smash.
        if (stunt.turn.y != 0) particles.emplace_back(AddSmash(frame.body, kUp * .5f, 6, ShockRing(6, color)));
        // The chord moves up by 2 with each stunt: the first has 60, 64, 67 and 72, the second 62,
        // 66, 69 and 74.
        auto notes = synth::Arpeggio({60.f + 2 * i, 64.f + 2 * i, 67.f + 2 * i, 72.f + 2 * i}, .08f,
                                     {.wave = synth::Square, .volume = .4f, .lowpass = 2500});
        notes.push_back({.wave = synth::Noise, .length = .9f, .attack = .2f, .lowpass = 500, .lowpassTo = 3000});
        stunts.stunts.push_back({name, particles, synth::Effect(name, notes)});
        // Buttons fill columns of three from the bottom up, then start a new column to the left:
        // the fifth, with i = 4, sits at 170 from the right and 600 from the bottom. The click
        // sound is off because the stunt brings its own.
        RoundButton(frame.screen, ACTION(stunts, BikeStunts, PerformStunt, name),
                    {stunt.icon, stunt.label, stunt.key, color},
                    BottomRight(40 + i / 3 * 130, 470 + i % 3 * 130, 116, 116))
            .clickSound = nullptr;
    }
    stunts.animator = frame.sway.Self().Add<Animator>(controller);
}

// Works with any vehicle that has Hop(float), which here means both wheeled and hovering ones. The
// button uses Space, as the handbrake does, so a form should have one or the other.
template <class Vehicle>
void AddHop(const FormFrame& frame, int place, Vehicle& vehicle, float speed, const char* label) {
    frame.AddButton(place, "Hop", {"arrow-up-bold", label, "Space"}).onDown.Subscribe(vehicle, [&vehicle, speed] {
        vehicle.Hop(speed);
        audio::Play(sounds::Whoosh(), .5f);
    });
}

}  // namespace

// Names that the model lacks are skipped, so the same lists serve bikes with one wheel at each end
// and cars with two. The wheels must be in the model before this is called.
void SpinWheels(Object& model, float radius) {
    auto& spin = model.Add<kits::WheelSpin>();
    spin.radius = radius;
    for (const char* name : {"WheelF", "WheelFL", "WheelFR", "FrontWheelL", "FrontWheelR"}) {
        if (auto wheel = model.Find(name)) spin.steered.push_back(wheel);
    }
    for (const char* name : {"WheelB", "WheelBL", "WheelBR", "RearWheelL", "RearWheelR"}) {
        if (auto wheel = model.Find(name)) spin.fixed.push_back(wheel);
    }
}

Form BuildArmedCar(Object& world, Object& screens) {
    const FormFrame frame(world, screens, PlayerMode::Vehicle, "Car", 2.6f);
    // The rig comes before the boost and the weapons because they take their positions from its
    // joints. Those lookups are dereferenced at once, so "ExhaustR", "MuzzleR", "LauncherR",
    // "GunL" and "GunR" must keep their names.
    Object& rig = AddArmedCar(frame.model);
    SpinWheels(frame.model, armed_car::kWheelRadius);
    AddWheels(frame, armed_car::kSize, 30, 16);
    // The sign sets the way the body leans: negative for cars and the ATV, positive for the bikes
    // and the skateboard, so these lean the opposite way in a bend.
    frame.sway.perCornering = frame.sway.perThrust = -.1f;
    frame.AddEngine(sounds::Engine(), .7f, 1.9f, 4);
    AddPedals(frame);
    AddBoost(frame, frame.Chase(9, 2.9f, 8), rig.Find("ExhaustR")->LocalPosition(), Rgb(palette::Cyan));
    CarWeaponSystem& weapons = AddGuns(frame, 3, rig.Find("MuzzleR")->LocalPosition(), Rgb(palette::Amber));
    // A single rack is enough for both sides, since it has an outlet on each.
    weapons.MissileLuncherA = AddMissileRack(frame.model, rig.Find("LauncherR")->LocalPosition(), frame.camera);
    // Listens to the first gun alone; each of its shots turns both barrels by 35 degrees.
    weapons.MiniGunLauncherA->onShot.Subscribe(weapons, [&rig](Object&) {
        for (const char* gun : {"GunL", "GunR"}) rig.Find(gun)->Rotate({0, 0, 35});
    });
    // The place number and not the order of calls decides where a button goes, so 5 may be added
    // before 4.
    frame.AddButton(5, "MissileFire", {"rocket", "Missile", "E", colors::Bad});
    AddHandbrake(frame, 4, {1, .2f, -1.5f});
    AddRadio(frame);
    // A call that rings while the car folds away freezes it, and thaws only the form that follows.
    WhenOff(frame.body, [&rigid = frame.rigid, &sounds = frame.sounds] {
        rigid.SetKinematic(false);
        sounds.SetActive(true);
    });
    return frame.Finish(Rgb(palette::Amber));
}

Form BuildStuntBike(Object& world, Object& screens) {
    const FormFrame frame(world, screens, PlayerMode::StuntBike, "StuntBike", 1.7f);
    AddRide(frame.model, Ride::StuntBike, kStuntBikeColor);
    SpinWheels(frame.model, .5f);
    AddRider(frame.model, Ride::StuntBike);
    // Steers and accelerates more sharply than the armed car: an acceleration of 21 against 16.
    WheeledVehicle& drive = AddWheels(frame, {.9f, 1.5f, 3}, 33, 21);
    drive.cornering = 40;
    frame.sway.perCornering = .9f, frame.sway.perThrust = -.12f;
    frame.AddEngine(sounds::Engine(), 1.3f, 3, 5);
    AddPedals(frame);
    AddBoost(frame, frame.Chase(7, 2.9f, 8), {.28f, 1.02f, -1.25f}, Rgb(palette::Orange));
    AddHop(frame, 3, drive, 10, "Jump");
    AddStunts(frame, 5);
    return frame.Finish(Rgb(kStuntBikeColor));
}

// Has no wheels, so it does without AddWheels and must set up its collider, its ground layers and
// its ram here.
Form BuildHoverBike(Object& world, Object& screens) {
    const FormFrame frame(world, screens, PlayerMode::ScifiBike, "HoverBike", 1.3f);
    AddRide(frame.model, Ride::HoverBike, kHoverBikeColor);
    AddRider(frame.model, Ride::HoverBike);
    const Color energy = Rgb(palette::Cyan);
    for (Vec3 fan :
         {Vec3(-.85f, .4f, 1.05f), Vec3(.85f, .4f, 1.05f), Vec3(-.85f, .4f, -1.05f), Vec3(.85f, .4f, -1.05f)})
        Add(frame.model, "Lift", Jet(.8f, energy), fan, Euler(90, 0, 0));
    // With a radius of 1.1 and its centre 1.1 up, the sphere just touches the ground at the body's
    // origin.
    frame.body.Add<SphereCollider>(1.1f, kUp * 1.1f).SetFriction(0);
    // A sphere without friction would otherwise be free to roll and tip the bike over.
    frame.rigid.FreezeRotation();
    auto& bike = frame.body.Add<kits::HoverBike>();
    bike.groundLayers = kRoadLayers;
    bike.topSpeed = 36, bike.boostSpeed = 54, bike.acceleration = 24, bike.coasting = 10;
    AddRam(frame.body, 2.4f, 2);
    frame.sway.perCornering = .55f, frame.sway.perThrust = .25f;
    frame.AddEngine(Hum(), .9f, 2.6f);
    AddPedals(frame);
    // Kept in a variable because both the swing setting and AddBoost need it.
    kits::ChaseCamera& chase = frame.Chase(7.5f, 2.9f, 8);
    chase.swing = 6;
    AddBoost(frame, chase, {.08f, .9f, -1.8f}, Rgb(palette::Magenta));
    AddGuns(frame, 3, {.36f, .62f, 2.2f}, energy);
    AddHop(frame, 4, bike, 13, "Jump");
    AddStunts(frame, 5);
    return frame.Finish(Rgb(palette::Magenta));
}

// Adds no body mesh to the model. The model is returned next to the form, so the caller has the
// object that the car's look belongs under.
Driveable BuildStreetCar(Object& world, Object& screens) {
    const FormFrame frame(world, screens, PlayerMode::EnviromentCar, "StreetCar", 2.5f);
    AddWheels(frame, {1.9f, 1.4f, 4.4f}, 36, 13).cornering = 26;
    frame.sway.perCornering = frame.sway.perThrust = -.16f;
    frame.AddEngine(sounds::Engine(), .9f, 2.3f, 5);
    AddPedals(frame);
    AddBoost(frame, frame.Chase(9, 2.9f, 8), {.45f, .42f, -2.3f}, Rgb(palette::Orange));
    AddHandbrake(frame, 3, {.85f, .2f, -1.35f});
    // The rigid body serves as the subscriber, which ties the horn to this car.
    frame.AddButton(4, "Horn", {"bullhorn", "Horn", "H"}).onDown.Subscribe(frame.rigid, [] {
        audio::Play(sounds::CarHorn());
    });
    AddRadio(frame);
    return {frame.Finish(), frame.model};
}

// Puts only the rider on the model and returns the model with the form, as the street car does.
Driveable BuildAtv(Object& world, Object& screens) {
    const FormFrame frame(world, screens, PlayerMode::AtvBike, "Atv", 1.7f);
    AddRider(frame.model, Ride::Atv);
    WheeledVehicle& drive = AddWheels(frame, {1.9f, 1.4f, 2.7f}, 22, 22);
    // These override what AddWheels left in place, so they have to follow it.
    drive.stiffness = 24, drive.damping = 1.4f, drive.cornering = 38, drive.downforce = 6;
    frame.sway.perCornering = -.25f, frame.sway.perThrust = -.4f;
    frame.AddEngine(sounds::Engine(), 1, 3.2f, 2);
    AddPedals(frame);
    AddBoost(frame, frame.Chase(7.2f, 2.9f, 9), {.2f, .7f, -1.15f}, Rgb(palette::Orange));
    AddHandbrake(frame, 3, {.74f, .2f, -.85f});
    return {frame.Finish(), frame.model};
}

// Has no boost, which leaves place 2 free for the hop. "Push" stands in for the gas pedal and
// drives the same axis.
Driveable BuildSkateboard(Object& world, Object& screens) {
    const FormFrame frame(world, screens, PlayerMode::skateBoard, "Skateboard", 1.3f);
    AddRider(frame.model, Ride::Skateboard);
    WheeledVehicle& drive = AddWheels(frame, {.8f, 1.6f, 2.2f}, 17, 9);
    drive.coasting = 2, drive.reverseSpeed = 4, drive.steeringLock = 22;
    frame.sway.perCornering = .7f, frame.sway.limit = 18;
    // The rolling noise is silent at idle, as a board that stands still makes no sound.
    frame.AddEngine(Rolling(), .8f, 2.4f).idleVolume = 0;
    frame.Chase(6.8f, 2.8f, 10);
    AddPedal(frame, 0, "Push", "run", 1);
    AddPedal(frame, 1, "Brake", "arrow-down-bold", -1);
    AddHop(frame, 2, drive, 9, "Ollie");
    AddStunts(frame, 4);
    return {frame.Finish(), frame.model};
}

}  // namespace content
