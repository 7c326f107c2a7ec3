/*
 * Builds the heavy enemies: walker, tank, helicopter, dragon and flying tank. Each maker puts a
 * model, a collider, an animator, a brain and health on the given object and lets Arm tie the
 * brain to a named point on the rig. All but the flying tank also get a navigation agent and a
 * projectile template, which the brain holds as its Missile. The helicopter and the dragon keep
 * their objects at ground level and raise only the model and collider, so heights there are
 * counted from kHoverHeight.
 */
#include "content/animations/biped_clips.h"
#include "content/animations/cycles.h"
#include "content/effects/effects.h"
#include "content/enemies/combatant.h"
#include "content/models/creatures.h"
#include "content/models/war_machines.h"
#include "content/models/weapons.h"
#include "content/sounds/sounds.h"
#include "engine/animation/controller.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/lines.h"
#include "world/effects/small_effects.h"
#include "world/enemies/shooters.h"
#include "world/health/enemy_health.h"

namespace content {

namespace {

/// How high the helicopter and the dragon hold their models above their objects.
constexpr float kHoverHeight = 3.5f;

// Wraps a look in what the projectiles here have in common: name, layer, collider, body and
// flight. The result is a template that runs later, once for each missile, so it captures the look
// and the blast size by value.
Template Projectile(Template look, float blast) {
    return [=](Object& missile) {
        missile.name = "EnemyMissile";
        missile.SetLayer(layers::EnemyShot);
        look(missile);
        missile.Add<SphereCollider>(0.2f);
        // Light, free of gravity and unable to turn, so it flies straight on; continuous detection
        // keeps a fast missile from passing through thin things between two steps.
        missile.Add<Body>(0.05f).SetGravity(false).FreezeRotation().SetContinuous();
        auto& flight = missile.Add<EnemyMissile>();
        flight.Speed = 1;
        // A template of its own, because the explosion has to outlive the missile that caused it.
        flight.DestructionParticles = [blast](Object& burst) {
            effects::SelfDestroying(effects::Explosion(blast))(burst);
            AddSound(burst, sounds::Explosion(), 0.6f, true);
        };
    };
}

Template Rocket() {
    return Projectile(
        [](Object& missile) {
            AddRocket(missile).SetLocalScale(Vec3(1.4f));
            // Set behind the rocket's centre and turned half round, so that the flame points
            // against the flight.
            effects::Add(missile, "Jet", effects::Jet(1.4f, Rgb(palette::Orange)), {0, 0, -.55f}, Euler(0, 180, 0));
            effects::AddTrail(missile, Rgb(palette::Silver, 0.6f), 0.35f, 0.5f);
        },
        1);
}

Template FireBall() {
    return Projectile(
        [](Object& ball) {
            AddMesh(ball, "Core", Cached("fire ball core", [] { return Sphere(.4f, Glow(palette::Amber)).ToMesh(); }));
            effects::Add(ball, "Flames", effects::Fire(1));
            effects::AddTrail(ball, Rgb(palette::Orange), 0.9f, 0.4f);
        },
        1.3f);
}

void Spin(Object& joint, Vec3 degreesPerSecond) {
    joint.Add<myRotate>().rotateDegreesPerSecond.value = degreesPerSecond;
}

/// Bobs in the air, and dips its nose as it gathers speed.
ControllerPtr Hovering() {
    return Cached("hovering", [] {
        const auto drift = [](float pitch) {
            // The pitch swings 1.5 degrees about its mean while the body rises and sinks by .22.
            // The mean goes from 6 degrees at rest to 16 at speed 8, so halfway, at speed 4, it is
            // about 11.
            return Clip::Cycle("Hover", 3, 8, [=](float lap) {
                return Pose{{"Body",
                             {pitch + 1.5f * clips::Cosine(lap), 0, 2.5f * clips::Sine(lap)},
                             {0, .22f * clips::Sine(lap), 0}}};
            });
        };
        auto controller = std::make_shared<AnimationController>();
        controller->State("Hover").Blend("speed", {{0, drift(6)}, {8, drift(16)}});
        return ControllerPtr(controller);
    });
}

void AddEngineSound(const Combatant& enemy, AudioClipPtr loop, float volume, float pitch = 1) {
    AddLoop(enemy.lockPoint, std::move(loop), volume, true).pitch = pitch;
}

}  // namespace

Combatant MakeWalker(Object& object) {
    // Static, so that the captureless lambda below can use it; the gait's blend key and the
    // agent's speed both come from it and cannot drift apart.
    static constexpr float kSpeed = 3;
    Combatant enemy(object, "Walker", 2.8f, 3.7f);
    Object& rig = AddWalker(enemy.model);
    object.Add<CapsuleCollider>(1.1f, 3.7f, kUp * 1.85f);
    auto& animator = object.Add<Animator>(Cached("walker", [] {
        const Pose braced = poses::Legs({0, -.16f, 0}, {-.06f, 0, .16f}, {.06f, 0, -.16f});
        auto controller = std::make_shared<AnimationController>();
        controller->State("Walk").Blend("speed",
                                        {{0, clips::Idle(braced)}, {kSpeed, clips::Gait(kSpeed, kWalkerLegLength)}});
        // It loops and has no transition in or out, so the controller itself neither starts nor
        // ends it.
        controller->State("Attack", Clip("Attack", 1.4f)
                                        .Key(0, braced | poses::Trunk({9, -5, 0}))
                                        .Key(.5f, braced | poses::Trunk({6, 5, 0}))
                                        .Loop());
        return ControllerPtr(controller);
    }));
    animator.ClipEvent("Footstep").Subscribe(object, [&object] {
        audio::PlayAt(sounds::Thud(), object.Position(), 0.5f);
    });
    // It halts 12 short of its goal, as it fights with rockets and not by touch.
    enemy.AddAgent(kSpeed, 1.3f).stoppingDistance = 12;

    auto& brain = object.Add<BadBotAI>();
    enemy.Arm(brain, *rig.Find("Muzzle"), Rgb(palette::Orange), 0.7f, sounds::RocketLaunch());
    // Must follow Arm: nothing earlier in this function sets GunBulletSpawner, from which the
    // other two are copied.
    brain.BulletSpawner = brain.RayCastPoint = brain.GunBulletSpawner;
    brain.Parent = enemy.model;
    brain.anim = animator;
    brain.Missile = Rocket();
    enemy.AddHealth(600, 3);
    return enemy;
}

Combatant MakeTank(Object& object) {
    Combatant enemy(object, "Tank", 1.4f, 2.4f);
    Object& rig = AddTank(enemy.model);
    object.Add<BoxCollider>(Vec3(3.3f, 2.2f, 4.7f), kUp * 1.1f);
    object.Add<Animator>(Cached("tank", [] {
        // A two-key shake on the "Body" joint whose size grows with speed: at rest it lifts by
        // .008 and tips 0.16 degrees, at speed 4 by .03 and 0.6 degrees.
        const auto shudder = [](float size) {
            return Clip("Roll", .16f).Key(0, {}).Key(.5f, {{"Body", {20 * size, 0, 0}, kUp * size}}).Loop();
        };
        auto controller = std::make_shared<AnimationController>();
        controller->State("Roll").Blend("speed", {{0, shudder(.008f)}, {4, shudder(.03f)}});
        return ControllerPtr(controller);
    }));
    enemy.AddAgent(4, 2.3f).angularSpeed = 90;
    AddEngineSound(enemy, sounds::Engine(), 0.4f, 0.6f);

    auto& brain = object.Add<EnemyTankAI>();
    // Aiming starts from a fixed point on the object and not from the muzzle, so the rig's shaking
    // does not disturb it.
    brain.GunBulletSpawner = object.AddChild("Aim", {0, 1.75f, 1.8f});
    enemy.Arm(brain, *rig.Find("Muzzle"), Rgb(palette::Amber), 1.6f, sounds::Gunshot());
    brain.Missile = Rocket();
    enemy.AddHealth(900, 4).EnemyRangeSphere = enemy.AddRangeTrigger(16);
    return enemy;
}

Combatant MakeHelicopter(Object& object) {
    Combatant enemy(object, "Helicopter", kHoverHeight + 1.3f, kHoverHeight + 3);
    // The rig is raised inside the model, while the object stays on the ground where its agent
    // moves.
    Object& rig = AddHelicopter(enemy.model).SetLocalPosition(kUp * kHoverHeight);
    Spin(*rig.Find("Rotor"), {0, 1130, 0});
    Spin(*rig.Find("TailRotor"), {1500, 0, 0});
    // Follows the raised model: with the middle at 4.8 the box spans heights 3.4 to 6.2, and
    // nothing solid hangs beneath it.
    object.Add<BoxCollider>(Vec3(3, 2.8f, 5.5f), Vec3(0, enemy.middle, -0.4f));
    object.Add<Animator>(Hovering());
    enemy.AddAgent(8, 2.5f).angularSpeed = 120;
    AddEngineSound(enemy, sounds::Rotor(), 0.6f);

    auto& brain = object.Add<EnemyHelicopterAI>();
    enemy.Arm(brain, *rig.Find("Muzzle"), Rgb(palette::Orange), 1.2f, sounds::RocketLaunch());
    brain.Missile = Rocket();
    enemy.AddHealth(700, 4).EnemyRangeSphere = enemy.AddRangeTrigger(16);
    return enemy;
}

Combatant MakeDragon(Object& object) {
    using namespace palette;
    static constexpr float kSpeed = 7, kScale = 1.3f;
    Combatant enemy(object, "Dragon", kHoverHeight + 1.2f, kHoverHeight + 3.6f);
    object.SetTag(tags::Dragon);
    const TexturePtr skin = Skin("Black dragon", {Purple, Slate, Crimson, Charcoal, Black, Lime, Glass, Silver});
    Object& rig = AddCreature(enemy.model, Creature::Dragon, SkinMaterial("Black dragon", skin));
    // Scaling also stretches the distance from the model's origin, so the offset is scaled too:
    // 4.7 - 1.7 * 1.3 = 2.49. That puts the point 1.7 up the unscaled model exactly at the enemy's
    // middle.
    rig.SetLocalScale(Vec3(kScale)).SetLocalPosition(kUp * (enemy.middle - 1.7f * kScale));
    object.Add<BoxCollider>(Vec3(3.6f, 3.4f, 6), Vec3(0, enemy.middle + 0.3f, 0.2f));
    auto& animator = object.Add<Animator>(Cached("enemy dragon", [] {
        auto controller = std::make_shared<AnimationController>();
        controller->State("Fly").Blend("speed", {{0, clips::CreatureIdle(Creature::Dragon)},
                                                 {kSpeed, clips::CreatureMove(Creature::Dragon, kSpeed)}});
        // The fire leaves as this starts, so the wind-up is brief.
        controller->State("Attack", clips::CreatureAttack(Creature::Dragon).Lasting(0.7f)).Then("Fly", 0.3f);
        return ControllerPtr(controller);
    }));
    animator.ClipEvent("Flap").Subscribe(object,
                                         [&object] { audio::PlayAt(sounds::Whoosh(), object.Position(), 0.5f); });
    enemy.AddAgent(kSpeed, 2.5f).angularSpeed = 120;

    // The dragon flies with the helicopter's brain; the flag tells that brain which of the two it
    // is driving.
    auto& brain = object.Add<EnemyHelicopterAI>();
    brain.isDragon = true;
    enemy.Arm(brain, *rig.Find("Mouth"), Rgb(Orange), 1.8f, sounds::Cry("Dragon roar", 80, 0.9f));
    brain.Missile = FireBall();
    enemy.AddHealth(1400, 4.5f).EnemyRangeSphere = enemy.AddRangeTrigger(18);
    return enemy;
}

// The exception among the machines: it has no agent, its model is not raised by kHoverHeight, and
// it brings its own health component instead of calling AddHealth. Something else has to put its
// object in the air.
Combatant MakeFlyingTank(Object& object) {
    using namespace palette;
    Combatant enemy(object, "FlyingTank", 1.2f, 2.4f);
    object.SetTag(tags::FlyingEnemy);
    Object& rig = AddFlyingTank(enemy.model);
    for (const char* jet : {"JetFrontL", "JetFrontR", "JetRearL", "JetRearR"}) {
        effects::Add(*rig.Find(jet), "Jet", effects::Jet(2, Rgb(Orange)), {}, Euler(90, 0, 0));
    }
    object.Add<BoxCollider>(Vec3(4.6f, 2.2f, 4.7f), kUp * 1.2f);
    object.Add<Animator>(Hovering());
    AddLoop(object, sounds::Jet(), 0.4f, true);
    // Far wider than the 16 to 18 of the other flyers and the tank, so this one notices things
    // from a long way off.
    enemy.AddRangeTrigger(55);
    enemy.Arm(object.Add<FlyingEnemyAI>(), *rig.Find("Muzzle"), Rgb(Red), 1.6f, sounds::Laser());

    auto& health = object.Add<FlyingTankHealth>();
    health.Health = 150;
    health.BodyMesh = enemy.model;
    health.DeathMaterial =
        SkinMaterial("Burnt out", Skin("Burnt out", {Charcoal, Black, Gunmetal, Black, Black, Orange}));
    // Built in advance and left off. The flames and the sound hang beneath it, so switching on
    // this one object starts the whole death effect.
    Object& death = effects::Add(object, "Death", effects::Explosion(6), kUp).SetActive(false);
    effects::Add(death, "Flames", effects::Fire(2.5f));
    AddSound(death, sounds::Explosion(), 1, true).minDistance = 30;
    health.DeathExplosion = death;
    object.Add<FlyingTankDeactivate>();
    return enemy;
}

}  // namespace content
