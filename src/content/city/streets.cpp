/*
 * Lays the ground of the city and the coast round it. LayStreets handles one block: it moves the
 * site there, paints the lot, adds pavement, road and kerb, and then visits the lamps to light the
 * ground under them. LayShore handles one of the four sides by turning the site in quarter turns,
 * so its code can treat the sea as lying towards +z. The helpers mostly return shapes round their
 * own origin, which the caller puts in place; Crane and LayLot write to the site themselves.
 */
#include "content/city/site.h"

namespace content::city {
namespace {

using namespace palette;

constexpr uint32_t kRoad = 0x565B66, kPavement = 0xB6B5B2;
constexpr float kPaint = 0.025f;  ///< the height of what is painted on the ground

// The plaza is known by its position alone, compared exactly, so no other block may stand at the
// origin.
bool IsPlaza(const Block& block) { return block.position == Vec3(); }
bool IsGreen(const Block& block) { return block.district == District::Homes || block.district == District::Park; }

Color LotColor(const Block& block) {
    // Indexed by the number of the district, so the colours must stay in the order of the enum,
    // and a new district needs an entry here.
    constexpr uint32_t kColors[] = {0xA3A9B4, 0xCFB08A, 0x7CC05A, Grass, 0x9FA8AE, 0xA39A8C};
    return Rgb(IsPlaza(block) ? 0xBDB4A4 : kColors[static_cast<int>(block.district)]);
}

/// Each block paints its own half of the road round it.
Shape RoadMarks(const Block& block) {
    const float middle = kPitch / 2;
    Shape marks = Tile({3, 0.14f}, Amber).Repeated(9, {6.5f, 0, 0}).At(-26, kPaint, middle - 0.07f);
    marks += Tile({2.8f, 0.7f}, Silver).Repeated(5, {0, 0, 1.4f}).At(32.6f, kPaint, kBlockHalf + 0.75f).Mirrored();
    marks +=
        Tile({46, 0.12f}, Steel).At(0, kPaint, kBlockHalf + 2.7f) + Tile({0.4f, 6}, Silver).At(29.8f, kPaint, 38.5f);
    // The yaw of the block shifts the cover along the road: a yaw of 0 gives x = -8, and 90 gives
    // -3.5.
    marks += Circle(0.5f, Gunmetal, 6).At(block.yaw / 20 - 8, kPaint, 39.8f);
    return marks.Around(4);
}

// Lays only the squares where x + z is odd; the base tile shows through the rest. With 6 cells and
// a half of 18 the step is 6, and the first tile laid (i = 1) is centred at x = -9, z = -15.
Shape Chequer(int cells, float half, Paint paint) {
    Shape tiles;
    const float step = half * 2 / cells;
    for (int i = 0; i < cells * cells; ++i) {
        const int x = i % cells, z = i / cells;
        if ((x + z) % 2)
            tiles += Tile(Vec2(step), paint).At((x + 0.5f) * step - half, 0.012f, (z + 0.5f) * step - half);
    }
    return tiles;
}

void LayLot(Site& site, const Block& block) {
    const Color color = LotColor(block);
    const Color darker = color * Color(0.95f, 0.95f, 0.95f, 1);
    if (IsPlaza(block)) {
        Shape ray;
        // A kite with its tip at 10.5, inside the inner disc of radius 11. Four blue ones lie on
        // the axes; four smaller ones, turned by 45 degrees, lie 0.01 lower so that the blue ones
        // cover them in the middle.
        ray.AddFace({{0, 0, 0}, {-1.3f, 0, 3}, {0, 0, 10.5f}, {1.3f, 0, 3}}, 0x4F86B0);
        site.AddGround(ray.At(0, 0.045f, 0).Around(4) +
                       ray.Painted(0xC4764C).Scaled(0.7f).Turned(0, 45).At(0, 0.035f, 0).Around(4));
        // The inner radius of each ring is the outer radius of the one before, so they can share
        // one height without overlapping.
        site.AddGround((Circle(11, 0xB9B2A6, 32) + Circle(12, 0x4F86B0, 32, 11) + Circle(19, 0xC4A880, 32, 12) +
                        Circle(20, 0xC4764C, 32, 19))
                           .At(0, kPaint, 0));
        site.AddLightPool({0, 0, 14}, 11);
    } else if (block.open && IsGreen(block)) {
        site.AddGround((Circle(19, White, 28, 18.7f) + Circle(3, White, 14, 2.7f)).At(-8, kPaint, 8));
    } else if (block.open) {
        const bool yard = block.district == District::Harbour || block.district == District::Industry;
        site.AddGround(
            (yard ? Frame(18.6f, 19, Amber) : Circle(19, Cream, 24, 18) + Circle(5, Cream, 8, 3.5f)).At(-8, kPaint, 8));
    } else if (block.district == District::Park) {
        site.AddGround((Circle(17, Sand, 16) + Tile({4.4f, 14}, Sand).At(0, 0, 23.5f).Around(4)).At(0, kPaint, 0));
    }
    // Open lots get 12 squares a side and the other green ones 6, in a tone 5% darker than the
    // base tile.
    if (block.open || IsGreen(block)) site.AddGround(Chequer(block.open ? 12 : 6, kLotHalf, darker));
    site.AddGround(Tile(Vec2(kLotHalf * 2), color));
}

void Crane(Site& site, float x, uint32_t color) {
    // The seaward legs stand 2 inside the edge. The load hangs at z = 22 from here, which is 16.5
    // beyond the edge, over the ships that LayShore moors at 16.
    const float z = kEdge - 5.5f;
    Shape crane;
    for (float side : {-3.5f, 3.5f}) {
        crane += Slab({1.1f, 22, 1.1f}, color).At(5, 0, side).Mirrored() + Box({10, 1, 1}, color).At(0, 12, side);
        // Colliders go to the site directly, so x and z are added by hand here, while the shape is
        // moved as a whole at the end. A leg that is moved must be changed in both places.
        for (float leg : {-5.f, 5.f}) site.AddCollider({x + leg, 0, z + side}, {1.1f, 22, 1.1f});
    }
    crane += Box({11.4f, 1.4f, 8.4f}, color).At(0, 22.4f, 0) + Box({2.6f, 1.6f, 44}, color).At(0, 23.8f, 12);
    crane += Box({4, 3, 6}, White).At(0, 26, -6) + Box({2.4f, 2.2f, 2.6f}, Glow(Sky)).At(0, 21.8f, 9) +
             Slab({0.9f, 9, 0.9f}, color).At(0, 24, 2);
    crane +=
        Rod({0, 33, 2}, {0, 24.5f, 31}, 0.14f, 0.14f, White, 4) + Rod({0, 33, 2}, {0, 27, -8}, 0.14f, 0.14f, White, 4);
    crane += Box({0.15f, 8, 0.15f}, Black).At(2, 19, 22).Mirrored() + Box({9, 2.6f, 2.5f}, Teal).At(0, 13.8f, 22);
    site.Add(crane.At(x, 0, z));
    // Colliders are placed by their base and boxes by their centre: the top beam is centred at
    // 22.4 and 1.4 high, so its collider starts at 21.7.
    site.AddCollider({x, 21.7f, z}, {11.4f, 1.4f, 8.4f});
}

Shape Freighter(uint32_t color, RandomStream& random) {
    constexpr uint32_t kCargo[] = {Red, Blue, Orange, Teal, Amber, Green};
    Shape ship = Extrude({{-9, -42}, {9, -42}, {9, 28}, {0, 46}, {-9, 28}}, 8, color)
                     .Turned(90)
                     .Tapered(1.12f, 1.06f)
                     .At(0, 3, 0);
    ship += Slab({15, 12, 10}, White).At(0, 7, -34) + Box({17, 1.4f, 10.4f}, Glow(Glass)).At(0, 16.5f, -34) +
            Cylinder(1.8f, 5, Red).At(0, 21, -36);
    // Twenty stacks in four columns and five rows, one to three containers high, as the upper end
    // of the range is left out. Integer division gives the row: i = 7 is column 3 and row 1, at x
    // = 6 and z = -10.4.
    for (int i = 0; i < 20; ++i) {
        ship += Slab({3.8f, 2.7f * random.Range(1, 4), 10}, kCargo[random.Range(0, 6)])
                    .At(i % 4 * 4 - 6.f, 7, i / 4 * 10.6f - 21);
    }
    return ship.Turned(0, 90);
}

Shape Sailboat(uint32_t color) {
    Shape boat =
        Extrude({{-1.3f, -4}, {1.3f, -4}, {1.5f, 1}, {0, 5}, {-1.5f, 1}}, 1.4f, White).Turned(90).At(0, 0.4f, 0);
    return boat + Sheet({{0, 2, 0.4f}, {0, 12, 0.4f}, {0.8f, 2, -4}}, White) +
           Sheet({{0, 1.6f, 0.8f}, {0, 10, 0.7f}, {0, 1.6f, 4.8f}}, color);
}

Shape Lighthouse() {
    // Rings only 0.1 apart make a sharp step instead of a slope: going from 6.6 at height 28 to
    // 3.6 at 28.1 leaves a ledge round the lamp.
    return Cone(13, 5, Steel, 7, 8).At(0, 1.5f, 0) + Loft({{4, 7, 7},
                                                           {10, 6.4f, 6.4f, 0, Red},
                                                           {16, 5.8f, 5.8f, 0, White},
                                                           {22, 5.2f, 5.2f, 0, Red},
                                                           {27, 4.8f, 4.8f, 0, Gunmetal},
                                                           {28, 6.6f, 6.6f},
                                                           {28.1f, 3.6f, 3.6f, 0, Glow(Yellow)},
                                                           {31, 3.6f, 3.6f, 0, Red},
                                                           {31.1f, 5, 5},
                                                           {34, 0.2f, 0.2f}},
                                                          White, 8);
}

}  // namespace

void LayStreets(Site& site, const Block& block) {
    site.MoveTo(block);
    LayLot(site, block);
    const uint32_t paving = block.district == District::OldTown ? 0xD8C6A6 : kPavement;
    // Seven tiles 4.4 wide, one every 8.8 from -26.4 to 26.4, so the gaps are as wide as the
    // tiles. The last ends at 28.6.
    site.AddGround(Tile({4.4f, 4.1f}, Shade(paving, 0.95f))
                       .Repeated(7, {8.8f, 0, 0})
                       .At(-26.4f, 0.012f, kLotHalf + 2.05f)
                       .Around(4));
    // The two frames share the edge at kBlockHalf, and the road ends at half the pitch, where that
    // of the next block begins.
    site.AddGround(RoadMarks(block) + Frame(kLotHalf, kBlockHalf, paving) + Frame(kBlockHalf, kPitch / 2, kRoad));
    // Each kerb is 0.4 short and shifted by 0.2, so it starts where the next one passes the
    // corner, and the four close the square without overlapping.
    site.AddDetail(Slab({kBlockHalf * 2 - 0.4f, 0.09f, 0.4f}, White).At(0.2f, 0, kBlockHalf - 0.2f).Around(4));
    for (const Prop& prop : block.props) {
        // This moves the site away from the block, so whatever is measured from the block has to
        // be laid before the loop.
        site.MoveTo(prop);
        if (prop.kind == PropKind::Lamp) site.AddLightPool({0, 0, 2}, 7.5f);
    }
}

void LayShore(Site& site, int side) {
    constexpr float kInner = kPitch * (kBlocksOut + 0.5f), kFar = 1400;
    // A fixed seed for each side gives the same coast on every run. The draws share one stream, so
    // an extra one changes everything placed after it.
    RandomStream random(40 + side);
    site.MoveTo({{}, 90.f * side});
    // The ends are cut at 45 degrees: the strip is as wide as it is far out, so the strips of the
    // four sides meet at the corners.
    const auto strip = [&](float inner, float outer, float y, Paint paint) {
        Shape shape;
        shape.AddFace({{-inner, y, inner}, {-outer, y, outer}, {outer, y, outer}, {inner, y, inner}}, paint);
        site.AddGround(shape);
    };
    site.AddGround(Tile({5, 9}, Shade(Sand, 1.02f)).Repeated(60, {10, 0, 0}).At(-295, 0.012f, kShoreRoad + 5.5f));
    // A little under the blocks' roads, so that no crack opens between them.
    strip(kInner - 1, kShoreRoad, -0.01f, kRoad);
    strip(kShoreRoad, kEdge, -0.01f, Shade(Sand, 1.08f));
    for (int i = 0; i < 90; ++i) {
        site.AddGround(Tile({random.Range(4.f, 12.f), 0.7f}, 0x7CC6EC)
                           .At(random.Range(-380.f, 380.f), kSeaLevel + 0.2f, kEdge + random.Range(8.f, 150.f)));
    }
    strip(kEdge, kEdge + 2.5f, kSeaLevel, 0xDDF3FA);
    strip(kEdge + 2.5f, kEdge + 22, kSeaLevel, 0x3FA9DA);
    strip(kEdge + 22, kFar, kSeaLevel, Water);

    // The wall stands on the sea floor of the scene, kSeaLevel, and its height is chosen so that
    // the top comes out at 1.2.
    site.Add(Slab({kEdge * 2, 1.2f - kSeaLevel, 1}, Silver).At(0, kSeaLevel, kEdge - 0.5f));
    site.Add(Slab({1.4f, 1.7f, 1.4f}, White).Repeated(40, {16, 0, 0}).At(0.5f - kEdge, 0, kEdge - 0.5f));
    // Reaches from the inner face of the wall to 3 beyond the edge, and 3 past both ends, so the
    // colliders of two sides overlap at the corner.
    site.AddCollider({0, 0, kEdge + 1}, {kEdge * 2 + 6, 1.2f, 4});

    const bool harbour = side == 2;
    for (float x = -280; x <= 280; x += 28) {
        // The cranes stand on this stretch. Trees come every 28 from -280, so the first one left
        // on the harbour side is at x = 56.
        if (harbour && x < 40) continue;
        site.Add(TreeShape(random.Range(6.f, 8.f), random.Range(0, 6)).At(x, 0, kShoreRoad + 2.5f));
        site.AddCollider({x, 0, kShoreRoad + 2.5f}, {0.5f, 5, 0.5f}, {}, layers::Props);
    }
    if (harbour) {
        // Two cranes for each ship: the red pair stands either side of x = -185, the amber pair
        // either side of -25.
        for (float x : {-215.f, -150.f, -45.f, -5.f}) Crane(site, x, x < -100 ? Red : Amber);
        site.Add(Freighter(Navy, random).At(-185, kSeaLevel, kEdge + 16) +
                 Freighter(Crimson, random).At(-25, kSeaLevel, kEdge + 16));
        site.Add(Lighthouse().At(-290, kSeaLevel, kEdge + 40));
    }
    for (int i = 0; i < 5; ++i) {
        site.Add(Sailboat(i % 2 ? Red : Amber)
                     .Turned(0, random.Range(0.f, 360.f))
                     .At(random.Range(-300.f, 300.f), kSeaLevel, kEdge + random.Range(45.f, 110.f)));
    }
    for (int i = 0; i < (harbour ? 3 : 9); ++i) {
        // The height follows the radius, so large hills are tall as well: a radius of 80 and a
        // factor of 0.5 give 40.
        const float radius = random.Range(50.f, 100.f), height = radius * random.Range(0.4f, 0.8f);
        const Shape hill = Loft({{0, radius * 2.1f, radius * 2.1f},
                                 {2, radius * 1.9f, radius * 1.9f, 0, Shade(Green, random.Range(0.85f, 1.1f))},
                                 {height * 0.65f, radius * 0.85f, radius * 0.75f, radius * 0.1f, Rgb(Grass)},
                                 {height, 6, 6, 0, Rgb(Grass)}},
                                Sand, 7);
        site.Add(hill.Turned(0, random.Range(0.f, 360.f))
                     .At(random.Range(-520.f, 520.f), kSeaLevel, kEdge + random.Range(230.f, 300.f)));
    }
}

}  // namespace content::city
