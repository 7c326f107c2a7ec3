/*
 * Checks the modelling kit by geometry alone: signed volume shows that solids are closed and face
 * outward, and extents show which way lying shapes point.
 */
#include "content/models/kit.h"

#include "support/game_test.h"

using namespace content;

namespace {

/// Positive only when the surface is closed and looks outward.
float VolumeOf(const Shape& shape) {
    // Moving the shape off the origin leaves the volume of a closed surface unchanged, but
    // generally alters the sum for one with a hole.
    const MeshPtr mesh = shape.At(3, 5, 7).ToMesh();
    float volume = 0;
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh->vertices[mesh->indices[i + k]].position; };
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(ModellingKit, SolidsAreClosedAndLookOutward) {
    // An L of area 4 - 1 = 3, so a depth of 2 gives 6 and a depth of 1 gives 3.
    const std::vector<Vec2> corner = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const std::pair<Shape, float> cases[] = {
        {Box({1, 2, 3}, Slot::Main), 6},     {Box({1, 2, 3}, Slot::Main, .01f).At(2, 0, 0).Mirrored(), 12},
        {Wedge({1, 2, 3}, Slot::Main), 3},   {Cone(1, 3, Slot::Main, 4), 4},
        {Sphere(1, Slot::Main, 64), 4.18f},  {Extrude(corner, 2, Slot::Main), 6},
        {Profile(corner, 1, Slot::Main), 3}, {Hull({{2, 1, 1}, {0, 1, 1}}, Slot::Main, 4), 2},
    };
    for (const auto& [shape, volume] : cases) EXPECT_NEAR(VolumeOf(shape), volume, 0.02f);
}

TEST(ModellingKit, LyingShapesPointForward) {
    // Length runs along z to 3, and a height of 1 centred at 2 tops out at 2.5.
    EXPECT_THAT(Hull({{0, 1, 1, 2}, {3, 1, 1, 2}}, Slot::Main).Extent().max, IsNear(Vec3(.5f, 2.5f, 3), 1e-4f));
    EXPECT_THAT(Profile({{0, 0}, {3, 0}, {0, 1}}, 1, Slot::Main).Extent().max, IsNear(Vec3(.5f, 1, 3), 1e-4f));
}

}  // namespace
