#include "content/city/site.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_view.h"
#include "world/effects/world_effects.h"

namespace content::city {
namespace {

using namespace palette;

/// What always stands, and apart each part that a camera may come close to: a tree's trunk and crown, a stall's posts
/// and roof, a lamp's post and head.
struct PropShape {
    Shape standing;
    std::vector<Shape> parts;
};

PropShape LampShape(bool oldFashioned) {
    const Shape foot = Slab({0.36f, 0.8f, 0.36f}, Gunmetal).Tapered(0.6f, 0.6f);
    if (oldFashioned) {
        Shape head = Box({0.32f, 0.6f, 0.32f}, Glow(0xFFE9A8)).Tapered(1.6f, 1.6f).At(0, 4.3f, 0) +
                     Box({0.7f, 0.3f, 0.7f}, Gunmetal).Tapered(0.1f, 0.1f).At(0, 4.75f, 0);
        return {{}, {foot + Slab({0.14f, 4, 0.14f}, Gunmetal), std::move(head)}};
    }
    Shape head = Box({0.12f, 0.12f, 1.6f}, Slate).Turned(-12).At(0, 6.1f, 0.7f) +
                 Box({0.44f, 0.14f, 0.95f}, Slate).At(0, 6.3f, 1.8f) +
                 Box({0.36f, 0.14f, 0.8f}, Glow(0xFFE9A8)).At(0, 6.18f, 1.8f);
    return {{}, {foot + Slab({0.16f, 6, 0.16f}, Slate), std::move(head)}};
}

PropShape StallShape() {
    constexpr uint32_t kFruit[] = {Red, Orange, Lime, Yellow};
    PropShape stall{Slab({2.8f, 0.9f, 1.4f}, Tan),
                    {Slab({0.1f, 2.4f, 0.1f}, Brown).Repeated(2, {0, 0, 1.3f}).At(1.35f, 0, -0.65f).Mirrored(), {}}};
    for (int i = 0; i < 4; ++i)
        stall.standing += Slab({0.58f, 0.25f, 1.1f}, kFruit[i]).Tapered(0.7f, 0.8f).At(i * 0.66f - 1, 0.9f, 0);
    for (int i = 0; i < 7; ++i)
        stall.parts[1] += Box({0.46f, 0.08f, 2}, i % 2 ? White : Green).Turned(12).At((i - 3) * 0.46f, 2.42f, 0.1f);
    return stall;
}

PropShape ShapeOf(PropKind kind, int variant) {
    switch (kind) {
        case PropKind::Lamp: return LampShape(variant);
        case PropKind::Tree: {
            TreeParts tree = TreeShapes(6.2f, variant);
            return {{}, {std::move(tree.trunk), std::move(tree.crown)}};
        }
        case PropKind::Hydrant:
            return {{},
                    {Loft({{0, 0.34f, 0.34f}, {0.7f, 0.3f, 0.3f}, {0.9f, 0.08f, 0.08f}}, Red, 6) +
                     Box({0.54f, 0.14f, 0.14f}, Silver).At(0, 0.55f, 0)}};
        case PropKind::Bin:
            return {{},
                    {Slab({0.5f, 0.9f, 0.5f}, Forest).Tapered(1.2f, 1.2f) +
                     Slab({0.68f, 0.12f, 0.68f}, Gunmetal).At(0, 0.9f, 0)}};
        case PropKind::Stall: break;
    }
    return StallShape();
}

/// One mesh, whose last triangles are the parts that a camera may come close to, one after another.
MeshPtr MeshOf(const PropShape& shape) {
    auto mesh = std::make_shared<Mesh>();
    shape.standing.AppendTo(*mesh);
    for (const Shape& part : shape.parts) {
        mesh->hideableParts.push_back(mesh->indices.size());
        part.AppendTo(*mesh);
    }
    return mesh;
}

}  // namespace

void AddProp(Object& parent, const Prop& prop) {
    struct Form {
        const char* name;
        Vec3 size;
        float drawDistance;
    };
    const Form forms[] = {{"Lamp", {0.4f, 4.6f, 0.4f}, 150},
                          {"Tree", {0.55f, 5, 0.55f}, 190},
                          {"Hydrant", {0.4f, 0.9f, 0.4f}, 60},
                          {"Bin", {0.6f, 1, 0.6f}, 60},
                          {"Stall", {2.8f, 2.4f, 1.4f}, 120}};
    const Form& form = forms[static_cast<int>(prop.kind)];
    const bool quaint = prop.district == District::OldTown || prop.district == District::Park;
    const int variant = prop.kind == PropKind::Lamp                                 ? quaint
                        : prop.kind != PropKind::Tree                               ? 0
                        : prop.district == District::Homes && prop.position.z > 130 ? 6
                                                                                    : static_cast<int>(prop.yaw) % 5;
    const MeshPtr mesh =
        Cached(fmt::format("{} {}", form.name, variant), [&] { return MeshOf(ShapeOf(prop.kind, variant)); });

    Object& object = parent.AddChild(form.name, prop.position, prop.Rotation()).SetLayer(layers::Props);
    auto& view = object.Add<MeshView>(mesh, NightMaterial());
    view.drawDistance = form.drawDistance;
    // Props stop no camera, so one may come right up to a trunk or a lamp post, or into a crown: what then stands
    // within 4 m of it, between it and the robot, is left out.
    view.hiddenNear = 4;
    object.Add<BoxCollider>(form.size, kUp * (form.size.y / 2));
    // Far lighter than the robot, so that it goes over instead of stopping anyone.
    object.Add<Body>(0.15f).SetDrag(0.3f, 0.3f).SetEnabled(false);
    object.Add<TreePhysics>().isStall = prop.kind == PropKind::Stall;
}

}  // namespace content::city
