/*
 * Gives the robot its attacks: for each it adds an ability to the hub, builds the effects, trigger
 * volumes and sounds that go with it, and stores references to them in the ability. Effects are
 * largely built in advance and switched off; an ability, an event or an animation state shows them
 * later. Thrown balls and their bursts come instead from the shared object pool, which finds them
 * by name. AddAttacks runs the groups in turn and needs a robot whose hub, animator, model and
 * camera are already in place.
 */
#include "content/attacks/attacks.h"

#include "content/attacks/attack_looks.h"
#include "content/city/city.h"
#include "content/effects/effects.h"
#include "content/forms/launchers.h"
#include "content/robot/robot_parts.h"
#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "player/attacks/attack_callbacks.h"
#include "player/health.h"
#include "player/hit_volumes/blows.h"
#include "player/robot/event_manager.h"
#include "player/weapons/object_pooler.h"
#include "player/weapons/projectiles.h"

namespace content {

using namespace Ostrel;
using namespace effects;
using namespace attack_times;
namespace looks = attack_looks;

namespace {

// Builds an effect once and leaves it off, so that showing it later takes no more than switching
// it on.
Object& Hidden(Object& parent, std::string name, const Template& effect, Vec3 position = {}) {
    return Add(parent, std::move(name), effect, position).SetActive(false);
}

// A trigger reports what enters it and pushes nothing away, so these volumes can overlap the robot
// and its targets.
Object& Volume(Object& parent, std::string name, float radius, Vec3 position = {}) {
    Object& volume = parent.AddChild(std::move(name), position).SetLayer(layers::PlayerShot);
    volume.Add<SphereCollider>(radius).SetTrigger();
    return volume;
}

// For abilities that take a mask of targets. Setting it here keeps them agreed on what can be hit;
// reach, timing and effect are left to the caller.
template <class T>
T& AddAreaAttack(Robot& robot) {
    T& attack = robot.hub->AddAbility<T>();
    attack.layerMask = kRobotTargets;
    return attack;
}

// The kick has two volumes: a Hitbox on the body, which the ability holds, and a KickCollider
// inside the effect, which follows the effect's own clock.
void AddSuperKick(Robot& robot) {
    Object& foot = Volume(*robot.body, "SuperKick", 1.7f, {0, 1.1f, 1.4f});
    auto& hitbox = foot.Add<Hitbox>();
    hitbox.collider = foot.Get<Collider>();
    hitbox.damage = 400;
    hitbox.isSuperKick = true;
    hitbox.force = 9;
    hitbox.DisableHitbox();
    auto& burst = AddOnCall(foot, "Burst", HitBurst(Rgb(palette::Yellow), 2));
    // The position passed in is ignored: the burst plays where it hangs, at the foot volume.
    hitbox.onHit.Subscribe(burst, [&burst](Vec3) { burst.Play(), audio::Play(sounds::MetalHit()); });
    robot.hub->AddAbility<SuperKickAbility>().triggerCollider = hitbox;

    // A little ahead of the foot: it sends cars flying, and wakes the one that is a robot.
    Object& effect = Hidden(*robot.body, "KickEffect", looks::Kick, {0, 1.3f, 1});
    Object& boot = Volume(effect, "Boot", 1.4f, {0, -.2f, 1.2f}).SetTag("KickCollider");
    auto& kick = boot.Add<KickCollider>();
    kick.KickDamage = 100;
    kick.KickStrength = 7000;
    looks::Animate(effect, [&effect, &boot](float time) {
        // The boot can touch things only in the middle of the kick. If kKick were 1 second, it
        // would be on from .24 to .68. The line below then ends the whole effect, boot included.
        boot.SetActive(time > kKick * .24f && time < kKick * .68f);
        if (time > kKick) effect.SetActive(false);
    });
    // Off and then on, so that a second kick restarts an effect that is still showing. Switching
    // on what is already on would change nothing.
    EventManager::superKickStarted.Subscribe(kick, [&effect] { effect.SetActive(false).SetActive(true); });
}

void AddTornadoes(Robot& robot) {
    // The power comes first: the attack that shares its button would bar it.
    auto& power = robot.hub->AddAbility<TornadoAbility>();
    power.torandoTimer = 9;
    power.tornadoPower = Hidden(*robot.body, "Whirlwind", looks::Whirlwind);
    // The volume is a child of the whirlwind, so it does damage only while that is shown, and it
    // takes its radius from the look so that the harm reaches as far as the wind appears to.
    Volume(*power.tornadoPower, "Wind", looks::kWhirlReach, kUp).Add<RoarAttackDamage>().Damage = 300;

    auto& spin = AddAreaAttack<RotatableTornadoAttackScript>(robot);
    spin.DemageRadius = looks::kSpinReach;
    spin.attacktime = kSpin;
    spin.tornadoAttackParticle = Hidden(*robot.body, "Spin", looks::Spin);
}

void AddGroundedAttacks(Robot& robot, Object& world, bool tutorial) {
    Object& body = *robot.body;
    AddSuperKick(robot);
    AddAreaAttack<HulkSmashAbility>(robot).hulkSmashParticle = Hidden(body, "GroundSmash", looks::GroundSmash);
    // Their states show these from the press, as their own effects come late in the clip.
    Hidden(body, "SmashWindUp", looks::SmashWindUp);
    // Like the wind-up above and the two calls below, this is handed to no ability. Its name is
    // what is left to find it by, so change it only together with the state that shows it.
    Hidden(body, "StampedeCall", looks::StampedeCall);
    Hidden(body, "FireRainCall", looks::FireRainCall);
    Hidden(body, "BlazeCall", looks::BlazeCall);
    AddAreaAttack<RunAttckAbility>(robot).eunAttackParticle = Hidden(body, "RunSmash", looks::RunSmash);
    AddAreaAttack<SharkAttackAbility>(robot).sharkAttackParticle = Hidden(body, "SharkLeap", looks::Shark);
    AddAreaAttack<ThunderAttackAbility>(robot).tunderAttackParticle = Hidden(body, "Thunder", looks::Thunder);
    AddAreaAttack<TornadoAttackAbility>(robot).tornadoAttackParticle = Hidden(body, "Tornadoes", looks::Tornadoes);
    AddTornadoes(robot);

    // The counter name is also the one the tray passes to the lock. The stampede hangs on the
    // world, so it does not turn or travel with the robot once it runs.
    auto& horse = AddAreaAttack<HorseAttackAbility>(robot);
    horse.AttackPrefsAttackCounter = "HorseAttack";
    horse.isTutorial = tutorial;
    horse.DemageRadius = SpecialAttack::kReach;
    horse.timeToActivateParticles = kStomp;
    horse.HorseAttackParticle = Hidden(world, "Stampede", looks::Stampede);

    auto& launch = robot.hub->AddAbility<FireballAttack>();
    launch.attacktime = kLaunch;
    // The charge hangs in the right hand and moves with it, while the launcher further down sits
    // on the body and takes the camera.
    launch.EnableFireInHand = Hidden(*robot.model->Find("GripR"), "Fireball", looks::FireballCharge);
    Hidden(*robot.model->Find("GripR"), "RunCharge", looks::RunCharge);
    AddSound(*launch.EnableFireInHand, sounds::Charge(), .6f);
    launch.FireballFire = body.Add<CarWeaponSystem>();
    launch.FireballFire->Fireball =
        AddFireballLauncher(body, {0, 1.7f, 1.2f}, robot.camera->Get<Camera>(), Rgb(palette::Orange));
}

// The common recipe for the magic casts. `stem` names the use counter, the effect, the music
// object and its sound, and the tray adds "Input" to it to find the button, so it must match the
// tray's table. `key` is the lowest note of the chord. HandWeapon differs from cast to cast, so
// the caller sets it through the returned reference.
template <class T>
T& AddCast(Robot& robot, Object& world, const std::string& stem, const Template& effect, Color light, float key) {
    T& cast = AddAreaAttack<T>(robot);
    cast.AttackPrefsAttackCounter = stem;
    cast.ParticlesPosition = robot.body;
    cast.MagicParticle = Hidden(world, stem, effect);
    cast.ParticleEnableTime = kCastEffect;
    cast.ParticleResetTime = kCast;
    cast.NightSkyBox = city::NightSky();
    cast.AmbientColor = light;
    cast.MagicAttackMusic = world.AddChild(stem + "Music").SetActive(false);
    const synth::Tone choir{
        .wave = synth::Saw, .length = 2.4f, .attack = .3f, .decay = 1, .lowpass = 1300, .vibrato = .02f};
    // Key 45 gives the notes 45, 52, 57 and 60. Counted in semitones, that is a root, its fifth,
    // its octave and the minor third above. The stem in the sound's name keeps the chords of
    // different casts apart.
    AddSound(*cast.MagicAttackMusic,
             synth::Effect(stem + "Chord", synth::Arpeggio({key, key + 7, key + 12, key + 15}, .16f, choir)), .4f);
    return cast;
}

void AddCasts(Robot& robot, Object& world, bool tutorial) {
    Object &left = *robot.model->Find("GripL"), &right = *robot.model->Find("GripR");
    // Each call builds a new pair, one flame per hand, so fire rain and blaze own separate flames
    // and can differ in color.
    auto flames = [&](uint32_t color) -> ObjectList {
        return {Hidden(left, "Flame", Fire(.4f, Rgb(color))), Hidden(right, "Flame", Fire(.4f, Rgb(color)))};
    };
    AddCast<FireRainAttack>(robot, world, "FireRainAttack", looks::FireRain, {1, .6f, .5f, 1}, 45).HandWeapon =
        flames(palette::Orange);
    AddCast<HammerMagicAttack>(robot, world, "HammerMagicAttack", looks::HammerFall, {1, .95f, .65f, 1}, 40)
        .HandWeapon = {Hidden(right, "MagicHammer", looks::HandHammer)};
    AddCast<SwordMagicAttack>(robot, world, "SwordMagicAttack", looks::SwordRain, {.95f, .7f, 1, 1}, 52).HandWeapon = {
        Hidden(right, "MagicSword", looks::HandSword)};
    auto& blaze = AddCast<BlueBlazeAttack>(robot, world, "BlueBlazeAttack", looks::BlueBlaze, {.6f, .8f, 1, 1}, 48);
    blaze.HandWeapon = flames(palette::Blue);
    // Set for the blaze alone; the other casts keep the default of their type.
    blaze.CastDemageTime = 1.1f;
    // This must stay below the last AddCast, since it reaches only the casts that exist when it
    // runs.
    for (auto& cast : robot.body->GetAllInChildren<MagicCast>(true)) cast->isTutorial = tutorial;

    auto& pull = robot.hub->AddAbility<AttractionAttack>();
    pull.AttackPrefsAttackCounter = "AttractionAttack";
    pull.isTutorial = tutorial;
    pull.ResetInvokeTime = kPull;
    Object& volume = Hidden(*robot.body, "Pull", looks::Pull).SetLayer(layers::PlayerShot);
    pull.AttackCollider = volume;
    // The box is 17 long and centred 9 ahead, so it spans from 0.5 to 17.5 in front of the robot
    // and leaves out what stands behind.
    volume.Add<BoxCollider>(Vec3(6, 5, 17), Vec3(0, 2, 9)).SetTrigger();
    auto& catcher = volume.Add<CanTrigger>();
    // The point lies 4 ahead, inside the box, so that what is pulled gathers in front of the robot
    // and not on top of it.
    catcher.EnemyPosition = robot.body->AddChild("PullPoint", {0, 1, 4});
    catcher.EnergyPartical = Hidden(right, "PullGlow", Halo(Rgb(palette::Magenta), .8f));
    catcher.AttractionImpact = Hidden(*robot.body, "PullImpact", Halo(Rgb(palette::Magenta), 2.5f));
    catcher.Damage = 2000;
    catcher.ForceSpeed = 90;
}

// Replaces nothing on the ball itself: it takes a burst from the pool by name, so "ballBurst" must
// be defined there before a ball can hit anything. The burst is moved before it is switched on, so
// that it starts at the point of impact.
class BurstsOnImpact : public Component {
    void OnCollisionEnter(const Collision&) override {
        ObjectPoolerHandler::objectPooler().GetObject("ballBurst")->SetPosition(Self().Position()).SetActive(true);
    }
};

// Returns a recipe that the pool can run whenever it needs another ball, which is why the color is
// captured by value. The ball starts switched off, as befits an object that waits in a pool.
Template Ball(Color color) {
    return [color](Object& ball) {
        ball.SetLayer(layers::PlayerShot).SetActive(false);
        Flames(color).Rate(120).Sphere(.15f).Size(.5f, .9f).Life(.2f, .3f).AddTo(ball);
        AddTrail(ball, color, .5f, .2f);
        AddSound(ball, sounds::RocketLaunch(), .4f);
        // A solid collider, unlike the trigger volumes above: OnCollisionEnter needs a real
        // collision.
        ball.Add<SphereCollider>(.35f);
        // Continuous detection keeps a small, fast ball from passing through a thin obstacle
        // between two physics steps.
        ball.Add<Body>().SetGravity(false).SetContinuous();
        ball.Add<BurstsOnImpact>();
        ball.Add<ProjectileMover>();
    };
}

void AddThrows(Robot& robot) {
    ObjectPooler& pooler = ObjectPoolerHandler::objectPooler();
    pooler.Define("FireBall", Ball(Rgb(palette::Orange)));
    pooler.Define("Ttornado", Ball(Rgb(palette::Teal)));
    pooler.Define("ballBurst", [](Object& burst) {
        // The burst hides itself and is not destroyed, so that the pool can hand it out again.
        SelfHiding(Explosion(1.6f))(burst.SetActive(false));
        AddSound(burst, sounds::Explosion(), .4f);
    });
    // Each thrower gets its own pair of hand flames in the color of its balls.
    auto giveSpells = [&](BallThrower& thrower, uint32_t color) {
        thrower.leftHandCastSpell = AddOnCall(*robot.model->Find("GripL"), "Spell", Fire(.4f, Rgb(color)));
        thrower.rightHandCastSpell = AddOnCall(*robot.model->Find("GripR"), "Spell", Fire(.4f, Rgb(color)));
    };
    giveSpells(robot.hub->AddAbility<FireBallAbility>(), palette::Orange);
    auto& tornadoBalls = robot.hub->AddAbility<ThroughTornadoBallAbility>();
    giveSpells(tornadoBalls, palette::Teal);
    Object& gust = AddOneOff(*robot.body, "Gust", looks::Gust);
    // Restarted by switching off and on, as with the kick, so that quick throws each show a gust.
    EventManager::throwTtornadoStarted.Subscribe(tornadoBalls, [&gust] { gust.SetActive(false).SetActive(true); });
}

void AddTorch(Robot& robot) {
    auto& torch = robot.hub->AddAbility<FireTorchAbility>();
    torch.fireTorchTimer = 5.5f;
    // Two nozzles, .3 to either side of the middle of the chest. They share the single roar built
    // below, so the sound is not doubled.
    for (float side : {-.3f, .3f}) {
        torch.allFireTorchParticles.emplace_back(AddOnCall(*robot.model->Find("Chest"), "Torch",
                                                           [](Object& nozzle) {
                                                               // A long jet of flame, not a cloud.
                                                               Flames()
                                                                   .Rate(160)
                                                                   .Cone(6)
                                                                   .Speed(18, 24)
                                                                   .Gravity(-.4f)
                                                                   .Size(.5f, 1.2f)
                                                                   .Sizes({.15f, .6f, 1, .4f})
                                                                   .Life(.45f, .6f)
                                                                   .AddTo(nozzle);
                                                           },
                                                           {side, .3f, .8f}));
    }
    Object& roar = robot.body->AddChild("TorchSound").SetActive(false);
    AddLoop(roar, sounds::Fire(), .8f);
    // One event drives both the roar and the animator's flag, which keeps sound and pose in step.
    // The animator is captured by reference, so it must exist already and outlive the
    // subscription.
    EventManager::fireTorchChangedEvent.Subscribe(torch, [&roar, &animator = *robot.hub->mAnimator](bool on) {
        roar.SetActive(on);
        animator.SetBool("fireTorch", on);
    });
}

void AddLaser(Robot& robot) {
    // The glare, the burn and the hum all belong to the beam's object, so switching that one
    // object shows or hides the whole laser.
    Object& beam = robot.body->AddChild("Lazer").SetActive(false);
    auto& lazer = beam.Add<Lazer>();
    // A thick, hot beam with a glare at the eyes and a burning spot where it lands, so it reads from far off.
    lazer.line = AddBeam(beam, Rgb(palette::Red), .45f);
    lazer.line->endWidth = 1.2f;
    lazer.lazerDamage = 5;
    lazer.endParticel = Add(beam, "Burn", Fire(1.6f, Rgb(palette::Red)));
    Streaks(Rgb(palette::Amber)).Rate(140).Sphere(.3f).Speed(6, 12).Size(.1f, .16f).AddTo(*lazer.endParticel);
    Glows(Rgb(palette::Red)).Rate(12).Size(3, 4).Life(.25f).Attached().AddTo(*lazer.endParticel);
    Object& glare = beam.AddChild("Glare");
    Glows(Rgb(palette::Red)).Rate(20).Size(1.2f, 1.6f).Life(.15f).Attached().AddTo(glare);
    Stars(Rgb(palette::Pink)).Rate(25).Sphere(.15f).Speed(1, 2).Size(.25f, .4f).Life(.25f).AddTo(glare);
    looks::Animate(glare, [&glare, &line = *lazer.line](float) {
        // The glare sits on the beam's first point. The list can be empty while no beam is drawn,
        // and front() on an empty list is undefined.
        if (!line.points.empty()) glare.SetPosition(line.points.front());
    });
    AddLoop(beam,
            synth::Effect("LaserEyes",
                          {{.wave = synth::Saw,
                            .from = 220,
                            .length = 1,
                            .decay = 0,
                            .lowpass = 2400,
                            .vibrato = .04f,
                            .wobbleRate = 30},
                           {.from = 1320, .length = 1, .volume = .3f, .decay = 0}},
                          {.loop = true}),
            .35f);
    robot.hub->AddAbility<LayerEyeAbility>().actualLazer = lazer;
}

void AddWeather(Robot& robot) {
    auto& weather = robot.hub->AddAbility<WeatherChangeEffect>();
    weather.NightSkyBox = city::NightSky();
    weather.AmbientColor = {.7f, .78f, .9f, 1};
    weather.LightingParticlesPosition = robot.body->AddChild("LightningPoint", {0, 0, 24});
    // This is a template and not a built object like the storm below, so lightning can be made
    // when it is wanted, at the point 24 ahead of the robot.
    weather.LightingParticles = looks::Lightning;
    weather.weatherEffect = Hidden(*robot.body, "Storm", looks::Storm);
    weather.WeatherSound = robot.body->AddChild("StormSound").SetActive(false);
    AddSound(*weather.WeatherSound, sounds::Thunder());
}

}  // namespace

// The tutorial flag goes only to the groups with use counters: the horses, the casts and the pull.
void AddAttacks(Robot& robot, Object& world, bool tutorial) {
    AddGroundedAttacks(robot, world, tutorial);
    AddCasts(robot, world, tutorial);
    AddThrows(robot);
    AddTorch(robot);
    AddLaser(robot);
    AddWeather(robot);
    auto& cloth = robot.hub->AddAbility<ChangeCharacterMaterialAbility>();
    cloth.particleSystem = Hidden(*robot.body, "ArmourBlast", looks::ArmourBlast);
    cloth.startEffect = sounds::Transform();
    cloth.blastEffect = sounds::Explosion();
}

}  // namespace content
