/*
 * Models five creatures out of simple solids, each as a tree of named joints that clips can move.
 * Every maker starts with StartRig, which gives "Rig" and "Body", then adds a "Neck" before
 * AddHead hangs the head from it; tails, legs and wings hang from "Body". Parents are found by
 * name and are added before their children. Most surfaces are painted with slots, which leaves
 * their look to the material, while a few use fixed palette colours. AddCreature picks the maker
 * and the default skin by the same index and caches the mesh.
 */
#include "content/models/creatures.h"

#include "content/models/creature_rigs.h"
#include "content/models/skins.h"

namespace content {

namespace {

using enum Slot;

/// The same outline with a stripe across it every `period`.
std::vector<Section> Striped(const std::vector<Section>& sections, float period, Paint stripe, float share = .3f) {
    // Needs at least one section, since the last is copied at the end, and a `share` between 0 and
    // 1 so that the new sections stay in order.
    std::vector<Section> striped;
    for (size_t i = 0; i + 1 < sections.size(); ++i) {
        const Section &a = sections[i], &b = sections[i + 1];
        const auto between = [&](float t, std::optional<Paint> paint) {
            return Section{Lerp(a.at, b.at, t), Lerp(a.width, b.width, t), Lerp(a.depth, b.depth, t),
                           Lerp(a.shift, b.shift, t), paint};
        };
        striped.push_back(a);
        // Each stretch gets a whole number of stripes, evenly spread: .75 long with a period of .2
        // gives 3.75, rounded to 4. A stretch under half a period gets none, and the division
        // below is then never reached. The absolute value allows outlines that run backwards.
        const float count = std::round(std::abs(b.at - a.at) / period);
        for (float k = 0; k < count; ++k) {
            // A section's paint holds until the next section, so a stripe is one section that
            // starts its paint and one that restores the stretch's own. With 4 stripes and a share
            // of .3, the first runs from .0875 to .1625 of the way. Interpolating the other
            // measures leaves the outline unchanged.
            striped.push_back(between((k + .5f - share / 2) / count, stripe));
            striped.push_back(between((k + .5f + share / 2) / count, a.paint));
        }
    }
    striped.push_back(sections.back());
    return striped;
}

/// A flat outline in (x, z), `thickness` high.
Shape Plate(std::vector<Vec2> outline, float thickness, Paint paint) {
    // The turn about X lays the outline down, taking its second coordinate to +Z and its thickness
    // to the vertical.
    return Extrude(std::move(outline), thickness, paint).Turned(90);
}

Shape Spike(Vec3 from, Vec3 to, float radius, Paint paint) { return Rod(from, to, radius, 0, paint, 4); }

void StartRig(Model& model, Vec3 bodyAt, const Shape& body) {
    model.Joint("Rig", "", {});
    model.Joint("Body", "Rig", bodyAt, body);
}

void AddHead(Model& model, Vec3 at, const Shape& head, Vec3 hinge, const Shape& jaw) {
    model.Joint("Head", "Neck", at, head);
    model.Joint("Jaw", "Head", hinge, jaw);
    // The mouth is put at the front of the finished head mesh, level with the jaw's hinge, so
    // changing a snout or nose moves it too. For the tiger, the nose's front puts it at z = .5.
    model.Joint("Mouth", "Head", {0, hinge.y, head.Extent().max.z});
}

/// Link i is made by `link`, and reaches back by `length`.
void AddTail(Model& model, Vec3 root, int links, float length, const std::function<Shape(int)>& link) {
    for (int i = 0; i < links; ++i) {
        // The first link hangs from the body at `root` and each later one from the link before, so
        // turning one link carries all those behind it. With a single link, `length` has no
        // effect.
        model.Joint(fmt::format("Tail{}", i + 1), i ? fmt::format("Tail{}", i) : "Body", i ? Vec3(0, 0, -length) : root,
                    link(i));
    }
}

void AddLegs(Model& model, const FourLegs& legs, const Shape& foreLeg, const Shape& hindLeg, const Shape& shin,
             const Shape& paw) {
    // The loop variable is a std::string because the names below are joined with +, which two
    // string literals do not allow.
    for (const std::string end : {"Fore", "Hind"}) {
        model.JointPair(end + "Leg", "Body", end == "Fore" ? legs.fore : legs.hind, end == "Fore" ? foreLeg : hindLeg);
        // The straight rest pose reaches lower than the standing height: the tiger's sockets are
        // at .9, and two bones of .44 bring the paw joint to .02, while its pawHeight is .09. A
        // pose that stands at bodyHeight therefore has to bend the legs.
        model.JointPair(end + "Shin", end + "Leg", {0, -legs.bone, 0}, shin);
        model.JointPair(end + "Paw", end + "Shin", {0, -legs.bone, 0}, paw);
    }
}

Model Tiger() {
    Model model;
    StartRig(model, {0, kTigerLegs.bodyHeight, 0},
             Hull(Striped({{-.98f, .36f, .34f, .08f},
                           {-.75f, .66f, .62f, .04f},
                           {-.2f, .6f, .56f, .04f},
                           {.55f, .76f, .76f, .02f},
                           {.92f, .5f, .52f, .08f}},
                          .2f, Frame),
                  Main) +
                 Hull({{-.6f, .4f, .2f, -.19f}, {.5f, .52f, .26f, -.28f}, {.95f, .36f, .34f, -.06f}}, Second));
    model.Joint("Neck", "Body", {0, .12f, .8f},
                Hull(Striped({{-.1f, .52f, .52f}, {.36f, .46f, .46f, .1f}}, .2f, Frame), Main));
    Shape head = Hull({{-.16f, .4f, .38f}, {.04f, .58f, .5f}, {.26f, .46f, .4f, .01f}}, Main);
    head += Hull({{.2f, .2f, .2f, .03f}, {.47f, .14f, .1f, -.01f}}, Main) +
            Box({.11f, .06f, .05f}, Trim).Turned(0, 0, 180).At(0, -.005f, .475f);
    // `side` collects the right half of the face and is mirrored at the end. Parts that cross the
    // middle go straight into `head`, or mirroring would double them.
    Shape side = Box({.15f, .12f, .24f}, Second, .035f).At(.07f, -.075f, .35f);
    side += Extrude({{0, .08f}, {.16f, -.06f}, {.08f, -.1f}, {.11f, -.2f}, {-.12f, -.2f}}, .16f, Second)
                .At(.24f, -.02f, .08f);
    side += Box({.1f, .05f, .03f}, Light).Turned(0, 10, 14).At(.135f, .085f, .255f) +
            Box({.025f, .05f, .035f}, Dark).At(.13f, .085f, .262f);
    side += Box({.13f, .025f, .03f}, Frame).Turned(0, 10, 22).At(.13f, .135f, .255f);
    side += Box({.02f, .03f, .22f}, Frame).Repeated(2, {0, -.08f, 0}).Turned(0, -14).At(.265f, .09f, .14f);
    side += Cone(.095f, .16f, Main, 5, .04f).Scaled({1, 1, .55f}).At(.2f, .29f, 0) +
            Box({.07f, .08f, .02f}, Trim).At(.2f, .28f, .04f);
    side += Spike({.08f, -.12f, .42f}, {.08f, -.23f, .42f}, .018f, palette::White);
    head += side.Mirrored() + Box({.24f, .02f, .035f}, Frame).Repeated(3, {0, -.015f, .075f}).At(0, .248f, .05f);
    AddHead(model, {0, .13f, .38f}, head, {0, -.14f, .12f}, Box({.22f, .08f, .3f}, Second, .025f).At(0, -.04f, .15f));
    // Links are .38 apart but run from .03 to -.41, so neighbours overlap and a curled tail shows
    // no gaps.
    AddTail(model, {0, .16f, -.92f}, kTigerTailLinks, .38f, [](int) {
        return Hull(Striped({{.03f, .12f, .12f}, {-.41f, .115f, .115f}}, .2f, Frame, .4f), Main, 6);
    });
    // A Loft's sections run up Y and their shift moves them along Z, whereas a Hull's run along Z
    // and shift up. The thigh ends at -.48, .04 below the knee at -.44, and the shin starts .04
    // above it, which keeps the knee closed when it bends.
    AddLegs(model, kTigerLegs,
            Loft(Striped({{-.48f, .19f, .2f}, {0, .26f, .36f}, {.25f, .16f, .24f}}, .2f, Frame), Main, 6),
            Loft(Striped({{-.48f, .18f, .2f}, {0, .3f, .52f}, {.27f, .16f, .3f}}, .2f, Frame), Main, 6),
            Loft(Striped({{-.44f, .16f, .17f}, {.04f, .19f, .21f}}, .22f, Frame, .2f), Main, 6),
            Box({.23f, .14f, .3f}, Second, .04f).At(0, -.02f, .05f));
    return model;
}

Model Horse() {
    Model model;
    Shape body = Hull({{-1.05f, .4f, .42f, .1f},
                       {-.78f, .74f, .76f, .06f},
                       {-.05f, .74f, .74f},
                       {.62f, .72f, .84f, .03f},
                       {.98f, .42f, .5f, .06f}},
                      Main);
    body += Hull({{-.34f, .79f, .52f, .15f}, {.34f, .78f, .54f, .17f}}, Trim);
    // The bottom edge at .38 lies below the top of the cloth, which is at .41 to .44, so the seat
    // sinks in without a gap.
    body += Profile({{-.3f, .38f}, {-.32f, .58f}, {-.12f, .48f}, {.14f, .48f}, {.28f, .6f}, {.3f, .38f}}, .38f,
                    palette::Bark);
    body += (Box({.02f, .5f, .05f}, palette::Bark).At(.405f, 0, 0) + Box({.06f, .1f, .13f}, Extra).At(.42f, -.28f, 0))
                .Mirrored();
    StartRig(model, {0, kHorseLegs.bodyHeight, 0}, body);
    model.Joint(
        "Neck", "Body", {0, .15f, .68f},
        Loft({{-.15f, .46f, .66f}, {.35f, .33f, .48f, .24f}, {.8f, .24f, .33f, .45f}}, Main) + Profile({{-.32f, .15f},
                                                                                                        {.36f, .8f},
                                                                                                        {.42f, .98f},
                                                                                                        {.16f, .9f},
                                                                                                        {.15f, .78f},
                                                                                                        {-.06f, .68f},
                                                                                                        {-.05f, .56f},
                                                                                                        {-.27f, .46f},
                                                                                                        {-.24f, .34f},
                                                                                                        {-.44f, .26f}},
                                                                                                       .09f, Frame));
    // The head is modelled level along Z. Paint changes part way: Trim from .4 to .45, Main again
    // to .55, then Frame to the tip.
    Shape head = Hull({{-.16f, .22f, .24f},
                       {.08f, .31f, .38f, -.03f},
                       {.4f, .21f, .22f, 0, Trim},
                       {.45f, .2f, .21f},
                       {.55f, .21f, .21f, 0, Frame},
                       {.67f, .16f, .15f}},
                      Main);
    head += Box({.07f, .02f, .36f}, Second).Turned(8).At(0, .138f, .26f);
    head += (Sphere(.04f, Dark, 5).At(.145f, .06f, .14f) + Spike({.09f, .1f, -.06f}, {.12f, .33f, -.17f}, .055f, Main))
                .Mirrored();
    // The head is pitched down in its mesh, not at its joint, so the hinge is given in the already
    // tilted head's space and the jaw needs a tilt of its own.
    AddHead(model, {0, .76f, .48f}, head.Turned(36), {0, -.25f, .1f},
            Box({.14f, .06f, .36f}, Main).At(0, 0, .2f).Turned(28));
    // One link holds the whole tail, whose negative shifts push it back as it falls.
    AddTail(model, {0, .28f, -1}, 1, 0, [](int) {
        return Loft(
            {{-1, .03f, .04f, -.42f}, {-.55f, .2f, .3f, -.36f}, {-.12f, .16f, .22f, -.22f}, {.05f, .08f, .14f, -.02f}},
            Frame, 6);
    });
    AddLegs(
        model, kHorseLegs, Loft({{-.66f, .14f, .15f}, {-.1f, .23f, .33f}, {.3f, .16f, .3f}}, Main, 6),
        Loft({{-.66f, .14f, .16f}, {-.02f, .3f, .56f}, {.36f, .18f, .36f}}, Main, 6),
        Loft({{-.62f, .15f, .16f, 0, Second}, {-.42f, .11f, .12f}, {-.1f, .11f, .12f}, {.04f, .16f, .17f}}, Main, 6),
        Cone(.11f, .14f, Dark, 6, .08f).At(0, -.05f, .01f));
    return model;
}

Model Eagle() {
    Model model;
    Shape body =
        Hull({{-.7f, .22f, .12f}, {-.2f, .52f, .46f, -.03f}, {.25f, .56f, .52f}, {.55f, .36f, .36f, .06f}}, Main, 8);
    // The legs are part of the body's mesh and have no joints, so clips cannot move them apart
    // from the body. The toes end .65 below it, at .45 above the rig's origin.
    Shape leg = Rod({.14f, -.15f, -.1f}, {.15f, -.4f, -.22f}, .11f, .06f, Main) +
                Rod({.15f, -.38f, -.21f}, {.15f, -.56f, -.2f}, .035f, .035f, Trim, 4);
    leg += Spike({}, {0, -.1f, .17f}, .03f, Trim).Around(3).At(.15f, -.55f, -.2f);
    StartRig(model, {0, 1.1f, 0}, body + leg.Mirrored());
    model.Joint("Neck", "Body", {0, .06f, .42f}, Hull({{-.04f, .48f, .46f}, {.32f, .29f, .3f, .1f}}, Second, 8));
    Shape head = Hull({{-.12f, .22f, .22f}, {.04f, .32f, .32f}, {.22f, .2f, .22f}}, Second);
    head += Profile({{.2f, .08f}, {.35f, .07f}, {.45f, -.02f}, {.43f, -.14f}, {.37f, -.05f}, {.2f, -.05f}}, .13f, Trim)
                .Nosed(.35f, 1);
    head += (Box({.03f, .05f, .06f}, Dark).At(.125f, .04f, .14f) +
             Box({.06f, .025f, .16f}, Second).Turned(14).At(.115f, .085f, .14f))
                .Mirrored();
    AddHead(model, {0, .12f, .32f}, head, {0, -.06f, .19f},
            Box({.1f, .04f, .17f}, Trim).Nosed(.4f, .6f).At(0, -.015f, .085f));

    // A feather has its root at the origin and points back along -Z, so turning it before placing
    // it swings it about its root.
    const auto feather = [](float length, Paint paint) {
        return Plate({{-.08f, 0}, {.08f, 0}, {.11f, -.8f * length}, {0, -length}, {-.11f, -.8f * length}}, .02f, paint);
    };
    Shape wing = Plate({{-.1f, .25f}, {.55f, .42f}, {1.05f, .4f}, {1.05f, -.15f}, {-.1f, -.25f}}, .08f, Main), tip,
          tail;
    // Wing feathers are .18 apart and .22 across at their widest, so they overlap; the small rise
    // of .004 each keeps them out of one another's plane. On the tip they also fan out, from 12
    // degrees off straight back to 92 degrees, almost straight outward, and grow from .75 to 1
    // long.
    for (int i = 0; i < 6; ++i) {
        wing += feather(.6f, i % 2 ? Frame : Extra).At(.08f + .18f * i, .004f * i, -.1f + .012f * i);
        tip += feather(.75f + .05f * i, i % 2 ? Frame : Extra)
                   .Turned(0, -12 - 16.f * i)
                   .At(.08f + .07f * i, .004f * i, .05f * i);
    }
    tip += Plate({{0, .4f}, {.7f, .36f}, {.55f, .05f}, {0, -.15f}}, .07f, Main);
    for (int i = -2; i <= 2; ++i) tail += feather(.75f, Second).Turned(0, 14.f * i).At(0, .006f * i, 0);
    model.JointPair("Wing", "Body", {.22f, .12f, .1f}, wing);
    // The joint is at 1.03 and the inner wing's plate ends at 1.05, so the two overlap a little at
    // the fold.
    model.JointPair("WingTip", "Wing", {1.03f, 0, 0}, tip);
    AddTail(model, {0, 0, -.55f}, 1, 0, [&](int) { return tail; });
    return model;
}

Model Dragon() {
    Model model;
    // The outline is 1 high, so `size` is the fin's height; its tip leans backwards.
    const auto fins = [](int count, Vec3 first, Vec3 step, float size) {
        return Profile({{.5f, 0}, {-.6f, 1}, {-.4f, 0}}, .18f, Trim).Scaled(size).Repeated(count, step).At(first);
    };
    Shape body = Hull({{-1.3f, .62f, .6f}, {-.6f, .95f, .9f}, {.5f, 1.15f, 1.15f}, {1.2f, .66f, .7f, .2f}}, Main);
    body += Hull(Striped({{-1.1f, .46f, .3f, -.24f}, {.5f, .8f, .5f, -.4f}, {1.25f, .5f, .5f, .02f}}, .35f, Trim, .12f),
                 Second, 6);
    body += fins(4, {0, .52f, .7f}, {0, -.06f, -.55f}, .42f);
    // Modelled with the hip at the origin, so that scaling keeps the leg attached where it is then
    // placed. The claws are .1 apart and start .1 inward, which centres the three on the ankle.
    const auto leg = [](Vec3 hip, float size) {
        const Vec3 knee{.15f, -.5f, .3f}, ankle{.15f, -.95f, -.15f};
        return (Rod({}, knee, .32f, .17f, Main) + Rod(knee + Vec3(0, .08f, .05f), ankle, .16f, .12f, Frame) +
                Spike({}, {0, -.25f, .3f}, .06f, Extra).Repeated(3, {.1f, 0, 0}).At(ankle - Vec3(.1f, 0, 0)))
            .Scaled(size)
            .At(hip)
            .Mirrored();
    };
    StartRig(model, {0, 1.7f, 0}, body + leg({.4f, -.1f, -.8f}, 1.05f) + leg({.42f, -.2f, .65f}, .75f));
    model.Joint("Neck", "Body", {0, .2f, 1.05f},
                Hull({{-.1f, .68f, .72f}, {.5f, .48f, .54f, .38f}, {1.05f, .42f, .44f, .72f}}, Main) +
                    Hull({{0, .42f, .4f, -.16f}, {.55f, .3f, .3f, .22f}, {1.05f, .26f, .24f, .57f}}, Second, 6) +
                    fins(2, {0, .42f, .2f}, {0, .26f, .42f}, .32f));
    Shape head = Hull({{-.22f, .4f, .36f}, {.1f, .62f, .5f, .03f}, {.42f, .44f, .3f, .02f}, {.95f, .34f, .2f}}, Main);
    Shape side = Rod({.2f, .18f, 0}, {.32f, .42f, -.38f}, .1f, .07f, Extra, 5) +
                 Spike({.32f, .41f, -.36f}, {.34f, .52f, -.9f}, .06f, Extra);
    side += Box({.05f, .08f, .2f}, Light).Turned(10, -16).At(.255f, .1f, .3f) +
            Box({.14f, .06f, .3f}, Frame).Turned(18, -14).At(.21f, .19f, .28f);
    side +=
        Spike({.26f, -.05f, 0}, {.52f, -.02f, -.35f}, .08f, Trim) + Box({.07f, .07f, .1f}, Frame).At(.09f, .11f, .86f);
    side += Spike({}, {0, -.13f, 0}, .03f, palette::White).Repeated(3, {-.012f, 0, .15f}).At(.15f, -.09f, .56f);
    AddHead(model, {0, .76f, 1.08f}, head + side.Mirrored(), {0, -.15f, .1f},
            Hull({{-.1f, .44f, .18f, -.06f}, {.78f, .25f, .1f, -.04f}}, Second, 4) +
                Box({.16f, .03f, .5f}, Light).At(0, .01f, .35f));

    // Used both as the end of the arm and as the place of the "WingTip" joint, so the two must
    // move together.
    const Vec3 wrist{1.5f, 0, .55f};
    model.JointPair("Wing", "Body", {.42f, .38f, .5f},
                    Rod({}, wrist, .17f, .11f, Main) + Sheet({{}, wrist, {1.5f, 0, -1.35f}, {.7f, 0, -1.05f}}, Trim) +
                        Sheet({{}, {.7f, 0, -1.05f}, {-.05f, 0, -1.4f}}, Trim));
    // Measured from the wrist. The last finger ends at {1.5, 0, -1.35} in the wing's space, the
    // same point as a corner of the inner membrane, so both membranes share the edge along the
    // fold. Change one and the other must follow.
    const Vec3 fingers[] = {{2.2f, 0, -.35f}, {1.35f, 0, -1.55f}, {0, 0, -1.9f}};
    Shape tip = Spike({}, {.1f, .05f, .45f}, .08f, Extra);
    for (int i = 0; i < 3; ++i) {
        tip += Rod({}, fingers[i], i ? .06f : .11f, .025f, Main, 5);
        // The last finger has no neighbour to stretch a membrane to, and fingers[i + 1] would be
        // past the end of the array.
        if (i == 2) break;
        // Half the sum would be the midpoint between two fingertips; .39 draws it in towards the
        // wrist and hollows the membrane's edge. The hollow needs two triangles for each gap.
        const Vec3 scallop = (fingers[i] + fingers[i + 1]) * .39f;
        tip += Sheet({{}, fingers[i], scallop}, Trim) + Sheet({{}, scallop, fingers[i + 1]}, Trim);
    }
    model.JointPair("WingTip", "Wing", wrist, tip);
    AddTail(model, {0, 0, -1.2f}, kDragonTailLinks, .75f, [&](int i) {
        // Each link ends as thick as the next begins: .62 to .49, .49 to .36, .36 to .23 and .23
        // to .1. Its fin stands at .45 of the end thickness, just under the surface, so that its
        // base is sunk in.
        const float from = .62f - .13f * i, to = from - .13f;
        Shape link =
            Hull({{.1f, from, from}, {-.8f, to, to}}, Main, 6) + fins(1, {0, to * .45f, -.35f}, {}, .34f - .05f * i);
        if (i == kDragonTailLinks - 1) link += Plate({{0, -.7f}, {.36f, -.6f}, {0, -1.45f}, {-.36f, -.6f}}, .07f, Trim);
        return link;
    });
    return model;
}

Model Snake() {
    Model model;
    // Neck and tail both start at this ball's centre, so it covers their meeting when either
    // turns.
    StartRig(model, {0, .26f, .9f}, Sphere(.29f, Main));
    Shape neck = Loft({{0, .52f, .52f},
                       {.35f, .48f, .46f, .14f},
                       {.8f, .42f, .38f, .04f},
                       {1.2f, .36f, .32f, -.04f},
                       {1.45f, .3f, .32f, .06f}},
                      Main, 8);
    neck +=
        Loft(Striped({{.02f, .3f, .2f, .19f}, {.35f, .3f, .2f, .28f}, {.8f, .28f, .18f, .15f}, {1.3f, .2f, .16f, .08f}},
                     .16f, Frame, .14f),
             Second, 6);
    const std::vector<Vec2> hood = {{0, .5f}, {.24f, .56f}, {.52f, .98f}, {.5f, 1.28f}, {.2f, 1.52f}, {0, 1.54f}};
    // Only the right half of the hood is outlined, from the middle outwards, and the turn brings
    // its outer edge forward before mirroring. The inner panel shrinks towards the origin, so it
    // is raised by .21 to span .61 to 1.44, centred within the hood's .5 to 1.54.
    neck += (Extrude(hood, .1f, Main) + Extrude(hood, .02f, Trim).Scaled({.8f, .8f, 1}).At(0, .21f, .055f) +
             Cylinder(.085f, .15f, Frame, 6).Turned(90).At(.3f, 1.12f, 0))
                .Turned(0, -14)
                .At(0, 0, -.04f)
                .Mirrored();
    model.Joint("Neck", "Body", {}, neck);
    Shape head =
        Hull({{-.18f, .28f, .22f}, {.08f, .44f, .27f, .02f}, {.34f, .32f, .18f, .01f}, {.5f, .17f, .1f}}, Main);
    head += (Sphere(.06f, Light, 6).At(.16f, .08f, .24f) +
             Box({.09f, .025f, .18f}, Frame).Turned(14, -10).At(.14f, .14f, .23f) +
             Spike({.09f, -.04f, .39f}, {.09f, -.24f, .36f}, .024f, palette::White))
                .Mirrored();
    // The forked tongue belongs to the jaw's mesh, so it moves with the jaw.
    AddHead(model, {0, 1.5f, .12f}, head, {0, -.09f, 0},
            Hull({{-.05f, .34f, .09f, -.03f}, {.44f, .14f, .05f, -.01f}}, Second, 4) +
                Plate({{.02f, .2f}, {.02f, .62f}, {.07f, .76f}, {0, .67f}, {-.07f, .76f}, {-.02f, .62f}, {-.02f, .2f}},
                      .015f, palette::Red)
                    .At(0, .025f, 0));
    AddTail(model, {}, kSnakeLinks, .45f, [](int i) {
        // `at` counts links from the body, so neighbouring links agree where they meet. The tail
        // stays thick for long and then narrows fast: .55 at 0, about .46 at 5 and .03 at 10. The
        // extra .2 keeps the last section above zero.
        const auto girth = [](float at) { return .55f * (1 - std::pow(at / (kSnakeLinks + .2f), 2.5f)); };
        const auto section = [&](float z, float at, std::optional<Paint> paint = {}) {
            // The shift lowers thinner sections so that the underside stays level. A girth of .457
            // shifts by -.0465, which puts its bottom at -.275, the same as at full girth.
            return Section{z, girth(at), girth(at), (girth(at) - .55f) / 2, paint};
        };
        return Hull({section(.09f, i), section(-.1f, i + .25f, Trim), section(-.15f, i + .35f, Frame),
                     section(-.29f, i + .65f, Trim), section(-.34f, i + .75f), section(-.5f, i + 1)},
                    Main, 7);
    });
    return model;
}

}  // namespace

Object& AddCreature(Object& object, Creature creature, MaterialPtr material) {
    // Both tables are indexed by the value of Creature, so they must follow its order and change
    // together.
    constexpr Model (*kMakers[])() = {Dragon, Horse, Eagle, Snake, Tiger};
    constexpr SkinSet kSkins[] = {SkinSet::Dragon, SkinSet::Horse, SkinSet::Eagle, SkinSet::Snake, SkinSet::Tiger};
    const int index = static_cast<int>(creature);
    // The key leaves out the material, so copies with different materials share one model. A null
    // material means the creature's own skin.
    CachedModel(fmt::format("Creature {}", index), kMakers[index])
        .AddTo(object, material ? material : PlayMaterial(kSkins[index]));
    // StartRig makes "Rig" the only root, so the last child is the rig just added.
    return object.Child(object.ChildCount() - 1);
}

}  // namespace content
