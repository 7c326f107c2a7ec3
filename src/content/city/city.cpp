/*
 * Assembles the whole city under one object. The ground and the boundary are made at once;
 * facades, blocks, shores and navigation are queued with BuildLater. Every Site is given the same
 * triangle list, which the last step bakes into the navigation mesh, so that step must run after
 * all the blocks.
 */
#include "content/city/city.h"

#include "content/city/site.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "world/near_player.h"

namespace content::city {
namespace {

void AddGroundAndBoundary(Object& city) {
    constexpr float kThick = 40, kSpan = 2 * (kEdge + kThick);
    // In tiles, since collisions with one vast box lose precision.
    for (int x = -kBlocksOut - 1; x <= kBlocksOut + 1; ++x) {
        for (int z = -kBlocksOut - 1; z <= kBlocksOut + 1; ++z) {
            Object& tile = city.AddChild("Ground", Vec3(x, 0, z) * kPitch).SetLayer(layers::Ground).SetTag(tags::Env);
            // Tiles are 4 wider than their spacing, so neighbours overlap and leave no seam. The
            // box is 20 high and centred 10 down, which puts its top at y = 0.
            tile.Add<BoxCollider>(Vec3(kPitch + 4, 20, kPitch + 4), kUp * -10.f);
        }
    }
    // The object stays at the origin and only the box is offset, so the yaw swings a wall around
    // the city and one centre serves all four sides.
    const auto fence = [&](Vec3 center, Vec3 size, float yaw) {
        city.AddChild("Boundary", {}, Euler(0, yaw, 0))
            .SetLayer(layers::Boundary)
            .SetTag("boundary")
            .Add<BoxCollider>(size, center);
    };
    for (int side = 0; side < 4; ++side) {
        // The inner face lies at kEdge - 1. The wall reaches kThick below the ground and as far
        // above kCeiling, closing the joint with the lid.
        fence({0, kCeiling / 2, kEdge - 1 + kThick / 2}, {kSpan, kCeiling + 2 * kThick, kThick}, 90.f * side);
    }
    fence(kUp * (kCeiling + kThick / 2), {kSpan, kThick, kSpan}, 0);
}

}  // namespace

// Returns before the queued steps are sure to have run, so don't count on blocks, props or
// navigation being there yet.
Object& BuildCity(Object& parent, bool navigation) {
    Object& city = parent.AddChild("City");
    AddGroundAndBoundary(city);
    Object& props = city.AddChild("Props");
    props.Add<PropBodies>();
    // Shared, because the steps outlive this call; each one that needs the list keeps it alive.
    auto triangles = std::make_shared<std::vector<Vec3>>();
    // Two triangles form the flat ground at y = 0, from -kEdge to kEdge on both axes.
    for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(1, -1)}) {
        triangles->push_back(Vec3(corner.x, 0, corner.y) * kEdge);
    }
    // The walls' pictures, which every block uses, are a step of their own.
    BuildLater([] {
        for (int facade = 0; facade < static_cast<int>(Facade::Count); ++facade) FacadeMaterial(Facade(facade));
    });
    // A few blocks a step, so that a scene's build spreads the city over several frames.
    const auto& blocks = CityPlan().blocks;
    constexpr size_t kBlocksAStep = 4;
    for (size_t first = 0; first < blocks.size(); first += kBlocksAStep) {
        // The block list is captured by reference, so the plan must stay in place and unchanged
        // until the last step. With ten blocks, the steps start at 0, 4 and 8, and the last
        // handles two.
        BuildLater([city = Ref(city), props = Ref(props), triangles, first, &blocks] {
            for (size_t i = first; i < std::min(first + kBlocksAStep, blocks.size()); ++i) {
                const Block& block = blocks[i];
                Object& object = city->AddChild("Block");
                Site site(object, *triangles);
                for (const Structure& structure : block.structures) {
                    // Must come before building, since the shapes are given relative to the
                    // structure.
                    site.MoveTo(structure);
                    if (!RaiseBuilding(site, structure)) RaiseScenery(site, structure);
                }
                LayStreets(site, block);
                site.Finish();
                for (const Prop& prop : block.props) AddProp(*props, prop);
            }
        });
    }
    BuildLater([city = Ref(city), triangles, navigation] {
        for (int side = 0; side < 4; ++side) {
            Site site(city->AddChild("Shore"), *triangles);
            LayShore(site, side);
            site.Finish();
        }
        if (navigation) city->Add<NavSurface>().Bake(*triangles);
    });
    return city;
}

}  // namespace content::city
