/*
 * Models six hand weapons and a rocket and attaches them to a parent object. A shape function
 * models a weapon around its handle, kMakes ties that function to a name and two socket positions,
 * and AddWeapon picks the row, gets the mesh through Cached and adds the sockets as children. The
 * material is chosen apart from the mesh, so the same weapon can be held in different skins. The
 * rocket carries its own colours and has no sockets.
 */
#include "content/models/weapons.h"

#include "content/models/machine_parts.h"
#include "content/models/skins.h"

namespace content {

namespace {

using enum Slot;

Shape Handle() { return Box({.045f, .17f, .065f}, Frame).Leaned(0, .035f).At(0, 0, -.02f); }

// Parts are stacked along Y from the grip. The bright edge is thinner than the blade, .016 against
// .034, but reaches further, to z .09 and y 1.17, so it shows as a rim along one side and the tip.
Shape Sword() {
    Shape sword = Cylinder(.026f, .26f, Frame, 6).At(0, -.02f, 0) + Sphere(.04f, Trim, 5).At(0, -.16f, 0);
    sword += Profile({{-.15f, .19f}, {-.09f, .1f}, {.09f, .1f}, {.15f, .19f}, {0, .16f}}, .06f, Trim);
    sword += Profile({{-.045f, .14f}, {.045f, .14f}, {.055f, .92f}, {-.045f, 1.08f}}, .034f, Main);
    sword += Profile({{.04f, .17f}, {.085f, .21f}, {.09f, .95f}, {-.045f, 1.17f}, {-.045f, 1.05f}}, .016f, Light);
    // At .044 wide against the blade's .034, this rib stands out .005 on both faces.
    return sword + Box({.044f, .42f, .04f}, Second).Tapered(1, .3f).At(0, .37f, 0);
}

Shape Pistol() {
    return Handle() + Box({.066f, .075f, .34f}, Main, .012f).At(0, .125f, .09f) +
           Box({.056f, .04f, .24f}, Second).At(0, .075f, .11f) + Disc(.022f, .06f, Dark, 6).At(0, .125f, .28f) +
           Box({.07f, .016f, .16f}, Light).At(0, .128f, .11f) +
           Box({.016f, .025f, .03f}, Trim).Repeated(2, {0, 0, .27f}).At(0, .172f, -.05f);
}

Shape Rifle() {
    Shape gun = Handle() + Box({.075f, .11f, .42f}, Main, .014f).At(0, .12f, .1f);
    gun += Box({.065f, .08f, .26f}, Second, .014f).At(0, .125f, .42f) + Disc(.018f, .22f, Dark, 6).At(0, .13f, .64f);
    gun += Disc(.03f, .07f, Trim, 6).At(0, .13f, .75f) + Box({.08f, .018f, .4f}, Light).At(0, .13f, .28f);
    gun += Profile({{-.1f, .16f}, {-.33f, .15f}, {-.33f, 0}, {-.27f, .02f}, {-.1f, .09f}}, .055f, Second);
    gun += Box({.045f, .2f, .08f}, Trim).Leaned(0, -.05f).At(0, -.02f, .2f);
    // The light disc is thinner than the tube but .01 longer, so it shows at both ends like a
    // lens.
    return gun + Disc(.03f, .2f, Frame, 6).At(0, .205f, .1f) + Disc(.022f, .21f, Light, 6).At(0, .205f, .1f);
}

Shape ShotGun() {
    Shape gun = Handle() + Box({.095f, .11f, .26f}, Main, .014f).At(0, .115f, .04f);
    // The dark bore ends at .615 + .01 = .625, just past the barrel's .62, so that it isn't buried
    // inside.
    gun += (Disc(.03f, .46f, Main, 6).At(.028f, .135f, .39f) + Disc(.02f, .02f, Dark, 6).At(.028f, .135f, .615f))
               .Mirrored();
    gun += Box({.1f, .065f, .22f}, Second, .018f).At(0, .08f, .33f) + Box({.125f, .07f, .03f}, Trim).At(0, .135f, .54f);
    gun += Box({.105f, .055f, .018f}, Light).Repeated(3, {0, 0, .035f}).At(0, .115f, 0);
    return gun + Profile({{-.08f, .15f}, {-.33f, .12f}, {-.34f, -.03f}, {-.08f, .07f}}, .06f, Second);
}

Shape Smg() {
    Shape gun = Handle() + Box({.075f, .12f, .36f}, Main, .016f).At(0, .125f, .07f);
    gun += Disc(.036f, .14f, Second, 6).At(0, .13f, .31f) + Disc(.018f, .05f, Dark, 6).At(0, .13f, .4f);
    gun += Box({.04f, .26f, .055f}, Second).At(0, -.04f, .17f) + Box({.08f, .02f, .2f}, Light).At(0, .14f, .08f);
    return gun + Box({.025f, .03f, .22f}, Trim).At(0, .2f, .06f) +
           Box({.03f, .1f, .12f}, Frame).Nosed(1, .4f).At(0, .12f, -.17f);
}

Shape Launcher() {
    Shape gun = Handle() + Box({.04f, .12f, .05f}, Frame).At(0, .04f, .26f);
    // The rows at .54 and .541 make a flat shoulder from .2 down to .14, and the zero size in the
    // last row closes the hull in a point.
    gun += Hull({{-.45f, .2f, .2f, 0, Frame},
                 {-.33f, .14f, .14f},
                 {.3f, .14f, .14f, 0, Trim},
                 {.35f, .15f, .15f, 0, Second},
                 {.42f, .2f, .2f, 0, Second},
                 {.54f, .2f, .2f, 0, Extra},
                 {.541f, .14f, .14f, 0, Extra},
                 {.68f, 0, 0}},
                Main, 8)
               .At(0, .16f, 0);
    return gun + Box({.06f, .08f, .14f}, Frame).At(-.09f, .23f, .1f) +
           Box({.04f, .055f, .15f}, Light).At(-.09f, .23f, .1f);
}

struct Make {
    const char* name;
    Shape (*shape)();
    // Both are in the weapon's own space and must follow its shape: the rifle's front disc ends at
    // .75 + .035 = .785, and its muzzle is at .8.
    Vec3 muzzle, foregrip;
};
// Rows stand in the order of WeaponModel, whose value is the index: SMG is 4 and takes the fifth
// row. A new weapon needs its row in the matching place.
const Make kMakes[] = {
    {"Sword", Sword, {0, 1.15f, 0}, {0, -.1f, 0}},    {"Pistol", Pistol, {0, .125f, .32f}, {-.04f, -.03f, 0}},
    {"Rifle", Rifle, {0, .13f, .8f}, {0, .05f, .3f}}, {"ShotGun", ShotGun, {0, .135f, .64f}, {0, .03f, .3f}},
    {"SMG", Smg, {0, .13f, .44f}, {0, 0, .17f}},      {"Launcher", Launcher, {0, .16f, .68f}, {0, .02f, .26f}},
};

// The cast relies on SkinSet having the same values as WeaponModel from Melee to SMG. The launcher
// stays out of it and wears a fixed skin.
MaterialPtr EquippedMaterial(WeaponModel weapon) {
    using namespace palette;
    if (weapon != WeaponModel::Launcher) return PlayMaterial(static_cast<SkinSet>(weapon));
    // palette::Glass is spelled out because plain Glass would find the Slot of that name first.
    return SkinMaterial("Launcher",
                        Skin("Launcher", {Olive, Slate, Amber, Gunmetal, Black, Lime, palette::Glass, Red}));
}

}  // namespace

Object& AddWeapon(Object& parent, WeaponModel weapon, MaterialPtr material) {
    const Make& make = kMakes[static_cast<int>(weapon)];
    // The key comes from the row's name, as in "weapon Rifle", so the names in kMakes must stay
    // distinct. The shape function runs inside the lambda, when Cached calls for the mesh.
    Object& object =
        AddMesh(parent, make.name, Cached(std::string("weapon ") + make.name, [&] { return make.shape().ToMesh(); }),
                material ? material : EquippedMaterial(weapon));
    // Sockets belong to this object and not to the mesh, so they are added for each new weapon.
    object.AddChild("Muzzle", make.muzzle);
    object.AddChild("Foregrip", make.foregrip);
    return object;
}

MaterialPtr EnemyWeaponMaterial() {
    using namespace palette;
    return SkinMaterial("Enemy weapon", Skin("Enemy weapon", {Slate, Charcoal, Steel, Charcoal, Black, Red}));
}

Object& AddRocket(Object& parent) {
    return AddMesh(parent, "Rocket", Cached("rocket", [] {
                       using namespace palette;
                       // Colours come straight from the palette instead of slots, so no material
                       // is passed. The one fin is drawn above the axis and turned into four
                       // around Z.
                       return (Hull({{-.42f, .08f, .08f, 0, Glow(Amber)},
                                     {-.35f, .15f, .15f},
                                     {.15f, .17f, .17f, 0, Red},
                                     {.4f, 0, 0}},
                                    Silver, 6) +
                               Sheet({{0, .07f, -.12f}, {0, .2f, -.38f}, {0, .07f, -.35f}}, Red).Around(4, kForward))
                           .ToMesh();
                   }));
}

}  // namespace content
