#pragma once

#include <optional>

#include "engine/math/random.h"
#include "engine/render/listed.h"
#include "engine/render/resources.h"

namespace engine {

/// A value drawn anew for each particle.
struct Spread {
    float min = 0, max = 0;
    Spread(float value = 0) : min(value), max(value) {}
    Spread(float min, float max) : min(min), max(max) {}
};

/// Where particles begin and which way they fly, in the object's space.
enum class EmitShape {
    Sphere,  ///< inside `radius`, outward
    Dome,    ///< the upper half of that
    Cone,    ///< from a disc of `radius`, along +Z, within `coneAngle`
    Ring,    ///< on a level circle of `radius`, outward
    Disc,    ///< inside a level circle of `radius`, upward within `coneAngle`
    Box,     ///< inside `box`, along +Z
};

enum class ParticleForm {
    Billboard,  ///< a square that faces the camera
    Stretched,  ///< a streak along its velocity
    Level,      ///< a square that lies flat
    Mesh,       ///< a tumbling copy of `mesh`
};

/// All that describes an effect. The object's scale scales shape, speed and size.
struct ParticleSettings {
    bool playOnSwitchOn = true;
    bool loop = false;
    float delay = 0, duration = 1;  ///< seconds
    int burst = 0;                  ///< at the start of each round
    float rate = 0;                 ///< a second
    int limit = 300;

    EmitShape shape = EmitShape::Sphere;
    float radius = 0, coneAngle = 15;
    Vec3 box{1};

    Spread lifetime = 1, speed = 0, size = 1;
    Spread spin = 0;             ///< degrees a second
    float gravity = 0;           ///< times the world's; negative rises
    float drag = 0;              ///< share of its speed lost in a second
    float swirl = 0;             ///< degrees a second round the object's upright axis
    bool followsObject = false;  ///< otherwise particles stay behind in the world
    bool realTime = false;

    std::vector<Color> colors{kWhite};  ///< evenly spaced over its life
    std::vector<float> sizes{1};        ///< the same; times `size`
    std::vector<Color> tints;           ///< each particle takes one

    ParticleForm form = ParticleForm::Billboard;
    float stretch = 0.05f;  ///< a streak is as long as this many seconds of travel
    MeshPtr mesh;
    bool upright = false;  ///< the mesh keeps its object's rotation and does not tumble
    MaterialPtr material;
    float drawDistance = 250;
};

/// Emits and moves particles. Play, Stop and Clear reach the systems on its object's descendants too.
class ParticleSystem : public Listed<ParticleSystem>, public ParticleSettings {
public:
    explicit ParticleSystem(ParticleSettings settings = {}) : ParticleSettings(std::move(settings)) {}

    /// Starts a round, unless it is looping already.
    void Play();
    /// Stops emitting; the particles live out their lives.
    void Stop();
    void Clear();
    void Emit(int count);
    /// It or a descendant is emitting or still has particles.
    bool IsPlaying() const;
    bool IsEmitting() const { return emitting; }

    /// Asked for each particle's move, in world points; true ends the particle.
    std::function<bool(Vec3 from, Vec3 to)> collide;

    struct Particle {
        Vec3 position, velocity;  ///< in the object's space when it follows the object
        Vec3 axis;
        Color tint;
        float age, life, size, angle, spin;
    };
    const std::vector<Particle>& Particles() const { return particles; }
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

private:
    void OnCreate() override;
    void OnSwitchOn() override;
    void OnSwitchOff() override;
    void OnLateFrame() override;
    void Begin();
    void Move(float delta);
    void RunEmitter(float delta);
    Ray PickStart();

    std::vector<Particle> particles;
    RandomStream random;  ///< its own, so that effects never change the course of play
    std::optional<Vec3> lastPosition;
    float clock = 0, owed = 0;
    bool emitting = false, burstDue = false;
};

/// Switches its object off, or destroys it, once all the particle systems at and below it are done.
class EffectEnd : public Component {
public:
    explicit EffectEnd(bool destroys = false) : destroys(destroys) {}
    bool destroys;

private:
    void OnFrame() override;
};

}  // namespace engine
