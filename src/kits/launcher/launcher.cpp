/*
 * Fires pooled shots that fly and strike by themselves. A launcher takes a switched-off shot,
 * gives it a pose, its steps, the locked target and the carried speed, then switches it on. The
 * projectile sweeps its path each frame and switches itself off on a strike or at the end of its
 * life, which makes it spare again. The launcher owns the pool and destroys it with itself.
 */
#include "kits/launcher/launcher.h"

#include "engine/physics/physics.h"

namespace kits {

Ref<Object> LockCone::Nearest(const Object& seeker, const LauncherSteps& steps) const {
    if (!steps.candidates) return {};
    Ref<Object> nearest;
    float least = distance;
    for (auto& candidate : steps.candidates()) {
        Vec3 way = candidate->Position() - seeker.Position();
        // The limit shrinks to the nearest way so far, so one test covers both range and nearness.
        if (Length(way) > least || Angle(seeker.Forward(), way) > angle) continue;
        nearest = candidate;
        least = Length(way);
    }
    return nearest;
}

void Projectile::OnFrame() {
    const float delta = timing::Delta();
    if (delta <= 0) return;
    if (turnRate > 0 && !(target && target->IsActive())) target = cone.Nearest(Self(), steps);
    if (turnRate > 0 && target) {
        Quat wanted = LookRotation(target->Position() - Self().Position());
        Self().SetRotation(RotateTowards(Self().Rotation(), wanted, turnRate * delta));
    }
    const Ray path{Self().Position(), Self().Forward()};
    // Casting the whole stride keeps a fast shot from skipping thin things: 120 m/s over 0.02 s is
    // 2.4 m.
    const float stride = (speed + carriedSpeed) * delta;
    // A thick cast misses what it starts inside, such as a wall that the muzzle is against.
    auto hit = physics::SphereCast(path, thickness, stride, {hitLayers, false});
    if (!hit) hit = physics::Raycast(path, stride, {hitLayers, false});
    Self().SetPosition(path.At(hit ? hit->distance : stride));
    if (hit) return Strike(hit->Other());
    if ((age += delta) < life) return;
    explosive ? Strike({}) : void(Self().SetActive(false));
}

void Projectile::Strike(Ref<Object> struck) {
    ObjectList victims;
    if (struck) victims.push_back(struck);
    if (explosive) {
        for (auto& collider : physics::OverlapSphere(Self().Position(), blastRadius, {hitLayers, false})) {
            Ref<Body> body = collider->AttachedBody();
            Ref<Object> victim = body ? body->Self() : collider->Self();
            // A body with several colliders in the blast is hurt once.
            if (std::ranges::count(victims, victim) == 0) victims.push_back(victim);
        }
    }
    for (auto& victim : victims) {
        if (steps.damage && victim) steps.damage(*victim, damage, explosive);
    }
    if (impact) Instantiate(impact, Self().Position());
    Self().SetActive(false);
}

void Launcher::OnFrame() {
    if (!seeks) return;
    Ref<Object> found = cone.Nearest(Self(), steps);
    // Compared before the candidate is replaced; a change of nearest object restarts the lock from
    // 0.
    inCone = found && found == candidate ? inCone + timing::Delta() : 0;
    candidate = found;
}

void Launcher::OnDestroy() {
    for (auto& shot : shots) {
        if (shot) shot->Destroy();
    }
}

Object& Launcher::SpareShot() {
    for (auto& shot : shots) {
        if (shot && !shot->IsOn()) return *shot;
    }
    // Made switched off, so that Shoot can set it up before it flies.
    return *shots.emplace_back(
        Instantiate([this](Object& shot) { missile(shot.SetTag(missileTag).SetActive(false)); }));
}

void Launcher::Shoot() {
    if (!missile || timing::Now() < readyAt) return;
    Object& outlet = outlets.empty() ? Self() : *outlets[fired % outlets.size()];
    ++fired;
    // With a magazine of 6, shots 6, 12 and so on are followed by the reload time.
    readyAt = timing::Now() + (magazine > 0 && fired % magazine == 0 ? reloadTime : interval);

    // Runs first, as it may set the aim point read next.
    if (steps.aim) steps.aim(*this);
    Vec3 way = aimPoint ? *aimPoint - outlet.Position() : outlet.Forward();
    // The camera may see something that lies behind the muzzle.
    if (Dot(way, Self().Forward()) <= 0) way = Self().Forward();
    const Vec2 stray = Random().InsideCircle() * spread;
    Object& shot = SpareShot().SetPose(outlet.Position(), LookRotation(way) * Euler(stray.x, stray.y, 0));
    if (auto projectile = shot.Get<Projectile>()) {
        Ref<Body> carrier = Self().GetInParents<Body>();
        projectile->steps = steps;
        projectile->target = Target();
        // Just the carrier's speed along the shot counts: 30 m/s at 60 degrees off adds 15, and
        // backing away adds 0.
        projectile->carriedSpeed = carrier ? std::max(Dot(carrier->Velocity(), shot.Forward()), 0.f) : 0;
    }
    shot.SetActive(true);
    onShot.Raise(outlet);
}

}  // namespace kits
