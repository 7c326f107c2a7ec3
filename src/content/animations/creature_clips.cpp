/*
 * Makes the idle, move, glide and attack clips of the creatures, in three families: winged ones
 * flap, the snake winds, and the tiger and the horse stand and run on four legs. Small builders
 * for the jaws, tail, wings and paws each return part of a pose, and the four public functions
 * pick and join them by family. The paws are placed first and the leg angles worked out from them,
 * as with the biped. Tails, wings and bodies follow waves over a lap of 0 to 1, with later parts
 * lagging behind.
 */
#include "content/animations/cycles.h"
#include "content/models/creature_rigs.h"
#include "content/models/creatures.h"

namespace content::clips {

namespace {

bool HasWings(Creature creature) { return creature == Creature::Dragon || creature == Creature::Eagle; }
// Whatever is not a tiger gets the horse's legs, so ask only for creatures with four legs; callers
// sort out wings and snakes first.
const FourLegs& LegsOf(Creature creature) { return creature == Creature::Tiger ? kTigerLegs : kHorseLegs; }

Pose Bite(float neck, float head, float jaw) {
    return {{"Neck", {neck, 0, 0}}, {"Head", {head, 0, 0}}, {"Jaw", {jaw, 0, 0}}};
}

/// A wave that runs down a tail; `heading` gives each link's own direction, and not its bend.
Pose Tail(int links, const std::function<Vec3(int)>& heading) {
    Pose pose;
    // Links inherit the turn of the one before, so each gets only the difference: headings of 10
    // and 30 degrees become bends of 10 and 20.
    for (int i = 0; i < links; ++i)
        pose.joints.push_back({fmt::format("Tail{}", i + 1), heading(i) - (i ? heading(i - 1) : Vec3())});
    return pose;
}

/// The body, with the paws (fore left, fore right, hind left, hind right) at these (forward, up) offsets.
Pose OnPaws(Creature creature, Vec3 offset, float pitch, std::array<Vec2, 4> paws) {
    const FourLegs& legs = LegsOf(creature);
    Pose pose = {{"Body", {pitch, 0, 0}, offset}};
    for (int i = 0; i < 4; ++i) {
        const Vec3 socket = i < 2 ? legs.fore : legs.hind;
        const Vec3 paw{socket.x, legs.pawHeight + paws[i].y - legs.bodyHeight, socket.z + paws[i].x};
        // From the leg's socket to its paw, with the body's offset and pitch undone, so the paws
        // hold their ground while the body rocks above them.
        const Vec3 reach = Euler(-pitch, 0, 0) * (paw - offset) - socket;
        // A horse's forelegs fold forward; a cat's elbows, and all hocks, point back.
        const float side = i < 2 && creature == Creature::Horse ? 1 : -1;
        // Two equal bones again: a paw one bone away bends the joint by 120 degrees. The cap keeps
        // acos defined for a paw out of reach, and the sign chooses which way the joint folds.
        const float bend = side * 2 * Degrees(std::acos(std::min(Length(reach) / (2 * legs.bone), .999f)));
        // With equal bones the upper one stands off the straight line by half the bend: for a paw
        // straight below and a bend of -60 the leg swings by 30.
        const float swing = Degrees(std::atan2(-reach.z, -reach.y)) - bend / 2;
        const auto joint = [&](const char* part) {
            return fmt::format("{}{}{}", i < 2 ? "Fore" : "Hind", part, i % 2 ? 'R' : 'L');
        };
        // The paw takes back pitch, swing and bend, so it is level on the ground. Lifted, it
        // droops, by up to 50 degrees from a third of a unit upward.
        pose = pose | Pose{{joint("Leg"), {swing, 0, 0}},
                           {joint("Shin"), {bend, 0, 0}},
                           {joint("Paw"), {50 * Clamp01(paws[i].y * 3) - pitch - swing - bend, 0, 0}}};
    }
    return pose;
}

Pose Wings(float lift, float tipLift, float sweep = 0) {
    return Pose{{"WingR", {0, sweep, lift}}, {"WingTipR", {0, sweep, tipLift}}}.Mirrored();
}

Pose Flapping(Creature creature, float lap, float pitch, float strength) {
    const float size = creature == Creature::Dragon ? 1.5f : 1;
    // The wing tips follow .18 of a lap behind the wings, and the body sinks as the wings rise.
    // Neck and head each take back half the body's pitch, so the gaze stays near level.
    return Wings(12 + strength * Cosine(lap), strength * .7f * Cosine(lap - .18f) - 8) |
           Pose{{"Body", {pitch + 2 * Sine(lap), 0, 0}, {0, -.08f * size * Cosine(lap - .1f), 0}}} |
           Bite(-pitch * .5f, -pitch * .5f - 3 * Sine(lap), 4) |
           Tail(creature == Creature::Dragon ? kDragonTailLinks : 1, [&](int i) {
               return Vec3(-pitch * .25f * i + 7 * Sine(lap - .15f * i), 4.f * i * Cosine(lap - .15f * i), 0);
           });
}

/// Six links make one whole wave.
Pose Winding(float lap, float sway) {
    return Tail(kSnakeLinks, [&](int i) { return Vec3(0, 42 * Sine(lap - i / 6.f), 0); }) |
           Pose{{"Body", {}, {sway * Cosine(lap + .08f), 0, 0}}};
}

Pose Resting(Creature creature, float lap) {
    // Winged creatures hover even at rest. This and the snake's return must come before OnPaws,
    // which would give them a horse's legs.
    if (HasWings(creature)) return Flapping(creature, lap, -18, 34);
    const Pose glance = {{"Neck", {2 * Cosine(lap), 0, creature == Creature::Snake ? 6 * Sine(lap) : 0}},
                         {"Head", {0, 9 * Sine(lap), 0}},
                         {"Jaw", {5 + 5 * Cosine(lap), 0, 0}}};
    // The wave only rocks between .07 and .13 of a lap, so a resting snake stirs without seeming
    // to travel.
    if (creature == Creature::Snake) return Winding(.1f + .03f * Sine(lap), 0) | glance;
    const bool cat = creature == Creature::Tiger;
    return OnPaws(creature, {0, -.015f + .012f * Sine(lap), 0}, 0, {{{.08f, 0}, {-.03f, 0}, {-.12f, 0}, {.05f, 0}}}) |
           glance | Tail(cat ? kTigerTailLinks : 1, [&](int i) {
               return Vec3(cat ? -45 + 38 * i : 0, 18 * Sine(lap - .15f * i), 0);
           });
}

Clip Running(Creature creature, float speed) {
    // The gallop comes in between 2.5 and 5 leg lengths a second, and all that follows is blended
    // by it.
    const float leg = 2 * LegsOf(creature).bone, gallop = InverseLerp(2.5f, 5, speed / leg);
    const float stride = leg * Lerp(.75f, 1.15f, gallop),
                seconds = std::max(stride / (speed * Lerp(.6f, .26f, gallop)), .42f);
    // Worked out again from the final lap time, because the floor of .42 s may have lengthened it.
    // At full gallop a stride of 1 at speed 10 would take .385 s; held to .42, the paw is down for
    // .238 of the lap instead of .26, and still moves back exactly as fast as the body goes
    // forward.
    const float planted = stride / (speed * seconds);
    const auto paw = [&](float lap) {
        lap = Repeat(lap, 1);
        if (lap < planted) return Vec2(stride * (.5f - lap / planted), 0);
        const float swing = (lap - planted) / (1 - planted);
        // Begins and ends half a stride behind and ahead, where the time on the ground ends and
        // begins, so the paw does not jump.
        return Vec2(stride * (SmoothStep(swing) - .5f - .35f * gallop * Sine(swing)),
                    leg * Lerp(.14f, .36f, gallop) * std::sin(kPi * swing));
    };
    return Clip::Cycle(
               "Move", seconds, 20,
               [&](float lap) {
                   const float rock = gallop * Sine(lap + .1f);
                   // The lags set the gait. In a walk they are 0, .5, .75 and .25, one paw each
                   // quarter lap; in a gallop 0, .12, .5 and .6, the fore pair and then the hind
                   // pair.
                   return OnPaws(creature, {0, leg * (-.04f - .07f * gallop + .05f * gallop * Cosine(lap + .1f)), 0},
                                 7 * rock,
                                 {paw(lap), paw(lap - Lerp(.5f, .12f, gallop)), paw(lap - Lerp(.75f, .5f, gallop)),
                                  paw(lap - Lerp(.25f, .6f, gallop))}) |
                          Bite(12 * gallop - 5 * rock, -10 * gallop, 12 * gallop) |
                          Tail(creature == Creature::Tiger ? kTigerTailLinks : 1, [&](int i) {
                              return Vec3(gallop * (creature == Creature::Horse ? 50 : 5) + 14 * Sine(lap - .2f * i), 0,
                                          0);
                          });
               })
        .Event(0, "Footstep")
        .Event(.5f, "Footstep");
}

}  // namespace

Clip CreatureIdle(Creature creature) {
    // For the winged, a lap is one wingbeat, and the larger dragon beats more slowly; for the rest
    // it is one slow breath.
    const float seconds = creature == Creature::Eagle ? .8f : creature == Creature::Dragon ? 1.3f : 3.5f;
    return Clip::Cycle("Idle", seconds, 12, [&](float lap) { return Resting(creature, lap); });
}

Clip CreatureMove(Creature creature, float speed) {
    // Keeps the lap times below, which divide by speed, finite. Zero or a negative speed therefore
    // still creeps forward at .1.
    speed = std::max(speed, .1f);
    const auto flight = [&](float lap) { return Flapping(creature, lap, 2, 30); };
    const auto slither = [](float lap) { return Winding(lap, .3f) | Bite(16, -14, 6); };
    // A snake goes 2.35 units a lap, so at speed 2 a lap takes 1.175 s; beyond 4.7 it stays at .5
    // s.
    Clip clip = HasWings(creature)
                    ? Clip::Cycle("Move", creature == Creature::Eagle ? .65f : 1, 12, flight).Event(.2f, "Flap")
                : creature == Creature::Snake ? Clip::Cycle("Move", std::max(2.35f / speed, .5f), 12, slither)
                                              : Running(creature, speed);
    return clip.Moving({0, 0, speed});
}

Clip CreatureGlide(Creature creature) {
    // The same beat at a tenth of its strength, so the wings stay spread and barely stir.
    if (HasWings(creature)) return Clip::Cycle("Glide", 2, 8, [&](float lap) { return Flapping(creature, lap, 0, 3); });
    if (creature == Creature::Snake) return Clip::Still("Glide", Winding(0, 0) * .3f | Bite(45, -40, 20));
    return Clip::Still("Glide", OnPaws(creature, {}, -6, {{{.65f, .5f}, {.55f, .4f}, {-.65f, .25f}, {-.55f, .2f}}}));
}

Clip CreatureAttack(Creature creature) {
    // Lap 0 of the idle clip, so the attack starts and ends where that one begins.
    const Pose rest = Resting(creature, 0);
    Pose windUp, strike;
    if (HasWings(creature)) {
        windUp = Flapping(creature, .5f, -28, 34) | Bite(-18, 5, 10);
        strike = Flapping(creature, 0, -4, 30) | Bite(28, -12, 38);
    } else if (creature == Creature::Snake) {
        windUp = Bite(-24, 20, 25);
        strike = Bite(58, -55, 55) | Pose{{"Body", {}, {0, 0, .6f}}};
    } else if (creature == Creature::Tiger) {
        // Empty paws mean no offset: all four stay planted while the body sinks and draws back for
        // the leap. In the strikes below only the forelegs reach out.
        windUp = OnPaws(creature, {0, -.3f, -.25f}, 6, {}) | Bite(8, -14, 15);
        strike = OnPaws(creature, {0, .3f, .5f}, -24, {{{1.1f, .8f}, {1.15f, 1.15f}, {}, {}}}) | Bite(10, 5, 42);
    } else {
        windUp = OnPaws(creature, {0, .35f, -.3f}, -42, {{{.2f, 1.3f}, {.3f, 1.6f}, {}, {}}}) | Bite(10, -10, 18);
        strike = OnPaws(creature, {0, -.2f, .15f}, 10, {{{.35f, 0}, {.35f, 0}, {}, {}}}) | Bite(22, 0, 8);
    }
    // The strike is reached halfway and held until .68, as long as the bite needs to be seen;
    // joints that a strike does not name stay at rest.
    return Clip("Attack", 1)
        .Key(0, rest)
        .Key(.3f, rest | windUp)
        .Key(.5f, rest | strike)
        .Key(.68f, rest | strike)
        .Key(1, rest);
}

}  // namespace content::clips
