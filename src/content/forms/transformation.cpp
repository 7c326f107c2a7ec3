// A change of form: the old body's parts swing out and fold into a core, and the new body's unfold from it.
#include "content/forms/form_frame.h"
#include "content/models/kit.h"
#include "engine/render/mesh_view.h"
#include "player/forms/form_helpers.h"

namespace content {
using namespace effects;

namespace {

// Folding is the shorter of the two. Both clips have the same number of keys, so these lengths
// change the pace alone and not the shape of the motion.
constexpr float kFoldSeconds = .8f, kUnfoldSeconds = 1.05f;
const Vec3 kCore{0, 1.3f, 0};

/// One piece of a body, with a mesh for each of its materials, modelled about its centre.
struct Part {
    // The order matters: AddTriangle looks only at the last entry, so a material that returns
    // after another one gets a second mesh.
    std::vector<std::pair<MaterialPtr, std::shared_ptr<Mesh>>> meshes;
    // Starts inside out, with the minimum at plus infinity and the maximum at minus infinity, so
    // that the first corner sets both.
    Bounds bounds{Vec3(kInfinity), Vec3(-kInfinity)};

    // Corners are copied without sharing, so a new corner's index is simply the number of vertices
    // so far.
    void AddTriangle(const MaterialPtr& material, const std::array<Vertex, 3>& corners) {
        if (meshes.empty() || meshes.back().first != material) meshes.emplace_back(material, std::make_shared<Mesh>());
        Mesh& mesh = *meshes.back().second;
        for (const Vertex& corner : corners) {
            mesh.indices.push_back(static_cast<uint32_t>(mesh.vertices.size()));
            mesh.vertices.push_back(corner);
            bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
        }
    }
};

/// Small joints stay whole; large ones come apart, face by face, along a grid.
std::vector<Part> Cut(const Object& body, const Object& model) {
    // Keyed by grid cell, so triangles from different joints end up in one part if they fall into
    // the same cell.
    std::map<std::array<int, 3>, Part> cells;
    // For example, the point (0.5, 1, 0.3) falls into cell (0, 1, 0). The boundary at x = 0 parts
    // left from right, while the added half on z keeps the middle, from -0.65 to 0.65, in one
    // cell.
    const auto cellOf = [](Vec3 p) {
        // Rounds down and not towards zero: a plain cast would put -0.3 and 0.3 into the same cell
        // and join the two sides.
        const auto step = [](float value) { return static_cast<int>(std::floor(value)); };
        return std::array{step(p.x / (std::abs(p.x) < 1.5f ? 1.5f : 2.f)), step(p.y / .72f), step(p.z / 1.3f + .5f)};
    };
    for (auto& view : model.GetAllInChildren<MeshView>()) {
        // What the hands hold is no part of the body.

        bool held = !view->mesh;
        // Walks from the view up through its parents, looking for a name that begins with "Grip".
        // A view without a mesh counts as held from the start, so it is skipped before its mesh is
        // read.
        for (Ref<Object> above = view->Self(); above && !held; above = above->Parent())
            held = above->name.starts_with("Grip");
        if (held) continue;

        const Mat4 toBody = glm::inverse(body.Matrix()) * view->Self().Matrix();
        // A copy, because the mesh may be shared and its vertices are about to be moved into the
        // body's space.
        std::vector<Vertex> vertices = view->mesh->vertices;
        Bounds bounds{Vec3(kInfinity), Vec3(-kInfinity)};
        for (Vertex& vertex : vertices) {
            vertex.position = Vec3(toBody * Vec4(vertex.position, 1));
            vertex.normal = Normalize(Vec3(toBody * Vec4(vertex.normal, 0)));
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
        const auto& indices = view->mesh->indices;
        // A mesh whose diagonal is at most 2 keeps this one place for all its triangles and so
        // lands whole in a single cell.
        Vec3 place = bounds.Center();
        for (size_t i = 0; i < indices.size(); i += 3) {
            const std::array corners{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
            // Triangles of one face follow each other and share their first index: in 0 1 2, 0 2 3
            // the second stays with the first. For such a quad, corners 0 and 2 are the ends of
            // the diagonal, so their midpoint is the face's centre.
            const bool newFace = i == 0 || indices[i] != indices[i - 3];
            if (newFace && Length(bounds.Size()) > 2) place = (corners[0].position + corners[2].position) / 2.f;
            cells[cellOf(place)].AddTriangle(view->material, corners);
        }
    }
    std::vector<Part> parts;
    for (auto& [cell, part] : cells) {
        for (auto& [material, mesh] : part.meshes) {
            // The vertices become relative to the part's centre, so it can turn about itself.
            // `bounds` stays in the body's space and still tells where the part belongs.
            for (Vertex& vertex : mesh->vertices) vertex.position -= part.bounds.Center();
        }
        parts.push_back(std::move(part));
    }
    // The farthest parts fold first.
    std::ranges::stable_sort(parts, std::greater(),
                             [](const Part& part) { return Distance(part.bounds.Center(), kCore); });
    return parts;
}

/// `fold` runs from 0, the whole body, to 1, the core. Each part swings out on a hinge, turns over and tucks in.
Pose Folded(const std::vector<Part>& parts, float fold) {
    // The core grows from 0.05 to full size during the first half of the fold, so it is there
    // before the parts arrive.
    Pose pose{{"Core", {0, 270 * fold, 0}, {}, Vec3(.05f + .95f * SmoothStep(Clamp01(fold * 2)))}};
    for (size_t i = 0; i < parts.size(); ++i) {
        const Vec3 out = parts[i].bounds.Center() - kCore;
        // Parts start one after another, and each takes 0.6 of the whole time. Of ten parts,
        // number 5 moves from 0.2 to 0.8 and the last ends at 0.96, so all are tucked in at 1.
        const float own = Clamp01((fold - .4f * i / parts.size()) / .6f);
        // Within its own time a part opens until 0.4, rests, and tucks in from 0.5 on.
        const float open = SmoothStep(InverseLerp(0, .4f, own)), tuck = SmoothStep(InverseLerp(.5f, 1, own));
        const Vec3 hinge = i % 2 ? Vec3(0, 0, out.x < 0 ? -1 : 1) : Vec3(out.z < 0 ? 1 : -1, 0, 0);
        // Both are offsets from the part's resting place. `packed` leaves it 0.42 from the core on
        // its own side: a part 2 to the right moves by -1.58.
        const Vec3 swung = Normalize(out) * .6f + kUp * .45f, packed = Normalize(out) * .42f - out;
        // The turn adds up to 180 degrees. Large parts shrink more: a diagonal of 3 ends at scale
        // 0.3, while small ones stop at 0.7.
        pose.joints.push_back({fmt::format("Part{}", i), hinge * (70 * open + 110 * tuck),
                               Lerp(swung * open, packed, tuck),
                               Vec3(Lerp(1, std::min(.9f / Length(parts[i].bounds.Size()), .7f), tuck))});
    }
    return pose;
}

// The names "Part0", "Part1" and so on, and "Core", must match the joints in Folded, and both must
// go through `parts` in the same order.
Animator& AddEffect(Object& body, const std::vector<Part>& parts, bool unfolds, Color glow) {
    const char* name = unfolds ? "Unfold" : "Fold";
    Object& effect = body.AddChild(name).SetActive(false);
    const MeshPtr joint = Cached("Form joint", [] { return Box(Vec3(.24f), palette::Gunmetal).ToMesh(); });
    for (size_t i = 0; i < parts.size(); ++i) {
        Object& part = AddMesh(effect, fmt::format("Part{}", i), joint, {}, parts[i].bounds.Center());
        for (auto& [material, mesh] : parts[i].meshes) AddMesh(part, "Plate", mesh, material);
    }
    Object& core = AddShape(effect, "Core", Box(Vec3(.75f), Glow(glow), .15f), {}, kCore);
    Streaks(glow).Rate(45).Sphere(.5f).Speed(4, 8).Life(.15f, .3f).Attached().AddTo(core);
    Add(effect, "Halo", Halo(glow, 1.6f), kCore);

    constexpr int kKeys = 16;
    Clip clip(name, unfolds ? kUnfoldSeconds : kFoldSeconds);
    for (int key = 0; key <= kKeys; ++key) {
        const float time = static_cast<float>(key) / kKeys;
        // Unfolding is the fold played backwards, so both effects share one motion.
        clip.Key(time, Folded(parts, unfolds ? 1 - time : time));
    }
    auto controller = std::make_shared<AnimationController>();
    controller->State(name, clip).Then("Done", .5f);
    // Holds the last pose once the clip is over: the whole body after unfolding, the core after
    // folding.
    controller->State("Done", Clip::Still("Done", Folded(parts, unfolds ? 0 : 1)));
    return effect.Add<Animator>(controller);
}

}  // namespace

// The body is cut once and both effects use the same parts. Cut reads the model's joints where
// they stand at this moment, so the model must already be complete and in the pose the parts
// should form.
PlayerTransformationAnimation AddTransformation(PlayerMode mode, Object& body, Object& mesh, Color glow) {
    const std::vector<Part> parts = Cut(body, mesh);
    Animator& unfold = AddEffect(body, parts, true, glow);
    auto& reveal = unfold.Self().Add<EnableModelAfterAnimation>();
    reveal.playerTransformationAnimation = unfold;
    reveal.ModelToEnableAfterAnimation = mesh;
    unfold.Self().Add<EnableParticlesDuringTransformation>();
    Object& flash = AddOneOff(body, "Transformed", ShockRing(4, glow), kUp * .3f);
    return {mode, mesh, unfold, AddEffect(body, parts, false, glow), flash, sounds::Transform()};
}

PlayerTransformationAnimation AddTransformation(const Robot& robot) {
    robot.body->Add<SafeArrival>(.5f);
    return AddTransformation(PlayerMode::Robot, *robot.body, *robot.model, Rgb(palette::Cyan));
}

}  // namespace content
