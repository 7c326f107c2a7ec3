/*
 * Builds the rides, seats the hero on them and dresses ordinary cars up as special ones. A ride is
 * a model with a body joint and, where it has wheels, separate wheel joints that can turn on their
 * own; its maker is chosen by the enum's number. The rider is the hero's usual rig, scaled down
 * and then bent joint by joint. Street cars borrow a body from AddCar and add one extra mesh.
 * Positions are written out by hand, so axles, forks, seats and trimmings must be moved together
 * with what they touch.
 */
#include "content/models/rides.h"

#include "content/animations/biped_clips.h"
#include "content/models/cars.h"
#include "content/models/machine_parts.h"
#include "content/models/robots.h"

namespace content {
namespace {
using namespace palette;

// Layers the wheel from wide and low to narrow and high: each inner part is a little wider than
// the one around it, so that it shows on both sides. The knobs are .08 tall and centred .04 inside
// the radius, so they end exactly at it; with radius .5 the tyre itself is .47. A wheel joint
// placed at height radius therefore rests on the ground.
Shape KnobblyWheel(float radius, float width, Paint hub) {
    return Axle(radius * .94f, width, Black, 12) + Axle(radius * .6f, width + .01f, Gunmetal, 10) +
           Box({width + .02f, .08f, radius * .26f}, Charcoal).At(0, radius - .04f, 0).Around(10, kRight) +
           Box({width + .04f, radius * .56f, .07f}, hub).At(0, radius * .28f, 0).Around(5, kRight);
}

// Mirrored around the origin before it is moved, so the bar stays symmetric about the stem
// wherever that is.
Shape Handlebar(Vec3 stem) {
    return (Rod({}, {.3f, .08f, -.08f}, .03f, .03f, Silver, 5) +
            Rod({.3f, .08f, -.08f}, {.5f, .08f, -.14f}, .045f, .045f, Black, 5))
        .Mirrored()
        .At(stem);
}

Model StuntBike(uint32_t color) {
    Shape body = Hull({{-.2f, .36f, .3f, 1.08f}, {.25f, .5f, .46f, 1.18f}, {.62f, .3f, .3f, 1.24f}}, color);
    body += Hull({{-1.4f, .2f, .06f, 1.36f}, {-.85f, .38f, .2f, 1.14f}, {-.2f, .38f, .22f, 1.02f}}, color) +
            Box({.3f, .09f, .75f}, Black, .03f).At(0, 1.18f, -.45f) +
            Box({.18f, .07f, .05f}, Glow(Red)).At(0, 1.29f, -1.38f);
    // The three fins sit at heights .74, .81 and .88, the last just inside the top of the block at
    // .885.
    body += Box({.42f, .45f, .62f}, Gunmetal, .07f).At(0, .66f, .08f) + Axle(.14f, .5f, Silver).At(0, .58f, 0) +
            Box({.48f, .03f, .3f}, Steel).Repeated(3, {0, .07f, 0}).At(0, .74f, .2f);
    body += Box({.38f, .38f, .08f}, White, .03f).Turned(-22).At(0, 1.36f, .84f) +
            Disc(.1f, .06f, Glow(Cream)).At(0, 1.32f, .9f) + Handlebar({0, 1.52f, .68f});
    body += Hull({{.7f, .26f, .06f, 1.08f}, {1.15f, .3f, .07f, 1.16f}, {1.55f, .18f, .03f, 1.08f}}, color);
    // The gold fork runs from the front axle (height .5, z 1.1) to the handlebar stem (1.52, .68),
    // and the silver arm starts at the rear axle (z -.95). Move a wheel joint or the bar and these
    // ends must follow.
    body += (Rod({.15f, .5f, 1.1f}, {.13f, 1.52f, .68f}, .04f, .055f, Gold) +
             Rod({.16f, .5f, -.95f}, {.18f, .62f, -.1f}, .04f, .06f, Silver, 4) +
             Rod({.26f, .82f, -.4f}, {.28f, 1.02f, -1.2f}, .06f, .1f, Steel) +
             Box({.05f, .3f, .5f}, White).Turned(-20).At(.26f, 1.02f, .35f))
                .Mirrored();
    Model model;
    model.Joint("Body", "", {}, body);
    model.Joint("WheelF", "", {0, .5f, 1.1f}, KnobblyWheel(.5f, .2f, color));
    model.Joint("WheelB", "", {0, .5f, -.95f}, KnobblyWheel(.5f, .3f, color));
    return model;
}

// It has no wheel joints, only the body, so code that looks for wheels must cope with finding
// none.
Model HoverBike(uint32_t color) {
    Shape body = Hull({{-1.5f, .5f, .4f, .9f},
                       {-.9f, .66f, .56f, .8f, Charcoal},
                       {0, .5f, .5f, .75f},
                       {.6f, .74f, .8f, .9f},
                       {1.5f, .5f, .4f, .72f},
                       {2.1f, .14f, .12f, .62f}},
                      color);
    body += Hull({{.62f, .52f, .3f, 1.42f}, {1.3f, .3f, .08f, 1.02f}}, Glow(Cyan)) + Handlebar({0, 1.36f, .62f}) +
            Disc(.22f, .3f, Gunmetal).At(0, .9f, -1.6f) + Disc(.16f, .32f, Glow(Cyan)).At(0, .9f, -1.61f);
    // The grey arm reaches from .25 to .75 inwards of the fan's centre. With the fan at x = .85 it
    // ends at .1, inside the hull, so the fan looks attached.
    const Shape fan = Cylinder(.42f, .24f, White, 10) + Cylinder(.32f, .26f, Charcoal, 10) +
                      Cylinder(.2f, .3f, Glow(Cyan), 8) + Box({.5f, .08f, .3f}, Gunmetal).At(-.5f, 0, 0);
    // Two fans, at z 1.05 and -1.05, become four once mirrored.
    body +=
        (fan.Repeated(2, {0, 0, -2.1f}).At(.85f, .55f, 1.05f) + Disc(.05f, 1, Black, 5).At(.36f, .62f, 1.7f) +
         Profile({{-.9f, 0}, {-1.5f, 0}, {-1.85f, .6f}, {-1.6f, .6f}}, .05f, White).Turned(0, 0, -25).At(.24f, 1, 0) +
         Box({.03f, .05f, .8f}, Glow(Cyan)).At(.36f, .9f, .7f))
            .Mirrored();
    Model model;
    model.Joint("Body", "", {}, body);
    return model;
}

Model Atv(uint32_t color) {
    Shape body =
        Hull({{-1.1f, .6f, .3f, .9f}, {0, .5f, .45f, .85f}, {.45f, .7f, .6f, 1}, {1.25f, .7f, .3f, .86f}}, color);
    body += Box({.44f, .14f, 1}, Black, .05f).At(0, 1.12f, -.45f) + Box({.6f, .35f, 1.9f}, Gunmetal).At(0, .52f, 0) +
            Box({1.4f, .05f, .5f}, Charcoal).At(0, .45f, 0) + Handlebar({0, 1.48f, .56f}) +
            Rod({0, 1.1f, .66f}, {0, 1.48f, .56f}, .05f, .05f, Gunmetal, 5) +
            Box({.9f, .07f, .07f}, Silver).Repeated(2, {0, .2f, 0}).At(0, .55f, 1.38f) +
            Box({.9f, .04f, .05f}, Silver).Repeated(3, {0, 0, -.14f}).At(0, 1.2f, -1);
    // Heights here are measured from the ground, so the guard is placed with y = 0. Its underside
    // at 1.02 leaves .08 above the tyre, whose top is at .94.
    const Shape guard =
        Profile({{-.6f, .72f}, {-.36f, 1.1f}, {.4f, 1.1f}, {.56f, .92f}, {.34f, 1.02f}, {-.32f, 1.02f}}, .62f, color);
    // The rear guard is the front one turned half round. The turn comes before the move; the other
    // way round it would swing the guard to the opposite corner.
    body += (guard.At(.62f, 0, .85f) + guard.Turned(0, 180).At(.62f, 0, -.85f) +
             Box({.2f, .12f, .06f}, Glow(Cream)).At(.2f, .9f, 1.26f) +
             Box({.2f, .08f, .05f}, Glow(Red)).At(.2f, .92f, -1.12f))
                .Mirrored();
    Model model;
    model.Joint("Body", "", {}, body);
    // The joint's height equals the wheel's radius, .47, which keeps the tyre on the ground.
    // Change both together.
    model.JointPair("WheelF", "", {.74f, .47f, .85f}, KnobblyWheel(.47f, .42f, Silver));
    model.JointPair("WheelB", "", {.74f, .47f, -.85f}, KnobblyWheel(.47f, .48f, Silver));
    return model;
}

Model Skateboard(uint32_t color) {
    Shape deck = Hull({{-1.2f, .3f, .05f, .46f},
                       {-1.05f, .58f, .06f, .39f},
                       {-.8f, .66f, .06f, .3f},
                       {.8f, .66f, .06f, .3f},
                       {1.05f, .58f, .06f, .39f},
                       {1.2f, .3f, .05f, .46f}},
                      color, 4);
    // The deck's top is at .33; the grip at .335 and the stripe at .34 lie just above it and above
    // each other, so no two surfaces coincide. AddRider puts the feet's origin at the same .34.
    deck += Tile({.52f, 1.5f}, Charcoal).At(0, .335f, 0) + Tile({.12f, 1.5f}, Yellow).At(0, .34f, 0) +
            (Axle(.035f, .6f, Silver, 5) + Box({.14f, .16f, .12f}, Silver).At(0, .08f, 0))
                .Repeated(2, {0, 0, -1.36f})
                .At(0, .12f, .68f);
    const Shape wheel = Axle(.12f, .13f, Yellow) + Axle(.05f, .14f, Red, 4);
    Model model;
    model.Joint("Body", "", {}, deck);
    model.JointPair("WheelF", "", {.3f, .12f, .68f}, wheel);
    model.JointPair("WheelB", "", {.3f, .12f, -.68f}, wheel);
    return model;
}

// Takes no paint colour, and AddStreetCar relies on that. The positions are fitted to the body
// that AddCar builds for each car, so they go wrong if the pairing in kBodies changes.
Shape Trimmings(StreetCar car) {
    switch (car) {
        case StreetCar::Sports:
            return Box({.2f, .02f, 1.25f}, White).Turned(6).At(.16f, .775f, 1.5f).Mirrored() +
                   Box({.2f, .02f, .85f}, White).At(.16f, 1.33f, -.32f).Mirrored() +
                   Box({1.95f, .06f, .4f}, Black).At(0, .24f, 2.1f) +
                   (Box({.1f, .12f, 1.7f}, Black).At(.93f, .3f, 0) + Disc(.08f, .3f, Silver, 6).At(.45f, .42f, -2.15f))
                       .Mirrored();
        case StreetCar::Gangster:
            return Box({1.6f, .1f, 1.5f}, Black, .03f).At(0, 1.56f, -.3f) +
                   Box({.55f, .3f, .7f}, Silver, .05f).At(0, 1.02f, 1.5f) +
                   Disc(.07f, .2f, Red, 6).Repeated(3, {.16f, 0, 0}).At(-.16f, 1.08f, 1.85f) +
                   Box({.06f, .45f, .08f}, Gold).Repeated(7, {.12f, 0, 0}).At(-.36f, .66f, 2.24f) +
                   Disc(.36f, .2f, White, 10).At(0, .85f, -2.3f) + Disc(.2f, .22f, Gold).At(0, .85f, -2.3f) +
                   (Disc(.07f, 1.9f, Silver, 6).At(1, .3f, 0) + Box({.03f, .07f, 3.6f}, Gold).At(.94f, .8f, 0) +
                    Profile({{-2.2f, .9f}, {-2.3f, 1.3f}, {-1.2f, .95f}}, .1f, Black).At(.8f, 0, 0))
                       .Mirrored();
        // The ladder is built flat around the origin, with nine rungs from z -1.76 to 1.76 on
        // rails 4 long, and only then tilted and lifted onto the roof in one piece.
        case StreetCar::Fire:
            return Box({2, 1.56f, 2.8f}, Red, .06f).At(0, 1.56f, -1.03f) +
                   Box({2.04f, .16f, 2.84f}, Yellow).At(0, 1.05f, -1.03f) +
                   Box({2.04f, .7f, .7f}, Silver).Repeated(3, {0, 0, .85f}).At(0, 1.7f, -1.88f) +
                   Box({1.3f, .8f, .06f}, Silver).At(0, 1.7f, -2.43f) +
                   (Box({.08f, .14f, 4}, White).At(.38f, 0, 0).Mirrored() +
                    Box({.76f, .06f, .07f}, White).Repeated(9, {0, 0, .44f}).At(0, 0, -1.76f))
                       .Turned(-5)
                       .At(0, 2.6f, -.5f) +
                   Box({.4f, .18f, .25f}, Glow(Blue)).At(.55f, 2.14f, .85f).Mirrored();
    }
    return {};
}

}  // namespace

void AddRide(Object& object, Ride ride, uint32_t color) {
    // In the order of Ride, whose number is the index; a new ride needs its maker at the same
    // place.
    constexpr Model (*kMakers[])(uint32_t) = {StuntBike, HoverBike, Atv, Skateboard};
    const int index = static_cast<int>(ride);
    // The colour is painted into the shapes, so the key must include it. An Atv in 0xE23B34 goes
    // by "Ride 2 14826292".
    CachedModel(fmt::format("Ride {} {}", index, color), [&] { return kMakers[index](color); }).AddTo(object);
}

void AddRider(Object& object, Ride ride) {
    using namespace poses;
    // Only the skateboard is ridden standing; the others share one seated pose.
    const bool standing = ride == Ride::Skateboard;
    const Pose pose = standing ? Legs({0, -.16f, 0}, {-.28f, 0, 0}, {.28f, 0, 0}) | Trunk({12, -25, 0}, {-8, -45, 0}) |
                                     Arms({0, 0, 55}, 30)
                               : Legs({0, -.25f, 0}, {-.24f, 0, .1f}, {.24f, 0, .1f}, {20, 0, 0}) |
                                     Trunk({22, 0, 0}, {-34, 0, 0}) | Arms({-92, 0, 10}, 22);
    // The seat node carries place, heading and scale, so the hero's own rig stays untouched above
    // its joints. On the board it is turned 75 degrees to stand sideways, and the trunk's yaws of
    // -25 and -45 turn back against that.
    Object& seat =
        standing ? object.AddChild("Rider", {0, .34f, 0}, Euler(0, 75, 0)) : object.AddChild("Rider", {0, .48f, -.32f});
    // At .82 the 2.5 m hero is 2.05 m tall. Pose offsets shrink too, as they apply below the seat:
    // -.25 lowers him by about .2.
    AddHero(seat.SetLocalScale(Vec3(.82f)));
    // Changes are added to the rest pose, so the rig must already exist, and running this twice on
    // one rig would bend it twice. Each joint the pose names has to be in the hero's rig, because
    // the result of Find is dereferenced at once.
    for (const JointPose& change : pose.joints) {
        Object& joint = *seat.Find(change.joint);
        joint.SetLocalPose(joint.LocalPosition() + change.offset, joint.LocalRotation() * Euler(change.angles));
    }
}

void AddStreetCar(Object& object, StreetCar car, uint32_t color) {
    // In the order of StreetCar: Sports is a coupe, Gangster a saloon and Fire a van.
    constexpr CarBody kBodies[] = {CarBody::Coupe, CarBody::Saloon, CarBody::Van};
    const int index = static_cast<int>(car);
    AddCar(object, kBodies[index], color);
    // Unlike a ride's key, this one leaves out the colour, since the trimmings are the same on any
    // paint.
    AddMesh(object, "Trimmings", Cached(fmt::format("Trimmings {}", index), [&] { return Trimmings(car).ToMesh(); }));
}

}  // namespace content
