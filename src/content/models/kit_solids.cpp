/*
 * Builds the kit's solids in two ways. Boxes and lofts, with the cylinders, cones, spheres and
 * rods made from them, are stacks of rings that SkinOver closes with faces. Extrude and Profile
 * cut a flat outline into triangles and wall its edge. Winding decides which way a face looks, so
 * rings must run from +X toward +Z and be stacked upward, and outlines must be anticlockwise.
 * Shape::AddFace drops corners that coincide, which lets a ring shrink to a line or a point
 * without a special case.
 */
#include "content/models/kit.h"

namespace content {

namespace {

/// Points round the Y axis, from +X toward +Z.
using Ring = std::vector<Vec3>;

// Gives eight points even for a cut of 0, when they coincide in pairs and AddFace leaves a plain
// rectangle. The fixed count lets Box join rings with different cuts point by point.
Ring CutRectangle(float y, float width, float depth, float cut, float shift = 0) {
    const float x = width / 2, z = depth / 2;
    Ring ring = {{x, y, z - cut},  {x - cut, y, z},  {cut - x, y, z},  {-x, y, z - cut},
                 {-x, y, cut - z}, {cut - x, y, -z}, {x - cut, y, -z}, {x, y, cut - z}};
    for (Vec3& point : ring) point.z += shift;
    return ring;
}

Ring RingOf(const Section& section, int sides) {
    if (sides == kChamfered || sides == 4) {
        // The cut goes by the shorter side, so it stays under half of it and the cut corners can't
        // cross: .5 by .33 gives about .08.
        const float cut = sides == 4 ? 0 : 0.24f * std::min(section.width, section.depth);
        return CutRectangle(section.at, section.width, section.depth, cut, section.shift);
    }
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        // A flat side, not a corner, looks forward.
        const float angle = kPi / 2 + 2 * kPi * (i + 0.5f) / sides;
        // With 8 sides the first corner is at 112.5 degrees and the last at 67.5, with the flat
        // side between them facing +Z at 90. The corners touch the full width and depth; the flats
        // lie a little inside.
        ring.emplace_back(std::cos(angle) * section.width / 2, section.at,
                          std::sin(angle) * section.depth / 2 + section.shift);
    }
    return ring;
}

/// Rings go upward; there is a paint for each gap between them.
Shape SkinOver(const std::vector<Ring>& rings, const std::vector<Paint>& paints) {
    Shape shape;
    // The ring's own order looks down, which suits the bottom; the top is reversed to look up.
    // Each cap takes the paint of the gap next to it.
    shape.AddFace(rings.front(), paints.front());
    shape.AddFace({rings.back().rbegin(), rings.back().rend()}, paints.back());
    for (size_t level = 0; level + 1 < rings.size(); ++level) {
        const Ring &low = rings[level], &high = rings[level + 1];
        for (size_t i = 0; i < low.size(); ++i) {
            const size_t next = (i + 1) % low.size();
            shape.AddFace({low[i], high[i], high[next], low[next]}, paints[level]);
        }
    }
    return shape;
}

// Twice the signed area of the triangle, positive when a, b, c run anticlockwise: (0, 0), (1, 0),
// (0, 1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Cuts the ears off an anticlockwise outline.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
    std::vector<std::array<Vec2, 3>> triangles;
    // `misses` counts the corners refused in a row. After a full round without an ear the loop
    // ends, so an outline that crosses itself can't keep it running for ever.
    for (size_t i = 0, misses = 0; outline.size() >= 3 && misses < outline.size();) {
        const size_t count = outline.size();
        i %= count;
        const Vec2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
        const auto inside = [&](Vec2 p) {
            // A point on an edge counts as inside. Otherwise an ear could be cut along a straight
            // run of corners, leaving a flat strip that has no ears.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        if (Turn(a, b, c) > 0 && std::ranges::none_of(outline, inside)) {
            triangles.push_back({a, b, c});
            // The index stays, so the next corner is tried in its place; the modulo above brings
            // it back when the last one was erased.
            outline.erase(outline.begin() + static_cast<long>(i));
            misses = 0;
        } else {
            ++i, ++misses;
        }
    }
    return triangles;
}

}  // namespace

Shape Loft(std::vector<Section> sections, Paint paint, int sides) {
    std::vector<Ring> rings;
    std::vector<Paint> paints;
    for (const Section& section : sections) {
        rings.push_back(RingOf(section, sides));
        paints.push_back(section.paint.value_or(paint));
    }
    // The last section has no gap after it, so its paint goes unused. At least two sections are
    // needed, or no paint is left for SkinOver.
    paints.pop_back();
    // Sections may be given from the top down, and both lists are then reversed for SkinOver. Only
    // the ends are compared, so those between must keep to the same direction.
    if (sections.front().at > sections.back().at) {
        std::ranges::reverse(rings);
        std::ranges::reverse(paints);
    }
    return SkinOver(rings, paints);
}

Shape Hull(std::vector<Section> sections, Paint paint, int sides) {
    // The turn takes Y to +Z and Z to -Y. Mirroring Z beforehand makes a positive shift lift the
    // section instead of lowering it.
    return Loft(std::move(sections), paint, sides).Scaled({1, 1, -1}).Turned(90);
}

Shape Box(Vec3 size, Paint paint, float bevel) {
    const float y = size.y / 2;
    if (bevel <= 0) return SkinOver({CutRectangle(-y, size.x, size.z, 0), CutRectangle(y, size.x, size.z, 0)}, {paint});
    // Held to half the smallest side, so the ends can shrink to nothing but not turn inside out. A
    // .2 by .3 by .12 box with a bevel of .03 has ends of .14 by .06.
    bevel = std::min(bevel, std::min({size.x, size.y, size.z}) / 2);
    const auto end = [&](float at) { return CutRectangle(at, size.x - 2 * bevel, size.z - 2 * bevel, 0); };
    const auto waist = [&](float at) { return CutRectangle(at, size.x, size.z, bevel); };
    return SkinOver({end(-y), waist(bevel - y), waist(y - bevel), end(y)}, {paint, paint, paint});
}

Shape Wedge(Vec3 size, Paint paint) {
    // The top section has no depth and is shifted to the back edge, so the back stands upright and
    // the front becomes the slope.
    return Loft({{-size.y / 2, size.x, size.z}, {size.y / 2, size.x, 0, -size.z / 2}}, paint, 4);
}

Shape Cylinder(float radius, float height, Paint paint, int sides) {
    return Cone(radius, height, paint, sides, radius);
}

Shape Cone(float radius, float height, Paint paint, int sides, float topRadius) {
    // With 4 sides RingOf makes a square 2 * radius across, so there the flats, not the corners,
    // lie at the radius.
    return Loft({{-height / 2, 2 * radius, 2 * radius}, {height / 2, 2 * topRadius, 2 * topRadius}}, paint, sides);
}

Shape Sphere(float radius, Paint paint, int sides) {
    const int bands = std::max(3, (sides + 2) / 2);
    std::vector<Section> sections;
    for (int i = 0; i <= bands; ++i) {
        // The poles are set to 0 outright, as the sine of a rounded pi is not quite 0. Eight sides
        // give 5 bands.
        const float angle = kPi * i / bands, across = i % bands ? 2 * radius * std::sin(angle) : 0;
        sections.push_back({-radius * std::cos(angle), across, across});
    }
    return Loft(std::move(sections), paint, sides);
}

Shape Rod(Vec3 from, Vec3 to, float radius, float endRadius, Paint paint, int sides) {
    // The cone is centred on the origin, so it is turned first and then moved to the midpoint,
    // which brings its base to `from`. The two points must differ, or there is no direction to
    // turn to.
    return Cone(radius, Distance(from, to), paint, sides, endRadius)
        .Turned(FromToRotation(kUp, Normalize(to - from)))
        .At((from + to) * 0.5f);
}

Shape Quad(Vec2 size, Paint paint) {
    const float x = size.x / 2, y = size.y / 2;
    Shape shape;
    shape.AddFace({{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}}, paint);
    return shape;
}

Shape Tile(Vec2 size, Paint paint) {
    const float x = size.x / 2, z = size.y / 2;
    Shape shape;
    shape.AddFace({{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}}, paint);
    return shape;
}

Shape Sheet(std::vector<Vec3> corners, Paint paint) {
    Shape shape;
    shape.AddFace(corners, paint);
    std::ranges::reverse(corners);
    shape.AddFace(corners, paint);
    return shape;
}

Shape Extrude(std::vector<Vec2> outline, float depth, Paint paint) {
    float area = 0;
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    // Triangulate accepts only corners that turn anticlockwise, and the walls below look outward
    // only in that order.
    if (area < 0) std::ranges::reverse(outline);

    const float z = depth / 2;
    Shape shape;
    for (auto [a, b, c] : Triangulate(outline)) {
        shape.AddFace({{a, z}, {b, z}, {c, z}}, paint);
        shape.AddFace({{c, -z}, {b, -z}, {a, -z}}, paint);
    }
    // The walls follow the outline and not the triangles, so the cuts inside get none. Four
    // corners give 4 + 8 = 12 triangles.
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        shape.AddFace({{a, -z}, {b, -z}, {b, z}, {a, z}}, paint);
    }
    return shape;
}

Shape Profile(std::vector<Vec2> outline, float width, Paint paint) {
    // The yaw of -90 takes the outline's x to +Z and leaves y alone, while the thickness ends up
    // along X.
    return Extrude(std::move(outline), width, paint).Turned(0, -90);
}

}  // namespace content
