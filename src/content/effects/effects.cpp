/*
 * Builds the shared particle effects as templates: functions that put emitters, and for the marker
 * beam also meshes, on whatever object they are run on. The builders capture their arguments by
 * value, so a template can be stored and run later or many times. Add creates a child, settles its
 * layer and only then runs the template; AddOneOff and AddOnCall go through it and differ in how
 * the effect starts and ends. The emitter presets arrive with sizes, colours and lifetimes of
 * their own, which the setters chained here replace.
 */
#include "content/effects/effects.h"

#include "content/models/kit.h"
#include "engine/render/lines.h"
#include "engine/render/mesh_view.h"

namespace content::effects {
namespace {

/// A tube of radius and height 1 that fades toward its top.
MeshPtr ColumnMesh() {
    return Cached("Light column", [] {
        constexpr uint32_t kSides = 14;
        auto column = std::make_shared<Mesh>();
        for (uint32_t i = 0; i < kSides; ++i) {
            const Vec3 out = Euler(0, 360.f * i / kSides, 0) * kForward;
            // Each side adds two vertices, so even indices lie at the foot and odd ones at the
            // top. The alpha of 0 on the top vertex makes the fade, with no texture needed.
            column->vertices.push_back({out, out, {}});
            column->vertices.push_back({out + kUp, out, {}, {255, 255, 255, 0}});
            // The modulo closes the tube: for side 13, a is 26 and b wraps to 0, so the last quad
            // joins the first pair of vertices.
            const uint32_t a = i * 2, b = (i + 1) % kSides * 2;
            column->indices.insert(column->indices.end(), {a, b + 1, a + 1, a, b, b + 1});
        }
        return MeshPtr(column);
    });
}

// Wraps an effect so that the object also gets an EffectEnd, added once the effect has put its
// emitters there. The flag decides the ending: true destroys the object, false only switches it
// off.
Template Ending(Template effect, bool destroys) {
    return [effect = std::move(effect), destroys](Object& object) {
        effect(object);
        object.Add<EffectEnd>(destroys);
    };
}

}  // namespace

Object& Add(Object& parent, std::string name, const Template& effect, Vec3 position, Quat rotation) {
    Object& object = parent.AddChild(std::move(name), position, rotation);
    // The layer has to be set before the effect runs, because an effect may copy it to children
    // that it adds, as MarkerBeam does for its columns. Under a Preview parent the effect stays on
    // Preview; under any other it goes to Effects.
    effect(object.SetLayer(parent.Layer() == layers::Preview ? layers::Preview : layers::Effects));
    return object;
}

Object& AddOneOff(Object& parent, std::string name, const Template& effect, Vec3 position, Quat rotation) {
    // The child is built while it is on and switched off last, so the caller receives it ready for
    // its first use.
    return Add(parent, std::move(name), SelfHiding(effect), position, rotation).SetActive(false);
}

// The effect must put at least one ParticleSystem on the object itself, not just on a child, since
// the first one is dereferenced and returned.
ParticleSystem& AddOnCall(Object& parent, std::string name, const Template& effect, Vec3 position) {
    Object& object = Add(parent, std::move(name), effect, position);
    // Clears the flag on each system of the effect, as one left set would play by itself when the
    // object is switched on.
    for (auto& system : object.GetAllInChildren<ParticleSystem>(true)) system->playOnSwitchOn = false;
    ParticleSystem& first = *object.Get<ParticleSystem>();
    first.Stop();
    return first;
}

Template SelfHiding(Template effect) { return Ending(std::move(effect), false); }
Template SelfDestroying(Template effect) { return Ending(std::move(effect), true); }

// Every length and speed of the fire, smoke and flash scales with the radius. With the default of
// 3, flames start within 0.75 and leave at 4.5 to 12, while the flash is 7.8 across.
Template Explosion(float radius, Color color) {
    return [=](Object& object) {
        const float r = radius;
        Flames(color)
            .Burst(20)
            .Sphere(r * 0.25f)
            .Speed(r * 1.5f, r * 4)
            .Drag(6)
            .Size(r * 0.4f, r * 0.75f)
            .Life(0.4f, 0.7f)
            .AddTo(object);
        // The smoke waits 0.15 s so that the flames are seen first, and its negative gravity makes
        // it rise.
        Puffs(Rgb(palette::Slate))
            .Burst(10)
            .Delay(0.15f)
            .Dome(r * 0.6f)
            .Speed(r * 0.4f, r)
            .Drag(2)
            .Gravity(-0.35f)
            .Size(r * 0.3f, r * 0.55f)
            .Life(0.8f, 1.4f)
            .AddTo(object);
        Streaks(color)
            .Burst(20)
            .Dome(r * 0.2f)
            .Speed(r * 3, r * 6)
            .Gravity(1)
            .Drag(1.5f)
            .Size(0.1f, 0.2f)
            .Life(0.4f, 0.8f)
            .AddTo(object);
        Glows(color).Burst(1).Size(r * 2.6f).Life(0.16f).AddTo(object);
        Rings(Lerp(color, kWhite, 0.6f)).Burst(1).Size(r * 2.6f).Life(0.35f).AddTo(object);
    };
}

Template Sparks(Color color, int count) {
    return [=](Object& object) { Streaks(color).Burst(count).Sphere(0.1f).Speed(4, 10).Gravity(1.2f).AddTo(object); };
}

// Bigger landings get more puffs as well as larger ones. A radius of 1.5 gives 10 + 3 = 13 puffs
// of size 0.38 to 0.63; the cast drops fractions, so 1.7 gives 13 as well.
Template Dust(float radius) {
    return [=](Object& object) {
        Puffs(Rgb(palette::Cream))
            .Burst(10 + static_cast<int>(radius * 2))
            .Ring(radius * 0.3f)
            .Speed(radius * 2, radius * 3.4f)
            .Drag(4.5f)
            .Gravity(-0.15f)
            .Size(0.2f + radius * 0.12f, 0.3f + radius * 0.22f)
            .AddTo(object);
    };
}

Template Debris(Color color, float radius) {
    return [=](Object& object) { Shards(color).Burst(14).Disc(radius * 0.5f, 40).Speed(4, 7 + radius).AddTo(object); };
}

// All three layers are attached, so the flash stays with a moving barrel, and none lives longer
// than 0.08 s. Speeds scale with size: at 0.6 the flames leave at 2.4 to 9.6.
Template MuzzleFlash(float size, Color color) {
    return [=](Object& object) {
        Stars(color).Burst(1).Size(size * 1.5f).Sizes({1, 0.7f}).Life(0.06f).Attached().AddTo(object);
        Flames(color)
            .Burst(3)
            .Cone(8)
            .Speed(size * 4, size * 16)
            .Size(size * 0.4f)
            .Life(0.07f)
            .Attached()
            .AddTo(object);
        Streaks(color)
            .Burst(3)
            .Cone(22)
            .Speed(size * 12, size * 20)
            .Size(size * 0.08f)
            .Life(0.08f)
            .Attached()
            .AddTo(object);
    };
}

Template HitBurst(Color color, float size) {
    return [=](Object& object) {
        Stars(Lerp(color, kWhite, 0.5f)).Burst(1).Size(size * 1.7f).Life(0.16f).AddTo(object);
        Streaks(color).Burst(10).Sphere(size * 0.1f).Speed(size * 5, size * 9).Drag(5).Life(0.15f, 0.3f).AddTo(object);
    };
}

Template ShockRing(float radius, Color color) {
    return [=](Object& object) {
        // The ring mesh has an outer radius of 0.5, so a size of twice the radius brings its edge
        // to exactly `radius` at the end of its life.
        Rings(color).Burst(1).Size(radius * 2).AddTo(object);
        Rings(Lerp(color, kWhite, 0.6f)).Burst(1).Delay(0.12f).Size(radius * 1.6f).AddTo(object);
        // The streaks keep pace with the ring: from 0.2 of the radius they cover another 0.64 to
        // 0.88 of it in their 0.4 s.
        Streaks(color)
            .Burst(24)
            .Ring(radius * 0.2f)
            .Speed(radius * 1.6f, radius * 2.2f)
            .Size(0.12f, 0.2f)
            .Life(0.4f)
            .AddTo(object);
    };
}

Template Aura(Color color, float radius) {
    return [=](Object& object) {
        // Disc(0) sends the rings straight up from the centre. At three radii a second for 0.7 s
        // they climb 2.1 radii, about 2.5 m for the default. The sizes replace the widening of
        // Rings, so these keep their width and narrow only at the end.
        Rings(color)
            .Rate(7, 0.6f)
            .Disc(0)
            .Speed(radius * 3)
            .Size(radius * 2.4f)
            .Sizes({1, 1, 0.6f})
            .Life(0.7f)
            .Attached()
            .AddTo(object);
        Stars(Lerp(color, kWhite, 0.4f))
            .Rate(45, 0.7f)
            .Disc(radius)
            .Speed(radius * 2, radius * 4)
            .Swirl(200)
            .Attached()
            .AddTo(object);
    };
}

Template CoinBurst(int count) {
    return [=](Object& object) {
        // The rate is twice the count because it runs for half a second: 18 coins means 36 a
        // second for 0.5 s.
        Pieces(CoinMesh())
            .Rate(count * 2.f, 0.5f)
            .Disc(0.2f, 22)
            .Speed(5, 8)
            .Gravity(1.3f)
            .Size(0.36f)
            .Life(1, 1.3f)
            .AddTo(object);
        Stars(Rgb(palette::Yellow)).Burst(10).Dome(0.6f).Speed(1, 3).AddTo(object);
    };
}

Template Confetti(float radius) {
    return [=](Object& object) {
        using namespace palette;
        // The paper is white so that the tints chosen below show in their true colours.
        Emitter paper = Pieces(Cached("Confetti", [] { return content::Box({1, 0.05f, 0.6f}, kWhite).ToMesh(); }));
        paper.Burst(110)
            .Disc(radius * 0.3f, 35)
            .Speed(radius * 3, radius * 8)
            .Drag(2.6f)
            .Gravity(0.4f)
            .Size(0.13f, 0.2f)
            .Life(2, 3.2f)
            .Tints({Rgb(Red), Rgb(Yellow), Rgb(Lime), Rgb(Cyan), Rgb(Magenta), Rgb(White)})
            .AddTo(object);
    };
}

Template Fire(float size, Color color) {
    return [=](Object& object) {
        // Without a duration, Rate loops. At 26 a second and a mean life of 0.6 s, about 16 flames
        // are alive at once.
        Flames(color)
            .Rate(26)
            .Disc(size * 0.35f, 8)
            .Speed(size * 1.6f, size * 2.8f)
            .Size(size * 0.45f, size * 0.8f)
            .Life(0.45f, 0.75f)
            .AddTo(object);
        Streaks(color).Rate(6).Disc(size * 0.4f, 20).Speed(size * 2, size * 4).Life(0.5f, 0.9f).AddTo(object);
    };
}

Template Smoke(float size, Color color) {
    return [=](Object& object) {
        Puffs(color)
            .Rate(7)
            .Disc(size * 0.25f, 12)
            .Speed(size * 1.1f, size * 1.7f)
            .Size(size * 0.6f, size)
            .Sizes({0.3f, 0.8f, 1, 0.8f, 0})
            .Life(1.6f, 2.4f)
            .AddTo(object);
    };
}

Template Jet(float length, Color color) {
    return [=](Object& object) {
        // Speed times life sets the reach: 5 to 6.5 lengths a second for 0.16 to 0.2 s carries a
        // flame 0.8 to 1.3 lengths.
        Flames(color)
            .Rate(70)
            .Cone(4, length * 0.03f)
            .Speed(length * 5, length * 6.5f)
            .Size(length * 0.24f, length * 0.3f)
            .Sizes({0.8f, 1, 0.6f, 0})
            .Life(0.16f, 0.2f)
            .Attached()
            .AddTo(object);
        Glows(WithAlpha(color, 0.5f)).Rate(12).Size(length * 0.9f).Life(0.17f).Attached().AddTo(object);
    };
}

Template Halo(Color color, float size) {
    return [=](Object& object) {
        const Color clear = WithAlpha(color, 0);
        // Two glows a second that live for one second overlap by half a life, so one brightens
        // while the other fades and the halo pulses without going dark.
        Glows(color)
            .Colors({clear, WithAlpha(color, 0.6f), clear})
            .Rate(2)
            .Size(size * 2)
            .Life(1)
            .Attached()
            .AddTo(object);
        Stars(Lerp(color, kWhite, 0.5f))
            .Rate(6)
            .Sphere(size * 0.6f)
            .Speed(size * 0.3f)
            .Gravity(-0.08f)
            .Size(size * 0.18f, size * 0.3f)
            .Attached()
            .AddTo(object);
    };
}

Template MarkerBeam(Color color, float radius, float height) {
    return [=](Object& object) {
        // The mesh has radius and height 1, so the scale is the column's size in metres. Columns
        // are mesh views, not particles: they show for as long as the object is on, whatever its
        // particle systems do.
        const auto column = [&](float width, float tall, float alpha) {
            Object& part = object.AddChild("Column").SetLayer(object.Layer()).SetLocalScale({width, tall, width});
            part.Add<MeshView>(ColumnMesh(), VeilMaterial()).tint = WithAlpha(color, alpha);
        };
        column(radius, std::min(height, radius * 1.1f), 0.5f);
        // Only tall beams get the thin inner column. The defaults, 1.5 and 30, give a band 1.65
        // high and a shaft of radius 0.45; a radius of 4.5 with height 0.8 gives just a low band.
        if (height > radius * 3) column(radius * 0.3f, height, 0.32f);
        Rings(color)
            .Rate(1.2f)
            .Disc(0)
            .Speed(radius * 0.7f)
            .Size(radius * 2.1f)
            .Sizes({1})
            .Life(1.6f)
            .Attached()
            .AddTo(object);
        Stars(Lerp(color, kWhite, 0.5f)).Rate(7).Disc(radius).Speed(1.5f, 3).Attached().AddTo(object);
    };
}

TrailView& AddTrail(Object& object, Color color, float width, float seconds) {
    auto& trail = object.Add<TrailView>(BeamMaterial(), width, seconds);
    trail.startColor = color;
    // The tail keeps the hue and loses only its alpha, so the trail fades without shifting towards
    // another colour.
    trail.endColor = WithAlpha(color, 0);
    return trail;
}

LineView& AddBeam(Object& object, Color color, float width) {
    auto& line = object.Add<LineView>(BeamMaterial(), width);
    line.startColor = line.endColor = color;
    return line;
}

MeshPtr CoinMesh() {
    return Cached("Coin", [] {
        // The yellow middle is 0.04 thicker than the amber disc, so its faces do not share a plane
        // with the disc's and flicker.
        return (Cylinder(0.5f, 0.12f, palette::Amber, 10) + Cylinder(0.34f, 0.16f, palette::Yellow, 6))
            .Turned(90)
            .ToMesh();
    });
}

}  // namespace content::effects
