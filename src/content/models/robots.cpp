/*
 * Assembles the enemy robots from a design record: a choice of head, shoulders and back, plus bulk
 * and height. PartsOf gathers the chosen pieces into biped parts, and AddRobot hands them to the
 * rig with a leg length and a material. Shapes are painted with slots such as Main and Trim
 * instead of colours, and the material's skin fills those in, so the same meshes can be worn in
 * other colours. The siren is the exception, with a fixed red glow.
 */
#include "content/models/robots.h"

#include "content/models/machine_parts.h"

namespace content {

namespace robots {
using namespace palette;
using Head = RobotDesign::Head;
using Shoulders = RobotDesign::Shoulders;
using Back = RobotDesign::Back;
// After the name come the colours, in the order main, second, trim, frame, dark and light, then
// head, shoulders, back, bulk and height. Left out, bulk is 1 and height 2.4, as here. The name
// goes into the names of the rig and the material, so a new design needs one of its own.
const RobotDesign Raider{
    "Raider", {Crimson, Slate, Silver, Charcoal, Black, Amber}, Head::Horned, Shoulders::Plated, Back::Tanks},
    Police{"Police", {Navy, White, Gold, Charcoal, Black, Sky}, Head::Cap, Shoulders::Sirens, Back::Bare, 1.05f},
    Droid{"Droid", {Silver, Orange, Slate, Gunmetal, Black, Red}, Head::Cyclops, Shoulders::Plain, Back::Bare, .72f,
          2.2f},
    Brute{"Brute", {Olive, Gunmetal, Amber, Charcoal, Black, Red}, Head::Dome, Shoulders::Spiked, Back::Tanks, 1.45f,
          2.9f},
    Duellist{"Duellist", {Teal, White, Pink, Gunmetal, Black, Yellow}, Head::Visor, Shoulders::Plated, Back::Blades,
             .85f},
    Witch{"Witch", {Purple, Charcoal, Silver, Black, Black, Lime}, Head::Hood, Shoulders::Spiked, Back::Cape, .75f,
          2.5f},
    Warlord{
        "Warlord", {Charcoal, Crimson, Gold, Gunmetal, Black, Red}, Head::Crown, Shoulders::Spiked, Back::Cape, 1.3f,
        3.3f},
    CarBot{"CarBot", {Orange, Steel, Silver, Charcoal, Black, Red}, Head::Visor, Shoulders::Wheels, Back::Blades, 1.2f,
           3};
}  // namespace robots

namespace {

using enum Slot;

// Combines a shared skull with the features of one style. The common pieces are built up front
// whether or not the style uses them. The origin is the neck joint, and the face looks along +Z.
Shape HeadOf(RobotDesign::Head style) {
    using Head = RobotDesign::Head;
    const Shape neck = Box({.09f, .1f, .09f}, Frame);
    const Shape skull = neck + Loft({{.03f, .14f, .16f, .02f}, {.12f, .22f, .23f}, {.25f, .19f, .2f}}, Main);
    const Shape slit = Box({.18f, .045f, .05f}, Light).At(0, .155f, .1f);
    // One slanted eye, mirrored into an angry pair; the slit above is a single bar across the
    // face.
    const Shape glare = Box({.07f, .03f, .03f}, Light).Turned(0, 10, 18).At(.048f, .16f, .11f).Mirrored();
    const Shape jaw = Box({.09f, .08f, .06f}, Second).Tapered(1.5f, 1).At(0, .07f, .1f);
    switch (style) {
        case Head::Visor: return skull + slit + jaw + Profile({{.12f, .2f}, {-.18f, .38f}, {-.09f, .2f}}, .035f, Trim);
        case Head::Cyclops:
            // Uses the neck without the skull, as the hull forms the whole head.
            return neck +
                   Hull({{-.16f, .12f, .12f, .16f},
                         {0, .22f, .2f, .15f},
                         {.15f, .17f, .16f, .14f, Dark},
                         {.17f, .14f, .13f, .14f}},
                        Main, 6) +
                   Disc(.048f, .03f, Light, 6).At(0, .14f, .175f) +
                   Rod({.07f, .2f, -.05f}, {.09f, .42f, -.1f}, .012f, .006f, Second, 3);
        case Head::Horned:
            return skull + glare + jaw +
                   (Rod({.09f, .19f, 0}, {.19f, .25f, .02f}, .04f, .032f, Trim, 5) +
                    Rod({.18f, .24f, .02f}, {.19f, .4f, .06f}, .032f, 0, Trim, 5))
                       .Mirrored();
        case Head::Cap:
            return skull + slit + jaw +
                   Loft({{.2f, .23f, .24f, 0, Second}, {.24f, .23f, .24f}, {.3f, .31f, .32f, .02f}}, Main, 8) +
                   Box({.2f, .018f, .12f}, Dark).Turned(12).At(0, .2f, .15f) +
                   Box({.05f, .05f, .02f}, Trim).At(0, .265f, .15f);
        case Head::Dome:
            // Starts at height 0 and so needs neither neck nor skull. The second section colours a
            // band of light from .08 to .115.
            return Loft({{0, .27f, .27f, .03f, Second},
                         {.08f, .28f, .28f, .03f, Light},
                         {.115f, .27f, .27f, .03f},
                         {.19f, .22f, .22f, .03f},
                         {.23f, .1f, .1f, .03f}},
                        Main, 8);
        case Head::Crown:
            // One spike is leaned and moved out to z .11, then copied six times, 60 degrees apart.
            // The move must come first, or the copies would all stand in the middle; .11 also
            // keeps them on the band, whose radius is .125.
            return skull + glare + jaw + Cylinder(.125f, .04f, Trim).At(0, .23f, 0) +
                   Cone(.025f, .17f, Trim, 4).Turned(12).At(0, .32f, .11f).Around(6);
        case Head::Hood:
            // The skull is repainted in the second colour to set the face off from the hood. The
            // hood's last section has no width and lies .14 back, which draws it out to a drooping
            // point.
            return skull.Painted(Second) + glare + Cone(.27f, .03f, Main, 8, .13f).At(0, .225f, 0) +
                   Loft({{.24f, .25f, .25f, 0, Trim}, {.28f, .22f, .22f}, {.42f, .1f, .1f, -.03f}, {.54f, 0, 0, -.14f}},
                        Main, 6);
    }
    // Reached only by a value outside the enum, which gets a plain skull.
    return skull;
}

// Shaped for one arm, with +X pointing away from the body: spikes and wheels stick out that way.
Shape ShoulderOf(RobotDesign::Shoulders style) {
    using Shoulders = RobotDesign::Shoulders;
    const Shape plate = Loft({{-.08f, .22f, .25f, 0, Second}, {-.04f, .22f, .25f}, {.1f, .14f, .17f}}, Main, 4)
                            .Turned(0, 0, -14)
                            .At(.03f, .02f, 0);
    switch (style) {
        case Shoulders::Plain: return Sphere(.1f, Second, 6);
        case Shoulders::Plated: return plate;
        case Shoulders::Spiked:
            return plate + Rod({.05f, .08f, 0}, {.13f, .29f, 0}, .04f, 0, Trim, 4) +
                   Rod({.1f, .02f, 0}, {.28f, .12f, 0}, .035f, 0, Trim, 4);
        case Shoulders::Wheels:
            return plate + (Axle(.15f, .09f, Dark, 10) + Axle(.08f, .1f, Trim, 6)).At(.17f, .04f, 0);
        // The glow has a colour of its own, not a slot, so it stays red whatever the skin.
        case Shoulders::Sirens: return plate + Cone(.055f, .08f, Glow(palette::Red), 6, .04f).At(.05f, .15f, 0);
    }
    return plate;
}

// Works in the chest's space before scaling, with negative z behind the robot. PartsOf adds the
// result to the chest, so even the cape, which hangs down to -.75, moves stiffly with it.
Shape BackOf(RobotDesign::Back style) {
    using Back = RobotDesign::Back;
    switch (style) {
        case Back::Bare: return Box({.22f, .2f, .08f}, Second).At(0, .35f, -.17f);
        case Back::Tanks:
            return Loft({{.15f, .13f, .13f}, {.45f, .13f, .13f, 0, Light}, {.48f, .13f, .13f}, {.62f, .06f, .06f}},
                        Second, 6)
                .At(.1f, 0, -.21f)
                .Mirrored();
        case Back::Blades:
            return Extrude({{0, -.1f}, {.2f, 0}, {.4f, .42f}, {0, .1f}}, .03f, Second)
                .Turned(0, 25)
                .At(.06f, .38f, -.16f)
                .Mirrored();
        case Back::Cape:
            return Loft({{-.75f, .66f, .05f, -.4f}, {.2f, .52f, .04f, -.23f}, {.52f, .4f, .05f, -.14f}}, Second, 4);
    }
    return {};
}

// Turns bulk into widths while leaving the heights of trunk and limbs alone, so that joints keep
// their distances. Head shape and size do not depend on bulk.
BipedParts PartsOf(const RobotDesign& design) {
    const Vec3 thick{design.bulk, 1, design.bulk};
    // A softer measure than bulk, equal to it at 1, for trunk, shoulders, hands and feet. The
    // Droid's .72 gives .818 and the Brute's 1.45 gives 1.2925, so thin robots keep some breadth
    // and heavy ones do not grow as wide in the body as in the limbs.
    const float broad = 0.35f + 0.65f * design.bulk;
    BipedParts parts;
    parts.head = HeadOf(design.head);
    parts.hips = (Loft({{-.12f, .1f, .15f}, {.02f, .3f, .22f, 0, Trim}, {.08f, .28f, .21f}}, Second, 4)).Scaled(thick);
    parts.chest =
        Box({.19f, .24f, .15f}, Frame).At(0, .09f, 0) +
        Loft({{.15f, .26f, .2f}, {.38f, .52f, .34f, .01f}, {.52f, .44f, .24f}}, Main) +
        Extrude({{0, .19f}, {.17f, .36f}, {.15f, .45f}, {-.15f, .45f}, {-.17f, .36f}}, .08f, Second).At(0, 0, .15f) +
        Extrude({{0, .28f}, {.07f, .39f}, {-.07f, .39f}}, .02f, Light).At(0, 0, .195f) + BackOf(design.back);
    // Scaled after everything is joined, so the chest plates and the back piece stay in place on
    // the wider trunk.
    parts.chest = parts.chest.Scaled({broad, 1, broad});
    // The arm thickens sideways only, but the shoulder piece grows in height too.
    parts.arm = Box({.1f, .3f, .1f}, Frame).At(0, -.16f, 0).Scaled(thick) + ShoulderOf(design.shoulders).Scaled(broad);
    parts.forearm =
        Loft({{-.27f, .12f, .12f, 0, Second}, {-.21f, .135f, .135f}, {-.07f, .18f, .18f}, {.01f, .11f, .11f}}, Main, 6)
            .Scaled(thick);
    parts.hand = (Box({.1f, .13f, .115f}, Frame).At(0, -.06f, 0) + Box({.11f, .035f, .125f}, Trim).At(0, -.115f, 0))
                     .Scaled(broad);
    parts.thigh =
        Loft({{-.48f, .1f, .1f, 0, Frame}, {-.36f, .13f, .14f}, {-.1f, .19f, .21f, 0, Frame}, {.02f, .12f, .13f}},
             Second, 6)
            .Scaled(thick);
    parts.shin =
        (Loft({{-.45f, .18f, .19f}, {-.33f, .15f, .16f}, {-.12f, .21f, .24f, -.01f}, {0, .13f, .14f}}, Main, 6) +
         Box({.11f, .13f, .06f}, Trim).Tapered(.6f, .6f).At(0, -.01f, .095f))
            .Scaled(thick);
    parts.foot = Hull({{-.11f, .16f, .12f, -.02f}, {.08f, .17f, .11f, -.025f}, {.22f, .12f, .04f, -.06f}}, Frame, 4)
                     .Scaled({broad, 1, broad});
    // Hips and shoulders move out with the trunk. The chest is .26 * broad to each side at its
    // widest and the shoulder joint sits at .32 * broad, so the arm stays clear in proportion. The
    // joint's height is not scaled because the chest's is not.
    parts.hipSpread = .12f * broad;
    parts.shoulder = {.32f * broad, .43f};
    return parts;
}

}  // namespace

// The prefix keeps these names apart from the shop's skins, which use the same two functions with
// bare names.
MaterialPtr RobotMaterial(const std::string& name, const SkinColors& colors) {
    return SkinMaterial("Robot " + name, Skin("Robot " + name, colors));
}

Object& AddRobot(Object& object, const RobotDesign& design, MaterialPtr material) {
    // Only the name identifies the parts, so changing the shape of a design while keeping its name
    // is not enough to tell the two apart. LegLength is height / 1.9, about 1.26 for the default
    // 2.4.
    return AddBiped(
        object, "Robot " + design.name, [&] { return PartsOf(design); }, design.LegLength(),
        material ? material : RobotMaterial(design.name, design.colors));
}

}  // namespace content
