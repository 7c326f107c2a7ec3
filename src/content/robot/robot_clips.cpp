/*
 * Builds the hero's own animation clips out of poses and keeps no state between calls. Small
 * helpers make partial poses for hips, legs, trunk and arms; `|` joins such parts into a whole
 * body, and `+` adds angles on top of a finished pose. A clip then places poses at fractions of
 * its length with `Key`, or samples a function of the lap with `Clip::Cycle`. The robot's state
 * machine asks for these clips while it is being built, and blends or chains them there.
 */
#include "content/robot/robot_clips.h"

#include "content/animations/cycles.h"

namespace content::clips::hero {

using namespace poses;
using namespace engine;

namespace {

/// Legs that hang free, by the angles of hip and knee.
Pose LooseLegs(float rightHip, float rightKnee, float leftHip, float leftKnee, float spread = 5) {
    // The left leg takes `spread` with its sign turned, so one positive number opens both legs by
    // the same angle.
    return {{"ThighR", {rightHip, 0, spread}}, {"ShinR", {rightKnee, 0, 0}}, {"FootR", {40, 0, 0}},
            {"ThighL", {leftHip, 0, -spread}}, {"ShinL", {leftKnee, 0, 0}},  {"FootL", {40, 0, 0}}};
}

Pose Hips(Vec3 angles, Vec3 offset = {}) { return {{"Hips", angles, offset}}; }
// `pitch` turns the whole ball through the hips and leaves the folded limbs alone, so FlipOver can
// go from 30 to 200 degrees with one pose.
Pose Tucked(float pitch) {
    return Hips({pitch, 0, 0}) | LooseLegs(-105, 125, -105, 125) | Trunk({25, 0, 0}, {15, 0, 0}) |
           Arms({-50, 0, 15}, 70);
}
Pose Planted(float dip, float turn) { return Legs({0, -dip, .1f}, {-.1f, 0, .24f}, {.12f, 0, -.22f}, {0, turn, 0}); }
Pose Casting() {
    return Planted(.14f, -15) | Trunk({4, -25, 0}, {-8, 35, 0}) | RightArm({-108, 35, 0}, 4) | LeftArm({25, 0, 25}, 70);
}

}  // namespace

Clip Tired() {
    auto heaving = [](float breath) {
        return Legs({0, -.17f + .03f * breath, -.12f}, {-.1f, 0, 0}, {.1f, 0, 0}, {24, 0, 0}) |
               Trunk({26 - 9 * breath, 0, 0}, {8 - 16 * breath, 0, 0}) |
               Arms({-32 + 6 * breath, -15, 12}, 38 - 12 * breath);
    };
    return Clip("Tired", .9f).Key(0, heaving(0)).Key(.45f, heaving(1)).Loop();
}

Clip Leap(float rise) {
    Pose rising = LooseLegs(-75, 100, 18, 22) | Trunk({6, 8, 0}, {-10, -8, 0}) | RightArm({45, 0, 22}, 45) |
                  LeftArm({-95, 0, 12}, 75);
    Pose falling = LooseLegs(-32, 42, -6, 35, 9) | Trunk({10, 0, 0}, {10, 0, 0}) | Arms({-10, 0, 72}, 30);
    // The weights sum to 1: a `rise` of 1 gives the rising pose, -1 the falling one and 0 half of
    // each.
    return Clip::Still("Leap", rising * (.5f + rise / 2) + falling * (.5f - rise / 2));
}

Clip Land() { return Clip("Land", .38f).Key(0, Crouch()).Key(.2f, Crouch()).Key(1, Heroic()); }

Clip Glide() {
    return Clip::Cycle("Glide", 1.4f, 8, [](float lap) {
        // The knees swing against each other: when the sine is 1, one is at 48 degrees and the
        // other at 28.
        return Hips({58, 0, 5 * Sine(lap)}, {0, .15f, 0}) |
               LooseLegs(10, 38 + 10 * Sine(lap), 10, 38 - 10 * Sine(lap), 14) | Trunk({-10, 0, 0}, {-35, 0, 0}) |
               Arms({8, 0, 84 + 4 * Cosine(2 * lap)}, 12);
    });
}

Clip Fly(Vec2 lean) {
    Pose hovering = LooseLegs(-34, 68, 4, 16) | Trunk({-4, 0, 0}) | Arms({10, 0, 24}, 28);
    Pose racing = LooseLegs(2, 8, -8, 38, 2) | Trunk({-8, 0, 0}, {-48, 0, 0}) | RightArm({-168, 0, 0}, 6) |
                  LeftArm({14, 0, 12}, 14);
    // A forward lean is not graded: above 0 it gives 72 degrees and the racing pose at once.
    // Otherwise the pitch runs from 4 at rest to -22 at a full lean back.
    float pitch = lean.y > 0 ? 72 : 4 + 26 * lean.y;
    return Clip::Cycle("Fly", 1.8f, 8, [&](float lap) {
        return Hips({pitch, 0, -32 * lean.x}, {0, .42f + .06f * Sine(lap), 0}) | (lean.y > 0 ? racing : hovering);
    });
}

Clip RopeThrow() {
    Pose back =
        Planted(.1f, 20) | Trunk({-6, 30, 0}, {0, -40, 0}) | RightArm({-130, 40, 0}, 95) | LeftArm({-50, 0, 10}, 40);
    return Clip("RopeThrow", .42f).Key(0, back).Key(.3f, Casting()).Key(1, Casting() | Planted(.28f, -15));
}

Clip RopeFlight(int style) {
    const Pose styles[] = {
        Hips({62, 0, 0}) | LooseLegs(6, 12, -20, 70) | Trunk({0, 0, 0}, {-45, 0, 0}) | RightArm({-152, 0, 0}, 5) |
            LeftArm({20, 0, 25}, 20),
        Hips({48, 0, 0}) | LooseLegs(15, 55, 15, 45) | Trunk({0, 0, 0}, {-35, 0, 0}) | Arms({-140, -14, 0}, 8),
        Hips({-22, -25, 0}) | LooseLegs(-68, 8, -50, 85) | Trunk({18, 0, 0}, {5, 20, 0}) | RightArm({-98, 22, 0}, 8) |
            LeftArm({10, 0, 65}, 25)};
    // `style` is used directly as an index, so it has to be 0, 1 or 2. The sway is added to the
    // chosen hips and does not replace them.
    return Clip::Cycle("RopeFlight", .8f, 6, [&](float lap) { return styles[style] + Hips({0, 0, 5 * Sine(lap)}); });
}

Clip RopeDrag() {
    Pose gripping = Planted(.22f, 10) | Trunk({14, 0, 0}, {-12, 0, 0}) | Arms({-88, -16, 0}, 12);
    Pose heaving = Legs({0, -.26f, -.2f}, {-.1f, 0, .24f}, {.12f, 0, -.22f}, {-12, 30, 0}) |
                   Trunk({-14, 32, 0}, {14, -55, 0}) | RightArm({20, 0, 30}, 110) | LeftArm({-35, -30, 0}, 95);
    // A pose given at two keys in a row is held between them, as the cast is from .12 to .4.
    return Clip("RopeDrag", 1.4f)
        .Key(0, Guard())
        .Key(.12f, Casting())
        .Key(.4f, Casting())
        .Key(.72f, gripping)
        .Key(.88f, heaving)
        .Key(1, heaving);
}

Clip Climb(Vec2 direction) {
    constexpr float kPace = 1.6f;  // the ability makes this 3.5 times as fast
    auto poseAt = [&](float lap) {
        // With a zero direction both swings vanish and just the small bob of the hips is left,
        // which is what Cling shows.
        float step = Sine(lap), up = step * direction.y, aside = step * direction.x;
        // `side` is -1 or 1 and turns the sign of the upward swing, so the feet alternate: at a
        // full step up, one is at .63 and the other at .09.
        auto foot = [&](float side) { return Vec3(side * (.2f + .12f * aside), .36f - .27f * up * side, .26f); };
        auto arm = [&](float side) {
            return RightArm({-112 - 38 * up * side, 22 - 20 * aside, 0}, 52 - 38 * up * side, {-25, 0, 0});
        };
        return Legs({0, -.03f + .015f * Cosine(lap), -.04f}, foot(-1), foot(1), {4, 0, 6 * up}, -25, -25) |
               Trunk({2, 0, -7 * up}, {-12 - 16 * direction.y, 35 * direction.x, 0}) | arm(1) | arm(-1).Flipped();
    };
    if (direction == Vec2()) return Clip::Cycle("Cling", 2.5f, 4, poseAt);
    // The footsteps are half a cycle apart, .25 s at this length.
    return Clip::Cycle("Climb", .5f, 8, poseAt)
        .Moving(Vec3(direction, 0) * kPace)
        .Event(.25f, "Footstep")
        .Event(.75f, "Footstep");
}

Clip ClimbOver() {
    // The crouch arrives at .4, the fraction at which the state machine puts the Land event, so
    // the two have to move together.
    return Clip("ClimbOver", .6f)
        .Key(0, Tucked(20) | Arms({-30, 0, 20}, 15))
        .Key(.4f, Crouch())
        .Key(.6f, Crouch())
        .Key(1, Heroic());
}

Clip FlipOver() {
    // The turn ends at 360 and not at 0, so that it carries on from 200 degrees. A plain Crouch at
    // .65 would unwind the flip.
    return Clip("FlipOver", .6f)
        .Key(0, Tucked(30))
        .Key(.3f, Tucked(200))
        .Key(.65f, Crouch() + Hips({360, 0, 0}))
        .Key(1, Heroic() + Hips({360, 0, 0}));
}

Clip JumpFromWall() { return Clip("JumpFromWall", .45f).Key(0, Tucked(-15)).Key(1, Airborne()); }

Clip Backhand() {
    return Clip("Backhand", .55f)
        .Key(0, Guard())
        .Key(.24f, Guard() | Trunk({10, -45, 0}, {0, 35, 0}) | RightArm({0, -125, 80}, 60))
        .Key(.5f, Guard() | Planted(.2f, 25) | Trunk({8, 35, 0}, {0, -50, 0}) | RightArm({0, -20, 85}, 6, {60, 0, 0}))
        .Key(1, Guard());
}

Clip SpinSlash() {
    auto turned = [](float yaw, const Pose& pose) { return pose + Pose{{"Rig", {0, yaw, 0}}}; };
    Pose out = Planted(.24f, 0) | Trunk({10, 0, 0}) | RightArm({0, -20, 78}, 4, {70, 0, 0}) | LeftArm({0, 0, 55}, 30);
    // The yaw sweeps 420 degrees, from 40 to -380, in about .4 s, then settles back to -360, which
    // faces the front again.
    return Clip("SpinSlash", .75f)
        .Key(0, Guard())
        .Key(.18f, turned(40, out))
        .Key(.72f, turned(-380, out))
        .Key(1, turned(-360, Guard()));
}

Clip Reload() {
    Pose raised = RightArm({-28, -25, 6}, 95) | Trunk({4, 0, 0}, {18, 0, 0});
    return Clip("Reload", 1)
        .Key(0, raised | LeftArm({-35, -30, 0}, 70))
        .Key(.35f, raised | LeftArm({18, 0, 14}, 40))
        .Key(.65f, raised | LeftArm({-30, -45, 0}, 65))
        .Key(.78f, raised | RightArm({-38, -25, 6}, 100) | LeftArm({-45, -45, 0}, 85))
        .Key(1, raised | LeftArm({-35, -30, 0}, 70))
        .Event(.2f, "Reload");
}

}  // namespace content::clips::hero
