/*
 * Builds the city's trees, water, monuments and fairground pieces out of simple shapes.
 * RaiseScenery picks a branch by kind, which hands the site fixed shapes, colliders and light
 * pools, all measured from the spot last given to Site::MoveTo, so that call must come first.
 * Parts that turn or spray become child objects instead, since the site's merged meshes cannot
 * move piece by piece. TreeShapes also serves AddProp, which needs trunk and crown apart, while
 * RaiseScenery takes them joined by TreeShape.
 */
#include "content/city/site.h"
#include "content/effects/effects.h"
#include "world/effects/small_effects.h"

namespace content::city {
namespace {

using namespace palette;

// Modelled one unit tall and scaled last, so the sizes here are shares of the height. The cones,
// 0.4 tall, are centred at 0.38, 0.59 and 0.8, which puts the tip at exactly 1.
Shape PineShape(float height, int seed) {
    Shape pine = Cylinder(0.035f, 0.2f, Bark, 4).Without(kUp).Without(-kUp).At(0, 0.1f, 0);
    for (int i = 0; i < 3; ++i) {
        pine += Cone(0.29f - 0.065f * i, 0.4f, Shade(Forest, 1.05f + 0.12f * i + seed % 3 * 0.07f), 6)
                    .Turned(0, 30.f * i)
                    .At(0, 0.38f + 0.21f * i, 0);
    }
    return pine.Scaled(height);
}

void Monument(Site& site, Vec3 size) {
    site.Add(Slab({size.x, 0.7f, size.z}, Silver) +
             Slab({4.6f, 2.2f, 4.6f}, White).Tapered(0.85f, 0.85f).At(0, 0.7f, 0));
    // The column starts where the pedestal ends, 0.7 + 2.2 = 2.9, and so ends at size.y - 3.1. The
    // colliders below repeat these heights and must change with them.
    site.Add(Slab({2.4f, size.y - 6, 2.4f}, White).Tapered(0.45f, 0.45f).At(0, 2.9f, 0));
    site.AddDetail(Quad({2, 0.9f}, Gold).At(0, 1.7f, 2.25f));
    site.AddCollider({}, {size.x, 0.7f, size.z});
    site.AddCollider({}, {4.3f, 2.9f, 4.3f});
    site.AddCollider({}, {1.8f, size.y - 3, 1.8f});
    // The city's emblem: a golden cog round a bright core.
    Shape cog = Box({1.25f, 0.6f, 0.6f}, Gold).At(0, 1.9f, 0).Around(10, kForward) +
                Box({0.6f, 0.7f, 0.6f}, Gold).At(0, 2.5f, 0).Around(10, kForward);
    cog += Sphere(1, Glow(Cyan), 8);
    // The emblem is a child so that it can turn. Its teeth reach 2.5 + 0.35 = 2.85 from the
    // middle, so the lowest comes down to size.y - 3.25, just into the column's top, and no gap
    // shows.
    AddShape(site.AddChild("Emblem", kUp * (size.y - 0.4f)), "Cog", cog).Add<Rotator>().Speed = 25;
    site.AddLightPool({}, 11);
}

void Fountain(Site& site, Vec3 size) {
    const float radius = size.x / 2;
    // The water lies 0.03 above the basin's closed top, as it does in the bowl below; at equal
    // heights the two faces would flicker.
    site.Add(Cylinder(radius, 0.8f, Silver, 8).Without(-kUp).At(0, 0.4f, 0) +
             Circle(radius - 0.7f, Glow(Water), 8).At(0, 0.83f, 0));
    site.Add(Loft({{0.8f, 1.4f, 1.4f}, {2.2f, 0.7f, 0.7f}, {2.7f, 3, 3}}, White, 8) +
             Circle(1.15f, Sky, 8).At(0, 2.73f, 0));
    site.AddRoundCollider({}, radius, 0.8f);
    site.AddCollider({}, {1.4f, 2.7f, 1.4f});
    effects::Puffs(Rgb(0xCDEBFF))
        .Rate(36)
        .Disc(0.1f, 20)
        .Speed(4.5f, 5.5f)
        .Gravity(1)
        .Size(0.2f, 0.36f)
        .Life(1.3f)
        .AddTo(site.AddChild("Spray", kUp * 2.7f))
        .drawDistance = 90;
}

void FerrisWheel(Site& site, Vec3 size) {
    constexpr int kCabins = 12;
    constexpr uint32_t kColors[] = {Red, Amber, Teal, Purple};
    // The rim stays 1 m inside the given size at the sides and the top. Cabins hang 3 m below it,
    // so a size 30 wide and 34 high gives radius 14, hub 19 and a lowest cabin floor at 19 - 14 -
    // 3 = 2.
    const float radius = size.x / 2 - 1, hub = size.y - radius - 1;
    for (float z : {-2.4f, 2.4f}) {
        site.Add(Rod({9, 0, z * 1.4f}, {0, hub, z}, 0.6f, 0.4f, White).Mirrored());
        for (float x : {-9.f, 9.f}) site.AddCollider({x, 0, z * 1.4f}, {1.2f, 3, 1.2f});
    }
    site.Add(Cylinder(1.4f, 5.6f, Red).Turned(90).At(0, hub, 0));
    const Vec3 top = kUp * radius, next = Euler(0, 0, 360.f / kCabins) * top;
    // One spoke and the stretch of rim to the next; twelve turned copies close the ring. The pair
    // of rings at z = -1.4 and 1.4 leaves room between them for cabins 2.1 deep.
    const Shape spoke = Rod({}, top, 0.16f, 0.16f, Glow(White), 4) + Rod(top, next, 0.25f, 0.25f, Glow(Magenta), 4);
    Object& wheel =
        AddShape(site.AddChild("Ferris wheel", kUp * hub), "Wheel",
                 spoke.Around(kCabins, kForward).Repeated(2, {0, 0, 2.8f}).At(0, 0, -1.4f), NightMaterial());
    constexpr float kSpeed = 4;
    wheel.Add<myRotate>().rotateDegreesPerSecond.value = {0, 0, kSpeed};
    for (int i = 0; i < kCabins; ++i) {
        const uint32_t color = kColors[i % 4];
        const Shape cabin = Loft(
            {{-3, 1.7f, 1.5f}, {-2, 2.4f, 2.1f, 0, Glow(Sky)}, {-1, 2.4f, 2.1f, 0, color}, {0, 0.4f, 0.4f}}, color);
        // Each cabin hangs from its own origin at the rim and turns backwards as fast as the wheel
        // turns forwards. The two cancel, so it stays upright; both speeds must come from kSpeed.
        AddShape(wheel, "Cabin", cabin, NightMaterial(), Euler(0, 0, 360.f * i / kCabins) * top)
            .Add<myRotate>()
            .rotateDegreesPerSecond.value = {0, 0, -kSpeed};
    }
    site.AddLightPool({}, 16);
}

void Bandstand(Site& site, Vec3 size) {
    const float radius = size.x / 2;
    site.Add(Cone(radius + 0.6f, 2.6f, Red, 8).At(0, 6.3f, 0) + Cylinder(radius, 0.5f, White, 8).At(0, 4.8f, 0) +
             Sphere(0.4f, Gold, 6).At(0, 7.8f, 0));
    for (int i = 0; i < 8; ++i) {
        // The half step of 22.5 degrees puts the posts at the roof's corners and leaves a gap, not
        // a post, straight ahead.
        const Vec3 foot = Euler(0, 45.f * i + 22.5f, 0) * kForward * (radius - 0.7f);
        site.Add(Slab({0.35f, 4.6f, 0.35f}, White).At(foot));
        site.AddCollider(foot, {0.35f, 4.6f, 0.35f}, {}, layers::Props);
    }
    // With its base above 1 m, the roof is solid but adds no obstacle for navigation, so the
    // ground under it stays walkable between the posts.
    site.AddRoundCollider(kUp * 4.55f, radius, 1);
    site.AddLightPool({}, 9);
}

void FlowerBed(Site& site, const Structure& bed) {
    constexpr uint32_t kBlooms[] = {Red, Yellow, Pink, White, Purple};
    // Seeded from the bed, so the same bed gets the same flowers each time.
    RandomStream random(bed.seed);
    site.Add(Slab({bed.size.x, 0.16f, bed.size.z}, Silver) +
             Tile({bed.size.x - 0.6f, bed.size.z - 0.6f}, Green).At(0, 0.2f, 0));
    for (int i = 0; i < 22; ++i) {
        const Vec3 at = Vec3{random.Range(-0.4f, 0.4f), 0, random.Range(-0.4f, 0.4f)} * bed.size;
        // Two neighbouring colours alternate, wrapping at the end of the list: seed 4 gives purple
        // and red. The lift of 0.35 rests a bloom 0.3 tall on the green at 0.2.
        site.AddDetail(Cone(0.26f, 0.3f, kBlooms[(bed.seed + i % 2) % 5], 4).Without(-kUp).At(at + kUp * 0.35f));
    }
}

void Helipad(Site& site, Vec3 size) {
    // The crossbar is 2.2 wide because the uprights' inner edges are at 1.5 - 0.4 = 1.1 on either
    // side, so the tiles meet without overlapping.
    Shape marks = Tile({0.8f, 5}, White).At(1.5f, 0, 0).Mirrored() + Tile({2.2f, 0.8f}, White) +
                  Circle(5.4f, Glow(Amber), 20, 4.8f);
    site.AddGround(marks.At(0, 0.08f, 0) + Circle(size.x / 2, Gunmetal, 8).At(0, 0.055f, 0));
    site.AddLightPool({}, 8);
}

}  // namespace

TreeParts TreeShapes(float height, int seed) {
    constexpr uint32_t kLeaves[] = {0x4FAE4A, 0x6CBF45, 0x3F9E52, 0x86C943, 0x57B356, 0x4FAE4A, 0xF2A0BC, 0xE8A838};
    // AddProp passes 6 for some trees to get the seventh colour, so the order of this list
    // matters.
    const uint32_t leaves = kLeaves[seed % 8];
    // The trunk needs no end faces: the ground hides one, and the other, at 0.55, is inside the
    // crown, which begins at 0.46.
    const Shape trunk = Cone(0.045f, 0.55f, Brown, 5, 0.028f).Without(kUp).Without(-kUp).At(0, 0.275f, 0);
    Shape crown = Loft({{0.46f, 0.26f, 0.26f},
                        {0.6f, 0.6f, 0.6f},
                        {0.82f, 0.54f, 0.54f, 0, Shade(leaves, 1.1f)},
                        {1, 0.16f, 0.16f}},
                       leaves, 6)
                      .Deformed([](Vec3 p) { return Euler(0, p.y * 40, 0) * p; });
    crown += Loft({{0.42f, 0.14f, 0.14f}, {0.54f, 0.34f, 0.34f}, {0.7f, 0.16f, 0.16f}}, Shade(leaves, 0.9f), 5)
                 .At(0.2f, 0, 0.04f);
    // Trunk and crown must get the same turn and scale, or the side lobe and the trunk would no
    // longer fit together. Scaling comes last because the twist above counts on a height of 1.
    const auto placed = [&](const Shape& part) {
        return part.Turned(0, static_cast<float>(seed % 360)).Scaled(height);
    };
    return {placed(trunk), placed(crown)};
}

Shape TreeShape(float height, int seed) {
    const TreeParts parts = TreeShapes(height, seed);
    return parts.trunk + parts.crown;
}

void RaiseScenery(Site& site, const Structure& structure) {
    const Vec3 size = structure.size;
    switch (structure.kind) {
        case Kind::Tree:
        case Kind::Pine:
            site.Add(structure.kind == Kind::Tree ? TreeShape(size.y, structure.seed)
                                                  : PineShape(size.y * 1.15f, structure.seed));
            // Only the trunk's width is solid, so one can walk under the crown. The Props layer
            // also makes AddCollider tag it as Env instead of Buildings.
            site.AddCollider({}, {0.6f, size.y * 0.7f, 0.6f}, {}, layers::Props);
            break;
        case Kind::Hedge:
            site.Add(Slab(size, Shade(Forest, 1.3f)).Tapered(0.97f, 0.75f));
            site.AddCollider({}, size, {}, layers::Props);
            break;
        case Kind::Bench:
            site.AddDetail(Box({size.x, 0.1f, 0.6f}, Tan).At(0, 0.5f, 0) +
                           Box({size.x, 0.4f, 0.08f}, Tan).Turned(-10).At(0, 0.85f, -0.33f) +
                           Slab({0.12f, 0.5f, 0.55f}, Gunmetal).At(size.x * 0.4f, 0, 0).Mirrored());
            site.AddCollider({}, {size.x, 0.55f, size.z}, {}, layers::Props);
            break;
        case Kind::Pond:
            // Listed from the top down, as AddGround asks: leaves at 0.1, deep water at 0.08, the
            // shallow rim at 0.06.
            site.AddGround(Circle(0.7f, Green, 6).At(size.x * 0.3f, 0.1f, 2).Around(5) +
                           Circle(size.x * 0.36f, Water, 11).At(0, 0.08f, 0) +
                           Circle(size.x / 2 - 1, 0x58B4E0, 13).At(0, 0.06f, 0));
            break;
        case Kind::FlowerBed: FlowerBed(site, structure); break;
        case Kind::Monument: Monument(site, size); break;
        case Kind::Fountain: Fountain(site, size); break;
        case Kind::FerrisWheel: FerrisWheel(site, size); break;
        case Kind::Bandstand: Bandstand(site, size); break;
        case Kind::Helipad: Helipad(site, size); break;
        // Other kinds add nothing here; RaiseBuilding answers for the buildings.
        default: break;
    }
}

}  // namespace content::city
