/*
 * Assembles the robot that the player steers. BuildRobot creates the body and the controller hub,
 * then passes one Robot record through the helpers, which add movement abilities, the rope, sounds
 * and cameras and store what they make in it. Each helper reads fields set before it, so the order
 * of the calls counts. The model hangs below a follower object instead of directly on the body, so
 * the visible robot and the camera can trail behind the physics. AddAimLock stands apart and takes
 * any object.
 */
#include "content/effects/effects.h"
#include "content/models/robots.h"
#include "content/robot/robot_parts.h"
#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"
#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "player/camera/camera_helpers.h"
#include "player/forms/form_helpers.h"
#include "player/health.h"
#include "player/robot/event_manager.h"
#include "player/robot/movement.h"
#include "player/robot/rope.h"
#include "player/robot/rope_climbing.h"
#include "player/robot/stamina.h"

namespace content {

using namespace Ostrel;
using namespace effects;

namespace {

const Color kEnergy = Rgb(palette::Cyan);
constexpr int kJumpBlastRadius = 3;

/// The rope puts the body on a wall from metres away; this lets the model and the camera glide after it.
class JumpSoftener : public Component {
    // Starting afresh here keeps a move made while switched off from counting as one huge step.
    void OnSwitchOn() override { last = Self().Parent()->Position(), lag = {}; }
    void OnFrame() override {
        Object& body = *Self().Parent();
        // The exchange stores the new position and returns the old one, which leaves the distance
        // covered since the last frame.
        Vec3 moved = body.Position() - std::exchange(last, body.Position());
        bool arriving = body.Get<RobotController>()->isClimbing;
        // Only a leap of 1 to 10 metres in a single frame, while climbing, is softened. Smaller
        // steps are ordinary motion, and larger ones are followed at once. Subtracting the leap
        // keeps the model where it was.
        if (arriving && Length(moved) > 1 && Length(moved) < 10) lag -= moved;
        // The exponential makes the glide independent of the frame rate: of a 4 metre leap, about
        // 1 metre is left after a tenth of a second.
        lag *= std::exp(-14 * timing::Delta());
        Self().SetPosition(body.Position() + lag);
    }
    Vec3 last, lag;
};

/// The animator forgets its parameters whenever the robot is switched off.
class RopeVariety : public Component {
    void OnSwitchOn() override { Self().Get<Animator>()->SetBool("canPlayAddition", true); }
};

AudioClipPtr RopeSound() {
    using namespace synth;
    // A short click, a rising whir and a closing snap; the last two both end at .4 seconds.
    return Effect("RopeShot", {{.wave = Noise, .length = .08f, .highpass = 1500},
                               {.wave = Saw,
                                .from = 500,
                                .to = 1900,
                                .length = .4f,
                                .volume = .4f,
                                .lowpass = 3000,
                                .tremolo = .7f,
                                .wobbleRate = 45},
                               {.wave = Square, .from = 900, .to = 500, .start = .3f, .length = .1f, .volume = .4f}});
}

AudioClipPtr JumpSound() {
    using namespace synth;
    return Effect("JumpBlast", {{.from = 120, .to = 45, .length = .3f},
                                {.wave = Noise, .length = .4f, .volume = .6f, .lowpass = 600, .lowpassTo = 3500},
                                {.wave = Saw, .from = 180, .to = 620, .length = .25f, .volume = .2f, .lowpass = 1800}});
}

AudioClipPtr WindSound() {
    // Without decay the noise stays level to its end, as a loop needs.
    return synth::Effect("RushingAir",
                         {{.wave = synth::Noise, .length = 1.6f, .decay = 0, .lowpass = 900, .highpass = 200}},
                         {.loudness = .6f, .loop = true});
}

/// A group that starts off, whose flames follow the two nozzles on the robot's back.
Object& AddJets(Robot& robot, std::string name, float length, AudioClipPtr sound, float volume) {
    Object& chest = *robot.model->Find("Chest");
    Object& jets = chest.AddChild(std::move(name)).SetActive(false);
    for (const char* nozzle : {"JetL", "JetR"}) {
        Object& socket = *chest.Find(nozzle);
        // The nozzle's local pose is copied as it is. That fits only while the nozzles are direct
        // children of the chest, like the jets group.
        Add(jets, "Flame", Jet(length), socket.LocalPosition(), socket.LocalRotation());
    }
    AddLoop(jets, std::move(sound), volume);
    return jets;
}

Object& AddSprintTrail(Robot& robot) {
    Object& trail = AddJets(robot, "SprintTrail", .35f, WindSound(), .3f);
    // The streaks and the dust hang below the jets group, so they go on and off together with its
    // flames and sound.
    for (float side : {-.36f, .36f}) AddTrail(trail.AddChild("Streak", {side, .62f, -.3f}), kEnergy, .1f, .22f);
    Puffs(Rgb(palette::Concrete))
        .Rate(22)
        .Sphere(.15f)
        .Speed(.3f, .9f)
        .Size(.14f, .28f)
        .Life(.3f, .45f)
        .AddTo(trail.AddChild("Dust", {0, -.9f, -.3f}));
    return trail;
}

void AddGroundAbilities(Robot& robot) {
    RobotController& hub = *robot.hub;
    // Targets, props and default objects count as floor too, so the robot can land and stand on
    // them.
    constexpr LayerMask kFloors = layers::Solid | kRobotTargets | MaskOf(layers::Default, layers::Props);
    hub.AddAbility<CheckGrounded>().groundedLayerMask = kFloors;
    auto& walk = hub.AddAbility<FreeMovementAbility>();
    walk.rotateSpeed = 12;
    walk.sprintParticles = AddSprintTrail(robot);
    hub.AddAbility<StrafeMovementAbility>().rotateSpeed = 14;

    auto& jump = hub.AddAbility<JumpAbility>();
    jump.jumpPower = 13.5f;
    // The same constant sizes the blast and the ring drawn for it, so what the player sees matches
    // what is hit.
    jump.radius = kJumpBlastRadius;
    jump.layerMask = kRobotTargets;
    jump.Particle = AddOneOff(*robot.body, "JumpBlast", [](Object& blast) {
        ShockRing(kJumpBlastRadius, kEnergy)(blast);
        Add(blast, "Dust", Dust(kJumpBlastRadius * .6f));
    });
    EventManager::onJumpStarted.Subscribe(jump, [] { audio::Play(JumpSound(), .6f); });

    auto& airborne = hub.AddAbility<AirborneAbility>();
    airborne.m_GravityMultiplier = 2.4f;
    airborne.particles = AddJets(robot, "GlideJets", .4f, WindSound(), .6f);
    for (float side : {-.85f, .85f})
        AddTrail(airborne.particles->AddChild("Vapour", {side, .45f, 0}), kWhite, .1f, .35f);

    auto& flight = hub.AddAbility<FlyingAbility>();
    flight.flyingMovementSpeed = 24;
    flight.upDownSpeed = 14;
    flight.buttonToTurnOn = {AddJets(robot, "FlightJets", .7f, sounds::Jet(), .4f)};
}

void AddRope(Robot& robot) {
    Object& body = *robot.body;
    auto& sensors = body.Add<ClimbingSensors>();
    sensors.playerTransform = body;
    sensors.RaycastLength = 1.8f;
    // TopPoint works out straight above this: 7.5 - 7.8 gives the same depth of -.3, at a height
    // of 2. Its local z of -7.8 plus the 10 metres leaves a stride of 2.2.
    sensors.BottomPoint = body.AddChild("BottomPoint", {0, .4f, -.3f});
    // Climbing over ends 10 m ahead of the top point's *local* position: its holder makes that a stride onto the roof.
    sensors.TopPoint = body.AddChild("TopHolder", {0, 0, 7.5f}).AddChild("TopPoint", {0, 2, -7.8f});

    Object& object = body.AddChild("Rope");
    auto& line = object.Add<LineView>(MakeMaterial("Rope", Shading::Transparent, Rgb(palette::Yellow)), .08f);
    line.endWidth = .3f;  // or its far end would vanish
    line.material->twoSided = true;
    line.worldSpace = false;
    object.Add<AudioSource>(RopeSound()).volume = .6f;
    auto& rope = object.Add<Rope>();
    rope.HookPlaceholder = robot.model->Find("GripR");

    auto& ability = robot.hub->AddAbility<RopeClimbingAbility>();
    ability.climbingSensor = sensors;
    ability.actualRope = rope;
    // The aim lock's ray uses these layers as well, so what it can meet includes whatever the rope
    // can catch.
    ability.ropeLayerMask = kRopeLayers;
    ability.ropeStartForce = 90;
    ability.ropeForce = 1900;
    body.Add<RopeVariety>();
}

// The hub's animator must be set before this call, as it is dereferenced at once.
void AddMovementSounds(Robot& robot) {
    Animator& animator = *robot.hub->mAnimator;
    auto& source = robot.body->Add<AudioSource>();
    robot.hub->onInit.Subscribe(source, [&animator, &source] {
        auto play = [&](const char* event, AudioClipPtr clip, float volume) {
            // The clip and volume are copied into the handler, since they are parameters that end
            // with this call. The event names must match those in the animation clips.
            animator.ClipEvent(event).Subscribe(source, [&source, clip, volume] { source.PlayOneShot(clip, volume); });
        };
        play("Footstep", sounds::Footstep(), .35f);
        play("Land", sounds::Thud(), .6f);
        play("Swing", sounds::Whoosh(), .5f);
        play("Reload", sounds::Reload(), .7f);
    });
    auto& dust = AddOnCall(*robot.body, "LandingDust", Dust(1.2f));
    // "Land" has two listeners, the thud above and this puff of dust.
    animator.ClipEvent("Land").Subscribe(dust, &ParticleSystem::Play);
}

void AddCameras(Robot& robot, Object& world, Object& followed) {
    // The orbit adds this tilt and the "Heading" object below takes it away again, so both must
    // use the same constant.
    constexpr float kTilt = 3;
    Object& object = world.AddChild("RobotCamera", {0, 3, -7});
    object.Add<Camera>().layers = layers::World;
    auto& orbit = object.Add<RobotCameraController>();
    // The camera follows the gliding follower and not the body; otherwise a leap onto a wall would
    // jerk the view.
    orbit.target = followed;
    orbit.fennick = robot.hub;
    orbit.cullingLayer = layers::Solid;
    // The ceiling test sweeps upward from the pivot, so that lies within the body.
    orbit.offSetPlayerPivot = 1.9f;
    orbit.rotationOffset = {kTilt, 0, 0};
    orbit.xMouseSensitivity = orbit.yMouseSensitivity = .35f;
    orbit.yMinLimit = -55;
    orbit.yMaxLimit = 65;
    orbit.normalSmoothRotation = .4f;
    // Only the distance differs between framings: the other two values change without easing.
    CameraValues& v = orbit.cameraValues;
    v.normalX = v.aimX = v.tornadoX = v.flyingIdleX = v.flyingMoveX = v.aimIdleX = v.aimMoveX = orbit.rightOffset =
        .13f;
    v.normalY = v.aimY = v.tornadoY = v.flyingIdleY = v.flyingMoveY = v.aimIdleY = v.aimMoveY = orbit.height = 1.25f;
    // Aiming draws the camera in from 7 to 6.2, flying lets it out to 8.5 and the tornado to 13.
    v.normalZ = orbit.defaultDistance = 7;
    v.aimZ = v.aimIdleZ = v.aimMoveZ = 6.2f;
    v.flyingIdleZ = v.SprintCamValue = 7.5f;
    v.flyingMoveZ = 8.5f;
    v.tornadoZ = 13;
    v.adaptSpeed = 4;
    object.Add<LookAtTarget>();
    robot.camera = robot.hub->cameraTrans = object;
    // The search for targets starts where this meets the street, and a level stick flies level.
    robot.rayPoint = object.AddChild("RayPoint", {}, Euler(8, 0, 0));
    auto& input = robot.body->Add<CharacterInput>();
    input.playerController = robot.hub;
    input.fennickCamera = orbit;
    input.camTrans = object.AddChild("Heading", {}, Euler(-kTilt, 0, 0));

    // It stands 4 metres ahead and looks back. The 12 degrees beyond 180 make up for the .9
    // sideways, so its line of sight passes within about .05 of the robot's middle.
    robot.frontCamera = robot.body->AddChild("FrontCamera", {.9f, 2, 4}, Euler(5, 192, 0)).SetActive(false);
    robot.frontCamera->Add<FrontCamera>();
    auto& front = robot.frontCamera->Add<Camera>();
    front.layers = layers::World;
    front.priority = 1;
}

}  // namespace

Robot BuildRobot(Object& world, Object& screens, const AddStates& addStates) {
    Robot robot;
    Object& body = world.AddChild("Robot").SetTag(tags::Player).SetLayer(layers::Player);
    // Physics moves the body at once, and only this link between body and model lags behind.
    Object& follower = body.AddChild("Follower");
    follower.Add<JumpSoftener>();
    robot.body = body;
    robot.model = follower.AddChild("Model");
    AddHero(*robot.model);
    // Centred at half its height, so the body's origin is at the feet. Without friction the robot
    // slides along walls instead of sticking to them.
    body.Add<CapsuleCollider>(.55f, 2.5f, Vec3(0, 1.25f, 0)).SetFriction(0);
    body.AddChild("Feet").SetLayer(layers::Sensor).Add<SphereCollider>(.4f).SetTrigger();
    body.Add<checkIsGrounded>();
    body.Add<iamPlayer>().robot = true;
    body.Add<RobotSprint>();

    auto& hub = body.Add<RobotController>();
    robot.hub = hub;
    hub.mTransform = body;
    // Rotation is frozen so that collisions can't tip the robot over. Continuous detection matters
    // at flying speed: 24 metres a second is .4 metres in a sixtieth of a second.
    hub.mRidibody = body.Add<Body>().FreezeRotation().SetContinuous().SetDrag(.4f, 0);
    hub.mAnimator = body.Add<Animator>(RobotStates(addStates));
    hub.playerHealth = body.Add<Health>();
    // From here on the helpers rely on the hub, its animator and the model, so they must follow
    // the assignments above.
    AddGroundAbilities(robot);
    AddRope(robot);
    AddMovementSounds(robot);
    AddCameras(robot, world, follower);
    AddWeapons(robot);
    AddControls(robot, screens);
    return robot;
}

AimLockController& AddAimLock(Object& object) {
    auto& aim = object.Add<AimLockController>();
    aim.rayDistance = 400;
    aim.layerToHit = kRopeLayers | MaskOf(layers::Boundary);
    aim.targetLayers = kRobotTargets;
    // Wide, as the ray passes what flies and ends far behind it.
    aim.aimRadius = aim.maxDistance = 400;
    aim.maxDistance2 = 44;
    aim.fovAngle = 15;
    return aim;
}

}  // namespace content
