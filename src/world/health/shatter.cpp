/*
 * Breaks a model into loose physics pieces. OnSwitchOn takes each mesh view found under the model,
 * measures its mesh, and builds a box-shaped body centred on that mesh. The piece carries a scaled
 * copy of the mesh beneath a "Look" child, so the look can shrink without touching the collider.
 */
#include "world/health/shatter.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/tween.h"

namespace game {

namespace {

constexpr float kShrinkTime = 0.5f;

Bounds ExtentOf(const Mesh& mesh) {
    Bounds extent{Vec3(kInfinity), Vec3(-kInfinity)};
    for (const Vertex& vertex : mesh.vertices)
        extent = {glm::min(extent.min, vertex.position), glm::max(extent.max, vertex.position)};
    return extent;
}

}  // namespace

void Shatter::OnSwitchOn() {
    if (blast) Instantiate(blast, Self().Position());
    for (const auto& view : model->GetAllInChildren<MeshView>(true)) {
        const Object& part = view->Self();
        const Bounds extent = ExtentOf(*view->mesh);
        const Vec3 scale = part.Scale(), center = part.ToWorld(extent.Center());
        const auto fill = [&](Object& piece) {
            piece.name = "Debris";
            piece.SetLayer(layers::Debris);
            Object& look = piece.AddChild("Look").SetLayer(layers::Debris);
            // Shifted back by the scaled centre, so that the piece spins and shrinks about the
            // middle of its mesh: a centre at x = 2 with scale 3 gives an offset of -6.
            look.AddChild(part.name, -extent.Center() * scale)
                .SetLayer(layers::Debris)
                .SetLocalScale(scale)
                .Add<MeshView>(view->mesh, view->material)
                .tint = view->tint;
            // Eighty percent of the real size, but at least 0.2 a side: 2 becomes 1.6, and 0.1
            // becomes 0.2.
            piece.Add<BoxCollider>(glm::max(extent.Size() * scale * 0.8f, Vec3(0.2f)));
            piece.Add<Body>().SetDrag(0.1f, 0.5f);
            // With a lifeTime of 3 the shrinking starts at 2.5 and ends as the piece is destroyed.
            TweenValue(look, 1, 0.01f, kShrinkTime, [&look](float size) { look.SetLocalScale(Vec3(size)); },
                       {.delay = lifeTime - kShrinkTime});
        };
        Object& piece = Instantiate(fill, center, part.Rotation());
        const Vec3 outward = Normalize(Flat(center - model->Position()));
        piece.Get<Body>()->SetVelocity((outward * 0.4f + Random().InsideSphere() * 0.6f + kUp * 0.8f) * speed);
        // Large pieces tumble more slowly: the factor is 8 up to a diagonal of 1, and 2 at a
        // diagonal of 4.
        piece.Get<Body>()->SetAngularVelocity(Random().InsideSphere() *
                                              (8 / std::max(1.f, Length(extent.Size() * scale))));
        piece.Destroy(lifeTime);
    }
}

}  // namespace game
