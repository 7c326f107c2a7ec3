/*
 * Stores shapes, colours them through skins, and turns them into meshes and trees of objects. A
 * Shape keeps one list of points, and each face owns a run of it that it shares with no other
 * face, which lets points be moved, reversed or copied by face. ToMesh writes those runs out as
 * vertices with one normal for each face, and Model keeps the meshes by joint until AddTo makes
 * the objects. Skins, materials and models are cached by name, so a name must stand for one set of
 * contents.
 */
#include "content/models/kit.h"

#include "engine/render/mesh_view.h"

namespace content {

namespace {
// Both the width of a skin texture and the divisor of the texture coordinates in AppendTo, which
// have to agree.
constexpr int kSkinCells = static_cast<int>(Slot::Count);
}

// Only the slot changes. A paint made from a slot therefore loses its skin colour and glows white,
// dimmed by its shade.
Paint Glow(Paint paint) {
    paint.slot = Slot::PlainGlow;
    return paint;
}

// The colours are not part of the cache key, so a second set of colours needs a name of its own.
TexturePtr Skin(const std::string& name, const SkinColors& colors) {
    return Cached("skin " + name, [&] {
        TexturePtr skin = MakeTexture(name, kSkinCells, 1);
        skin->smooth = false;
        // Must follow the order of Slot and hold one entry for each, because the loop below reads
        // kSkinCells of them.
        const uint32_t cells[] = {colors.main,  colors.second, colors.trim,  colors.frame, colors.dark,
                                  colors.light, colors.glass,  colors.extra, 0xFFFFFF,     0xFFFFFF};
        for (int i = 0; i < kSkinCells; ++i) {
            const bool glows = Slot(i) == Slot::Light || Slot(i) == Slot::PlainGlow;
            skin->At(i, 0) = ToPixel(Rgb(cells[i], glows ? 1 : 0));
        }
        return skin;
    });
}

MaterialPtr SkinMaterial(const std::string& name, const TexturePtr& skin) {
    return Cached("skin material " + name, [&] {
        MaterialPtr material = MakeMaterial(name);
        material->SetTexture(slots::Main, skin);
        material->SetTexture(slots::Emission, skin);
        return material;
    });
}

MaterialPtr PlainMaterial() { return SkinMaterial("Plain", Skin("Plain", {})); }

// A corner that coincides with the next one is left out, and the last is compared with the first.
// Solids rely on this: the side of a cone is given as a quad whose two upper corners meet at the
// tip, and it is stored as a triangle.
void Shape::AddFace(const std::vector<Vec3>& corners, Paint paint) {
    const int first = static_cast<int>(points.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        if (Distance(corners[i], corners[(i + 1) % corners.size()]) > 1e-5f) points.push_back(corners[i]);
    }
    const int count = static_cast<int>(points.size()) - first;
    if (count >= 3) {
        faces.push_back({first, count, paint});
    } else {
        // Takes back the points of a face that collapsed to a line or a point. TriangleCount
        // counts on there being no stray points.
        points.resize(first);
    }
}

Shape& Shape::operator+=(const Shape& other) {
    for (Face face : other.faces) {
        // The other shape's points will go behind the ones already here, so its faces are shifted
        // by the present count, before the insert changes it.
        face.first += static_cast<int>(points.size());
        faces.push_back(face);
    }
    points.insert(points.end(), other.points.begin(), other.points.end());
    return *this;
}

// Moves points only and leaves the faces and their winding alone, so a `move` that mirrors turns
// the faces inside out. Scaled makes up for that itself.
Shape Shape::Deformed(const std::function<Vec3(Vec3)>& move) const {
    Shape moved = *this;
    for (Vec3& point : moved.points) point = move(point);
    return moved;
}

Shape Shape::At(Vec3 offset) const {
    return Deformed([&](Vec3 p) { return p + offset; });
}

Shape Shape::Turned(float pitch, float yaw, float roll) const { return Turned(Euler(pitch, yaw, roll)); }

Shape Shape::Turned(Quat rotation) const {
    return Deformed([&](Vec3 p) { return rotation * p; });
}

Shape Shape::Scaled(Vec3 scale) const {
    Shape scaled = Deformed([&](Vec3 p) { return p * scale; });
    // An odd number of negative factors mirrors the shape, so the corners of each face are
    // reversed to keep it looking outward. {-1, 1, 1} needs this; {-1, -1, 1} is only a half turn
    // and does not.
    if (scale.x * scale.y * scale.z < 0) {
        for (const Face& face : faces) {
            std::reverse(scaled.points.begin() + face.first, scaled.points.begin() + face.first + face.count);
        }
    }
    return scaled;
}

// Works about the centre of the shape's own extent, so unlike Turned and Scaled it gives the same
// form before or after At. With a width of .5, points half way up are scaled by .75.
Shape Shape::Tapered(float width, float depth) const {
    const Bounds extent = Extent();
    return Deformed([&](Vec3 p) {
        const Vec3 scale = Lerp(Vec3(1), Vec3(width, 1, depth), InverseLerp(extent.min.y, extent.max.y, p.y));
        return extent.Center() + (p - extent.Center()) * scale;
    });
}

Shape Shape::Nosed(float width, float height) const {
    const Bounds extent = Extent();
    return Deformed([&](Vec3 p) {
        const Vec3 scale = Lerp(Vec3(1), Vec3(width, height, 1), InverseLerp(extent.min.z, extent.max.z, p.z));
        return extent.Center() + (p - extent.Center()) * scale;
    });
}

Shape Shape::Leaned(float x, float z) const {
    const Bounds extent = Extent();
    return Deformed([&](Vec3 p) { return p + Vec3(x, 0, z) * InverseLerp(extent.min.y, extent.max.y, p.y); });
}

Shape Shape::Repeated(int count, Vec3 step) const {
    Shape all;
    // The first copy stays in place: three copies lie at 0, step and 2 * step.
    for (int i = 0; i < count; ++i) all += At(step * static_cast<float>(i));
    return all;
}

Shape Shape::Around(int count, Vec3 axis) const {
    Shape all;
    // The axis passes through the origin, so move the shape off it with At first. Four copies
    // stand at 0, 90, 180 and 270 degrees.
    for (int i = 0; i < count; ++i) all += Turned(AngleAxis(360.f * i / count, axis));
    return all;
}

Shape Shape::Painted(Paint paint) const {
    Shape painted = *this;
    for (Face& face : painted.faces) face.paint = paint;
    return painted;
}

Shape Shape::Without(Vec3 facing) const {
    Shape kept;
    for (const Face& face : faces) {
        // `facing` must have length 1. The limit of 0.99 drops faces within about 8 degrees of it.
        if (Dot(NormalOf(face), facing) > 0.99f) continue;
        // Adding the kept faces afresh packs their points, so none remain from the dropped ones.
        kept.AddFace({points.begin() + face.first, points.begin() + face.first + face.count}, face.paint);
    }
    return kept;
}

Bounds Shape::Extent() const {
    if (points.empty()) return {};
    Bounds extent{points[0], points[0]};
    for (Vec3 point : points) extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
    return extent;
}

Vec3 Shape::NormalOf(const Face& face) const {
    const Vec3* corners = &points[face.first];
    Vec3 area;
    // Sums the cross products of the fan's triangles, so three corners in a line add nothing and
    // don't spoil the normal of a larger face.
    for (int i = 2; i < face.count; ++i) area += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    const float length = Length(area);
    // A face without area has no direction; it gets kUp instead of a division by zero.
    return length > 0 ? area / length : kUp;
}

void Shape::AppendTo(Mesh& mesh) const {
    for (const Face& face : faces) {
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        // The coordinate aims at the middle of the slot's cell: Trim is slot 2, so u is 2.5 / 10 =
        // .25.
        Vertex vertex{.normal = NormalOf(face),
                      .uv = {(static_cast<float>(face.paint.slot) + 0.5f) / kSkinCells, 0.5f},
                      .color = ToPixel(face.paint.color)};
        for (int i = 0; i < face.count; ++i) {
            vertex.position = points[face.first + i];
            mesh.vertices.push_back(vertex);
            // A fan from the first corner: a quad gives (0, 1, 2) and (0, 2, 3). This covers the
            // face properly only if it is convex.
            if (i >= 2) mesh.indices.insert(mesh.indices.end(), {base, base + i - 1, base + i});
        }
    }
}

MeshPtr Shape::ToMesh() const {
    auto mesh = std::make_shared<Mesh>();
    AppendTo(*mesh);
    return mesh;
}

Object& AddShape(Object& parent, std::string name, const Shape& shape, MaterialPtr material, Vec3 position) {
    return AddMesh(parent, std::move(name), shape.ToMesh(), std::move(material), position);
}

Object& AddMesh(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material, Vec3 position) {
    Object& child = parent.AddChild(std::move(name), position).SetLayer(parent.Layer());
    // Without a mesh the child is a bare joint that draws nothing but still carries its children.
    if (mesh) child.Add<MeshView>(std::move(mesh), material ? std::move(material) : PlainMaterial());
    return child;
}

int Model::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void Model::Joint(std::string name, std::string_view parent, Vec3 position, const Shape& shape) {
    const int parentIndex = IndexOf(parent);
    // The parent has to be added first, so a part's parent has a lower index than the part itself.
    // AddTo depends on that order.
    if (parentIndex < 0 && !parent.empty()) throw std::invalid_argument(fmt::format("no joint named {}", parent));
    parts.push_back({std::move(name), parentIndex, position, shape.IsEmpty() ? nullptr : shape.ToMesh()});
}

void Model::JointPair(const std::string& name, const std::string& parent, Vec3 position, const Shape& shape) {
    // Looking up the right-hand name tells whether the parent is a pair. A "Foot" on a paired
    // "Shin" makes "FootL" on "ShinL"; on a single "Body" both feet hang from "Body".
    const bool parentIsPair = IndexOf(parent + "R") >= 0;
    Joint(name + "L", parentIsPair ? parent + "L" : parent, position * Vec3(-1, 1, 1), shape.Flipped());
    Joint(name + "R", parentIsPair ? parent + "R" : parent, position, shape);
}

void Model::AddTo(Object& object, MaterialPtr material) const {
    if (!material) material = PlainMaterial();
    std::vector<Object*> joints;
    for (const Part& part : parts) {
        // `joints` grows in step with `parts`, so the parent's object is already there.
        Object& parent = part.parent < 0 ? object : *joints[part.parent];
        joints.push_back(&AddMesh(parent, part.name, part.mesh, material, part.position));
    }
}

int Model::TriangleCount() const {
    size_t indices = 0;
    for (const Part& part : parts) indices += part.mesh ? part.mesh->indices.size() : 0;
    return static_cast<int>(indices / 3);
}

const Model& CachedModel(const std::string& name, const std::function<Model()>& make) {
    // The reference points into the cached model, so it holds only while the cache keeps that
    // model.
    return *Cached(name, [&] { return std::make_shared<const Model>(make()); });
}

}  // namespace content
