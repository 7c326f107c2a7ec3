/*
 * Builds low-polygon cars from a table of side views and a few fixed measures. MakeCar joins a
 * hull, a cabin, the extras of the body type and the lamps into one "Body" mesh, then hangs four
 * wheels beside it as separate joints so that they can turn. AddCar and AddPoliceCar put that
 * behind a cache, so a car is described by its key. Heights are measured from the road and lengths
 * from the car's middle.
 */
#include "content/models/cars.h"

namespace content {
namespace {

using namespace palette;

constexpr float kWidth = 1.86f, kSill = 0.26f;
constexpr uint32_t kWindow = 0x3A6288;

/// A side view, measured forward from the car's middle and up from the road.
struct Outline {
    float length, waist, roof;
    float cabinBack, roofBack, roofFront, cabinFront;
};

// Rows are picked by casting CarBody to an index, so they must keep the enum's order, and a new
// body needs a row here. CarBody::Count has none.
constexpr Outline kOutlines[] = {
    {4.4f, 0.95f, 1.5f, -1.5f, -0.95f, 0.35f, 1.0f},    // saloon
    {3.8f, 0.98f, 1.58f, -1.82f, -1.5f, 0.25f, 0.9f},   // hatchback
    {4.4f, 0.95f, 1.52f, -1.45f, -1.0f, 0.4f, 1.0f},    // taxi
    {4.8f, 1.15f, 2.0f, 0.3f, 0.3f, 1.2f, 1.75f},       // van
    {4.8f, 1.1f, 1.75f, -0.45f, -0.35f, 0.7f, 1.2f},    // pickup
    {4.3f, 0.82f, 1.27f, -1.65f, -0.7f, 0.05f, 0.85f},  // coupe
};

Shape Cabin(const Outline& car, uint32_t color) {
    // The glass leans inwards: half the width is 0.86 at the waist and 0.71 at the roof.
    const float low = kWidth / 2 - 0.07f, high = kWidth / 2 - 0.22f;
    const Vec3 backLow(low, car.waist, car.cabinBack), backHigh(high, car.roof, car.roofBack),
        frontHigh(high, car.roof, car.roofFront), frontLow(low, car.waist, car.cabinFront), flip(-1, 1, 1);
    Shape side;
    side.AddFace({backLow, backHigh, frontHigh, frontLow}, kWindow);
    const auto pillar = [&](Vec3 foot, Vec3 head) { return Rod(foot, head, 0.06f, 0.06f, color, 3); };
    side += pillar(backLow, backHigh) + pillar(frontLow, frontHigh);
    // Only long roofs get a middle pillar: the saloon's, 1.3 long, does, while the van's, 0.9
    // long, does not.
    if (car.roofFront - car.roofBack > 1.2f) side += pillar((backLow + frontLow) / 2.f, (backHigh + frontHigh) / 2.f);
    Shape cabin = side.Mirrored();
    // The windscreen's corners run from right to left and the rear window's from left to right, so
    // that each faces out of the car.
    cabin.AddFace({frontLow, frontHigh, frontHigh * flip, frontLow * flip}, 0x5C8DB8);
    cabin.AddFace({backLow * flip, backHigh * flip, backHigh, backLow}, kWindow);
    const Vec3 roof(high * 2 + 0.1f, 0.07f, car.roofFront - car.roofBack + 0.12f);
    return cabin + Box(roof, color).Without(-kUp).At(0, car.roof + 0.02f, (car.roofFront + car.roofBack) / 2);
}

Shape Extras(CarBody body, const Outline& car, uint32_t color) {
    const float half = car.length / 2;
    switch (body) {
        case CarBody::Taxi:
            return Box({0.7f, 0.2f, 0.26f}, Glow(Cream)).At(0, car.roof + 0.15f, -0.3f) +
                   Quad({0.16f, 0.13f}, Black)
                       .Repeated(6, {0.32f, 0, 0})
                       .At(-0.8f, 0, 0)
                       .Turned(0, 90)
                       .At(kWidth / 2 + 0.01f, 0.72f, 0)
                       .Mirrored();
        case CarBody::Van:
            // The load box runs from the tail to 0.35, just past the cabin's back at 0.3, and
            // hides the rear window. Its top is at 1.55 + 0.75 = 2.3, the height that CarSize
            // gives for a van.
            return Box({kWidth + 0.08f, 1.5f, half + 0.35f}, White, 0.07f).At(0, 1.55f, (0.35f - half) / 2) +
                   Box({kWidth + 0.12f, 0.36f, half - 0.3f}, color).At(0, 1.6f, (0.35f - half) / 2);
        case CarBody::Pickup:
            return Tile({1.5f, 1.7f}, Gunmetal).At(0, car.waist + 0.02f, -1.35f) +
                   Box({0.8f, 0.5f, 0.8f}, Tan).At(0.2f, car.waist + 0.25f, -1.2f) +
                   Box({0.12f, 0.2f, 1.8f}, color).At(0.8f, car.waist + 0.08f, -1.35f).Mirrored();
        case CarBody::Coupe:
            return Box({1.7f, 0.05f, 0.34f}, Charcoal).At(0, 1.08f, 0.2f - half) +
                   Box({0.06f, 0.3f, 0.16f}, Charcoal).At(0.6f, 0.92f, 0.2f - half).Mirrored();
        default: return {};
    }
}

/// A bar of lamps on the roof, and white doors.
Shape PoliceMarks(const Outline& car) {
    const float roof = car.roof + 0.16f, middle = (car.roofFront + car.roofBack) / 2;
    return Box({1.1f, 0.1f, 0.32f}, Charcoal).At(0, roof - 0.04f, middle) +
           Box({0.44f, 0.16f, 0.28f}, Glow(Red)).At(-0.3f, roof + 0.08f, middle) +
           Box({0.44f, 0.16f, 0.28f}, Glow(Blue)).At(0.3f, roof + 0.08f, middle) +
           Quad({1.7f, 0.3f}, White).Turned(0, 90).At(kWidth / 2 + 0.01f, 0.7f, 0.05f).Mirrored();
}

Model MakeCar(CarBody body, uint32_t color, bool police = false) {
    const Outline& car = kOutlines[static_cast<int>(body)];
    const float half = car.length / 2, axle = half - 0.85f;
    // Sets a section by its top edge while its bottom stays on the sill. For the saloon's nose, a
    // top of 0.81 gives a depth of 0.55 centred at 0.535, which spans 0.26 to 0.81.
    const auto section = [&](float at, float width, float top) {
        return Section{at, width, top - kSill, (top + kSill) / 2};
    };
    Shape shell =
        Hull({section(-half, kWidth - 0.14f, car.waist - 0.07f), section(0.4f - half, kWidth, car.waist + 0.01f),
              section(car.cabinFront, kWidth, car.waist + 0.01f), section(half, kWidth - 0.14f, car.waist - 0.14f)},
             color)
            .Without(-kUp);
    shell += Cabin(car, color) + Extras(body, car, color);
    if (police) shell += PoliceMarks(car);
    shell += Box({kWidth - 0.1f, 0.17f, car.length + 0.16f}, Gunmetal).Without(-kUp).At(0, 0.35f, 0);
    const float lamps = car.waist - 0.32f;
    // Lamps and plates are flat quads held 0.01 off the hull, since surfaces in the same plane
    // would flicker.
    shell += Quad({0.36f, 0.16f}, Glow(0xFFF4C8)).At(0.56f, lamps, half + 0.01f).Mirrored() +
             Quad({0.6f, 0.15f}, Black).At(0, lamps, half + 0.01f);
    // The rear set is laid out facing forward, then turned half round about its own middle before
    // it is moved to the tail.
    shell += (Quad({0.36f, 0.14f}, Glow(Red)).At(0.56f, 0, 0).Mirrored() + Quad({0.42f, 0.13f}, White).At(0, -0.06f, 0))
                 .Turned(0, 180)
                 .At(0, lamps + 0.06f, -half - 0.01f);

    Shape wheel =
        Cylinder(kCarWheelRadius, 0.26f, Charcoal, 8) + Cylinder(0.2f, 0.02f, Silver, 5).At(0, 0.135f, 0).Without(-kUp);
    // The cylinder stands upright with its hub on top; this roll points the hub towards +X, which
    // is outward for the right wheel that JointPair takes.
    wheel = wheel.Turned(0, 0, -90);
    Model model;
    model.Joint("Body", "", {}, shell);
    model.JointPair("WheelF", "", {kWidth / 2 - 0.1f, kCarWheelRadius, axle}, wheel);
    model.JointPair("WheelB", "", {kWidth / 2 - 0.1f, kCarWheelRadius, -axle}, wheel);
    return model;
}

}  // namespace

Vec3 CarSize(CarBody body) {
    const Outline& car = kOutlines[static_cast<int>(body)];
    // The van's load box rises above its cab roof of 2.0, so its height is given apart from the
    // table. Roof signs, lamp bars and the bumper's overhang are not counted.
    return {kWidth, body == CarBody::Van ? 2.3f : car.roof, car.length};
}

void AddCar(Object& object, CarBody body, uint32_t color) {
    // The key must hold everything that changes the mesh, here the body and the colour, or
    // different cars would share one model.
    CachedModel(fmt::format("Car {} {}", static_cast<int>(body), color), [&] {
        return MakeCar(body, color);
    }).AddTo(object);
}

void AddPoliceCar(Object& object) {
    CachedModel("Police car", [] { return MakeCar(CarBody::Saloon, Navy, true); }).AddTo(object);
}

}  // namespace content
