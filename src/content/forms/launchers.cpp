/*
 * Builds launchers as child objects of a mount and describes what their shots look like and do.
 * AddLauncher supplies the common part, then the public functions set the pace of fire and a
 * `missile` callback that turns an empty shot object into a bullet, missile, fireball or gust. The
 * callback starts with MakeShot, or with MakeWarhead for shots that explode, and adds the looks on
 * top. Outlets mark where shots leave, and muzzle flashes, sounds and the fire stream all hang on
 * the launcher's `onShot` event.
 */
#include "content/forms/launchers.h"

#include "content/effects/effects.h"
#include "content/models/machine_parts.h"
#include "content/sounds/sounds.h"
#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "engine/scene/tween.h"
#include "player/hit_volumes/explosive.h"

namespace content {
using namespace effects;
using kits::Launcher;
using kits::Projectile;

namespace {

// The defaults here are meant to be adjusted through the returned projectile: the show rack, for
// instance, sets `hitLayers` back to 0 straight afterwards.
Projectile& MakeShot(Object& shot, const char* name, float speed) {
    shot.name = name;
    shot.SetLayer(layers::PlayerShot);
    auto& projectile = shot.Add<Projectile>();
    projectile.hitLayers = kShotLayers;
    projectile.speed = speed;
    return projectile;
}

/// Dragons and flying tanks take nothing from a shot itself, only from a blast.
void AddBlast(Object& impact, float radius, int damage, float force) {
    // The ignored tags keep the blast from hurting a second time what the projectile's own damage
    // already covers.
    auto& blast = impact.AddChild("Blast").Add<ParticlesDestruction>();
    blast.ExplosionRadius = blast.DamageRadius = radius;
    blast.Damage = damage;
    blast.ExplosionForce = force;
    for (auto struckAlready : {tags::Enemy, tags::TrafficCar, tags::NPC}) blast.IgnoreTag.emplace_back(struckAlready);
    // The damage goes through a zero-length tween instead of a direct call. The lambda holds the
    // component by reference, so the blast object has to outlive that tween.
    TweenDelay(blast, 0, [&blast] { blast.ExplosionDamage(); });
}

void MakeWarhead(Object& shot, const char* name, float speed, Color color) {
    Projectile& warhead = MakeShot(shot, name, speed);
    warhead.explosive = true;
    warhead.damage = 1000;
    warhead.life = 3;
    warhead.thickness = .3f;
    warhead.turnRate = 220;
    // `blastRadius` is copied here, when the shot is made. A caller that changes it on the
    // projectile afterwards would not change the explosion's size or the reach of its damage.
    warhead.impact = [color, radius = warhead.blastRadius](Object& blast) {
        SelfDestroying(Explosion(radius * .8f, color))(blast);
        AddBlast(blast, radius, 400, 80);
        AddSound(blast, sounds::Explosion(), 1, true).minDistance = 25;
    };
}

void AddMissileLook(Object& shot) {
    AddMesh(shot, "Body", Cached("Vehicle missile", [] {
                return (Disc(.12f, .9f, palette::White) + Cone(.12f, .35f, palette::Red).Turned(90).At(0, 0, .62f) +
                        Box({.5f, .03f, .25f}, palette::Red).At(0, 0, -.35f).Around(4, kForward))
                    .ToMesh();
            }));
    // The flame sits at -0.45, half of the body's 0.9 length behind the middle, and is turned by
    // 180 degrees so that it points backwards.
    Add(shot, "Flame", Jet(1, Rgb(palette::Orange)), {0, 0, -.45f}, Euler(0, 180, 0));
    AddTrail(shot, WithAlpha(kWhite, .7f), .45f, .5f);
}

// An empty `camera` is allowed and turns on-screen aiming off. The launcher passes itself as the
// subscriber and the sound is captured by value, so the callback depends on nothing local to this
// function.
Launcher& AddLauncher(Object& mount, const char* name, Vec3 position, Ref<Camera> camera, AudioClipPtr sound,
                      float volume) {
    Object& object = mount.AddChild(name, position);
    auto& launcher = object.Add<Launcher>();
    launcher.steps = PlayerLauncherSteps();
    launcher.aimLayers = kShotLayers;
    launcher.camera = camera;
    launcher.onScreenAiming = static_cast<bool>(camera);
    launcher.onShot.Subscribe(launcher, [sound, volume](Object&) { audio::Play(sound, volume); });
    return launcher;
}

// The flash's own object doubles as the outlet, so the flash appears exactly where the shot
// leaves.
void AddOutlet(Launcher& launcher, Vec3 position, float flashSize, Color color) {
    auto& flash = AddOnCall(launcher.Self(), "Outlet", MuzzleFlash(flashSize, color), position);
    launcher.outlets.emplace_back(flash.Self());
    // The event is shared by all outlets of a launcher and carries the one that fired. Comparing
    // addresses lets only that outlet's flash play; without it, both sides of a missile rack would
    // flash on a shot from one.
    launcher.onShot.Subscribe(flash, [&flash](Object& outlet) {
        if (&outlet == &flash.Self()) flash.Play();
    });
}

}  // namespace

Launcher& AddMiniGun(Object& mount, Vec3 position, Ref<Camera> camera, Color color) {
    Launcher& gun = AddLauncher(mount, "MiniGun", position, camera, sounds::Gunshot(), .25f);
    gun.interval = .16f;
    gun.spread = .6f;
    // `color` is captured by value because the callback runs long after this function has
    // returned. At speed 150 and a life of 1, a bullet gets about 150 units far.
    gun.missile = [color](Object& shot) {
        Projectile& bullet = MakeShot(shot, "Bullet", 150);
        bullet.life = 1;
        bullet.damage = 25;
        bullet.impact = SelfDestroying(Sparks(color, 7));
        AddTrail(shot, color, .22f, .07f);
    };
    AddOutlet(gun, {}, .7f, color);
    return gun;
}

Launcher& AddMissileRack(Object& mount, Vec3 position, Ref<Camera> camera) {
    Launcher& rack =
        AddLauncher(mount, "MissileRack", {0, position.y, position.z}, camera, sounds::RocketLaunch(), .7f);
    rack.interval = .45f;
    rack.magazine = 4;
    rack.seeks = true;
    rack.missile = [](Object& shot) {
        MakeWarhead(shot, "Missile", 45, Rgb(palette::Orange));
        AddMissileLook(shot);
    };
    for (float side : {-1.f, 1.f}) AddOutlet(rack, kRight * position.x * side, 1, Rgb(palette::Orange));
    return rack;
}

Launcher& AddShowMissileRack(Object& mount, Vec3 position) {
    Launcher& rack = AddLauncher(mount, "MissileRack", {0, position.y, position.z}, {}, sounds::RocketLaunch(), .2f);
    // Clears the steps that AddLauncher has just assigned, so the player's launcher steps do not
    // apply to the model on the stage.
    rack.steps = {};
    rack.missile = [](Object& shot) {
        MakeShot(shot, "Missile", 14).hitLayers = 0;
        AddMissileLook(shot);
        // This has to come last: MakeShot put the shot on the player's shot layer, and the deep
        // call also moves the flame added by AddMissileLook.
        shot.SetLayerDeep(layers::Preview);
    };
    for (float side : {-1.f, 1.f}) AddOutlet(rack, kRight * position.x * side, 1, Rgb(palette::Orange));
    return rack;
}

Launcher& AddFireballLauncher(Object& mount, Vec3 position, Ref<Camera> camera, Color color) {
    Launcher& launcher = AddLauncher(mount, "FireballLauncher", position, camera, sounds::RocketLaunch(), .8f);
    launcher.interval = .7f;
    launcher.seeks = true;
    // Speed, damage, homing and explosion come from MakeWarhead as for a missile; the flames and
    // the halo stand in for the missile's mesh.
    launcher.missile = [color](Object& shot) {
        MakeWarhead(shot, "Fireball", 36, color);
        Flames(color).Rate(90).Sphere(.3f).Speed(.3f, 1.2f).Size(.6f, 1.1f).Life(.2f, .4f).AddTo(shot);
        Add(shot, "Halo", Halo(color, 1.4f));
    };
    AddOutlet(launcher, {}, 1.4f, color);
    return launcher;
}

Launcher& AddFlameThrower(Object& mount, Object& mouth, Ref<Camera> camera) {
    // Shared by the gusts that do the damage and the stream that is seen, so that both reach about
    // equally far: 48 * 0.7 is some 34 units. Change them here and the two stay in step.
    constexpr float kSpeed = 48, kLife = .7f;
    Launcher& thrower =
        AddLauncher(mount, "FlameThrower", mount.ToLocal(mouth.Position()), camera, sounds::Whoosh(), .1f);
    thrower.interval = .1f;
    // The joint itself is the outlet, so shots follow the mouth as it moves, while the launcher
    // object stays where the mouth was when this was built and keeps the mount's facing.
    thrower.outlets = {mouth};
    thrower.missile = [](Object& shot) {
        Projectile& gust = MakeShot(shot, "Flames", kSpeed);
        gust.life = kLife;
        gust.thickness = .6f;
        gust.damage = 60;
        // The gust bursts into a small blaze with a blast of radius 3. Its force is 0, so it
        // damages without pushing.
        gust.impact = SelfDestroying([](Object& blaze) {
            Flames().Burst(8).Dome(.8f).Speed(2, 6).Size(.9f, 1.7f).Life(.3f, .5f).AddTo(blaze);
            AddBlast(blaze, 3, 60, 0);
        });
    };
    // What is seen is one stream, and not each gust by itself.
    auto& stream = Flames()
                       .Burst(0)
                       .Cone(8, .1f)
                       .Speed(kSpeed * .6f, kSpeed * 1.1f)
                       .Size(2, 3.2f)
                       .Sizes({.2f, .7f, 1, 1, 0})
                       .Life(kLife * .7f, kLife)
                       .Attached()
                       .AddTo(thrower.Self().AddChild("Stream"));
    // With a burst of 0 the stream emits through this callback: 11 particles a shot, which at an
    // interval of 0.1 makes about 110 a second.
    thrower.onShot.Subscribe(stream, [&stream, &thrower](Object& outlet) {
        stream.Self().SetPosition(outlet.Position());
        // The stream turns only towards a point in front of the mouth. With no aim point, or one
        // behind it, the stream keeps its last direction instead of swinging back through the
        // body.
        if (thrower.aimPoint && Dot(*thrower.aimPoint - outlet.Position(), thrower.Self().Forward()) > 0)
            stream.Self().LookAt(*thrower.aimPoint);
        stream.Emit(11);
    });
    return thrower;
}

}  // namespace content
