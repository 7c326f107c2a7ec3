// The forms that fly.
#include "content/forms/form_frame.h"
#include "content/models/creatures.h"
#include "content/play/play_interface.h"
#include "engine/render/lines.h"
#include "kits/drone/drone.h"
#include "player/camera/camera_helpers.h"
#include "player/forms/animals.h"
#include "world/effects/small_effects.h"
#include "world/vehicles/flight.h"

namespace content {
using namespace effects;
using namespace theme;

namespace {

/// Tells a winged model's animator how fast its body flies ahead, and climbs.
class WingBeat : public Component {
    void OnFrame() override {
        // The model hangs below the body, inside the sway and the pivot, so the body is looked up
        // among its parents.
        const Vec3 velocity = Self().GetInParents<Body>()->Velocity();
        Animator& animator = *Self().Get<Animator>();
        // Only level speed counts, so a body that climbs straight up still hovers. Climb keeps its
        // sign, because gliding is told by sinking.
        animator.SetFloat("Speed", Length(Flat(velocity)));
        animator.SetFloat("Climb", velocity.y);
    }
};

/// Starts a flight view behind its target, and keeps it out of walls.
class FlightViewGuard : public Component {
    // Without this the camera would start from wherever it was when the form was last left.
    void OnSwitchOn() override { Reset(); }
    void OnLateFrame() override {
        const FlightView& view = *Self().Get<FlightView>();
        const Vec3 pivot = view.Target->ToWorld(kUp * 1.1f), place = Self().Position();
        // Beyond 30 the target has jumped rather than flown, so the camera is set down behind it
        // anew instead of crossing the gap.
        if (Distance(pivot, place) > 30) return Reset();
        const float clear = kits::ClearDistance(pivot, place, layers::Solid);
        // Brings the camera in along the line from the pivot, as far as that line is free of solid
        // things.
        if (clear < Distance(pivot, place)) Self().SetPosition(MoveTowards(pivot, place, clear));
    }
    void Reset() {
        FlightView& view = *Self().Get<FlightView>();
        const Object& target = *view.Target;
        // With the eagle's {40, .62, 5.2} the camera lands 5.2 behind and .62 * 5.2, about 3.2,
        // above, and looks at a point 40 ahead. The offset is stored in the view itself, so that
        // the view goes on from this place.
        view.positionTargetUp = target.Up() * view.CameraDistanceVector.y - target.Forward();
        Self().SetPosition(target.Position() + view.positionTargetUp * view.CameraDistanceVector.z);
        Self().LookAt(target.Position() + target.Forward() * view.CameraDistanceVector.x);
    }
};

/// Steadies a plane, which left to itself goes on turning for seconds after the stick is let go.
class FlightTrim : public Component {
    void OnPhysicsStep() override {
        FlightSystem& flight = *Self().Get<FlightSystem>();
        // Takes off a share of the rate at each step: at a step of .02 that is 8%, which leaves
        // under 2% after a second without input. Roll is not touched.
        for (float* rate : {&flight.yaw, &flight.pitch}) *rate = Lerp(*rate, 0, 4 * timing::Delta());
    }
};

class RotorSpin : public Component {
    // The model must already hold both named parts, as OnFrame turns them without asking whether
    // they were found.
    void OnCreate() override { rotor = Self().Find("Rotor"), tail = Self().Find("TailRotor"); }
    void OnFrame() override {
        // Scaled by the frame's time, so the speed does not depend on the frame rate; 1100 degrees
        // a second is about three turns.
        rotor->Rotate({0, 1100 * timing::Delta(), 0});
        tail->Rotate({1500 * timing::Delta(), 0, 0});
    }
    Ref<Object> rotor, tail;
};

void MakeAirborne(const FormFrame& frame, float radius) {
    // Raised by its own radius, so that the sphere's lowest point is at the body's origin.
    frame.body.Add<SphereCollider>(radius, kUp * radius).SetFriction(0);
    // With no gravity the body does not sink while nothing steers it, and with its rotation frozen
    // a collision cannot tip it over.
    frame.rigid.SetGravity(false).FreezeRotation();
}

/// It hovers, flies, glides down and, at a shot of `weapon`, strikes.
void AddWings(const FormFrame& frame, Creature creature, kits::Launcher& weapon) {
    auto controller = std::make_shared<AnimationController>();
    // It starts to fly above 6 and hovers again below 4. The gap keeps a body at about 5 from
    // flickering between the two.
    controller->State("Hover", clips::CreatureIdle(creature).Event(.2f, "Flap")).To("Fly", .4f).IfAbove("Speed", 6);
    AnimationState& fly = controller->State("Fly", clips::CreatureMove(creature, 20));
    fly.To("Hover", .4f).IfBelow("Speed", 4);
    // Gliding has such a gap too, from -3 to -1: at a climb of -2 it keeps on with what it was
    // doing. Glide leads only to Fly, so a glide that ends in a stop passes through Fly to Hover.
    fly.To("Glide", .4f).IfBelow("Climb", -3);
    controller->State("Glide", clips::CreatureGlide(creature)).To("Fly", .3f).IfAbove("Climb", -1);
    // No condition leads here; the shot below fades into it. It then goes to Hover, and from there
    // straight on to Fly if the body is fast.
    controller->State("Attack", clips::CreatureAttack(creature).Lasting(.7f)).Then("Hover");
    auto& animator = frame.model.Add<Animator>(controller);
    // Has to be on the same object as the animator, which it looks up on itself to set Speed and
    // Climb.
    frame.model.Add<WingBeat>();
    animator.ClipEvent("Flap").Subscribe(animator, [] { audio::Play(sounds::Whoosh(), .2f); });
    weapon.onShot.Subscribe(animator, [&animator](Object&) { animator.CrossFade("Attack", .08f); });
    const AudioClipPtr call =
        creature == Creature::Eagle ? sounds::Cry("EagleScreech", 1300, .7f) : sounds::Cry("DragonRoar", 75, 1.3f);
    AddSound(frame.mesh, call, .7f);
}

// Chase must have been called on the frame first, because the chase camera that it adds is looked
// up here.
kits::Drone& AddDrone(const FormFrame& frame) {
    auto& steering = frame.body.Add<MobileDroneMovement>();
    steering.UseSwipe = true;
    auto& drone = frame.body.Add<kits::Drone>();
    drone.groundLayers = kRoadLayers;
    frame.stick.virtualKeys = {"W", "A", "S", "D"};
    frame.pad.xAxis = "DragonHorizontal";
    frame.pad.sensitivity = 9;
    // The pad is made keen for turning; the camera's tilt must not be.
    frame.camera.Self().Get<kits::ChaseCamera>()->lookRate /= frame.pad.sensitivity;
    frame.AddButton(2, "I", {"arrow-up-bold", "Up", "Space"});
    frame.AddButton(1, "K", {"arrow-down-bold", "Down", "Left Shift"});
    // The left turn has no place of its own in ButtonPlace. Place 4, the right turn, reaches from
    // 470 to 600, so 630 puts the left one beside it with a gap of 30.
    for (auto* turn : {&PlayButton(frame.screen, "J", {"rotate-left", "Left", "Z"}, BottomRight(630, 40, 130, 130)),
                       &frame.AddButton(4, "L", {"rotate-right", "Right", "X"})}) {
        // Swiping is off while a turn button is held and comes back when it is let go, so the two
        // do not steer at once.
        turn->onDown.Subscribe(steering, [&steering] { steering.useSwipeNow(false); });
        turn->onUp.Subscribe(steering, [&steering] { steering.useSwipeNow(true); });
    }
    return drone;
}

}  // namespace

void SpinRotors(Object& model) { model.Add<RotorSpin>(); }

Form BuildEagle(Object& world, Object& screens) {
    const FormFrame frame(world, screens, PlayerMode::Eagle, "Eagle", 1.1f);
    Object& rig = AddCreature(frame.model, Creature::Eagle);
    // The vapour starts 1.1 beyond each wing tip; side gives the offset its direction.
    for (float side : {-1.f, 1.f})
        AddTrail(rig.Find(side < 0 ? "WingTipL" : "WingTipR")->AddChild("Vapour", {side * 1.1f, 0, 0}),
                 WithAlpha(kWhite, .6f), .08f, .16f);
    MakeAirborne(frame, 1.1f);
    auto& flight = frame.body.Add<FlightSystem>();
    flight.SpeedMax = 50, flight.settingSpeed = 9;
    flight.SpeedPitch = 8, flight.SpeedYaw = 10, flight.SpeedRoll = .1f;
    frame.body.Add<FlightTrim>();
    flight.SimpleControl = flight.FixedX = flight.FixedZ = true;
    frame.sway.perCornering = 1, frame.sway.limit = 45;
    frame.AddEngine(sounds::Jet(), .6f, 1.2f).idleVolume = 0;

    auto& view = frame.camera.Self().Add<FlightView>();
    view.Target = frame.body;
    view.CameraDistanceVector = {40, .62f, 5.2f};
    view.FollowSpeed = 4;
    // Works on the FlightView of the same object and reads its target, so the view is added and
    // filled in first.
    frame.camera.Self().Add<FlightViewGuard>();
    frame.pad.Self().SetActive(false);

    ui::Slider& throttle = Slider(frame.screen, "Throttle", BottomRight(90, 350, 110, 380));
    throttle.maxValue = .3f;
    throttle.stepKeys = {"Q", "E"};
    throttle.Self().Add<PlaneVelocitySlider>();
    Heading(frame.screen, "Speed  Q / E", BottomRight(35, 770, 220, 36), 28);
    // Or it would fly off during a call.
    WhenOff(throttle.Self(), [&throttle] { throttle.SetValue(0); });
    auto& buttons = frame.screen.Add<ShootingButtonScript>();
    ui::TouchButton& brake = frame.AddButton(1, "Brake", {"octagon", "Brake", "Space"});
    brake.onDown.Subscribe(buttons, [&buttons] { buttons.BrakePressed(true); });
    brake.onUp.Subscribe(buttons, [&buttons] { buttons.BrakePressed(false); });

    auto& weapons = frame.body.Add<CarWeaponSystem>();
    weapons.MissileLuncherA = AddFireballLauncher(frame.model, {0, 1.2f, 1.4f}, frame.camera, Rgb(palette::Cyan));
    frame.AddButton(0, "MissileFire", {"flash", "Blast", "F", colors::Energy});
    // Takes the launcher by reference and listens to its shots, so the launcher must have been
    // made by now.
    AddWings(frame, Creature::Eagle, *weapons.MissileLuncherA);
    return frame.Finish(Rgb(palette::Sky));
}

Form BuildDragon(Object& world, Object& screens) {
    const FormFrame frame(world, screens, PlayerMode::Dragon, "Dragon", 1.7f);
    Object& mouth = *AddCreature(frame.model, Creature::Dragon).Find("Mouth");
    frame.body.Add<SorvidDragon>();
    MakeAirborne(frame, 1.7f);
    frame.Chase(12.5f, 5, 12).swing = 8;
    kits::Drone& drone = AddDrone(frame);
    drone.forwardSpeed = 24, drone.sideSpeed = 6, drone.sideTurn = 85, drone.agility = 3;
    drone.startingHeading = PreviousFormHeading;
    frame.sway.perCornering = .8f;

    auto& weapons = frame.body.Add<CarWeaponSystem>();
    weapons.MiniGunLauncherA = AddFlameThrower(frame.model, mouth, frame.camera);
    // The launcher wants a place within the model, but the mouth is known by its place in the
    // world. The body's space will do for the model's, because the two pivots between them cancel
    // out at rest.
    weapons.MissileLuncherA =
        AddFireballLauncher(frame.model, frame.body.ToLocal(mouth.Position()), frame.camera, Rgb(palette::Orange));
    auto& throat = frame.body.Add<DragoFire>();
    throat.FireParticle = Add(mouth, "Throat", Halo(Rgb(palette::Orange))).SetActive(false);
    // The sound lies on the fire object itself, which starts switched off, so breath and sound
    // belong together.
    AddLoop(*throat.FireParticle, sounds::Fire(), .9f);
    ui::TouchButton& breath = frame.AddButton(0, "MachineGunFire", {"fire", "Breath", "F", Rgb(palette::Orange)});
    breath.onDown.Subscribe(throat, &DragoFire::FireOn);
    breath.onUp.Subscribe(throat, &DragoFire::FireOff);
    frame.AddButton(3, "MissileFire", {"meteor", "Fireball", "E", colors::Bad});
    AddWings(frame, Creature::Dragon, *weapons.MissileLuncherA);
    // Finishing comes last, because the folding effect is made from the mesh as it stands; a part
    // added later would not fold.
    return frame.Finish(Rgb(palette::Orange));
}

Driveable BuildHelicopter(Object& world, Object& screens) {
    const FormFrame frame(world, screens, PlayerMode::Helicopter, "Helicopter", 2.2f);
    MakeAirborne(frame, 2);
    frame.Chase(15, 5.2f, 12).swing = 6;
    kits::Drone& drone = AddDrone(frame);
    drone.forwardSpeed = 34, drone.sideSpeed = 18, drone.agility = 1, drone.sideTurn = 25, drone.clearance = 1.5f;
    frame.sway.perSpeed = .5f, frame.sway.perThrust = .4f, frame.sway.limit = 22;
    frame.AddEngine(sounds::Rotor(), .95f, 1.25f).idleVolume = .45f;
    auto& weapons = frame.body.Add<CarWeaponSystem>();
    weapons.MiniGunLauncherA = AddMiniGun(frame.model, {0, .48f, 2.7f}, frame.camera, Rgb(palette::Amber));
    weapons.MiniGunLauncherA->interval = .1f;
    weapons.MissileLuncherA = AddMissileRack(frame.model, {1.3f, .9f, .6f}, frame.camera);
    frame.AddButton(0, "MachineGunFire", {"crosshairs", "Gun", "F", colors::Accent});
    frame.AddButton(3, "MissileFire", {"rocket", "Missile", "E", colors::Bad});
    // No hull is added here: ParkVehicles puts one below this model for each parked helicopter. No
    // glow is given either, so the form has no folding effects.
    return {frame.Finish(), frame.model};
}

}  // namespace content
