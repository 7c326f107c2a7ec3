/*
 * Collects a block's geometry and turns it into a handful of meshes. The Add methods convert from
 * the current spot's space to that of the site's object and append to shared buffers, while
 * colliders become child objects at once and may also feed the navigation obstacles. Nothing
 * gathered in the buffers is visible until Finish, which moves some of them away and so belongs
 * once, after the last addition.
 */
#include "content/city/site.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh_view.h"

namespace content::city {
namespace {

constexpr float kDetailDistance = 85;

MaterialPtr PoolMaterial() {
    return Cached("Lamplight", [] {
        MaterialPtr material = MakeMaterial("Lamplight", Shading::Additive, {0.42f, 0.31f, 0.13f, 1});
        material->SetFloat(slots::NightOnly, 1);
        return material;
    });
}

}  // namespace

MaterialPtr NightMaterial() {
    return Cached("Lit at night", [] {
        // A copy, so that setting NightOnly leaves the shared plain material as it was.
        auto material = std::make_shared<Material>(*PlainMaterial());
        material->SetFloat(slots::NightOnly, 1);
        return material;
    });
}

// Channels are capped at 1, so a strong factor pales a bright colour: 0.9 at 1.3 gives 1, not
// 1.17.
Color Shade(uint32_t hex, float shade) { return {glm::min(Vec3(Rgb(hex)) * shade, 1.f), 1}; }

Shape Slab(Vec3 size, Paint paint) { return Box(size, paint).Without(-kUp).At(0, size.y / 2, 0); }

Shape Frame(float inner, float outer, Paint paint) {
    Shape side;
    // One side with slanted ends; four quarter turns meet at the corners without overlapping.
    side.AddFace({{-inner, 0, inner}, {-outer, 0, outer}, {outer, 0, outer}, {inner, 0, inner}}, paint);
    return side.Around(4);
}

Shape Circle(float radius, Paint paint, int sides, float inner) {
    // The half step turns an edge, not a corner, to the front: with 8 sides the first corners lie
    // 22.5 degrees to either side of it.
    const auto out = [&](int i) { return Euler(0, 360.f * (i + 0.5f) / sides, 0) * kForward; };
    Shape circle;
    std::vector<Vec3> rim;
    for (int i = 0; i < sides; ++i) {
        rim.push_back(out(i) * radius);
        if (inner > 0)
            circle.AddFace({out(i) * inner, out(i) * radius, out(i + 1) * radius, out(i + 1) * inner}, paint);
    }
    if (inner <= 0) circle.AddFace(rim, paint);
    return circle;
}

void Site::AddWalls(Facade facade, Vec3 base, Vec3 size, Color color, int seed) {
    Mesh& mesh = walls[static_cast<int>(facade)];
    const Vec2 bay = BaySize(facade);
    for (int side = 0; side < 4; ++side) {
        const Quat turn = Euler(0, 90.f * side, 0);
        const Vec3 half = (side % 2 ? Vec3(size.z, 0, size.x) : Flat(size)) / 2.f;
        // Whole bays only, and at least one, so no window is cut at a corner. A wall 10 wide with
        // bays of 3 gets 3, each stretched to 3.33.
        const Vec2 bays = glm::max(glm::round(Vec2(half.x * 2, size.y) / bay), 1.f);
        // The seed picks the bay of the texture to start from, so that equal buildings differ:
        // seed 6 starts side 0 at column 2, row 1. Longer walls run past 1 and rely on the texture
        // repeating.
        const Vec2 start((seed + side) % kBays, seed / kBays % kBays);
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            const Vec3 local(half.x * (1 - 2 * corner.x), size.y * corner.y, half.z);
            // Darker toward the street, where less of the sky reaches.
            const float light = corner.y > 0 ? 1 : size.y > 12 ? 0.8f : 0.9f;
            // Multiplying by the light scales alpha too, hence the reset to 1.
            mesh.vertices.push_back({spot.At(base + turn * local), spot.Rotation() * turn * kForward,
                                     (start + corner * bays) / float{kBays}, ToPixel(WithAlpha(color * light, 1))});
        }
        for (uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
    }
}

void Site::AddLightPool(Vec3 center, float radius) {
    constexpr uint32_t kSides = 10;
    const auto first = static_cast<uint32_t>(pools.vertices.size());
    const Vec3 middle = spot.At(center) + kUp * 0.1f;
    pools.vertices.push_back({middle, kUp, {}});
    for (uint32_t i = 0; i < kSides; ++i) {
        // The rim's alpha of 0 lets the light fade out instead of ending in a hard edge.
        pools.vertices.push_back(
            {middle + Euler(0, 360.f * i / kSides, 0) * kForward * radius, kUp, {}, {255, 255, 255, 0}});
        pools.indices.insert(pools.indices.end(), {first, first + 1 + i, first + 1 + (i + 1) % kSides});
    }
}

Object& Site::AddChild(std::string name, Vec3 position) {
    return object.AddChild(std::move(name), spot.At(position), spot.Rotation());
}

void Site::AddCollider(Vec3 base, Vec3 size, Quat turn, int layer) {
    // SetLocalRotation replaces the turn that AddChild gave, so the spot's own rotation has to be
    // included again.
    Object& solidPart = AddChild("Solid", base).SetLocalRotation(spot.Rotation() * turn).SetLayer(layer);
    solidPart.SetTag(layer == layers::Buildings ? tags::Buildings : tags::Env);
    solidPart.Add<BoxCollider>(size, kUp * (size.y / 2));
    // What starts higher than 1 m, such as a bandstand's roof, does not block the way on the
    // ground.
    if (base.y > 1) return;
    Mesh box;
    Slab(size, kWhite).AppendTo(box);
    for (uint32_t index : box.indices) obstacles.push_back(spot.At(base + turn * box.vertices[index].position));
}

// The depth is the width times tan 22.5°, so neighbouring planks share corners. For radius 10 they
// are 19.2 by 7.95, with flats 9.6 and corners about 10.4 from the middle.
void Site::AddRoundCollider(Vec3 base, float radius, float height) {
    // Four planks across each other make an octagon.
    for (int i = 0; i < 4; ++i) AddCollider(base, {radius * 1.92f, height, radius * 0.795f}, Euler(0, 45.f * i, 0));
}

void Site::Finish() {
    const auto show = [&](const char* name, MeshPtr mesh, MaterialPtr material, bool casts, float distance = 0) {
        // Blocks without, say, a given facade get no empty child for it.
        if (mesh->indices.empty()) return;
        auto& view = object.AddChild(name).Add<MeshView>(std::move(mesh), std::move(material));
        view.castsShadow = casts;
        view.drawDistance = distance;
    };
    show("Buildings", solid.ToMesh(), NightMaterial(), true);
    show("Details", detail.ToMesh(), NightMaterial(), true, kDetailDistance);
    show("Ground", ground.ToMesh(), NightMaterial(), false);
    show("Lamplight", std::make_shared<Mesh>(std::move(pools)), PoolMaterial(), false, 170);
    // The index doubles as the Facade, matching how AddWalls chose the buffer.
    for (size_t i = 0; i < std::size(walls); ++i) {
        show("Walls", std::make_shared<Mesh>(std::move(walls[i])), FacadeMaterial(static_cast<Facade>(i)), true);
    }
}

}  // namespace content::city
