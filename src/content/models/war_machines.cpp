/*
 * Builds five vehicles and hangs them under a caller's object. For four of them a maker function
 * returns a Model with a tree of joints below "Rig"; the matching Add function passes that maker,
 * a name and a material to AddRig, which gets the model through CachedModel and returns the new
 * rig. The two tanks share TankHull and AddTurret. The walker hands its parts to AddBiped instead
 * and gets its muzzle afterwards. Joints are placed by hand to fit the shapes, so a shape that
 * moves needs its joints moved too.
 */
#include "content/models/war_machines.h"

#include "content/models/biped.h"
#include "content/models/machine_parts.h"
#include "content/models/skins.h"

namespace content {

namespace {

using enum Slot;

MaterialPtr Livery(const std::string& name, const SkinColors& colors) { return SkinMaterial(name, Skin(name, colors)); }

// AddTo puts the rig in as the newest child, so the last child is the one to return; adding
// anything else to the object between these two steps would return the wrong one. The name goes to
// CachedModel along with the maker, so give a new maker a name of its own.
Object& AddRig(Object& object, const char* name, Model (*make)(), MaterialPtr material) {
    CachedModel(name, make).AddTo(object, std::move(material));
    return object.Child(object.ChildCount() - 1);
}

/// A box of missiles with their noses showing.
Shape MissilePod(Vec3 size, Paint paint) {
    // The shorter side sets the nose size, so the noses also fit a pod that isn't square. For the
    // car's .4 by .36 pod the radius is .36 * .19 = .0684.
    const float radius = std::min(size.x, size.y) * .19f;
    // Placed at the lower right, repeated upwards by .44 of the height and then mirrored, this one
    // nose becomes four. On the car's pod they stand .088 to either side of the centre and .079
    // above and below it.
    const Shape nose =
        Cone(radius, radius * 2.4f, palette::Red, 5).Turned(90).At(size.x * .22f, -size.y * .22f, size.z / 2 + radius);
    return Box(size, paint, radius * .5f) + nose.Repeated(2, {0, size.y * .44f, 0}).Mirrored();
}

// What stays still goes into the "Body" mesh, while wheels and guns get joints of their own so
// that they can move apart from it. Shapes in `side` are written for +X and mirrored once, when
// the body joint is made.
Model ArmedCar() {
    using namespace armed_car;
    // The first number of a Hull row is its place along Z, here from the tail at -2.3 to the nose
    // at 2.35.
    Shape body = Hull({{-2.3f, 1.7f, .45f, .78f},
                       {-1.9f, 1.9f, .7f, .68f},
                       {.7f, 1.9f, .68f, .64f},
                       {1.9f, 1.8f, .5f, .55f},
                       {2.35f, 1.5f, .26f, .47f}},
                      Main);
    body += Loft({{.95f, 1.6f, 2.6f, -.35f}, {1.36f, 1.2f, 1.15f, -.45f, Main}, {1.41f, 1.1f, 1.05f, -.45f}}, Glass, 4);
    body += Box({1.2f, .12f, .1f}, Dark).At(0, .46f, 2.33f) + Box({1.95f, .06f, .45f}, Frame).At(0, .28f, 2.2f);
    body += Box({2, .06f, .42f}, Second, .02f).Turned(10).At(0, 1.38f, -2.1f) +
            Box({1.5f, .09f, .05f}, Glow(palette::Red)).At(0, .85f, -2.3f);
    body += Box({1.6f, .22f, .2f}, Frame).At(0, .48f, -2.15f);
    const Shape arch = Profile({{-.75f, .35f},
                                {-.55f, .98f},
                                {.4f, .98f},
                                {.72f, .5f},
                                {.58f, .35f},
                                {.36f, .86f},
                                {-.36f, .86f},
                                {-.56f, .35f}},
                               .42f, Main);
    // One arch shape serves both axles, because the wheels stand at z 1.45 and -1.45. The rear one
    // sits .04 higher.
    Shape side = arch.At(.92f, .04f, kFrontRightWheel.z) + arch.At(.92f, .08f, -kFrontRightWheel.z);
    side += Box({.16f, .14f, 1.6f}, Trim).At(.98f, .36f, 0) + Box({.03f, .05f, 1.4f}, Light).At(.955f, .66f, 0);
    side += Box({.38f, .09f, .2f}, Light).Turned(20, 14).At(.55f, .62f, 2.16f) +
            Box({.07f, .36f, .2f}, Frame).At(.6f, 1.18f, -2.05f);
    side += Box({.16f, .02f, 1.22f}, Second).Turned(8.5f).At(.16f, .895f, 1.32f) +
            Box({.16f, .02f, 1.04f}, Second).At(.16f, 1.415f, -.45f);
    side += Rod({.79f, .96f, .94f}, {.6f, 1.37f, .12f}, .04f, .04f, Main, 4) +
            Rod({.79f, .96f, -1.6f}, {.6f, 1.37f, -1}, .07f, .05f, Main, 4);
    side += Disc(.11f, .25f, Frame).At(.45f, .52f, -2.25f) + Disc(.075f, .26f, Light, 6).At(.45f, .52f, -2.255f);
    side += Box({.26f, .24f, .5f}, Frame, .04f).At(.86f, 1.12f, 1.15f) +
            MissilePod({.4f, .36f, .85f}, Second).At(.82f, 1.36f, -1.2f);

    Model model;
    // Parents are added before the joints that name them: the rig, then the body, then what hangs
    // from it.
    model.Joint("Rig", "", {});
    model.Joint("Body", "Rig", {}, body + side.Mirrored());
    // The three axles shrink in radius but grow in length, from .36 to .37 to .42, so the hub
    // sticks out past the tyre instead of lying flush with it. The joint is kWheelRadius above the
    // ground, so the tyre touches y 0.
    const Shape wheel = Axle(kWheelRadius, .36f, Dark, 12) + Axle(.29f, .37f, Frame, 10) + Axle(.09f, .42f, Trim, 6) +
                        Box({.04f, .26f, .08f}, Second).At(.18f, .16f, 0).Around(5, kRight);
    model.JointPair("FrontWheel", "Rig", kFrontRightWheel, wheel);
    // Flipping Z alone turns (1, .46, 1.45) into (1, .46, -1.45), so the rear wheels follow a
    // change to the front ones.
    model.JointPair("RearWheel", "Rig", kFrontRightWheel * Vec3(1, 1, -1), wheel);
    // The four barrels form a ring around the joint's own Z axis, so they turn in place when it
    // spins. They reach 1.4 + .7 = 2.1 in body space, and the muzzle below sits .05 beyond that.
    model.JointPair(
        "Gun", "Body", {.86f, 1.14f, 1.4f},
        Disc(.026f, .7f, Dark, 5).At(.06f, 0, .35f).Around(4, kForward) + Disc(.105f, .07f, Trim).At(0, 0, .55f));
    model.JointPair("Muzzle", "Body", {.86f, 1.14f, 2.15f});
    // Joints without a shape are sockets. This one lies just ahead of the missile noses, and the
    // exhaust lies just behind the pipe, which ends at -2.25 - .125 = -2.375.
    model.JointPair("Launcher", "Body", {.82f, 1.4f, -.6f});
    model.JointPair("Exhaust", "Body", {.45f, .52f, -2.4f});
    return model;
}

// The hull without tracks or engines. Its flat top is at y 1.4, where AddTurret puts the turret
// joint, so the two heights must change together.
Shape TankHull() {
    return Profile({{-2.2f, .9f}, {-2, 1.4f}, {1.3f, 1.4f}, {2.35f, .9f}, {1.9f, .45f}, {-1.9f, .45f}}, 2.1f, Main) +
           Box({1.3f, .06f, .12f}, Dark).Repeated(3, {0, 0, -.22f}).At(0, 1.42f, -1.35f) +
           Box({.28f, .14f, .14f}, Light).At(.7f, 1.08f, 2.02f).Mirrored();
}

// The model must already have a "Body" joint. Turret, barrel and muzzle form a chain: turning the
// turret carries the barrel, and tilting the barrel carries the muzzle.
void AddTurret(Model& model) {
    Shape turret = Loft(
        {{0, 1.5f, 1.8f}, {.25f, 1.95f, 2.3f, -.1f, Second}, {.42f, 1.85f, 2.15f, -.12f}, {.75f, 1.4f, 1.6f, -.2f}},
        Main);
    turret += Cylinder(.32f, .14f, Frame).At(.25f, .8f, -.35f) +
              Rod({-.5f, .7f, -.8f}, {-.55f, 1.9f, -.95f}, .025f, .01f, Dark, 3);
    turret += MissilePod({.45f, .45f, .9f}, Frame).At(1.1f, .6f, -.3f).Mirrored() +
              Box({.3f, .12f, .1f}, Light).At(-.4f, .66f, .68f);
    model.Joint("Turret", "Body", {0, 1.4f, 0}, turret);
    // The rows at 1.9 and 1.92 nearly coincide, so the barrel steps sharply from .22 to .36 wide
    // there.
    model.Joint(
        "Barrel", "Turret", {0, .35f, .9f},
        Box({.55f, .42f, .5f}, Frame, .06f) +
            Hull({{0, .3f, .3f}, {1.9f, .22f, .22f, 0, Frame}, {1.92f, .36f, .36f, 0, Frame}, {2.3f, .36f, .36f}}, Main,
                 8) +
            Disc(.1f, .02f, Dark).At(0, 0, 2.3f));
    // With the turret at rest this is y 1.4 + .35 = 1.75 and z .9 + 2.35 = 3.25 in body space.
    model.Joint("Muzzle", "Barrel", {0, 0, 2.35f});
}

Model Tank() {
    // The lowest points are at y 0, so the track rests on the ground.
    Shape track =
        Profile({{-2.3f, .55f}, {-2.1f, .95f}, {2.1f, .95f}, {2.35f, .55f}, {1.75f, 0}, {-1.75f, 0}}, .62f, Dark);
    // Five wheels .8 apart, starting at -1.6, end at 1.6 and so are centred on the tank. At .68
    // and .72 wide against the track's .62 they show on both sides. They belong to the body mesh
    // and can't turn by themselves.
    track += Axle(.33f, .68f, Frame).Repeated(5, {0, 0, .8f}).At(0, .42f, -1.6f) +
             Axle(.12f, .72f, Trim, 5).Repeated(5, {0, 0, .8f}).At(0, .42f, -1.6f);
    track += Profile({{-2.4f, .8f}, {-2.2f, 1.12f}, {2, 1.12f}, {2.5f, .8f}}, .76f, Second);
    Model model;
    model.Joint("Rig", "", {});
    model.Joint("Body", "Rig", {}, TankHull() + track.At(1.3f, 0, 0).Mirrored());
    AddTurret(model);
    return model;
}

Model FlyingTank() {
    // Modelled around its own centre, with the lower end at -.5. The bracket reaches towards -X,
    // which is the hull's side for an engine on the right.
    const Shape engine =
        Loft({{-.5f, .7f, .7f, 0, Frame}, {-.25f, 1, 1}, {.3f, 1, 1, 0, Trim}, {.45f, .8f, .8f}}, Second, 8) +
        Cylinder(.28f, .04f, Light).At(0, -.5f, 0) + Cylinder(.3f, .04f, Dark).At(0, .45f, 0) +
        Box({.7f, .22f, .6f}, Frame).At(-.6f, .1f, 0);
    Model model;
    model.Joint("Rig", "", {});
    // Engines at z 1.3 and 1.3 - 2.8 = -1.5, once mirrored, make four.
    model.Joint("Body", "Rig", {}, TankHull() + engine.Repeated(2, {0, 0, -2.8f}).At(1.8f, .8f, 1.3f).Mirrored());
    AddTurret(model);
    // The jets leave from the engines' lower ends, at y .8 - .5 = .3, and share their x and z.
    // Move both pairs with the engines.
    model.JointPair("JetFront", "Body", {1.8f, .3f, 1.3f});
    model.JointPair("JetRear", "Body", {1.8f, .3f, -1.5f});
    return model;
}

Model Helicopter() {
    Shape body = Hull({{-4.9f, .2f, .26f, 1.85f},
                       {-4.1f, .28f, .34f, 1.8f, Second},
                       {-3.5f, .35f, .42f, 1.75f},
                       {-1.8f, .6f, .7f, 1.6f},
                       {-1, 1.55f, 1.55f, 1.3f},
                       {.8f, 1.6f, 1.6f, 1.25f},
                       {1.9f, 1.2f, .9f, .95f},
                       {2.5f, .5f, .4f, .85f}},
                      Main);
    body += Hull({{.3f, 1.64f, .8f, 1.66f}, {1.05f, 1.5f, .85f, 1.62f}, {2.05f, .9f, .3f, 1.24f}}, Glass);
    body += Hull({{-1.6f, .6f, .35f, 2}, {-1, .95f, .55f, 2.15f}, {.3f, .8f, .45f, 2.15f}}, Second) +
            Cylinder(.1f, .5f, Frame, 6).At(0, 2.55f, -.2f);
    body += Profile({{-4.3f, 1.8f}, {-4.95f, 2.9f}, {-5.3f, 2.9f}, {-4.95f, 1.8f}, {-5.1f, 1.3f}, {-4.85f, 1.3f}}, .1f,
                    Second);
    body += Box({1.5f, .06f, .42f}, Main).At(0, 1.8f, -3.9f) + Box({3, .1f, .65f}, Second).At(0, 1.15f, -.2f);
    body += Disc(.06f, .9f, Dark, 5).At(0, .48f, 2.2f) + Sphere(.22f, Frame, 6).At(0, .5f, 1.7f) +
            Box({.25f, .1f, .06f}, Light).At(0, .86f, 2.5f);
    // The skid is .1 high and centred at .05, so it stands on y 0.
    Shape side = Box({.1f, .1f, 2.7f}, Frame).At(.85f, .05f, .1f) +
                 Rod({.85f, .05f, 1.43f}, {.85f, .25f, 1.8f}, .05f, .05f, Frame, 4);
    side += Rod({.85f, .05f, -.6f}, {.5f, .65f, -.6f}, .04f, .04f, Frame, 4).Repeated(2, {0, 0, 1.4f}) +
            MissilePod({.42f, .42f, 1}, Frame).At(1.3f, .9f, -.1f);

    Model model;
    model.Joint("Rig", "", {});
    model.Joint("Body", "Rig", {}, body + side.Mirrored());
    // A blade lies along Z, outwards from the joint, so its four copies turn about the mast. The
    // joint's y 2.8 is the mast's top, 2.55 plus half of .5.
    model.Joint(
        "Rotor", "Body", {0, 2.8f, -.2f},
        (Box({.28f, .04f, 3.3f}, Dark).At(0, 0, 1.7f) + Box({.28f, .04f, .35f}, Trim).At(0, 0, 3.52f)).Around(4) +
            Cylinder(.24f, .14f, Trim, 6));
    // Three blades around X, set .14 to the right to turn clear of the fin, which reaches .05 from
    // the centre.
    model.Joint("TailRotor", "Body", {.14f, 2.3f, -4.9f},
                Box({.03f, .65f, .14f}, Dark).At(0, .33f, 0).Around(3, kRight));
    model.Joint("Muzzle", "Body", {0, .48f, 2.7f});
    return model;
}

// Each part is modelled around its own origin, not at its place on the body. Fields that aren't
// set here keep the defaults of BipedParts.
BipedParts WalkerParts() {
    BipedParts parts;
    parts.hips = Axle(.11f, .5f, Frame) + Cylinder(.14f, .14f, Dark).At(0, .08f, 0);
    parts.chest = Hull(
        {{-.36f, .42f, .3f, .26f}, {-.15f, .6f, .46f, .25f}, {.22f, .56f, .42f, .23f}, {.48f, .3f, .18f, .15f}}, Main);
    parts.chest += Box({.3f, .07f, .14f}, Light).Turned(30).At(0, .32f, .33f) +
                   Disc(.025f, .3f, Dark, 5).At(.08f, .03f, .4f).Mirrored();
    // The pod and its band are joined inside the brackets first, so that Mirrored copies both.
    parts.chest +=
        (MissilePod({.26f, .28f, .46f}, Second).At(.45f, .38f, 0) + Box({.27f, .29f, .05f}, Trim).At(.45f, .38f, .1f))
            .Mirrored();
    parts.chest += Rod({.15f, .4f, -.25f}, {.17f, .85f, -.3f}, .012f, .005f, Dark, 3);
    parts.thigh = Loft({{-.46f, .11f, .13f}, {-.1f, .16f, .28f}, {.1f, .13f, .17f}}, Main) + Axle(.06f, .19f, Trim, 6);
    parts.shin = Axle(.085f, .17f, Frame) +
                 Loft({{-.46f, .08f, .09f, 0, Frame}, {-.3f, .12f, .14f}, {-.06f, .15f, .2f}}, Second);
    // Three toes 120 degrees apart start with one straight ahead. The turn by 60 leaves two
    // pointing forwards and outwards, and one straight back.
    parts.foot = Box({.16f, .12f, .16f}, Frame).At(0, -.02f, 0) +
                 Wedge({.09f, .1f, .2f}, Main).At(0, -.03f, .16f).Around(3).Turned(0, 60);
    parts.hipSpread = .28f;
    return parts;
}

}  // namespace

// A given material wins; the equipped skin is looked up just when there is none.
Object& AddArmedCar(Object& object, MaterialPtr material) {
    return AddRig(object, "Armed car", ArmedCar, material ? material : PlayMaterial(SkinSet::Vehicle));
}

Object& AddTank(Object& object) {
    using namespace palette;
    return AddRig(object, "Tank", Tank, Livery("Tank", {Olive, Forest, Sand, Gunmetal, Black, Amber}));
}

Object& AddFlyingTank(Object& object) {
    using namespace palette;
    return AddRig(object, "Flying tank", FlyingTank,
                  Livery("Flying tank", {Steel, Crimson, Amber, Gunmetal, Black, Orange}));
}

// The model is named "Helicopter" and the default skin "Gunship", so a helicopter in another skin
// still asks for the same model.
Object& AddHelicopter(Object& object, MaterialPtr material) {
    using namespace palette;
    return AddRig(object, "Helicopter", Helicopter,
                  material ? material : Livery("Gunship", {Slate, Crimson, Amber, Charcoal, Black, Red, Sky}));
}

Object& AddWalker(Object& object) {
    using namespace palette;
    Object& rig = AddBiped(object, "Walker", WalkerParts, kWalkerLegLength,
                           Livery("Walker", {Amber, Gunmetal, Red, Charcoal, Black, Red}));
    // The muzzle isn't among the parts set above. It hangs from the chest so as to move with it,
    // and Find must succeed, so the rig has to keep an object called "Chest".
    rig.Find("Chest")->AddChild("Muzzle", {0, .1f, .6f});
    return rig;
}

}  // namespace content
