/*
 * Runs particle effects, from the start of a round to the removal of dead particles. Begin arms
 * the emitter, and on a late frame Move ages and shifts the living particles before RunEmitter
 * adds new ones. Emit takes a start from PickStart in the object's space and turns it into world
 * space unless the system follows its object. Colour and size are not stored as they change; they
 * are worked out on request from age as a share of life.
 */
#include "engine/render/particles.h"

#include "engine/scene/timing.h"

namespace engine {
namespace {

struct Seeds {
    uint64_t next = 1;
};

// With three keys and t = 0.75, place is 1.5, so the result lies halfway between keys 1 and 2. At
// t = 1 the index is held at 1 and the fraction becomes 1, which gives the last key without
// reading past it.
template <class T>
T Sample(const std::vector<T>& keys, float t) {
    // An empty list gives 1, which leaves the tint or size it multiplies unchanged. Returning here
    // also keeps `size() - 2` below from wrapping round.
    if (keys.size() < 2) return keys.empty() ? T(1) : keys[0];
    const float place = Clamp01(t) * static_cast<float>(keys.size() - 1);
    const size_t index = std::min(static_cast<size_t>(place), keys.size() - 2);
    return Lerp(keys[index], keys[index + 1], place - static_cast<float>(index));
}

bool IsAnyPlaying(const Object& object) {
    return std::ranges::any_of(object.GetAllInChildren<ParticleSystem>(),
                               [](const auto& system) { return system->IsEmitting() || !system->Particles().empty(); });
}

}  // namespace

void ParticleSystem::Play() {
    for (auto& system : Self().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (auto& system : Self().GetAllInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (auto& system : Self().GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

bool ParticleSystem::IsPlaying() const { return IsAnyPlaying(Self()); }

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return Sample(colors, particle.age / particle.life) * particle.tint;
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return Sample(sizes, particle.age / particle.life) * particle.size;
}

// The counter gives each system another seed, 7919 for the first and 15838 for the second, so the
// same order of creation repeats the same effects.
void ParticleSystem::OnCreate() { random = RandomStream(PerGame<Seeds>().next++ * 7919); }

void ParticleSystem::OnSwitchOn() {
    Listed::OnSwitchOn();
    if (playOnSwitchOn) Begin();
}

void ParticleSystem::OnSwitchOff() {
    Listed::OnSwitchOff();
    particles.clear();
    emitting = false;
}

// A one-shot that is still emitting starts over, while its living particles stay. The clock starts
// below zero to wait out the delay, and forgetting the last position keeps new particles from
// being strewn back to where an earlier round ended.
void ParticleSystem::Begin() {
    if (!IsActiveAndEnabled() || (emitting && loop)) return;
    emitting = burstDue = true;
    clock = -delay;
    owed = 0;
    lastPosition.reset();
}

// Moving comes first, so new particles are first seen where they were born. At a delta of zero
// nothing moves, but a burst that is due still comes out.
void ParticleSystem::OnLateFrame() {
    const float delta = realTime ? timing::RealDelta() : timing::Delta();
    if (!particles.empty() && delta > 0) Move(delta);
    if (emitting) RunEmitter(delta);
}

void ParticleSystem::Move(float delta) {
    const Vec3 fall = (followsObject ? Inverse(Self().Rotation()) * kUp : kUp) * (-9.81f * gravity * delta);
    // The exponential makes drag independent of frame rate: two steps of 0.01 s slow a particle as
    // much as one of 0.02 s.
    const float kept = std::exp(-drag * delta);
    const Quat turn = AngleAxis(swirl * delta, followsObject ? kUp : Self().Up());
    const Vec3 center = followsObject ? Vec3() : Self().Position();
    const auto world = [&](Vec3 point) { return followsObject ? Self().ToWorld(point) : point; };
    // By index and by copy: `collide` may switch the system off or emit more.
    for (size_t i = 0; i < particles.size(); ++i) {
        Particle& particle = particles[i];
        const Vec3 from = particle.position;
        particle.age += delta;
        particle.angle += particle.spin * delta;
        particle.velocity = (particle.velocity + fall) * kept;
        particle.position += particle.velocity * delta;
        if (swirl != 0) {
            particle.position = center + turn * (particle.position - center);
            particle.velocity = turn * particle.velocity;
        }
        // `particle` may dangle after the call, as emitting can move the vector's storage and
        // switching off empties it. Hence the second check of the size and the fresh lookup.
        // Ageing the particle to its end leaves the removal to the sweep below, so the indices
        // hold during the loop.
        if (collide && collide(world(from), world(particle.position)) && i < particles.size()) {
            particles[i].age = particles[i].life;
        }
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::RunEmitter(float delta) {
    clock += delta;
    if (clock < 0) return;
    if (std::exchange(burstDue, false)) Emit(burst);

    // The fraction is carried over: at 30 a second and frames of 0.05 s, 1.5 are owed, one is
    // emitted and 0.5 waits, so the next frame emits two.
    owed += rate * delta;
    const int count = static_cast<int>(owed);
    owed -= static_cast<float>(count);
    const size_t first = particles.size();
    Emit(count);
    // Spread the frame's particles over the way travelled, or a fast emitter would leave clumps.
    const Vec3 position = Self().Position();
    const Vec3 back = lastPosition.value_or(position) - position;
    // A move of 10 or more counts as a jump and is not filled in. Counting from `first` leaves the
    // burst where it was emitted.
    if (!followsObject && Length(back) < 10) {
        for (size_t i = first; i < particles.size(); ++i) particles[i].position += back * random.Value();
    }
    lastPosition = position;

    if (clock < duration) return;
    // A looping system has its next burst due at once, without the delay again; any other stops
    // here.
    emitting = burstDue = loop;
    clock = 0;
}

Ray ParticleSystem::PickStart() {
    const Vec2 disc = random.InsideCircle();
    // The tangent turns the angle into a sideways lean for a forward part of 1: at 45 degrees the
    // greatest lean is 1. The cap at 89 keeps away from 90, where the tangent has no bound.
    const Vec2 lean = random.InsideCircle() * std::tan(Radians(std::min(coneAngle, 89.f)));
    Vec3 ball = random.InsideSphere();
    switch (shape) {
        case EmitShape::Dome: ball.y = std::abs(ball.y); [[fallthrough]];
        // The direction comes from the unscaled point, so a radius of 0 still sends particles out
        // in different directions.
        case EmitShape::Sphere: return {ball * radius, Normalize(ball)};
        case EmitShape::Cone: return {Vec3(disc * radius, 0), Normalize(Vec3(lean, 1))};
        case EmitShape::Ring: return {Normalize(Flat(ball)) * radius, Normalize(Flat(ball))};
        case EmitShape::Disc: return {Vec3(disc.x, 0, disc.y) * radius, Normalize({lean.x, 1, lean.y})};
        case EmitShape::Box: break;
    }
    return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * box, kForward};
}

void ParticleSystem::Emit(int count) {
    if (!IsActiveAndEnabled()) return;
    const auto draw = [&](Spread spread) { return random.Range(spread.min, spread.max); };
    // With a limit of 300 and 290 alive, a count of 20 emits 10. A full system gives zero or less,
    // and the loop does not run.
    for (int i = std::min(count, limit - static_cast<int>(particles.size())); i > 0; --i) {
        const Ray start = PickStart();
        // Life is at least 0.001 s, so dividing age by it in ColorOf and SizeOf never divides by
        // zero.
        Particle particle{.position = start.origin,
                          .velocity = start.direction * draw(speed),
                          .axis = Normalize(random.InsideSphere()),
                          .tint = tints.empty() ? kWhite : random.Pick(tints),
                          .age = 0,
                          .life = std::max(draw(lifetime), 0.001f),
                          .size = draw(size),
                          .angle = random.Range(0.f, 360.f),
                          .spin = draw(spin)};
        if (!followsObject) {
            const float scale = std::abs(Self().Scale().x);
            particle.position = Self().ToWorld(particle.position);
            particle.velocity = Self().Rotation() * particle.velocity * scale;
            particle.size *= scale;
        }
        particles.push_back(particle);
    }
}

// A system waiting out its delay already counts as emitting, so a delayed effect is not ended
// early.
void EffectEnd::OnFrame() {
    if (IsAnyPlaying(Self())) return;
    Self().SetActive(false);
    if (destroys) Self().Destroy();
}

}  // namespace engine
