/*
 * Builds the sky as one mesh of coloured vertices, all at the same distance from the origin: first
 * the dome, then stars, sun and clouds as fans. Distance cannot layer them, so the order of
 * appending does. Each fan blends its colour from the dome's gradient, so it melts into the sky
 * behind it. One random stream with a fixed seed feeds the stars and then the clouds, so a
 * different star count also changes the clouds.
 */
#include "engine/math/random.h"
#include "engine/render/geometry.h"
#include "engine/render/lighting.h"

namespace engine::render {
namespace {

constexpr float kRadius = 100;

Vec3 Toward(float yaw, float height) { return Euler(-height, yaw, 0) * kForward; }

Color Gradient(const SkyLook& look, Vec3 direction) {
    // 0 up to y = 0.02 and 1 from y = 0.77, so everything below the horizon has the plain horizon
    // colour.
    const float height = Clamp01((direction.y - 0.02f) / 0.75f);
    // Without the clamp, the even power would put a second glow opposite the sun.
    const float nearSun = std::pow(Clamp01(Dot(direction, look.toSun)), 6.f) * look.sunDisc.a;
    return Lerp(Lerp(look.horizon, look.zenith, 1 - std::pow(1 - height, 2.6f)), look.sunDisc,
                nearSun * 0.3f * Clamp01(height * 4));
}

void AddPoint(Mesh& mesh, Vec3 direction, Color color) {
    mesh.vertices.push_back({Normalize(direction) * kRadius, {}, {}, ToPixel(color)});
}

void AddDome(Mesh& mesh, const SkyLook& look) {
    constexpr uint32_t kRound = 24;
    for (float height : {-90.f, -40.f, 1.f, 4.f, 8.f, 13.f, 19.f, 27.f, 37.f, 50.f, 68.f, 90.f}) {
        const auto row = static_cast<uint32_t>(mesh.vertices.size());
        for (uint32_t i = 0; i < kRound; ++i) {
            const Vec3 direction = Toward(360.f * i / kRound, height);
            AddPoint(mesh, direction, Gradient(look, direction));
            const uint32_t a = row + i, b = row + (i + 1) % kRound;
            // The first ring has none below it to join. Row is 0 only if the mesh was empty, so
            // the dome must be added first. At row 24, i = 23 wraps round: a = 47 and b = 24 give
            // the triangles 23, 47, 24 and 23, 24, 0.
            if (row > 0) mesh.indices.insert(mesh.indices.end(), {a - kRound, a, b, a - kRound, b, b - kRound});
        }
    }
}

/// A disc, or the part of one that `sweep` leaves, coloured by where each corner lies in it.
void AddFan(Mesh& mesh, Vec3 direction, Vec2 size, int corners, float sweep,
            const std::function<Color(Vec3 direction, Vec2 place)>& colorAt) {
    const Quat facing = LookRotation(direction);
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    AddPoint(mesh, direction, colorAt(direction, {}));
    for (int i = 0; i <= corners; ++i) {
        const float angle = Radians(sweep * i / corners);
        const Vec2 place(std::cos(angle), std::sin(angle));
        // Corners lie on a plane at distance 1, so size is the tangent of the angular radius: 0.16
        // is about 9 degrees.
        const Vec3 corner = Normalize(facing * Vec3(place * size, 1));
        AddPoint(mesh, corner, colorAt(corner, place));
        if (i > 0) mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i + 1});
    }
}

void AddCloud(Mesh& mesh, const SkyLook& look, RandomStream& random, float yaw) {
    const float height = 4 + 34 * std::pow(random.Value(), 1.7f);
    const float size = random.Range(0.025f, 0.05f) * (0.7f + height / 30);
    const int puffs = random.Range(3, 6);
    for (int i = 0; i < puffs; ++i) {
        const float along = static_cast<float>(i) - (puffs - 1) / 2.f;
        const float puff = size * random.Range(0.9f, 1.3f) * (1.25f - std::abs(along) * 0.3f);
        // A degree of yaw spans less sky higher up; dividing by the cosine keeps the puffs evenly
        // spaced.
        const Vec3 center = Toward(yaw + Degrees(along * size * 1.15f) / std::cos(Radians(height)), height);
        AddFan(mesh, center, {puff * 1.25f, puff}, 7, 180, [&](Vec3 direction, Vec2 place) {
            return Lerp(Gradient(look, direction), look.cloud, 0.62f + place.y * puff / size * 0.3f);
        });
    }
}

}  // namespace

Mesh MakeSkyMesh(const SkyLook& look) {
    Mesh mesh;
    RandomStream random(5);
    AddDome(mesh, look);
    for (int i = 0; i < look.starCount; ++i) {
        // A uniform sine of the height spreads the stars evenly by area instead of crowding them
        // overhead.
        const Vec3 direction = Toward(random.Range(0.f, 360.f), Degrees(std::asin(random.Range(0.08f, 0.99f))));
        const Color color = Lerp(Gradient(look, direction), kWhite, random.Range(0.35f, 1.f));
        AddFan(mesh, direction, Vec2(random.Range(0.0016f, 0.0032f)), 4, 360, [&](Vec3, Vec2) { return color; });
    }
    if (look.sunDisc.a > 0) {
        AddFan(mesh, look.toSun, Vec2(0.16f), 20, 360, [&](Vec3 direction, Vec2 place) {
            return Lerp(Gradient(look, direction), look.sunDisc, 0.65f * (1 - Length(place)) * look.sunDisc.a);
        });
        AddFan(mesh, look.toSun, Vec2(0.05f), 20, 360,
               [&](Vec3 direction, Vec2) { return Lerp(Gradient(look, direction), look.sunDisc, look.sunDisc.a); });
    }
    for (int i = 0; i < look.cloudCount; ++i)
        AddCloud(mesh, look, random, (i + random.Value()) * 360 / look.cloudCount);
    return mesh;
}

}  // namespace engine::render
