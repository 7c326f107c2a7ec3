/*
 * Provides the emitter presets that effects start from, with the materials, textures and meshes
 * they share. Pieces is the base of the solid kinds: Puffs and Shards refine it, and Flames
 * refines Puffs. Flat is the base of the kinds that fade by alpha: Glows, Stars, Streaks and
 * Rings. A preset returns a plain Emitter by value, so a caller can go on changing it without
 * touching the next one.
 */
#include "content/effects/emitter.h"

#include "content/models/kit.h"

namespace content::effects {
namespace {

// The name is the cache key as well as the name of the material and its texture, so each name must
// stand for one shading and one alpha function.
MaterialPtr Shared(const std::string& name, Shading shading, const std::function<float(Vec2)>& alphaAt = {}) {
    return Cached(name, [&] {
        MaterialPtr material = MakeMaterial(name, shading);
        material->twoSided = shading == Shading::Transparent || shading == Shading::Additive;
        if (alphaAt) {
            material->SetTexture(slots::Main,
                                 PaintTexture(name, 64, [&](Vec2 at) { return WithAlpha(kWhite, alphaAt(at)); }));
        }
        return material;
    });
}

/// Twenty faces, each shaded a little differently so that it looks round even when unlit.
MeshPtr BallMesh() {
    return Cached("Effect ball", [] {
        Shape ball;
        // Ten corners zigzag round the middle, 36 degrees apart and alternately above and below
        // it, as in a regular icosahedron. Steps 10 and 11 land on 0 and 1 again, so the loop
        // below needs no wrapping.
        const auto corner = [](int step) {
            return Euler(step % 2 ? 26.6f : -26.6f, 36.f * step, 0) * kForward * 0.56f;
        };
        const auto face = [&](Vec3 a, Vec3 b, Vec3 c) {
            // The ball is centred on the origin, so a normal that points against corner `a` faces
            // inward; swapping two corners turns the face outward.
            if (Dot(Cross(b - a, c - a), a) < 0) std::swap(b, c);
            const float shade = 0.93f + 0.07f * Normalize(a + b + c).y;
            ball.AddFace({a, b, c}, Color(shade, shade, shade, 1));
        };
        // Each step adds one face of the middle band and one that reaches a pole. The parity test
        // picks the pole on the same side as the two corners.
        for (int step = 0; step < 10; ++step) {
            face(corner(step), corner(step + 1), corner(step + 2));
            face(corner(step), corner(step + 2), kUp * (step % 2 ? -0.56f : 0.56f));
        }
        return ball.ToMesh();
    });
}

Emitter Flat(ParticleForm form, MaterialPtr material, Color color) {
    Emitter emitter;
    emitter.form = form;
    emitter.material = std::move(material);
    return emitter.Colors({color, color, WithAlpha(color, 0)});
}

}  // namespace

Emitter& Emitter::Rate(float perSecond, float seconds) {
    rate = perSecond;
    // Zero or negative seconds means endless. Rate(40) loops with a duration of 1, whereas Rate(7,
    // 0.6f) emits for 0.6 s and ends.
    loop = seconds <= 0;
    duration = loop ? 1 : seconds;
    return *this;
}

TexturePtr PaintTexture(std::string name, int size, const std::function<Color(Vec2)>& colorAt) {
    TexturePtr texture = MakeTexture(std::move(name), size, size);
    for (int y = 0; y < size; ++y) {
        // Samples pixel centres, which keeps the picture symmetrical: at size 64 the first column
        // is at -0.984 and the last at 0.984.
        for (int x = 0; x < size; ++x) texture->At(x, y) = ToPixel(colorAt((Vec2(x, y) + 0.5f) * (2.f / size) - 1.f));
    }
    return texture;
}

MaterialPtr GlowMaterial() {
    // The clamp must come before the power: towards the corners the length passes 1, and a
    // negative base with a fractional exponent gives NaN.
    return Shared("Glow", Shading::Additive, [](Vec2 at) { return std::pow(Clamp01(1 - Length(at)), 1.6f); });
}
MaterialPtr BeamMaterial() {
    // Only y counts, so the beam is even along its length. Up to 0.375 from the middle the
    // argument is 1 or more; beyond that it softens.
    return Shared("Beam", Shading::Transparent, [](Vec2 at) { return SmoothStep((1 - std::abs(at.y)) * 1.6f); });
}
MaterialPtr VeilMaterial() { return Shared("Veil", Shading::Transparent); }
MaterialPtr LightMaterial() { return Shared("Light", Shading::Additive); }

Emitter Pieces(MeshPtr mesh) {
    Emitter emitter;
    emitter.form = ParticleForm::Mesh;
    emitter.mesh = std::move(mesh);
    emitter.material = Shared("Lit particles", Shading::Lit);
    // These particles end by shrinking to nothing instead of fading.
    return emitter.Spin(500).Sizes({1, 1, 1, 1, 0});
}

Emitter Puffs(Color color) {
    return Pieces(BallMesh()).Colors({color}).Sizes({0.35f, 1, 0.9f, 0.6f, 0}).Spin(90).Life(0.5f, 0.9f);
}

Emitter Flames(Color color) {
    Emitter emitter = Puffs(color).Spin(200).Life(0.35f, 0.6f);
    emitter.material = Shared("Bright particles", Shading::Unlit);
    // Hot colours run through yellow on their way to white, as the brightest channel saturates first.
    const auto heated = [&](float gain, float lift) { return Color(glm::min(Vec3(color) * gain + lift, 1.f), 1); };
    // Full alpha throughout, as flames also end by shrinking. For a colour of (1, 0.5, 0) the
    // first step is (1, 1, 0.5), the second about (1, 0.83, 0.05), and squaring darkens the last
    // to about (0.85, 0.21, 0).
    return emitter.Colors({heated(1.8f, 0.5f), heated(1.55f, 0.05f), color, Color(Vec3(color * color) * 0.85f, 1)});
}

Emitter Glows(Color color) { return Flat(ParticleForm::Billboard, GlowMaterial(), color).Life(0.4f); }

Emitter Stars(Color color) {
    const MaterialPtr star = Shared("Star", Shading::Transparent, [](Vec2 at) {
        // The exponent below 1 pulls the sides in to make four points: (0.5, 0) is solid, but
        // (0.5, 0.5) is already empty.
        return Clamp01((1 - std::pow(std::abs(at.x), 0.6f) - std::pow(std::abs(at.y), 0.6f)) * 9);
    });
    return Flat(ParticleForm::Billboard, star, color).Sizes({0.3f, 1, 0.7f, 0}).Life(0.5f, 0.9f).Size(0.3f, 0.5f);
}

Emitter Streaks(Color color) {
    const MaterialPtr spot =
        Shared("Streak", Shading::Transparent, [](Vec2 at) { return Clamp01((1 - Length(at)) * 3); });
    return Flat(ParticleForm::Stretched, spot, color)
        .Colors({Lerp(color, kWhite, 0.6f), color, color, WithAlpha(color, 0)})
        .Life(0.2f, 0.45f)
        .Size(0.06f, 0.11f);
}

Emitter Shards(Color color) {
    const MeshPtr shard = Cached("Effect shard", [] { return Wedge({0.7f, 0.5f, 1}, kWhite).ToMesh(); });
    return Pieces(shard).Colors({color}).Gravity(1.6f).Life(0.7f, 1.2f).Size(0.15f, 0.35f);
}

Emitter Rings(Color color) {
    // Geometry and not a sprite: a wide ring would otherwise shade all the ground inside it.
    Emitter emitter = Flat(ParticleForm::Mesh, VeilMaterial(), color);
    emitter.mesh = Cached("Effect ring", [] {
        constexpr uint32_t kSteps = 32;
        auto ring = std::make_shared<Mesh>();
        for (uint32_t i = 0; i < kSteps; ++i) {
            const Vec3 out = Euler(0, 360.f * i / kSteps, 0) * kForward;
            // The inner edge is transparent and the outer one solid and slightly raised, so the
            // band fades towards its middle.
            ring->vertices.push_back({out * 0.38f, kUp, {}, {255, 255, 255, 0}});
            ring->vertices.push_back({out * 0.5f + kUp * 0.012f, kUp, {}});
            const uint32_t a = i * 2, b = (i + 1) % kSteps * 2;
            ring->indices.insert(ring->indices.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
        return MeshPtr(ring);
    });
    emitter.upright = true;
    // The growth slows as it goes, by 0.5, 0.27 and then 0.13, like a wave that is losing force.
    return emitter.Sizes({0.1f, 0.6f, 0.87f, 1}).Life(0.5f);
}

}  // namespace content::effects
