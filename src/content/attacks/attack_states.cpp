/*
 * Adds the robot's attack states to an animation controller. Small pose functions are joined with
 * | into key poses, Move strings these into a clip that starts on guard and ends standing, and
 * State or ActionState registers the clip under its own name with the behaviours it needs. Key
 * times are fractions of the clip, so they stretch with the lengths from attack_times, and several
 * of them meet moments in the attack looks. The ways out lead to a state called "Move", which the
 * controller must have.
 */
#include "content/animations/biped_clips.h"
#include "content/attacks/attack_looks.h"
#include "content/attacks/attacks.h"
#include "engine/physics/physics.h"
#include "player/attacks/attack_callbacks.h"

namespace content {

using namespace Ostrel;
using namespace poses;
using namespace attack_times;

namespace {

/// The walking abilities let go during an attack; without this the robot would slide on.
class MovesByItsClip : public StateBehaviour {
    // Turns the clip's own movement into a velocity: .1 in a frame of .02 s gives 5 a second. Only
    // the horizontal part is taken and the body's vertical speed is kept, so falling goes on. A
    // clip without movement gives zero, which holds the robot in place. The object must have a
    // Body.
    void OnStateMove(Animator& animator, float) override {
        // With no time passed, as in a pause, the division below would have no finite result.
        if (timing::Delta() <= 0) return;
        Body& body = *animator.Self().Get<Body>();
        body.SetVelocity(Flat(animator.DeltaPosition()) / timing::Delta() + kUp * body.Velocity().y);
    }
};

/// Plays a look of the robot's, found by name below it, from the state's start; the look ends by itself.
class StartsLook : public StateBehaviour {
public:
    explicit StartsLook(std::string name) : name(std::move(name)) {}

private:
    void OnStateEnter(Animator& animator, float) override {
        // Off and then on restarts a look that is still running, because its timeline begins again
        // when it is switched on. If there is no child of that name, nothing happens.
        if (Ref<Object> look = animator.Self().Find(name)) look->SetActive(false).SetActive(true);
    }
    std::string name;
};

// Lowers the hips while the feet stay at height 0, so a larger dip bends the knees further.
Pose Wide(float dip, float turn = 0) { return Legs({0, -dip, 0}, {-.2f, 0, .14f}, {.2f, 0, -.14f}, {0, turn, 0}); }
// The feet rise more than the hips, by .35 and .2, which tucks the legs under the body.
Pose Leaping(float height) { return Legs({0, height, 0}, {-.05f, height + .35f, .1f}, {.05f, height + .2f, -.2f}); }
Pose Overhead() { return Trunk({-16, 0, 0}, {-22, 0, 0}) | Arms({-168, 0, 8}, 18); }
Pose Pounding() { return Wide(.5f) | Trunk({58, 0, 0}, {-30, 0, 0}) | Arms({-68, 0, 2}, 8); }
Pose Gathered() { return Wide(.32f) | Trunk({32, 0, 0}, {15, 0, 0}) | Arms({-55, -45, 0}, 105); }
Pose Spread(float lift) { return Wide(.06f) | Trunk({-18, 0, 0}, {-25, 0, 0}) | Arms({0, 0, lift}, 6); }
Pose Pushing() { return Wide(.2f) | Trunk({10, 0, 0}, {-8, 0, 0}) | Arms({-98, 0, 2}, 5); }
// The lift turns the right arm up from hanging: about 90 is level, 175 almost straight up. The
// left arm stays bent at the side.
Pose Pointing(float lift) {
    return Wide(.14f, -15) | Trunk({-4, -20, 0}, {-10, 30, 0}) | RightArm({-lift, 30, 0}, 5) | LeftArm({20, 0, 30}, 70);
}

/// From standing, through the keys, back to standing.
Clip Move(std::string name, float seconds, std::initializer_list<std::pair<float, Pose>> keys) {
    Clip clip(std::move(name), seconds);
    clip.Key(0, Guard());
    for (auto& [time, pose] : keys) clip.Key(time, pose);
    return clip.Key(1, Heroic());
}

// The clip's name becomes the state's name, so renaming a clip renames its state. The state is
// returned for adding more behaviours or an earlier way out.
AnimationState& State(AnimationController& controller, const Clip& clip) {
    auto& state = controller.State(clip.Name(), clip).Behaviour<MovesByItsClip>();
    state.Then("Move", .12f);
    return state;
}

AnimationState& ActionState(AnimationController& controller, const Clip& clip) {
    return State(controller, clip).Behaviour<CustomActionCallBack>();
}

void AddGroundedStates(AnimationController& controller) {
    const Pose flyingKick = Leaping(.45f) | Pose{{"ThighR", {-98, 0, 0}}, {"ShinR", {2, 0, 0}}} |
                            Trunk({-32, 0, 0}, {25, 0, 0}) | Arms({25, 0, 55}, 40);
    // The forward movement lies between .2 and .65 of the clip, and the callback's span from .28
    // to .68 starts inside it.
    ActionState(controller,
                Move("SuperKick", kKick, {{.18f, Crouch()}, {.34f, flyingKick}, {.6f, flyingKick}, {.78f, Crouch()}})
                    .Moving(kForward * 9.f, .2f, .65f))
        .Behaviour(SuperKickCallBack(.28f, .68f));
    ActionState(controller,
                Move("HulkSmash", kSmash,
                     {{.14f, Crouch()}, {.36f, Leaping(1.1f) | Overhead()}, {.5f, Pounding()}, {.82f, Pounding()}}))
        .Behaviour<HulkSmashAnimatioCallBack>()
        .Behaviour(StartsLook("SmashWindUp"));
    const Pose stride = Legs({0, -.08f, 0}, {0, .1f, .5f}, {0, .3f, -.5f}) | Trunk({28, 0, 0}, {-22, 0, 0}) |
                        RightArm({-55, 0, 8}, 80) | LeftArm({50, 0, 8}, 70);
    const Pose punch = Pounding() | LeftArm({55, 0, 35}, 30);
    // The stride and its mirror image alternate as running steps. The forward movement stops at
    // .34, just before the punch at .35, the fraction at which RunCharge ends its fire.
    ActionState(controller, Move("RunSmash", kRun,
                                 {{.05f, stride},
                                  {.12f, stride.Flipped()},
                                  {.19f, stride},
                                  {.28f, Leaping(.7f) | RightArm({-175, 0, 20}, 60)},
                                  {.35f, punch},
                                  {.8f, punch}})
                                .Moving(kForward * 11.f, 0, .34f))
        .Behaviour<RunSmashAttackCallBack>()
        .Behaviour(StartsLook("RunCharge"));
    const Pose jaws = Wide(.2f) | RightArm({-150, 0, 0}, 20) | LeftArm({-35, 0, 0}, 20);
    ActionState(controller,
                Move("Shark", kShark, {{.15f, Gathered()}, {.38f, jaws}, {.46f, Pushing()}, {.85f, Pushing()}}))
        .Behaviour<SharkAttackCallBack>();
    ActionState(controller, Move("Thunder", kThunder, {{.08f, Crouch()}, {.2f, Pointing(175)}, {.85f, Pointing(168)}}))
        .Behaviour<ThunderAttackCallBack>();
    auto stirring = [](float turn) { return Wide(.2f, turn * .4f) | Trunk({0, turn, 0}) | Arms({-20, 0, 80}, 25); };
    // The arms are thrown wide at .75, next to the .74 at which the funnels in Tornadoes reach the
    // edge.
    ActionState(controller, Move("Tornado", kTornado,
                                 {{.15f, stirring(-60)},
                                  {.32f, stirring(60)},
                                  {.48f, stirring(-60)},
                                  {.64f, Gathered()},
                                  {.75f, Spread(100)},
                                  {.9f, Spread(100)}}))
        .Behaviour<TornadoAttackCalBack>();

    const Pose rearing =
        Legs({0, 0, -.1f}, {-.1f, 0, 0}, {.15f, .7f, .35f}) | Trunk({-18, 0, 0}) | Arms({-110, 0, 25}, 95);
    // The clip is kStomp + .35 = 1.05 s long, so the stamp at .68 comes at .71 s, right after
    // kStomp. Because the length has a fixed part, a new kStomp needs the fraction worked out
    // again.
    State(controller,
          Move("Horse Power", kStomp + .35f,
               {{.45f, rearing}, {.56f, rearing}, {.68f, Wide(.4f) | Trunk({25, 0, 0}) | Arms({25, 0, 45}, 30)}}))
        .Behaviour(StartsLook("StampedeCall"));
    const Pose cupped =
        Wide(.25f, 35) | Trunk({5, 40, 0}, {0, -60, 0}) | RightArm({35, 0, 15}, 95) | LeftArm({-45, -50, 0}, 70);
    // Here the push at .72 of a 1 s clip follows kLaunch, .7 s, when the ball in FireballCharge is
    // full grown.
    State(controller, Move("FireBallAttack", kLaunch + .3f, {{.25f, cupped}, {.58f, cupped}, {.72f, Pushing()}}));

    auto spun = [](float turn) { return Pose{{"Hips", {0, turn, 0}, {0, .25f, 0}}} | Arms({0, 0, 88}, 4); };
    // Registered without State, as it must not return to "Move" by itself: it loops until its
    // trigger. The keys are 0 and 360 so that they lie a whole turn apart, and Linear keeps the
    // turning even where easing would slow it in each round.
    controller.State("RotateRobotTornadoAttack", Clip("Spin", .3f).Key(0, spun(0)).Key(1, spun(360)).Linear().Loop())
        .Behaviour<MovesByItsClip>()
        .Behaviour<RotateableTornadoCallback>()
        .To("Move")
        .If("GotoOrignalStateFromTornado");
}

void AddCastStates(AnimationController& controller) {
    State(controller, Move("FireRain", kCast, {{.1f, Gathered()}, {.22f, Spread(155)}, {.9f, Spread(140)}}))
        .Behaviour(StartsLook("FireRainCall"));
    // The blow at .5 of 3.2 s is 1.6 s, which equals kCastEffect plus the 1 s the hammer in
    // HammerFall takes to land.
    State(
        controller,
        Move(
            "HammerCast", kCast,
            {{.15f, Wide(.1f) | Overhead()}, {.42f, Leaping(.4f) | Overhead()}, {.5f, Pounding()}, {.88f, Pounding()}}))
        .Behaviour<HammerAttackCallBack>();
    // The arm swings down at .5, again 1.6 s, to match the 1 s at which SwordRain sends out its
    // rings.
    State(controller, Move("SwordCast", kCast,
                           {{.15f, Pointing(125)}, {.4f, Pointing(135)}, {.5f, Pointing(40)}, {.9f, Pointing(45)}}));
    State(controller,
          Move("BlueBlaze", kCast, {{.12f, Gathered()}, {.3f, Gathered()}, {.4f, Spread(65)}, {.9f, Spread(75)}}))
        .Behaviour(StartsLook("BlazeCall"));
    State(controller, Move("Attraction", kPull,
                           {{.07f, Pointing(92)},
                            {.24f, Pointing(92) | RightArm({-60, 30, 0}, 85)},
                            {.31f, Pushing()},
                            {.9f, Pushing()}}));
}

void AddPowerStates(AnimationController& controller) {
    // Has two ways out: the end of the clip, set in State, and at once when "fireTorch" is no
    // longer set.
    ActionState(controller, Move("FireTorch", 5.4f,
                                 {{.03f, Pushing()},
                                  {.3f, Pushing() | Trunk({10, 22, 0})},
                                  {.65f, Pushing() | Trunk({10, -22, 0})},
                                  {.95f, Pushing()}}))
        .To("Move")
        .IfNot("fireTorch");
    ActionState(controller,
                Move("WeatherAttack", 1.8f, {{.2f, Wide(.05f) | Overhead()}, {.45f, Spread(125)}, {.8f, Spread(120)}}));
    // The balls leave early in the clip, so it is long and is left before its end.
    const Pose thrown = Pointing(92);
    // Throws twice, with the mirrored pose from .05 (.16 s) and then the other arm at .12 (.38 s).
    State(
        controller,
        Move("FireBall", 3.2f,
             {{.025f, Gathered()}, {.05f, thrown.Flipped()}, {.08f, thrown.Flipped()}, {.12f, thrown}, {.3f, thrown}}))
        .Behaviour<AddFireToHands>()
        .Behaviour<ThowFireBalls>()
        .To("Move", .2f)
        .After(.22f);
    // Parts further right are meant to replace earlier ones: the leap takes over the legs from
    // Spread.
    const Pose burst = Spread(115) | Leaping(.5f) | Trunk({-20, 0, 0}, {-25, 0, 0}) | Arms({0, 0, 115}, 6);
    ActionState(controller,
                Move("ChangeCloth", kCloth, {{.15f, Gathered()}, {.42f, Gathered()}, {.5f, burst}, {.82f, burst}}))
        .Behaviour(ChanngeClothAnimCallBack(.46f, .8f));
}

}  // namespace

// The three groups do not refer to each other's states, so their order is free.
void AddAttackStates(AnimationController& controller) {
    AddGroundedStates(controller);
    AddCastStates(controller);
    AddPowerStates(controller);
}

}  // namespace content
