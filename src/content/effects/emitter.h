// The maker of particle effects. An effect is a few emitters on one object:
//
//     Puffs(Rgb(palette::Sand)).Burst(12).Ring(0.5f).Speed(3, 6).Drag(4).Size(0.4f, 0.8f).AddTo(object);
//     Streaks(Rgb(palette::Yellow)).Rate(40).Cone(20).Speed(6, 12).AddTo(object);
#pragma once

#include "content/models/palette.h"
#include "core/prelude.h"
#include "engine/render/particles.h"

namespace content::effects {

using namespace game;

/// Particle settings with setters that chain.
struct Emitter : ParticleSettings {
    Emitter& Burst(int count) { return burst = count, duration = 0, *this; }
    /// Without `seconds` it runs until it is stopped or switched off.
    Emitter& Rate(float perSecond, float seconds = 0);
    Emitter& Delay(float seconds) { return delay = seconds, *this; }

    Emitter& Sphere(float size) { return From(EmitShape::Sphere, size); }
    Emitter& Dome(float size) { return From(EmitShape::Dome, size); }
    Emitter& Ring(float size) { return From(EmitShape::Ring, size); }
    /// Forward, and upward.
    Emitter& Cone(float angle, float size = 0) { return coneAngle = angle, From(EmitShape::Cone, size); }
    Emitter& Disc(float size, float angle = 0) { return coneAngle = angle, From(EmitShape::Disc, size); }
    Emitter& Box(Vec3 size) { return box = size, From(EmitShape::Box, 0); }

    Emitter& Life(float min, float max = 0) { return lifetime = {min, std::max(min, max)}, *this; }
    Emitter& Speed(float min, float max = 0) { return speed = {min, max == 0 ? min : max}, *this; }
    Emitter& Size(float min, float max = 0) { return size = {min, std::max(min, max)}, *this; }
    Emitter& Spin(float most) { return spin = {-most, most}, *this; }
    Emitter& Gravity(float scale) { return gravity = scale, *this; }
    Emitter& Drag(float share) { return drag = share, *this; }
    Emitter& Swirl(float degrees) { return swirl = degrees, *this; }
    Emitter& Stretch(float seconds) { return stretch = seconds, *this; }
    Emitter& Colors(std::vector<Color> overLife) { return colors = std::move(overLife), *this; }
    Emitter& Sizes(std::vector<float> overLife) { return sizes = std::move(overLife), *this; }
    Emitter& Tints(std::vector<Color> choice) { return tints = std::move(choice), *this; }
    Emitter& Attached() { return followsObject = true, *this; }
    Emitter& RealTime() { return realTime = true, *this; }
    Emitter& Limit(int count) { return limit = count, *this; }

    ParticleSystem& AddTo(Object& object) const { return object.Add<ParticleSystem>(*this); }

private:
    Emitter& From(EmitShape where, float size) { return shape = where, radius = size, *this; }
};

/// Lit, solid balls that swell and shrink: smoke, dust, spray.
Emitter Puffs(Color color);
/// Bright, solid balls that pass from white heat to `color`.
Emitter Flames(Color color = Rgb(palette::Orange));
/// Soft spots of light that fade. Large ones are costly: use few.
Emitter Glows(Color color);
Emitter Stars(Color color);
/// Bright streaks along their flight.
Emitter Streaks(Color color);
/// Lit, tumbling splinters that fall.
Emitter Shards(Color color);
/// Flat rings that widen to their size and fade.
Emitter Rings(Color color);
/// Tumbling, lit copies of a mesh with colours of its own.
Emitter Pieces(MeshPtr mesh);

/// Materials that take their colour from a particle, a line or a view's tint.
MaterialPtr GlowMaterial();   ///< a soft spot that adds light
MaterialPtr BeamMaterial();   ///< for lines and trails: solid in the middle, soft at the sides
MaterialPtr VeilMaterial();   ///< plain, blended by alpha, two-sided
MaterialPtr LightMaterial();  ///< plain, adds light, two-sided

/// A texture painted by a function of the place in it, from (-1, -1) to (1, 1).
TexturePtr PaintTexture(std::string name, int size, const std::function<Color(Vec2)>& colorAt);

}  // namespace content::effects
