/*
 * Models an armoured biped out of the kit's shapes, one function to a body part, and puts it on
 * the rig that AddBiped makes. Paired details are drawn on the +X side and mirrored, while the arm
 * and leg parts stay unmirrored, with their outer plates toward +X. AddHero hands HeroParts to
 * AddBiped and then hangs two jet objects from the "Chest" joint. The paints name slots of a skin,
 * so the material that AddHero passes on decides the colours.
 */
#include "content/models/machine_parts.h"
#include "content/models/robots.h"
#include "content/models/skins.h"

namespace content {

namespace {

using enum Slot;

// Shared by Backpack, which sets its thruster here, and AddHero, which sets the jets here, so both
// move together. This is the +X one; the other side negates x.
const Vec3 kNozzle{.115f, .1f, -.27f};

Shape Helmet() {
    Shape head = Cylinder(.055f, .1f, Frame, 6).At(0, .01f, 0);
    head += Loft({{.04f, .15f, .17f}, {.1f, .21f, .23f}, {.21f, .22f, .25f, -.005f}, {.27f, .14f, .18f, -.015f}}, Main);
    head += Box({.16f, .11f, .04f}, Dark).At(0, .135f, .105f);
    // The outline starts at x = 0, so this half and its mirror image meet in the middle without a
    // gap.
    head += Extrude({{0, .128f}, {.075f, .14f}, {.092f, .182f}, {0, .164f}}, .03f, Light).At(0, 0, .12f).Mirrored();
    head += Loft({{.025f, .05f, .06f, .09f}, {.07f, .13f, .09f, .095f}, {.125f, .15f, .09f, .1f}}, Second, 6);
    head += Extrude({{0, .168f}, {.1f, .188f}, {.105f, .222f}, {0, .215f}}, .05f, Main).At(0, 0, .122f).Mirrored();
    head +=
        Profile({{.155f, .18f}, {.14f, .26f}, {.02f, .315f}, {-.17f, .32f}, {-.1f, .24f}, {.08f, .2f}}, .036f, Trim);
    Shape ear =
        Axle(.052f, .04f, Second, 6).At(.115f, .14f, -.01f) + Axle(.024f, .05f, Light, 6).At(.116f, .14f, -.01f);
    ear += Profile({{.02f, .17f}, {-.13f, .33f}, {-.06f, .14f}}, .018f, Second).At(.122f, 0, 0);
    return head + ear.Mirrored();
}

Shape Backpack() {
    // A width above 1 makes Tapered widen the box: .2 across at the bottom becomes .26 at the top.
    Shape pack = Box({.2f, .3f, .12f}, Second, .03f).Tapered(1.3f, 1).At(0, .35f, -.19f);
    pack += Box({.04f, .19f, .02f}, Light).At(0, .36f, -.252f);
    // Height 0 of the loft is the thruster's mouth, so At(kNozzle) puts the mouth itself on that
    // point.
    Shape side = Loft({{0, .115f, .115f, 0, Frame},
                       {.06f, .085f, .085f, 0, Trim},
                       {.09f, .12f, .12f},
                       {.3f, .12f, .12f},
                       {.37f, .05f, .05f, .03f}},
                      Main, 8)
                     .At(kNozzle);
    // Centred on the mouth and .02 high, so .01 of it shows below the rim.
    side += Cylinder(.04f, .02f, Light, 6).At(kNozzle);
    Shape fin = Extrude({{0, -.1f}, {.13f, -.02f}, {.3f, .36f}, {0, .1f}}, .03f, Second);
    // Shares two corners with the fin's outer edge. At .04 thick against .03 it stands .005 proud
    // on both faces.
    fin += Extrude({{.13f, -.02f}, {.165f, -.015f}, {.315f, .33f}, {.3f, .36f}}, .04f, Light);
    side += fin.Turned(-8, 24).At(.15f, .37f, -.26f);
    return pack + side.Mirrored();
}

Shape Torso() {
    Shape chest = Loft({{-.03f, .2f, .16f}, {.2f, .27f, .2f}}, Frame);
    for (int rib = 0; rib < 2; ++rib) {
        // The ribs grow with the core behind them, which widens upward, so both stand out: the
        // first is .13 wide and .2 deep, the second .17 and .22.
        chest += Box({.13f + .04f * rib, .05f, .2f + .02f * rib}, Second, .012f).At(0, .045f + .068f * rib, 0);
    }
    chest += Loft({{.15f, .28f, .22f}, {.33f, .5f, .33f, .015f}, {.47f, .54f, .31f}, {.53f, .34f, .22f, -.01f}}, Main);
    Shape side = Extrude({{.05f, .3f}, {.1f, .23f}, {.23f, .33f}, {.245f, .47f}, {.05f, .45f}}, .06f, Second)
                     .Turned(0, 12)
                     .At(0, 0, .19f);
    // Repeated comes before Turned, so the step between the two slats tilts with them.
    side += Box({.1f, .022f, .02f}, Dark).Repeated(2, {0, -.04f, 0}).Turned(0, 12, 8).At(.165f, .42f, .186f);
    side += Box({.04f, .09f, .2f}, Trim).Turned(0, 0, -18).At(.135f, .545f, -.01f);
    chest += side.Mirrored();
    // The front of the inner disc lies at .198 + .04 = .238, just ahead of the outer one's .23, so
    // it isn't hidden.
    chest += Disc(.088f, .07f, Trim, 6).At(0, .345f, .195f) + Disc(.06f, .08f, Light, 6).At(0, .345f, .198f);
    return chest + Backpack();
}

Shape Pelvis() {
    Shape hips = Loft({{-.11f, .1f, .14f}, {0, .27f, .21f}, {.04f, .3f, .23f, 0, Trim}, {.085f, .29f, .22f}}, Frame);
    // One solid makes both the front and the back plate: .26 deep, it comes out of the hips, which
    // are at most .23 deep.
    hips += Extrude({{0, -.14f}, {.045f, -.1f}, {.075f, .085f}, {-.075f, .085f}, {-.045f, -.1f}}, .26f, Main);
    hips += Box({.06f, .035f, .275f}, Light).At(0, .045f, 0);
    // Mirrored applies to this plate alone, since the calls bind before the plus.
    return hips + Box({.04f, .17f, .19f}, Main, .015f).Turned(0, 0, 20).At(.215f, 0, 0).Mirrored();
}

Shape UpperArm() {
    Shape arm =
        Loft({{-.3f, .09f, .09f}, {0, .1f, .1f}}, Frame, 6) + Box({.125f, .13f, .135f}, Second, .02f).At(0, -.18f, 0);
    const Shape pauldron =
        Loft({{-.085f, .21f, .25f, 0, Trim}, {-.055f, .24f, .28f}, {.06f, .24f, .27f}, {.125f, .14f, .18f}}, Main) +
        Box({.2f, .03f, .1f}, Second).Tapered(.7f, .8f).At(0, .135f, 0) +
        Box({.1f, .028f, .286f}, Light).At(0, .01f, 0);
    return arm + pauldron.Turned(0, 0, -12).At(.035f, .02f, 0);
}

Shape Gauntlet() {
    Shape arm = Axle(.056f, .13f, Frame);
    arm += Loft({{-.29f, .125f, .13f, 0, Trim}, {-.25f, .135f, .14f}, {-.1f, .17f, .18f}, {-.035f, .13f, .14f}}, Main);
    arm += Profile({{.04f, -.25f}, {.05f, -.08f}, {-.1f, .06f}, {-.05f, -.22f}}, .035f, Second).At(.085f, 0, 0);
    return arm + Box({.012f, .12f, .025f}, Light).At(.104f, -.14f, -.005f);
}

Shape Fist() {
    Shape hand = Box({.095f, .11f, .115f}, Frame, .018f).At(0, -.06f, 0);
    // Starting at -.0435, the four fingers land at -.0435, -.0145, .0145 and .0435, centred on the
    // hand with gaps of .005.
    hand += Box({.085f, .045f, .024f}, Second).Repeated(4, {0, 0, .029f}).At(-.005f, -.125f, -.0435f);
    hand += Box({.022f, .08f, .1f}, Main).At(.052f, -.055f, 0);
    return hand + Box({.035f, .08f, .035f}, Second).Turned(-15).At(-.035f, -.07f, .065f);
}

Shape Thigh() {
    Shape leg = Loft({{-.46f, .1f, .11f}, {.03f, .13f, .14f}}, Frame, 6);
    leg += Loft({{-.38f, .135f, .15f}, {-.17f, .18f, .21f, .005f}, {-.06f, .16f, .18f}}, Second);
    return leg + Box({.05f, .2f, .03f}, Main).Tapered(1.6f, 1).Turned(7).At(0, -.25f, .097f);
}

Shape Greave() {
    Shape leg = Axle(.065f, .15f, Frame);
    leg += Loft({{-.45f, .19f, .21f, 0, Trim},
                 {-.41f, .175f, .2f},
                 {-.33f, .155f, .18f},
                 {-.14f, .2f, .25f, -.02f},
                 {-.05f, .15f, .17f}},
                Main);
    leg += Loft({{-.13f, .07f, .04f, .1f}, {-.02f, .14f, .08f, .1f}, {.09f, .06f, .03f, .125f}}, Trim, 6);
    leg += Box({.028f, .17f, .02f}, Light).Turned(4).At(0, -.25f, .098f);
    // The step goes .014 forward for .05 down, which follows the slope of the calf's back, so the
    // second bar sits as deep as the first.
    leg += Box({.09f, .025f, .02f}, Light).Repeated(2, {0, -.05f, .014f}).At(0, -.18f, -.137f);
    // The wheels of its car form ride on its calves.
    return leg + (Axle(.095f, .055f, Dark, 10) + Axle(.05f, .065f, Second, 6)).At(.11f, -.21f, -.035f);
}

Shape Boot() {
    // The shifts keep the underside level: half the height taken from the shift gives about -.06
    // at each section. A change to a height needs a new shift, or the boot leaves its sole.
    Shape foot = Hull({{-.13f, .15f, .08f, -.02f},
                       {-.04f, .18f, .13f, .005f},
                       {.1f, .185f, .1f, -.01f, Main},
                       {.24f, .12f, .045f, -.04f}},
                      Second);
    return foot + Box({.18f, .025f, .37f}, Dark).Nosed(.8f, 1).At(0, -.0675f, .055f);
}

BipedParts HeroParts() {
    return {Pelvis(), Torso(),  Helmet(), UpperArm(), Gauntlet(),    Fist(),
            Thigh(),  Greave(), Boot(),   .125f,      {.335f, .43f}, .53f};
}

}  // namespace

Object& AddHero(Object& object, MaterialPtr material) {
    // HeroParts is passed as a function, not called here, so its shapes are built only when
    // AddBiped runs it.
    Object& rig =
        AddBiped(object, "Hero", HeroParts, kHeroLegLength, material ? material : PlayMaterial(SkinSet::Robot));
    Object& chest = *rig.Find("Chest");
    // The pitch of 90 turns the jet's +Z to point down in the chest's space, out of the thruster's
    // mouth.
    chest.AddChild("JetL", kNozzle * Vec3(-1, 1, 1), Euler(90, 0, 0));
    chest.AddChild("JetR", kNozzle, Euler(90, 0, 0));
    return rig;
}

}  // namespace content
