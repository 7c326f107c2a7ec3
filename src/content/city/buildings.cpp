/*
 * Turns one planned structure into shapes, textured walls, colliders and effects on a Site.
 * RaiseBuilding makes a Builder for the structure and calls the method for its kind, which draws
 * its colours and variations from a stream started with the structure's seed. Shared parts such as
 * roofs, bands, awnings and loading doors are private helpers. Coordinates are relative to the
 * middle of the building's base, with y up and the front at size.z / 2, so the site must already
 * have been moved to the structure.
 */
#include "content/city/site.h"
#include "content/effects/effects.h"

namespace content::city {
namespace {

using namespace palette;

// Height of the street storey of towers and townhouses. The upper walls start here and are
// shortened by as much, so the total stays size.y, which must therefore be greater than this.
constexpr float kShopHeight = 4.6f;

/// Raises one building; its front is toward +Z.
class Builder {
public:
    // All choices come from this one stream, so adding, removing or moving a draw changes every
    // later choice of the same building.
    Builder(Site& site, const Structure& structure)
        : site(site), size(structure.size), seed(structure.seed), random(structure.seed) {}

    void Tower() {
        // Style 3 is open only to towers above 45. Styles 0 and 3 are both glass, so glass is one
        // style in three for low towers but two in four for tall ones.
        const int style = random.Range(0, size.y > 45 ? 4 : 3);
        const bool glass = style == 0 || style == 3;
        const uint32_t color = glass ? Pick({0x6FB4F0, 0x5FD0CF, 0x8FA8F0, 0x58A0E8})
                                     : Pick({White, Cream, Sand, Silver, 0xE09A78, 0xC9D8EA});
        const uint32_t trim = glass ? White : Pick({Slate, Brick, Teal, Steel});
        site.AddWalls(Facade::Shop, {}, {size.x, kShopHeight, size.z}, Rgb(glass ? Silver : color), seed);
        site.AddWalls(glass        ? Facade::Curtain
                      : style == 1 ? Facade::Office
                                   : Facade::Ribbon,
                      kUp * kShopHeight, size - kUp * kShopHeight, Rgb(color), seed);
        site.AddCollider({}, size);
        Band(kShopHeight, 0.6f, 0.3f, trim);
        // The factor is a whole number from 4 to 7, which puts this second band between 18.6 and
        // 29.1, well below the roof of a tower over 40.
        if (size.y > 40) Band(kShopHeight + 3.5f * random.Range(4, 8), 0.7f, 0.2f, trim);
        if (style != 2) {
            // A pier 1 wide, centred 0.35 inside the corner, stands 0.15 proud of both walls. The
            // two on the +X side are mirrored to give the other pair.
            const Shape corner = Slab({1, size.y, 1}, glass ? Rgb(White) : Shade(color, 0.88f)).Without(kUp);
            site.Add((corner.At(size.x / 2 - 0.35f, 0, size.z / 2 - 0.35f) +
                      corner.At(size.x / 2 - 0.35f, 0, 0.35f - size.z / 2))
                         .Mirrored());
        }
        FlatRoof(trim);
        Awning(0, 7, Pick({Red, Teal, Blue, Amber}));

        // Centre of the rooftop block, at the back and 3 in from both edges. The block is 4 wide,
        // so it stays 1 clear of the edge, and the front is left to the billboard.
        const Vec3 corner(size.x / 2 - 3, size.y, 3 - size.z / 2);
        site.Add(Slab({4, 3.2f, 4}, Shade(color, 0.85f)).At(corner));
        site.AddCollider(corner, {4, 3.2f, 4});
        const Shape vent = Slab({2, 1.2f, 2}, Silver) + Circle(0.75f, Gunmetal, 6).At(0, 1.22f, 0);
        site.AddDetail(vent.Repeated(2, {0, 0, 2.6f}).At(2.2f - size.x / 2, size.y, 2.4f - size.z / 2));
        if (size.y > 55) {
            // The mast stands on the rooftop block, hence the 3.2 below. A tower of 60 gets a mast
            // of 12 with a glowing box at its tip.
            const float mast = size.y * 0.2f;
            site.Add((Cone(0.5f, mast, White, 4, 0.1f).At(0, mast / 2, 0) + Box(Vec3(0.8f), Glow(Red)).At(0, mast, 0))
                         .At(corner + kUp * 3.2f));
        } else if (random.Chance(0.6f)) {
            Billboard();
        }
    }

    void Townhouse() {
        const Color color = Rgb(Pick({0xF2C879, 0xE8907A, Cream, 0x9CCBB8, 0xF0A860, 0xA9C4E4, 0xD97B5E, 0xEBB7B7}));
        site.AddWalls(Facade::Shop, {}, {size.x, kShopHeight, size.z}, color, seed);
        site.AddWalls(Facade::Shuttered, kUp * kShopHeight, size - kUp * kShopHeight, color, seed);
        site.AddCollider({}, size);
        Band(kShopHeight - 0.1f, 0.35f, random.Range(0.12f, 0.2f), White);
        GabledRoof(random.Range(3.2f, 4.6f), color, Pick({0xC8553A, 0xB5483A, 0xD9713F, Slate}), random.Chance(0.45f));
        // The awning is off centre: at 4 and 3.6 wide, it covers 2.2 to 5.8 from the middle, on
        // either side.
        if (random.Chance(0.7f)) Awning(random.Chance(0.5f) ? -4 : 4, 3.6f, Pick({Red, Green, Blue, Orange}));
    }

    void House() {
        const Color color = Rgb(Pick({White, Cream, 0xBFDDF2, 0xF6D98A, 0xF2C0B4, 0xC4E2BC}));
        const uint32_t roof = Pick({0xC8553A, Slate, 0x3F6FA8, Brown, 0x3E8C7A});
        site.AddWalls(Facade::Cottage, {}, size, color, seed);
        site.AddCollider({}, size);
        GabledRoof(2.8f, color, roof, random.Chance(0.35f));
        // The porch is modelled around the wall's plane and moved to the front at the end. Half of
        // each slab's depth sinks into the wall; the door is 0.1 deeper than its frame, so it
        // shows 0.05 in front.
        Shape porch = Slab({3, 2.7f, 0.5f}, color) + Slab({1.3f, 2.25f, 0.6f}, Pick({Red, Navy, Forest, Brown}));
        porch += Wedge({3.8f, 0.7f, 2}, roof).At(0, 3, 0.8f) +
                 Slab({0.18f, 2.7f, 0.18f}, White).At(1.6f, 0, 1.55f).Mirrored();
        porch += Box({0.22f, 0.3f, 0.2f}, Glow(Yellow)).At(1.05f, 2.1f, 0.35f);
        site.AddDetail(porch.At(0, 0, size.z / 2));
        // The path is 5.5 long and centred 2.75 out, so it begins right at the wall. The small
        // lift keeps it from coinciding with the ground.
        site.AddGround(Tile({2.4f, 5.5f}, Cream).At(0, 0.05f, size.z / 2 + 2.75f));
    }

    void Warehouse() {
        const Color color = Rgb(Pick({0x5F93C4, 0xC9604A, 0x6FB3A6, Silver}));
        site.AddWalls(Facade::Ribbed, {}, size, color, seed);
        site.AddCollider({}, size);
        GabledRoof(2.4f, color * Color(0.9f, 0.9f, 0.9f, 1), Pick({Silver, Steel}), false, false);
        for (float x : {-size.x / 4, size.x / 4}) LoadingDoor(x);
    }

    void Factory() {
        const Color color = Rgb(Pick({Brick, 0xC47A52, 0x9E8F86}));
        site.AddWalls(Facade::Works, {}, size, color, seed);
        site.AddCollider({}, size);
        FlatRoof(Gunmetal);
        // One roof tooth for each full 9 of width, set 8.4 apart around the middle: a width of 36
        // gives four, at -12.6, -4.2, 4.2 and 12.6. Below 9 there are none.
        const int teeth = static_cast<int>(size.x / 9);
        const float depth = size.z - 4;
        for (int i = 0; i < teeth; ++i) {
            const Vec3 at((i - (teeth - 1) / 2.f) * 8.4f, size.y, 0);
            // Modelled with its length along x, then turned a quarter so that it runs from front
            // to back.
            const Shape tooth = Wedge({depth, 3, 7}, Steel).At(0, 1.5f, 0) +
                                Quad({depth - 1, 2}, Glow(0x7FB4D9)).Turned(0, 180).At(0, 1.5f, -3.55f);
            site.Add(tooth.Turned(0, 90).At(at));
            // The tilt is the wedge's own slope, atan(3 / 7), about 23.2 degrees. Change it
            // together with the wedge's height or run.
            site.AddCollider(at + Vec3(-0.6f, -1.25f, 0), {7.4f, 2.9f, depth}, Euler(0, 0, -23.2f));
        }
        LoadingDoor(0);
        const float pipe = size.z / 2 + 0.4f;
        site.AddDetail(Rod({-size.x / 2, 6.6f, pipe}, {size.x / 2, 6.6f, pipe}, 0.35f, 0.35f, Amber));
    }

    void Tank() {
        // Only size.x sets the girth; size.z is not used for a tank.
        const float radius = size.x / 2;
        site.Add(
            Cylinder(radius, size.y, Pick({White, Silver, Cream}), 12).Without(-kUp).Without(kUp).At(0, size.y / 2, 0));
        site.Add(Cone(radius, 0.5f, Steel, 12, 1).Without(-kUp).At(0, size.y + 0.25f, 0));
        // The painted ring is 0.08 wider than the tank so that the two surfaces don't coincide,
        // and has the same 12 sides so that their faces line up.
        site.Add(Cylinder(radius + 0.08f, 1.6f, Pick({Red, Blue, Orange}), 12)
                     .Without(-kUp)
                     .Without(kUp)
                     .At(0, size.y * 0.7f, 0));
        // A ladder up the front: two rails 0.9 apart and a rung every 0.7, so a tank 8 high gets
        // 11 rungs.
        site.AddDetail((Slab({0.12f, size.y, 0.12f}, Amber).At(0.45f, 0, 0).Mirrored() +
                        Quad({0.9f, 0.12f}, Amber).Repeated(static_cast<int>(size.y / 0.7f), kUp * 0.7f))
                           .At(0, 0, radius + 0.15f));
        site.AddRoundCollider({}, radius, size.y + 0.2f);
    }

    void Chimney() {
        const float w = size.x, h = size.y;
        site.Add(Loft({{0, w, w},
                       {h * 0.6f, w * 0.8f, w * 0.8f, 0, White},
                       {h * 0.7f, w * 0.77f, w * 0.77f, 0, Red},
                       {h * 0.8f, w * 0.73f, w * 0.73f, 0, White},
                       {h * 0.9f, w * 0.7f, w * 0.7f, 0, Red},
                       {h, w * 0.67f, w * 0.67f}},
                      Concrete, 8));
        // A straight box stands in for the tapering stack. It has the width found at 60% of the
        // height, so a base 10 wide reaches 1 beyond it on each side.
        site.AddCollider({}, {w * 0.8f, h, w * 0.8f});
        effects::Puffs(Rgb(White))
            .Rate(1.6f)
            .Cone(8)
            .Speed(3, 4)
            .Size(4, 6)
            .Life(5, 7)
            .Spin(20)
            .Sizes({0.4f, 0.8f, 1, 0.8f, 0})
            .AddTo(site.AddChild("Smoke", kUp * h).SetLocalRotation(Euler(-65, 60, 0)))
            .drawDistance = 450;
    }

    void Containers() {
        // Size is turned back into whole containers, 2.6 apart and 2.7 high: 10.4 by 8.1 means
        // four stacks of at most three.
        const int across = static_cast<int>(std::round(size.x / 2.6f)),
                  most = static_cast<int>(std::round(size.y / 2.7f));
        for (int i = 0; i < across; ++i) {
            const float x = (i - (across - 1) / 2.f) * 2.6f;
            // Each stack may be one lower than the most, but never vanishes.
            const int levels = std::max(1, most - random.Range(0, 2));
            for (int level = 0; level < levels; ++level) {
                const Color color = Rgb(Pick({Red, Blue, Orange, Teal, Amber, Green, White}));
                site.AddWalls(Facade::Ribbed, {x, level * 2.7f, 0}, {2.54f, 2.7f, size.z}, color, 0);
                // Only the top container needs a lid, as the others are covered by the one above.
                if (level == levels - 1) site.Add(Tile({2.54f, size.z}, color).At(x, levels * 2.7f, 0));
            }
            // The collider takes the full 2.6 step while the walls take 2.54, so the narrow gaps
            // between stacks are closed to bodies.
            site.AddCollider({x, 0, 0}, {2.6f, levels * 2.7f, size.z});
        }
    }

    void ClockTower() {
        const float w = size.x, h = size.y;
        // The shaft stops 9 below the top, where the slightly wider clock stage begins; the spire
        // then rises above size.y.
        site.AddWalls(Facade::Cottage, {}, {w, h - 9, w}, Rgb(Sand), seed);
        site.Add(Box({w + 0.8f, 9, w + 0.8f}, Cream).At(0, h - 4.5f, 0) +
                 Box({w + 1.8f, 0.7f, w + 1.8f}, Tan).At(0, h, 0));
        site.Add(Slab({w, 11, w}, 0x4FA890).Tapered(0.03f, 0.03f).At(0, h, 0) +
                 Sphere(0.7f, Gold, 6).At(0, h + 11.3f, 0));
        // The dial is modelled lying flat, its layers at small rising heights. Once it is stood
        // up, those heights become steps outward that keep hands and marks in front of the face.
        Shape dial = Circle(3.5f, Gunmetal, 16, 3.1f) + Circle(3.1f, Glow(White));
        dial += Tile({0.2f, 0.6f}, Gunmetal).At(0, 0.04f, 2.6f).Around(12);
        dial += Tile({0.3f, 2.5f}, Black).At(0, 0.06f, 1).Turned(0, 240) +
                Tile({0.4f, 1.8f}, Black).At(0, 0.06f, 0.7f).Turned(0, 125);
        // Stood upright 0.1 outside the clock stage, then copied to all four sides.
        site.Add(dial.Turned(90).At(0, h - 4.5f, w / 2 + 0.5f).Around(4));
        // The extra 0.35 reaches the top of the cornice, which is 0.7 high and centred on h. The
        // next collider covers just the lower, inner part of the spire.
        site.AddCollider({}, size + kUp * 0.35f);
        site.AddCollider(kUp * h, {w * 0.6f, 6, w * 0.6f});
    }

private:
    // The list must not be empty. Range leaves out its upper bound here, so three colours give an
    // index from 0 to 2.
    uint32_t Pick(std::initializer_list<uint32_t> colors) {
        return colors.begin()[random.Range(0, static_cast<int>(colors.size()))];
    }

    void Band(float at, float height, float overhang, uint32_t color) {
        site.Add(Box({size.x + 2 * overhang, height, size.z + 2 * overhang}, color).At(0, at, 0));
    }

    void FlatRoof(uint32_t trim) {
        site.Add(
            Tile({size.x - 1.6f, size.z - 1.6f}, Shade(Concrete, random.Range(0.62f, 0.8f))).At(0, size.y + 0.06f, 0));
        // The band ends 0.01 above the walls, so the roof tile, at 0.06, stays visible over it.
        Band(size.y - 0.5f, 1.02f, 0.3f, trim);
    }

    /// Its ridge runs along the street, or toward it.
    void GabledRoof(float rise, Color gable, uint32_t tiles, bool facesStreet, bool chimney = true) {
        const Quat turn = Euler(0, facesStreet ? 90 : 0, 0);
        // From here on, length runs along the ridge and half is the distance from ridge to eaves.
        // Only the final turn brings in the street's direction.
        const float length = facesStreet ? size.z : size.x, half = (facesStreet ? size.x : size.z) / 2;
        // With a rise of 3 and a half of 4, the slope is 5 long and the pitch about 36.9 degrees.
        const float pitch = Degrees(std::atan2(rise, half)), slope = std::hypot(rise, half);
        // One slope with one gable end; Around(2) below adds the opposite pair. The extra 0.6,
        // shifted by 0.25, goes mostly to the eaves as an overhang and leaves a slight overlap at
        // the ridge.
        Shape side =
            Box({length + 0.7f, 0.3f, slope + 0.6f}, tiles).At(0, 0, 0.25f).Turned(pitch).At(0, rise / 2, half / 2);
        side.AddFace({{length / 2, 0, -half}, {length / 2, rise, 0}, {length / 2, 0, half}}, gable);
        site.Add(
            (side.Around(2) + Box({length + 0.8f, 0.3f, 0.5f}, Shade(tiles, 0.8f)).At(0, rise + 0.08f, 0).Without(-kUp))
                .Turned(turn)
                .At(0, size.y, 0));
        for (float yaw : {0.f, 180.f}) {
            const Quat face = turn * Euler(0, yaw, 0), tilt = face * Euler(pitch, 0, 0);
            // Colliders are placed by their base. Starting 1.35 under the slope with a thickness
            // of 1.5, the top lies 0.15 above it, level with the face of the 0.3 thick tiles.
            site.AddCollider(face * Vec3(0, size.y + rise / 2, half / 2) - tilt * kUp * 1.35f, {length, 1.5f, slope},
                             tilt);
        }
        if (!chimney) return;
        const Shape stack =
            Slab({1, rise + 0.4f, 1}, Brick) + Slab({1.25f, 0.25f, 1.25f}, Silver).At(0, rise + 0.4f, 0);
        // Behind the ridge and toward one end. The stack starts 0.5 above the walls and is rise +
        // 0.4 high, so it clears the ridge for any rise.
        site.AddDetail(stack.At(turn * Vec3(length * 0.28f, size.y + 0.5f, -half * 0.35f)));
    }

    void Awning(float x, float width, uint32_t color) {
        // The lowest bit makes the count odd, so both outer stripes have the given colour, and at
        // least 1, so the division below is sound. A width of 7 gives 11 stripes of about 0.64.
        const int stripes = static_cast<int>(width / 0.6f) | 1;
        const float step = width / stripes;
        for (int i = 0; i < stripes; ++i) {
            const float a = x - width / 2 + i * step, b = a + step, z = size.z / 2;
            const Paint paint = i % 2 ? White : color;
            // Each stripe slopes from 3.9 at the wall to 3.3 at the front edge, where a strip 0.25
            // high hangs from it.
            site.AddDetail(Sheet({{a, 3.9f, z}, {a, 3.3f, z + 1.5f}, {b, 3.3f, z + 1.5f}, {b, 3.9f, z}}, paint) +
                           Quad({step, 0.25f}, paint).At(a + step / 2, 3.175f, z + 1.5f));
        }
    }

    void LoadingDoor(float x) {
        Shape door = Slab({6, 5.2f, 0.3f}, Amber) + Slab({5.2f, 4.8f, 0.4f}, Gunmetal);
        door += Quad({5, 0.62f}, Steel).Repeated(6, kUp * 0.76f).At(0, 0.5f, 0.23f) +
                Box({1, 0.25f, 0.6f}, Glow(Cream)).At(0, 5.6f, 0.3f);
        site.AddDetail(door.At(x, 0, size.z / 2));
        site.AddLightPool({x, 0, size.z / 2 + 2}, 5);
    }

    void Billboard() {
        // The posts fill the gap between roof and board: the board's centre is 4 above the roof
        // and its lower edge 2, and the posts span exactly that 2.
        Shape board = Box({9, 4, 0.3f}, Gunmetal) + Box({0.3f, 2, 0.3f}, Slate).At(3, -3, 0).Mirrored();
        board += Quad({8.5f, 3.5f}, Glow(Pick({Magenta, Blue, Orange, Teal}))).At(0, 0, 0.2f);
        board += Circle(1.2f, Glow(Yellow), random.Range(3, 9)).Turned(90).At(2.5f, 0, 0.26f);
        board += Quad({4.2f, 0.7f}, Glow(White)).At(-1.5f, 0.6f, 0.26f) +
                 Quad({3, 0.4f}, Glow(White)).At(-0.9f, -0.5f, 0.26f);
        site.Add(board.At(0, size.y + 4, size.z / 2 - 1));
    }

    Site& site;
    Vec3 size;
    int seed;
    RandomStream random;
};

}  // namespace

// Returns false, with nothing added, for a kind it doesn't build, so that the caller can try
// another builder.
bool RaiseBuilding(Site& site, const Structure& structure) {
    Builder builder(site, structure);
    switch (structure.kind) {
        case Kind::Tower: builder.Tower(); break;
        case Kind::Townhouse: builder.Townhouse(); break;
        case Kind::House: builder.House(); break;
        case Kind::Warehouse: builder.Warehouse(); break;
        case Kind::Factory: builder.Factory(); break;
        case Kind::Tank: builder.Tank(); break;
        case Kind::Chimney: builder.Chimney(); break;
        case Kind::Containers: builder.Containers(); break;
        case Kind::ClockTower: builder.ClockTower(); break;
        default: return false;
    }
    return true;
}

}  // namespace content::city
