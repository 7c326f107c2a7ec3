/*
 * Builds the biped's poses from a few angles and offsets, and its clips from those poses. Poses
 * are joined with `|`, where the right side takes over the joints it names, and `+` adds small
 * offsets such as a breath or a recoil. Legs works back from where the feet should be to the joint
 * angles, so the hips can move while the feet stay put. Keys and events are placed by fractions of
 * a clip, from 0 to 1, so a change of length keeps its rhythm. Gait alone is computed from
 * formulas over a lap instead of being keyed by hand.
 */
#include "content/animations/biped_clips.h"

#include "content/animations/cycles.h"
#include "content/models/biped.h"

namespace content {

namespace poses {

namespace {

// How far each hip socket lies from the middle. A foot's offset of zero is straight below its
// socket.
constexpr float kUsualHipSpread = 0.11f;

/// The right leg's joints that put its ankle at `foot`.
Pose RightLeg(Vec3 hipsOffset, Vec3 hipsAngles, Vec3 foot, float toeDip) {
    const Vec3 socket = kRight * kUsualHipSpread;
    // The way from the hip socket to the ankle, seen from the hips' own frame, whose rest height
    // is 1. With every argument zero it points straight down. Undoing the hips' turn here is what
    // keeps a foot in place when they tilt.
    const Vec3 reach =
        Inverse(Euler(hipsAngles)) * (socket + foot + kUp * (biped::kAnkleHeight - 1) - hipsOffset) - socket;
    // Thigh and shin are equally long, so with the hip and ankle they form an isosceles triangle:
    // an ankle one bone away gives 2 * acos(.5), a knee bent by 120 degrees. The cap keeps acos
    // within its range and leaves a bend of about 5 degrees; a foot beyond reach is only pointed
    // at.
    const float knee = 2 * std::acos(std::min(Length(reach) / (2 * biped::kLegBone), 0.999f));
    // Where the ankle would be, below and behind the socket, if the thigh hung straight. At a bend
    // of 120 degrees that is .5 and .87 of a bone.
    const float down = biped::kLegBone * (1 + std::cos(knee)), back = biped::kLegBone * std::sin(knee);
    // The clamp keeps asin defined for a foot far out to the side, and stops the leg at about 64
    // degrees.
    const float roll = std::asin(Clamp(reach.x / down, -0.9f, 0.9f));
    // The direction to the ankle, less the angle by which the bent knee already carries it back.
    // For a foot straight below and a knee of 120 degrees the thigh pitches -60, forward, and the
    // shin ends at +60.
    const float pitch = Degrees(std::atan2(-reach.z, -reach.y) - std::atan2(back, down * std::cos(roll)));
    // The foot takes back the pitch of hips, thigh and knee, so the four add up to `toeDip` and a
    // dip of 0 leaves the sole level. Roll is undone likewise, but yaw is not.
    return {{"ThighR", {pitch, 0, Degrees(roll)}},
            {"ShinR", {Degrees(knee), 0, 0}},
            {"FootR", {toeDip - hipsAngles.x - pitch - Degrees(knee), 0, -Degrees(roll) - hipsAngles.z}}};
}

// From a rest height of 1 the hips come down to .16 and slide `along` the ground, the way the body
// fell.
Pose Lying(float pitch, float along) { return {{"Hips", {pitch, 0, 0}, {0, -.84f, along}}}; }

}  // namespace

Pose Legs(Vec3 hipsOffset, Vec3 leftFoot, Vec3 rightFoot, Vec3 hipsAngles, float leftToeDip, float rightToeDip) {
    // Only a right leg is ever solved. The left one is solved in a mirror and flipped back: places
    // change the sign of x, while angles keep their pitch and change yaw and roll, hence
    // `-mirror`. Both legs must get the same hips as the pose itself, or the feet would leave
    // their places.
    const Vec3 mirror{-1, 1, 1};
    return Pose{{"Hips", hipsAngles, hipsOffset}} | RightLeg(hipsOffset, hipsAngles, rightFoot, rightToeDip) |
           RightLeg(hipsOffset * mirror, hipsAngles * -mirror, leftFoot * mirror, leftToeDip).Flipped();
}

// `elbowBend` is given as a positive number and negated here: a bend of 14 pitches the forearm by
// -14.
Pose RightArm(Vec3 shoulder, float elbowBend, Vec3 wrist) {
    return {{"ArmR", shoulder}, {"ForearmR", {-elbowBend, 0, 0}}, {"HandR", wrist}};
}
Pose LeftArm(Vec3 shoulder, float elbowBend, Vec3 wrist) { return RightArm(shoulder, elbowBend, wrist).Flipped(); }
// Mirrored keeps the right arm and adds its left twin, where Flipped above moves the arm to the
// other side.
Pose Arms(Vec3 shoulder, float elbowBend, Vec3 wrist) { return RightArm(shoulder, elbowBend, wrist).Mirrored(); }
Pose Trunk(Vec3 chest, Vec3 head) { return {{"Chest", chest}, {"Head", head}}; }

Pose Stand() { return Legs({0, -.008f, 0}, {-.03f, 0, 0}, {.03f, 0, 0}) | Arms({4, 0, 6}, 14) | Trunk({}); }

// The yaws of hips, chest and head add up to 8 - 5 - 3 = 0, so the body stands at an angle but the
// face looks straight ahead. Guard does nearly the same with 18 and -16.
Pose Heroic() {
    return Legs({0, -.035f, 0}, {-.12f, 0, .07f}, {.12f, 0, -.07f}, {0, 8, 0}) | Arms({12, 8, 14}, 32) |
           Trunk({-3, -5, 0}, {4, -3, 0});
}

Pose Guard() {
    return Legs({0, -.1f, 0}, {-.08f, 0, .22f}, {.1f, 0, -.2f}, {0, 18, 0}) | Trunk({8, 0, 0}, {-4, -16, 0}) |
           LeftArm({-45, -5, 8}, 90) | RightArm({-22, -22, 10}, 115);
}

Pose Crouch() {
    return Legs({0, -.42f, -.1f}, {-.1f, 0, .08f}, {.1f, 0, -.04f}, {18, 0, 0}) | Trunk({18, 0, 0}, {-25, 0, 0}) |
           Arms({-15, 0, 22}, 55);
}

Pose Airborne() {
    return Legs({}, {-.05f, .35f, .15f}, {.05f, .14f, -.2f}, {}, 25, 45) | Trunk({6, 0, 0}) | Arms({-10, 0, 48}, 40);
}

Pose Seated() {
    return Legs({0, -.48f, 0}, {-.05f, 0, .45f}, {.05f, 0, .45f}) | Trunk({6, 0, 0}) | Arms({-45, -8, 4}, 35);
}

// The legs of the two lying poses are given as joint angles, not through Legs, since no foot
// stands on the ground.
Pose OnBack() {
    return Lying(-90, -.4f) | Arms({0, 0, 45}, 15) | Trunk({}, {0, 25, 0}) |
           Pose{{"ThighR", {-18, 0, 10}}, {"ShinR", {40, 0, 0}}, {"ThighL", {3, 0, -10}}};
}

Pose OnFace() {
    return Lying(90, .4f) | RightArm({0, 0, 140}, 10) | LeftArm({0, 0, 25}, 5) | Trunk({}, {0, 55, 0}) |
           Pose{{"ThighR", {0, 0, 10}}, {"ShinR", {18, 0, 0}}, {"FootR", {60, 0, 0}}}.Mirrored();
}

// The chest turns by -25 degrees, and the head and the gun arm each turn back by 25, so sight and
// barrel stay on the line ahead. When one changes, change the others with it. AimRifle balances a
// chest turn of 32 in this way.
Pose AimPistol() { return Trunk({0, -25, 0}, {0, 25, 0}) | RightArm({-84, 25, 0}, 6) | LeftArm({5, 0, 14}, 45); }

Pose AimRifle() {
    return Trunk({0, 32, 0}, {4, -30, 0}) | RightArm({-25, -32, 0}, 85, {20, 0, 0}) | LeftArm({-68, -8, 0}, 22);
}

Pose Carry() { return RightArm({-5, -35, 6}, 68, {10, 0, -20}) | LeftArm({-22, -22, 0}, 32); }

}  // namespace poses

namespace clips {

using namespace poses;

namespace {

// Both feet keep the places they have in Guard, but for the rear heel, which lifts by .03. The
// body therefore drives over its feet, and does not slide, when a blow goes from Guard into this.
Pose Lunge(float forward, float turn) {
    return Legs({0, -.15f, forward}, {-.08f, 0, .22f}, {.1f, .03f, -.2f}, {0, turn, 0}, 0, 25);
}

// `windUp` and `strike` need to name only the joints that differ from Guard. The strike is reached
// at kBlowLands and held until .6, so that it reads: in a Punch of .5 s it lands at .21 s and
// stays until .3 s.
Clip Blow(std::string name, float seconds, const Pose& windUp, const Pose& strike) {
    return Clip(std::move(name), seconds)
        .Key(0, Guard())
        .Key(.24f, Guard() | windUp)
        .Key(kBlowLands, Guard() | strike)
        .Key(.6f, Guard() | strike)
        .Key(1, Guard());
}

// The pose is held for the middle half: Point, at 1.8 s, gets there at .45 s and leaves at 1.35 s.
Clip Gesture(std::string name, float seconds, const Pose& held) {
    return Clip(std::move(name), seconds)
        .Key(0, Stand())
        .Key(.25f, Stand() | held)
        .Key(.75f, Stand() | held)
        .Key(1, Stand());
}

// Chest and head lean by `lean` each, and the arms pitch back by as much as the chest, so they go
// on hanging straight down.
Pose Kneeling(float lean) {
    return Legs({0, -.48f, 0}, {0, .04f, -.42f}, {0, .04f, -.42f}, {}, 70, 70) | Trunk({lean, 0, 0}, {lean, 0, 0}) |
           Arms({-lean, 0, 8}, 8);
}

}  // namespace

Clip Idle(const Pose& pose) {
    // Small offsets, added to the pose halfway through the lap, so the same breath suits a
    // standing, seated or aiming body.
    const Pose breath = Trunk({-2.5f, 0, 0}, {1.5f, 0, 0}) | Arms({1, 0, 2.5f}, 4);
    return Clip("Idle", 3).Key(0, pose).Key(.5f, pose + breath).Loop();
}

Clip Gait(Vec3 velocity, float legLength) {
    // Speed in leg lengths a second, so that short and long legs change gait alike. The floor
    // keeps the lap's length, which is divided by it, finite.
    const float pace = std::max(Length(velocity) / legLength, 0.1f);
    const Vec3 heading = Normalize(velocity);
    // `run` goes from 0 to 1 as the pace goes from 2 to 3.2, and `sprint` as it goes from 4 to 9.
    // The figures below are blended by them, so there is no jump between gaits.
    const float run = InverseLerp(2, 3.2f, pace), sprint = InverseLerp(4, 9, pace);
    // A foot is down for `planted` of the lap, in which the body passes `stride` over it.
    const float stride = std::min(.42f + .24f * pace, .86f) * Lerp(1, .62f, std::abs(heading.x));
    // Above a half, as in a walk's .56, both feet are down for part of the lap; below it, as in a
    // run's .33, both are in the air for part of it.
    const float planted = Lerp(.56f, Lerp(.33f, .19f, sprint), run);
    const float lift = Lerp(.11f, Lerp(.34f, .5f, sprint), run), lean = Lerp(2, Lerp(11, 22, sprint), run) * heading.z;

    // Lap 0 is the middle of the foot's time on the ground. Gives the foot's place, and the dip of its toes.
    const auto foot = [&](float lap, float side) {
        // Shifted so that the time on the ground is from 0 to `planted`. Lap 0 of a walk becomes
        // .28 of .56, where the offset below is .5 - .5 = 0.
        lap = Repeat(lap + planted / 2, 1);
        // Going sideways sets the feet further apart, or they would pass through each other.
        const Vec3 home = kRight * (side * .08f * std::abs(heading.x)) - heading * (.07f * run);
        if (lap < planted) {
            // The heel comes up over the last two fifths of the time on the ground, and only when
            // going forward.
            const float heel = InverseLerp(.6f, 1, lap / planted) * std::max(heading.z, 0.f);
            // The foot goes back at an even rate, from half a stride ahead to half a stride
            // behind, which cancels the body's own motion. Any easing here would make it skate.
            return Vec4(home + heading * stride * (.5f - lap / planted) + kUp * (.07f * heel), 26 * heel);
        }
        // Starts at 1, where the time on the ground left it, so height and toe dip do not jump at
        // lift-off, and fades to 0 for the landing.
        const float swing = (lap - planted) / (1 - planted), heel = (1 - swing) * std::max(heading.z, 0.f);
        // Sine counts in laps, so the last term is zero at both ends of the swing: the foot trails
        // at first, then reaches past its mark and settles back onto it.
        const float along = SmoothStep(swing) - .5f - (.08f + .3f * run) * Sine(swing);
        // The power brings the top of the arc forward, to about .42 of the swing.
        const float height = lift * std::sin(kPi * std::pow(swing, .8f)) + .07f * heel;
        return Vec4(home + heading * stride * along + kUp * height, 26 * heel + (18 + 25 * run) * Sine(swing) * heel);
    };
    const auto poseAt = [&](float lap) {
        const Vec4 right = foot(lap, 1), left = foot(lap + .5f, -1);
        // Drives the arms against the legs: a quarter lap in, the right foot is behind and the
        // right arm in front. Walking backwards turns its sign, and a pure sidestep stills it.
        const float swing = Sine(lap) * heading.z, reach = Lerp(22, Lerp(42, 62, sprint), run),
                    elbow = Lerp(18, 82, run);
        // A walk is highest over the standing foot, -.03 at lap 0, and lowest between steps, -.09.
        // A run is the other way round, -.125 as the leg takes the weight and -.045 in flight.
        const float height = Lerp(-.06f + .03f * Cosine(2 * lap), -.085f - .04f * Cosine(2 * lap), run);
        const auto arm = [&](float forward) {
            return RightArm({6 * run - reach * forward, -8 * run, 8}, elbow + 12 * forward);
        };
        // The chest turns against the hips and the head turns back. In a walk 6 - 11 + 5 leaves
        // the face steady.
        return Legs({0, height, 0}, left, right, {lean * .5f, 6 * swing, 0}, left.w, right.w) |
               Trunk({lean * .6f, -(11 + 8 * run) * swing, 0}, {-lean * .8f, (5 + 7 * run) * swing, 0}) | arm(swing) |
               arm(-swing).Flipped();
    };
    // The lap lasts as long as the body needs to pass one stride while the foot is down, divided
    // by the share of the lap that this takes. Change `stride` or `planted` only through this, or
    // the feet slide. The footsteps are raised where each foot's shifted lap comes back to 0: in a
    // walk the left at .22 and the right at .72.
    return Clip::Cycle(run > .5f ? "Run" : "Walk", stride / (pace * planted), 60, poseAt)
        .Moving(velocity)
        .Event(.5f - planted / 2, "Footstep")
        .Event(1 - planted / 2, "Footstep");
}

Clip Talk() {
    // There is no key at 1: Loop leads from the last key back to the first, here over the final
    // .65 s.
    return Clip("Talk", 2.6f)
        .Key(0, Stand() | RightArm({-12, 10, 8}, 70) | Trunk({0, -4, 0}, {3, 4, 0}))
        .Key(.25f, Stand() | RightArm({-28, 28, 10}, 85, {0, 40, 0}) | Trunk({-2, 3, 0}, {-5, -3, 3}))
        .Key(.5f, Stand() | RightArm({-18, -8, 8}, 60) | Trunk({3, -3, 0}, {6, 0, 0}))
        .Key(.75f, Stand() | RightArm({-25, 18, 14}, 95, {0, 30, 0}) | Trunk({0, 2, 0}, {-3, 6, -3}))
        .Loop();
}

Clip TalkWithBothHands() {
    return Clip("TalkWithBothHands", 2.4f)
        .Key(0, Stand() | Arms({-14, -8, 8}, 75) | Trunk({3, 0, 0}, {5, 0, 0}))
        .Key(.3f, Stand() | Arms({-22, 38, 18}, 80, {0, 50, 0}) | Trunk({-5, 0, 0}, {-6, 0, 4}))
        .Key(.55f, Stand() | Arms({-30, 0, 8}, 62) | Trunk({5, 5, 0}, {4, -8, 0}))
        .Key(.8f, Stand() | Arms({-16, 22, 14}, 95, {0, 30, 0}) | Trunk({0, -4, 0}, {-2, 6, 0}))
        .Loop();
}

Clip Phone() {
    const Pose listening = Stand() | RightArm({-62, -18, 22}, 140);
    return Clip("Phone", 3)
        .Key(0, listening | Trunk({}, {4, 0, -7}))
        .Key(.5f, listening | LeftArm({-15, 20, 10}, 70) | Trunk({-2, 7, 0}, {-4, 6, -7}))
        .Loop();
}

Clip Wave() {
    // The elbow does nearly all the waving, from 35 to 85 degrees, while the upper arm stays up.
    return Clip("Wave", .7f)
        .Key(0, Stand() | RightArm({-110, 80, 0}, 35) | Trunk({0, 0, 3}))
        .Key(.5f, Stand() | RightArm({-115, 80, 0}, 85) | Trunk({0, 0, 5}))
        .Loop();
}

Clip Cheer() {
    // In the second key the hips and both feet are .12 up together, so the whole body leaves the
    // ground; the first is the crouch it springs from.
    return Clip("Cheer", .8f)
        .Key(0, Legs({0, -.14f, 0}, {-.08f, 0, 0}, {.08f, 0, 0}) | Arms({-95, 55, 0}, 95) | Trunk({5, 0, 0}))
        .Key(.5f, Legs({0, .12f, 0}, {-.08f, .12f, 0}, {.08f, .12f, 0}, {}, 25, 25) | Arms({-155, 70, 0}, 10) |
                      Trunk({-8, 0, 0}, {-15, 0, 0}))
        .Loop();
}

Clip Cower() {
    const Pose hiding = Crouch() | Arms({-115, -15, 10}, 115);
    return Clip("Cower", .4f)
        .Key(0, hiding | Trunk({28, 2, 0}, {20, 0, 0}))
        .Key(.5f, hiding | Trunk({30, -2, 0}, {20, 0, 0}))
        .Loop();
}

Clip FightIdle() {
    // Guard with the same feet and the hips .04 lower, so only the body bobs.
    const Pose dip =
        Legs({0, -.14f, 0}, {-.08f, 0, .22f}, {.1f, 0, -.2f}, {0, 18, 0}) | Trunk({11, 0, 0}, {-6, -16, 0});
    return Clip("FightIdle", .8f).Key(0, Guard()).Key(.5f, Guard() | dip).Loop();
}

Clip Shoot(const Pose& aim, float seconds) {
    // Added to the aim, so it suits any weapon's pose. It peaks at .12 and is gone by .55, which
    // in the usual half second is 60 ms and 275 ms; the rest of the lap is a steady aim.
    const Pose recoil = {{"Chest", {-4, 0, 0}}, {"ArmR", {6, 0, 0}}, {"ForearmR", {-14, 0, 0}}};
    return Clip("Shoot", seconds).Key(0, aim).Key(.12f, aim + recoil).Key(.55f, aim).Loop();
}

Clip Punch() {
    // The chest winds up to 22 degrees and whips round to -32, while the head turns the other way
    // to stay on the target: in the strike -12 - 32 + 40 is only -4. The other blows are built on
    // the same balance.
    return Blow(
        "Punch", .5f, Trunk({4, 22, 0}, {0, -35, 0}) | RightArm({25, 0, 22}, 120),
        Lunge(.14f, -12) | Trunk({12, -32, 0}, {-8, 40, 0}) | RightArm({-98, 38, 0}, 4) | LeftArm({15, 0, 14}, 115));
}

Clip Hook() {
    return Blow("Hook", .55f, Trunk({4, 35, 0}, {0, -45, 0}) | RightArm({-75, 85, -60}, 80),
                Lunge(.1f, -18) | Trunk({10, -42, 0}, {-6, 50, 0}) | RightArm({0, -35, 88}, 55));
}

Clip Uppercut() {
    return Blow("Uppercut", .6f,
                Legs({0, -.3f, 0}, {-.08f, 0, .22f}, {.1f, 0, -.2f}, {10, 25, 0}) | Trunk({22, 20, 0}, {-25, -35, 0}) |
                    RightArm({35, 0, 12}, 85),
                Legs({0, -.01f, .12f}, {-.08f, 0, .22f}, {.1f, .1f, -.15f}, {0, -15, 0}, 0, 45) |
                    Trunk({-12, -28, 0}, {-5, 35, 0}) | RightArm({-125, 25, 0}, 50) | LeftArm({20, 0, 18}, 95));
}

Clip Kick() {
    return Blow("Kick", .7f, Legs({0, -.06f, .12f}, {-.02f, 0, .22f}, {0, .55f, .35f}, {-8, 0, 0}, 0, 35),
                Legs({0, -.05f, .25f}, {-.02f, 0, .22f}, {-.08f, 1.05f, 1.2f}, {-24, -15, 0}, 0, -70) |
                    Trunk({2, 15, 0}, {18, 0, 0}) | RightArm({30, 0, 30}, 50));
}

Clip SpinKick() {
    // Turns and lifts the whole body by its Rig joint, above the hips, so the pose itself need not
    // know of the spin.
    const auto turned = [](float yaw, float height, const Pose& pose) {
        return pose + Pose{{"Rig", {0, yaw, 0}, {0, height, 0}}};
    };
    const Pose out =
        Legs({}, {0, .25f, 0}, {.9f, .95f, 0}, {0, 0, 35}, 30, 30) | Arms({0, 0, 60}, 50) | Trunk({0, 0, -10});
    // The yaw runs on to -360, which looks like the 0 it began with, so the clip ends in Guard
    // without a turn back. The keys lie 125, 160 and 110 degrees apart; keep each step under half
    // a turn, so that the way round stays plain.
    return Clip("SpinKick", .85f)
        .Key(0, Guard())
        .Key(.2f, turned(35, 0, Crouch()))
        .Key(kBlowLands, turned(-90, .3f, out))
        .Key(.62f, turned(-250, .25f, out))
        .Key(.82f, turned(-360, 0, Crouch()))
        .Key(1, turned(-360, 0, Guard()));
}

Clip Smash() {
    return Blow(
        "Smash", 1,
        Legs({0, -.02f, -.05f}, {-.08f, 0, .22f}, {.1f, 0, -.2f}) | Trunk({-18, 0, 0}) | Arms({-165, 0, -8}, 35),
        Legs({0, -.48f, .02f}, {-.08f, 0, .22f}, {.1f, 0, -.2f}, {28, 0, 0}) | Trunk({35, 0, 0}, {-35, 0, 0}) |
            Arms({-82, -18, 0}, 8));
}

Clip Slash() {
    return Blow("Slash", .6f, Trunk({-6, 35, 0}, {0, -45, 0}) | RightArm({-135, 40, 0}, 55),
                Lunge(.16f, -12) | Trunk({20, -35, 0}, {-12, 40, 0}) | RightArm({-55, -5, 0}, 8, {50, 0, 0}) |
                    LeftArm({25, 0, 25}, 60));
}

Clip Point() { return Gesture("Point", 1.8f, RightArm({-95, 20, 0}, 4) | Trunk({3, -20, 0}, {0, 20, 0})); }
Clip HandOver() { return Gesture("HandOver", 1.6f, Arms({-58, -12, 0}, 32) | Trunk({14, 0, 0}, {-10, 0, 0})); }

Clip Hit(const Pose& from) {
    // Added to `from`, and gone again by the end, so a hit can interrupt a pose and hand it back
    // unchanged. The jolt peaks after 88 ms.
    const Pose jolt =
        Trunk({-20, 10, 0}, {-18, 12, 0}) | Arms({-12, 0, 18}, 15) | Pose{{"Hips", {-4, 0, 0}, {0, 0, -.07f}}};
    return Clip("Hit", .4f).Key(0, from).Key(.22f, from + jolt).Key(1, from);
}

Clip FallBack() {
    const Pose flung = Arms({-70, 0, 35}, 25) | Trunk({12, 0, 0}, {20, 0, 0}) |
                       Pose{{"Hips", {-58, 0, 0}, {0, -.1f, -.25f}},
                            {"ThighR", {-35, 0, 6}},
                            {"ShinR", {35, 0, 0}},
                            {"ThighL", {-10, 0, -6}}};
    // A small rebound on top of the lying pose: the hips rise by .07 and drop again before the
    // clip ends in OnBack itself, where GetUpFromBack takes over.
    const Pose bounce = {{"Hips", {-4, 0, 0}, {0, .07f, 0}}, {"ThighR", {-22, 0, 0}}, {"ThighL", {-28, 0, 0}}};
    return Clip("FallBack", .9f)
        .Key(0, Stand())
        .Key(.28f, flung)
        .Key(.58f, OnBack())
        .Key(.74f, OnBack() + bounce)
        .Key(1, OnBack());
}

Clip FallFront() {
    const Pose flung = Arms({-95, 0, 30}, 25) | Trunk({-14, 0, 0}, {-20, 0, 0}) |
                       Pose{{"Hips", {52, 0, 0}, {0, -.2f, .25f}}, {"ShinR", {55, 0, 0}}, {"ShinL", {25, 0, 0}}};
    const Pose bounce = {{"Hips", {}, {0, .06f, 0}}, {"ShinR", {45, 0, 0}}, {"ShinL", {30, 0, 0}}};
    return Clip("FallFront", .9f)
        .Key(0, Stand())
        .Key(.28f, flung)
        .Key(.58f, OnFace())
        .Key(.74f, OnFace() + bounce)
        .Key(1, OnFace());
}

Clip GetUpFromBack() {
    const Pose sitting = Legs({0, -.82f, -.4f}, {-.05f, 0, .15f}, {.05f, 0, .05f}, {-30, 0, 0}) | Trunk({30, 0, 0}) |
                         Arms({35, 0, 20}, 10);
    // Both ways of getting up meet in Crouch at .68 and finish alike from there.
    return Clip("GetUpFromBack", 1.1f).Key(0, OnBack()).Key(.35f, sitting).Key(.68f, Crouch()).Key(1, Stand());
}

Clip GetUpFromFace() {
    const Pose pushing =
        Legs({0, -.55f, .1f}, {0, .03f, -.45f}, {0, .03f, -.3f}, {70, 0, 0}, 70, 70) | Arms({-75, 0, 12}, 15);
    return Clip("GetUpFromFace", 1.1f).Key(0, OnFace()).Key(.35f, pushing).Key(.68f, Crouch()).Key(1, Stand());
}

Clip Death() {
    // Kneels from .42 to .6 while the lean grows from 5 to 22 degrees, then topples, and is on its
    // face by 1.36 s.
    return Clip("Death", 1.6f)
        .Key(0, Stand())
        .Key(.14f, Stand() | Trunk({-22, 0, 0}, {-25, 0, 0}) | Arms({-20, 0, 45}, 35))
        .Key(.42f, Kneeling(5))
        .Key(.6f, Kneeling(22))
        .Key(.85f, OnFace());
}

}  // namespace clips

}  // namespace content
