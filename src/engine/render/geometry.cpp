/*
 * Builds vertex and index lists in world space from meshes, particles and ribbons, leaving out
 * what the view does not show. Viewpoint holds the six planes that the visibility tests use.
 * AppendVisibleFaces picks a mesh's triangles in the mesh's own space, then Stream::AddMesh moves
 * just the vertices they use into the world. Triangles are tested against the planes one by one
 * only if AddSpheres has filled the mesh's facts beforehand; otherwise only their facing and size
 * on the screen count. Streams grow with each call until Clear.
 */
#include "engine/render/geometry.h"

#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "engine/scene/timing.h"

namespace engine::render {
namespace {

constexpr float kSmallestFace = 0.25f;  ///< square pixels

/// Faces that show less than this, and so not even a pixel's worth, are left out; 0 for none.
float LeastFace(const MeshFacts& facts, const Mat4& model, const Viewpoint& view, Vec4 eye) {
    // The eye is in the mesh's space, where an even scale cancels out of a face's size on the
    // screen. An uneven one does not, so from a 20% spread on nothing is left out for size.
    const float scaleX = Length(Vec3(model[0])), scaleY = Length(Vec3(model[1])), scaleZ = Length(Vec3(model[2]));
    if (view.parallel || std::abs(scaleX - scaleY) + std::abs(scaleX - scaleZ) >= 0.2f * scaleX) return 0;
    // Measured to the nearest point of the bounds, so no face is taken for smaller than it may
    // appear. An eye inside them gives 0, and the limit is 0 too.
    const float distance = Distance(Vec3(eye), glm::clamp(Vec3(eye), facts.bounds.min, facts.bounds.max));
    // Two powers of the distance come from shrinking with depth and the third from the tilt, as
    // height over the face's plane is distance times cosine. At distance 10 and pixelScale 1000
    // the limit is 0.25 * 1000 / 1000000 = 0.00025.
    return kSmallestFace * distance * distance * distance / (view.pixelScale * view.pixelScale);
}

}  // namespace

Viewpoint::Viewpoint(const Mat4& viewProjection, Vec3 eye, Quat turn, bool parallel, float pixelScale)
    : viewProjection(viewProjection),
      eye(eye),
      right(turn * kRight),
      up(turn * kUp),
      forward(turn * kForward),
      parallel(parallel),
      pixelScale(pixelScale) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 6; ++i) {
        // A point is in view while -w <= x, y, z <= w in clip space. Each pair of planes is the
        // last row plus and minus one other row, with the normals pointing inward.
        const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
        // Unit normals make the plane equation a distance in world units, which the sphere test
        // compares with a radius.
        planes[i] = plane / Length(Vec3(plane));
    }
}

bool Viewpoint::Sees(Vec3 center, float radius) const {
    return std::ranges::all_of(planes, [&](Vec4 plane) { return Dot(Vec3(plane), center) + plane.w > -radius; });
}

bool Viewpoint::Sees(const Bounds& box, const Mat4& model) const {
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        // A plane times the model matrix is the same plane in the box's space. Its normal may no
        // longer have length 1, which does no harm since only the sign of the sum is used.
        const Vec4 local = plane * model;
        return Dot(Vec3(local), box.Center()) + local.w + Dot(glm::abs(Vec3(local)), box.Size()) / 2 > 0;
    });
}

void AddSpheres(const Mesh& mesh, MeshFacts& facts) {
    // Keeps one sphere per triangle, in index order, because AppendVisibleFaces uses the same
    // number for a face and its sphere. A second call does nothing.
    if (!facts.spheres.empty()) return;
    facts.spheres.reserve(facts.faces.size());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                   c = mesh.vertices[mesh.indices[i + 2]].position;
        const Vec3 center = (a + b + c) / 3.f;
        facts.spheres.emplace_back(center, std::max({Distance(a, center), Distance(b, center), Distance(c, center)}));
    }
}

void AppendVisibleFaces(std::vector<uint32_t>& indices, const Mesh& mesh, const MeshFacts& facts, const Mat4& model,
                        const Viewpoint& view, bool twoSided, uint32_t hidden) {
    // The runs of triangles that are looked at: all but the hidden parts.
    std::array<std::pair<size_t, size_t>, 33> runs;
    // Runs count triangles, not indices, and need the parts in ascending order. With parts 0-10,
    // 10-30 and 30-40 and only the middle one hidden, they are 0-10 and 30-40. Up to 32 hidden
    // parts leave at most 33 runs.
    size_t runCount = 0, from = 0;
    for (size_t part = 0; hidden && part < facts.parts.size(); ++part) {
        if (!(hidden >> part & 1)) continue;
        if (facts.parts[part].first > from) runs[runCount++] = {from, facts.parts[part].first};
        from = facts.parts[part].end;
    }
    if (facts.faces.size() > from) runs[runCount++] = {from, facts.faces.size()};
    const bool clipped = !facts.spheres.empty();
    // With neither facing nor view to test, whole runs are copied at once.
    if (twoSided && !clipped) {
        for (const auto& [first, end] : std::span(runs.data(), runCount)) {
            indices.insert(indices.end(), mesh.indices.begin() + first * 3, mesh.indices.begin() + end * 3);
        }
        return;
    }
    // The planes of the view in the mesh's own space, each with the length of its normal, which scaling changed.
    std::array<Vec4, 6> planes;
    std::array<float, 6> lengths;
    for (size_t i = 0; clipped && i < planes.size(); ++i) {
        planes[i] = view.planes[i] * model;
        lengths[i] = Length(Vec3(planes[i]));
    }
    const glm::mat3 toLocal = glm::inverse(glm::mat3(model));
    // The w of 0 makes the parallel view a direction, so a face's offset drops out of the dot
    // product; the w of 1 makes the eye a point.
    const Vec4 eye = view.parallel ? Vec4(toLocal * -view.forward, 0) : Vec4(toLocal * (view.eye - Vec3(model[3])), 1);
    const float least = LeastFace(facts, model, view, eye);
    const size_t start = indices.size();
    // Makes room for every face, since rejected ones are written too before being overwritten. The
    // final resize cuts off the rest.
    indices.resize(start + facts.faces.size() * 3);
    uint32_t* out = indices.data() + start;
    const auto inView = [&](const Vec4& sphere) {
        for (size_t i = 0; i < planes.size(); ++i) {
            // Planes in mesh space yield distances multiplied by the normal's length, so the
            // radius is multiplied by it as well.
            if (Dot(Vec3(planes[i]), Vec3(sphere)) + planes[i].w <= -sphere.w * lengths[i]) return false;
        }
        return true;
    };
    // Every triangle is copied and only the kept ones move the end on: no branch on the common path.
    for (const auto& [first, end] : std::span(runs.data(), runCount)) {
        const uint32_t* corners = mesh.indices.data() + first * 3;
        for (size_t face = first; face < end; ++face, corners += 3) {
            std::copy_n(corners, 3, out);
            const bool kept =
                (twoSided || glm::dot(facts.faces[face], eye) > least) && (!clipped || inView(facts.spheres[face]));
            out += kept ? 3 : 0;
        }
    }
    indices.resize(out - indices.data());
}

void Stream::Clear() {
    vertices.clear();
    indices.clear();
}

void Stream::AddMesh(const Mesh& mesh, const MeshFacts& facts, const Mat4& model, Color tint, const Viewpoint& view,
                     bool twoSided, uint32_t hidden) {
    constexpr uint32_t kUnused = ~0u;
    const size_t first = indices.size();
    AppendVisibleFaces(indices, mesh, facts, model, view, twoSided, hidden);
    // The new indices still number the mesh's vertices. This table maps them to the stream's, so a
    // vertex shared by several kept faces is added once per call: two triangles with a common edge
    // need 4 vertices, not 6.
    renumbered.assign(mesh.vertices.size(), kUnused);
    const glm::mat3 turn(model);
    const Vec3 offset(model[3]);
    const bool tinted = tint != kWhite;
    for (size_t i = first; i < indices.size(); ++i) {
        uint32_t& number = renumbered[indices[i]];
        if (number == kUnused) {
            const Vertex& vertex = mesh.vertices[indices[i]];
            number = static_cast<uint32_t>(vertices.size());
            vertices.push_back({turn * vertex.position + offset, turn * vertex.normal, vertex.uv,
                                tinted ? ToPixel(Color(vertex.color) / 255.f * tint) : vertex.color});
        }
        indices[i] = number;
    }
}

void Stream::AddQuad(Vec3 center, Vec3 halfAcross, Vec3 halfUp, Color color) {
    const auto first = static_cast<uint32_t>(vertices.size());
    const Pixel pixel = ToPixel(color);
    // Maps uv 0 to 1 onto -1 to 1 half-extents, going round from the bottom left by way of the top
    // left.
    for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        vertices.push_back({center + halfAcross * (uv.x * 2 - 1) + halfUp * (uv.y * 2 - 1), kUp, uv, pixel});
    }
    for (uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

void Stream::AddParticles(const ParticleSystem& system, const MeshFacts* meshFacts, const Viewpoint& view) {
    const Object& object = system.Self();
    const bool local = system.followsObject;
    const float scale = local ? std::abs(object.Scale().x) : 1;
    for (const auto& particle : system.Particles()) {
        const Vec3 position = local ? object.ToWorld(particle.position) : particle.position;
        const float size = system.SizeOf(particle) * scale, half = size / 2;
        const Vec3 velocity = local ? object.Rotation() * particle.velocity * scale : particle.velocity;
        const float streak = system.form == ParticleForm::Stretched ? Length(velocity) * system.stretch / 2 : 0;
        // The radius covers the whole quad: its half-diagonal is at most half + half + streak,
        // which is size + streak.
        if (size < 1e-3f || !view.Sees(position, size + streak)) continue;
        const Color color = system.ColorOf(particle);
        const float sin = std::sin(Radians(particle.angle)) * half, cos = std::cos(Radians(particle.angle)) * half;
        switch (system.form) {
            case ParticleForm::Billboard:
                AddQuad(position, view.right * cos + view.up * sin, view.up * cos - view.right * sin, color);
                break;
            case ParticleForm::Level: AddQuad(position, {cos, 0, sin}, {-sin, 0, cos}, color); break;
            case ParticleForm::Stretched: {
                const Vec3 along = Normalize(velocity);
                // The width is at right angles to both the motion and the line to the eye, so the
                // streak shows its broad side. Size 0.2, speed 4 and stretch 0.5 give a
                // half-length of 0.1 + 1 = 1.1.
                AddQuad(position, Normalize(Cross(along, view.TowardEye(position))) * half, along * (half + streak),
                        color);
                break;
            }
            case ParticleForm::Mesh: {
                if (!meshFacts) return;
                const Quat turn = system.upright ? object.Rotation() : AngleAxis(particle.angle, particle.axis);
                Mat4 model(glm::mat3_cast(turn) * size);
                model[3] = Vec4(position, 1);
                AddMesh(*system.mesh, *meshFacts, model, color, view, system.material->twoSided);
                break;
            }
        }
    }
}

void Stream::AddRibbon(const Ribbon& ribbon, const Viewpoint& view) {
    std::vector<Vec3> points = ribbon.WorldPoints();
    // Points closer than a millimetre to the one before are dropped, as a segment without length
    // has no direction for sideOf.
    points.erase(std::unique(points.begin(), points.end(), [](Vec3 a, Vec3 b) { return Distance(a, b) < 1e-3f; }),
                 points.end());
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    const float shown = length * Clamp01(ribbon.material->GetFloat(slots::Progress, 1));
    // Also catches ribbons of fewer than two distinct points, whose length is 0; points.size() - 2
    // below relies on that.
    if (shown <= 0) return;

    const auto sideOf = [&](size_t segment, Vec3 at) {
        return Normalize(Cross(ribbon.level ? kUp : view.TowardEye(at), points[segment + 1] - points[segment]));
    };
    // Only the fraction is kept, so u stays small however long the clock has run.
    const auto slide = static_cast<float>(std::fmod(timing::RealNow() * ribbon.scroll, 1.0));
    float travelled = 0;
    for (size_t i = 0; i < points.size() && travelled < shown; ++i) {
        Vec3 point = points[i];
        if (i > 0) {
            const float step = Distance(points[i - 1], point);
            // Cuts the segment where the shown length ends. With points at 0, 4 and 10 and
            // progress 0.5, the last step starts at 4 with factor (5 - 4) / 6 and ends at 5. Whole
            // segments count on Lerp stopping at its end for factors above 1.
            point = Lerp(points[i - 1], point, (shown - travelled) / step);
            travelled = std::min(travelled + step, shown);
        }
        // Mitred, so that the band keeps its width round a corner.
        const Vec3 before = sideOf(i > 0 ? i - 1 : 0, point), after = sideOf(std::min(i, points.size() - 2), point);
        const Vec3 mitre = Normalize(before + after);
        const float t = travelled / length;
        // Dividing by the cosine of half the turn widens the corner: a right angle gives 1 / 0.707
        // = 1.41. The floor of 0.6 holds sharp corners to 1.67 times the half-width.
        const Vec3 side =
            mitre * (Lerp(ribbon.startWidth, ribbon.endWidth, t) / 2 / std::max(Dot(mitre, before), 0.6f));
        // Tiles are counted back from the ribbon's full end, so length 10 with tiles of 2 runs
        // from -5 to 0. Using the full length keeps the texture in place while progress changes.
        const float u = (ribbon.tileLength > 0 ? (travelled - length) / ribbon.tileLength : t) - slide;
        const Pixel color = ToPixel(Lerp(ribbon.startColor, ribbon.endColor, t));
        const auto next = static_cast<uint32_t>(vertices.size());
        vertices.push_back({point - side, kUp, {u, 0}, color});
        vertices.push_back({point + side, kUp, {u, 1}, color});
        // Joins this pair of vertices to the pair pushed just before, so nothing else may be added
        // to the stream between points.
        if (i > 0) indices.insert(indices.end(), {next - 2, next - 1, next, next, next - 1, next + 1});
    }
}

}  // namespace engine::render
