/*
 * Builds the city's people as coloured shapes for the biped rig. A kind and a variant number first
 * become an outfit, a plain record of colours and switches; head, torso and limbs are then shaped
 * from that record alone, so a new look starts in OutfitOf. Nothing is random: the same kind and
 * variant give the same person. Colours are painted into the shapes themselves, which is why the
 * rig gets a plain material.
 */
#include "content/models/people.h"

namespace content {

namespace {

using namespace palette;

// Larger than the longest pick list, which has eight entries, so that variants 0 to 11 can reach
// every entry of a list.
constexpr int kVariants = 12;

// The order matters: HeadOf tests for Cap or later to find headgear, so bare hair styles must stay
// before Cap.
enum class Hair { Short, Long, Bun, Cap, Bandana, Helmet };

struct Outfit {
    // The first four have no default. OutfitOf brace-initialises them by position, so their order
    // must not change.
    uint32_t skin, hair, top, legs, shoes = Charcoal, accent = White;
    Hair style = Hair::Short;
    bool woman = false, sleeves = false, skirt = false, shades = false, jacket = false, apron = false, vest = false;
};

// Picks defaults by variant, then lets the kind overwrite them. The variant must not be negative,
// which AddPerson ensures: colors.size() is unsigned, so a negative number would wrap before the
// remainder is taken. Variant 7 starts with skin 7 % 5 = 2, hair 7 % 7 = 0 (Bark), top 7 % 8 = 7
// (Sky) and legs 7 % 5 = 2 (Gunmetal).
Outfit OutfitOf(Person kind, int variant) {
    const auto pick = [&](std::initializer_list<uint32_t> colors) { return colors.begin()[variant % colors.size()]; };
    Outfit o{pick({0xF2C6A0, 0xC68B5E, 0x8A5A3B, 0xE3AE82, 0x5F3D29}),
             pick({Bark, Black, Black, Gold, Black, Brick, Silver}),
             pick({Red, Teal, Yellow, White, Purple, Green, Orange, Sky}), pick({Navy, Sand, Gunmetal, Blue, Brown})};
    o.woman = kind == Person::Woman || kind == Person::WomanAgent || kind == Person::Seller;
    // Set ahead of the switch so that a kind can still override it, as Seller does with a cap.
    if (o.woman) o.style = variant % 2 ? Hair::Bun : Hair::Long;
    switch (kind) {
        case Person::Man:
            // Variants 1, 4, 7 and 10 wear the jacket and 2, 6 and 10 the cap, so 10 has both.
            o.sleeves = o.jacket = variant % 3 == 1;
            o.style = variant % 4 == 2 ? Hair::Cap : Hair::Short;
            o.accent = pick({White, Charcoal, Blue});
            o.shoes = pick({White, Bark});
            break;
        case Person::Woman:
            o.top = pick({Pink, Yellow, Teal, Red, White, Purple, Sky});
            o.skirt = variant % 3 != 2;
            o.shoes = pick({Red, White, Bark});
            break;
        case Person::Agent:
        case Person::WomanAgent:
            o.top = o.legs = pick({Charcoal, Navy, Slate});
            o.accent = pick({Red, Amber, Cyan});
            o.sleeves = o.jacket = o.shades = true;
            o.skirt = o.woman;
            break;
        case Person::Gangster:
            o.top = pick({Black, Purple, Charcoal}), o.legs = pick({Olive, Gunmetal}), o.shoes = White, o.accent = Red;
            o.style = Hair::Bandana;
            o.vest = true;
            break;
        case Person::Seller:
            o.top = Red, o.style = Hair::Cap;
            o.apron = o.skirt = true;
            break;
        case Person::Scientist:
            o.top = White, o.hair = Silver, o.accent = Teal;
            o.sleeves = o.jacket = o.shades = true;
            break;
        case Person::Worker:
            o.top = Orange, o.legs = Navy, o.accent = Yellow, o.style = Hair::Helmet;
            o.sleeves = true;
            break;
    }
    return o;
}

Shape HeadOf(const Outfit& o) {
    Shape head = Loft({{-.03f, .09f, .09f}, {.04f, .1f, .1f}}, o.skin, 4).Without(kUp).Without(-kUp);
    head += Loft({{.03f, .15f, .16f, .02f}, {.1f, .22f, .22f, .005f}, {.26f, .22f, .22f, .005f}}, o.skin).Without(kUp);
    head += Wedge({.035f, .05f, .03f}, o.skin).At(0, .135f, .128f);
    head += o.shades ? Box({.19f, .045f, .03f}, Black).At(0, .175f, .108f)
                     : Quad({.028f, .036f}, Black).At(.042f, .175f, .117f).Mirrored();
    head += Quad({.06f, .014f}, o.woman ? Red : Bark).Turned(8).At(0, .083f, .114f);

    // Headgear takes the accent colour, while the hair at the back of the head keeps its own.
    const uint32_t crown = o.style >= Hair::Cap ? o.accent : o.hair;
    head += Loft({{.22f, .245f, .25f}, {.28f, .235f, .24f}, {.32f, .15f, .16f, -.005f}}, crown);
    // The hair box hangs from a fixed top at .24 down to the nape: long hair is .32 tall and
    // centred at .08, the other styles .15 tall and centred at .165.
    const float nape = o.style == Hair::Long ? -.08f : .09f;
    head += Box({o.style == Hair::Long ? .26f : .232f, .24f - nape, .12f}, o.hair).At(0, (.24f + nape) / 2, -.065f);
    if (o.style == Hair::Bun) head += Sphere(.075f, o.hair, 5).At(0, .3f, -.13f);
    if (o.style == Hair::Cap) head += Box({.18f, .02f, .12f}, crown).At(0, .23f, .17f);
    if (o.style == Hair::Helmet) head += Cylinder(.165f, .02f, crown).At(0, .22f, .015f);
    if (o.style == Hair::Bandana) head += Loft({{-.02f, .04f, .04f, .11f}, {.14f, .24f, .17f, .06f}}, crown, 6);
    return head;
}

Shape TorsoOf(const Outfit& o) {
    // The chest is 2 * front deep at height .3, so its surface there lies at z = front, where the
    // panels are laid.
    const float waist = o.woman ? .24f : .32f, shoulders = o.woman ? .33f : .42f, front = .12f;
    Shape chest =
        Loft({{-.04f, waist, .19f}, {.3f, shoulders, 2 * front}, {.46f, shoulders, .2f}, {.51f, .16f, .13f}}, o.top);
    // Lays a two-part strip on the chest, bent at height .3 to follow it. The bottom and top
    // arguments are half widths, and lift is the gap to the chest, without which the strip would
    // share its surface.
    const auto panel = [&](float bottom, float top, float lift, uint32_t color) {
        Shape shape;
        const float z = front + lift;
        shape.AddFace({{-bottom, .02f, z - .02f}, {bottom, .02f, z - .02f}, {top, .3f, z}, {-top, .3f, z}}, color);
        shape.AddFace({{-top, .3f, z}, {top, .3f, z}, {top, .46f, z - .02f}, {-top, .46f, z - .02f}}, color);
        return shape;
    };
    // The accent strip is lifted .008 against .004 for the white one, so it stays in front.
    if (o.jacket) chest += panel(.02f, .06f, .004f, White) + panel(.012f, .02f, .008f, o.accent);
    if (o.vest)
        chest += panel(.05f, .07f, .004f, o.skin) + Box({.07f, .07f, .02f}, Gold).Turned(0, 0, 45).At(0, .3f, .125f);
    if (o.apron) chest += panel(.09f, .1f, .004f, White);
    return chest;
}

BipedParts PartsOf(const Outfit& o) {
    const float slim = o.woman ? .85f : 1;
    // Reaches .03 above its joint and .02 beyond its length, so that neighbouring limbs overlap
    // and no gap opens when they bend.
    const auto limb = [&](float length, float top, float bottom, uint32_t color) {
        return Loft({{-length - .02f, bottom * slim, bottom * slim}, {.03f, top * slim, top * slim}}, color, 5);
    };
    BipedParts parts;
    parts.head = HeadOf(o);
    parts.chest = TorsoOf(o);
    parts.hips = o.skirt
                     ? Loft({{-.36f, .44f, .38f}, {-.04f, .34f, .25f}, {.08f, .25f, .19f}}, o.apron ? White : o.legs, 8)
                     : Loft({{-.08f, .33f, .2f}, {.08f, .31f * slim, .19f}}, o.legs);
    parts.arm = limb(.3f, .14f, .11f, o.top);
    parts.forearm = limb(.26f, .105f, .085f, o.sleeves ? o.top : o.skin);
    parts.hand = Box({.05f, .11f, .08f}, o.skin).At(0, -.05f, 0);
    // Under a skirt the legs are bare, as o.legs then colours the skirt instead, or nothing if
    // there is an apron.
    parts.thigh = limb(.46f, .2f, .15f, o.skirt ? o.skin : o.legs);
    parts.shin = limb(.43f, .15f, .115f, o.skirt ? o.skin : o.legs);
    parts.foot = Hull({{-.06f, .11f * slim, .11f, -.025f}, {.18f, .1f * slim, .05f, -.055f}}, o.shoes, 4);
    parts.hipSpread = .085f * slim;
    parts.shoulder = {o.woman ? .2f : .25f, .42f};
    return parts;
}

}  // namespace

Object& AddPerson(Object& object, Person kind, int variant) {
    // Taking the remainder first keeps std::abs within -11 to 11, so even the lowest int is fine.
    // Variant -13 becomes -1, then 1.
    variant = std::abs(variant % kVariants);
    // The name holds both inputs of OutfitOf, so different looks never go by the same name.
    return AddBiped(
        object, fmt::format("Person {} {}", static_cast<int>(kind), variant),
        [&] { return PartsOf(OutfitOf(kind, variant)); }, kPersonLegLength, PlainMaterial());
}

// The glowing screen is .002 thicker than the body and shifted by .001, so it stands out on the -X
// side only and is level with the body on the other.
Object& AddPhone(Object& grip) {
    return AddShape(
        grip, "Phone",
        Box({.02f, .09f, .17f}, Black).At(-.035f, 0, .03f) + Box({.022f, .075f, .14f}, Glow(Sky)).At(-.036f, 0, .03f));
}

}  // namespace content
