/*
 * Puts together what the enemies have in common: the object tree, a body, navigation, health,
 * guns, marks and what is left after death. The constructor comes first and makes the lock point
 * and model that the other methods attach to. Living parts hang from the lock point, while hurt,
 * destruction and wreckage objects hang from the enemy itself, so they can still show when the
 * lock point is hidden.
 */
#include "content/enemies/combatant.h"

#include "content/animations/biped_clips.h"
#include "content/effects/effects.h"
#include "content/sounds/sounds.h"
#include "content/ui/theme.h"
#include "engine/animation/controller.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/lines.h"
#include "kits/map/indicators.h"
#include "world/enemies/enemy_traits.h"
#include "world/enemies/shooters.h"
#include "world/health/enemy_health.h"
#include "world/health/shatter.h"

namespace content {

Combatant::Combatant(Object& object, std::string name, float middle, float top)
    : object(object.SetTag(tags::Enemy).SetLayer(layers::Enemy)),
      lockPoint(object.AddChild("LockPoint", kUp * middle)),
      model(lockPoint.AddChild("Model", -kUp * middle).SetLayer(layers::Enemy)),
      middle(middle),
      top(top) {
    object.name = std::move(name);
    // With gravity off and all axes frozen, physics neither drops nor shoves the enemy; its
    // movement has to come from elsewhere.
    object.Add<Body>(5).SetGravity(false).FreezePosition(true, true, true).FreezeRotation();
}

NavAgent& Combatant::AddAgent(float speed, float radius) const {
    auto& agent = object.Add<NavAgent>();
    // Four times the speed as acceleration means full speed is reached in a quarter of a second.
    agent.speed = speed, agent.acceleration = 4 * speed, agent.radius = radius;
    object.Add<AgentStride>();
    return agent;
}

// A size of 0 stands for a person: hits sound like punches and there is no wreckage, so DeathDoll
// is left unset. The minimums keep the bar and hurt burst visible at small sizes.
EnemyHealth& Combatant::AddHealth(int points, float size) const {
    auto& health = object.Add<EnemyHealth>();
    health.Health = points;
    // Integer division: 5 points give 2.
    health.DeathPoints = points / 2;
    health.CharacterMeshes = {lockPoint};
    // The bar's height counts from the lock point, so subtracting `middle` puts it 0.35 above the
    // top.
    health.healthBar = AddHealthBar(lockPoint, top - middle + 0.35f, std::max(1.4f, size)).Self();
    health.healthCanvas = health.healthBar->Parent()->Parent();
    health.specialAttackImpactParticles = effects::AddOneOff(
        object, "Hurt", effects::HitBurst(Rgb(palette::Yellow), std::max(1.f, size / 2)), kUp * middle);
    AddSound(*health.specialAttackImpactParticles, size > 0 ? sounds::MetalHit() : sounds::Punch(), 0.5f, true);
    health.DestructionParticles =
        effects::AddOneOff(object, "Destruction", effects::Explosion(size + 1.5f, Rgb(palette::Cyan)), kUp * middle);
    if (size > 0) health.DeathDoll = AddWreckage(object, model, middle, size);
    return health;
}

Object& Combatant::AddRangeTrigger(float radius) const {
    Object& range = object.AddChild("Range").SetLayer(layers::Station);
    range.Add<SphereCollider>(radius).SetTrigger();
    return range;
}

void Combatant::Arm(Shooter& shooter, Object& muzzle, Color color, float size, AudioClipPtr sound) const {
    // The flash is a plain effect that does not switch itself off, so whoever fires the gun must
    // turn it on and off.
    shooter.GunMuzzle = effects::Add(muzzle, "Flash", effects::MuzzleFlash(size, color)).SetActive(false);
    if (sound) AddSound(*shooter.GunMuzzle, std::move(sound), 0.8f, true).minDistance = 15;
    Object& tracer = muzzle.AddChild("Tracer").SetActive(false);
    shooter.TargetLine = effects::AddBeam(tracer, color, 0.2f * size);
    shooter.GunHit = effects::SelfDestroying(effects::Sparks(color));
    // A shooter that needs its own origin for the ray must have it set before this call; otherwise
    // one is made at the muzzle.
    if (!shooter.GunBulletSpawner) shooter.GunBulletSpawner = muzzle.AddChild("Aim");
    shooter.GunBulletSpawner->Add<AimAtPlayer>();
}

Object& Combatant::AddMark() const {
    Object& mark = lockPoint.AddChild("Mark").SetActive(false);
    auto& target = mark.Add<kits::IndicatorTarget>(theme::colors::Bad, "target");
    target.height = top - middle + 1.2f;
    target.scale = 0.6f;
    target.showsDistance = false;
    return mark;
}

ui::Image& AddHealthBar(Object& parent, float height, float width) {
    // The width scales both sides of the canvas, so the bar keeps its proportions: 1.4 gives 140
    // by 18.2 units.
    Object& canvas = theme::WorldCanvas(parent, "HealthCanvas", kUp * height, Vec2(100, 13) * width).SetActive(false);
    return theme::Bar(canvas, theme::Fill(), theme::colors::Bad);
}

Object& AddWreckage(Object& parent, Object& model, float height, float size) {
    Object& wreckage = parent.AddChild("Wreckage", kUp * height).SetActive(false);
    auto& shatter = wreckage.Add<Shatter>(model);
    shatter.speed = 4 + size;
    // Runs later, when the model bursts, so the size is captured by value. The volume grows with
    // it, from 0.6 at size 2 up to a cap of 1.
    shatter.blast = [size](Object& blast) {
        effects::SelfDestroying(effects::Explosion(size))(blast);
        AddSound(blast, sounds::Explosion(), std::min(1.f, 0.3f * size), true).minDistance = 15;
    };
    return wreckage;
}

Object& AddFallenPerson(Object& parent, Person kind, int variant) {
    // The layer is set before the person is added, so that the parts are built under a doll that
    // already has it.
    Object& doll = parent.AddChild("Doll").SetLayer(parent.Layer()).SetActive(false);
    AddPerson(doll, kind, variant);
    doll.Add<Animator>(Cached("fallen person", [] { return ControllerOf({clips::FallBack()}); }));
    return doll;
}

}  // namespace content
