// Triangles that are made afresh for each picture. Private to the renderer.
#pragma once

#include <array>

#include "engine/render/gpu.h"

namespace engine {
class ParticleSystem;
class Ribbon;
struct SkyLook;
}  // namespace engine

namespace engine::render {

/// Where a picture is seen from.
struct Viewpoint {
    Viewpoint(const Mat4& viewProjection, Vec3 eye, Quat turn, bool parallel, float pixelScale);

    bool Sees(Vec3 center, float radius) const;
    bool Sees(const Bounds& box, const Mat4& model) const;
    Vec3 TowardEye(Vec3 point) const { return parallel ? -forward : eye - point; }

    Mat4 viewProjection;
    Vec3 eye, right, up, forward;
    bool parallel;
    float pixelScale;  ///< pixels for a metre: at distance 1, or at any distance when parallel
    std::array<Vec4, 6> planes;
};

/// Lists the triangles that face the viewpoint and are not far smaller than a pixel. Doing this here, and not leaving
/// it to the driver, halves the cost of drawing in software. The parts of the mesh (MeshFacts::parts) whose bits are
/// set in `hidden` are left out.
void AppendVisibleFaces(std::vector<uint32_t>& indices, const Mesh& mesh, const MeshFacts& facts, const Mat4& model,
                        const Viewpoint& view, bool twoSided, uint32_t hidden = 0);

/// Has AppendVisibleFaces also leave out the mesh's triangles that lie wholly outside the view, which pays for a mesh
/// that is drawn alone and reaches far beyond the picture.
void AddSpheres(const Mesh& mesh, MeshFacts& facts);

/// World-space triangles gathered for one draw.
struct Stream : Mesh {
    void Clear();
    void AddMesh(const Mesh& mesh, const MeshFacts& facts, const Mat4& model, Color tint, const Viewpoint& view,
                 bool twoSided, uint32_t hidden = 0);
    void AddParticles(const ParticleSystem& system, const MeshFacts* meshFacts, const Viewpoint& view);
    void AddRibbon(const Ribbon& ribbon, const Viewpoint& view);
    void AddQuad(Vec3 center, Vec3 halfAcross, Vec3 halfUp, Color color);

private:
    std::vector<uint32_t> renumbered;
};

/// The dome, sun, stars and clouds round an eye at the origin, to be painted in order.
Mesh MakeSkyMesh(const SkyLook& look);

}  // namespace engine::render
