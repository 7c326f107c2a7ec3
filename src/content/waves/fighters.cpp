/*
 * Turns bare objects into the brawl's player and enemies. The attack tables at the top feed both
 * sides of a blow: FighterController makes an animator state from each entry, and the makers hand
 * the same entries to PlayerControl or FighterAI, so the two meet by state name. MakePlayer and
 * MakeEnemy add the model with its animator first and then call AddFighter, which hooks sounds,
 * dust and camera shake to the fighter's events and needs that animator to be there.
 */
#include "content/effects/effects.h"
#include "content/enemies/combatant.h"
#include "content/models/skins.h"
#include "content/robot/robot_clips.h"
#include "content/sounds/sounds.h"
#include "content/waves/waves.h"
#include "core/utility/scene_helpers.h"
#include "engine/render/particles.h"
#include "engine/scene/tween.h"
#include "engine/storage/prefs.h"
#include "kits/brawler/fighter.h"
#include "missions/waves/wave_mode.h"

namespace content::waves {
using namespace kits::brawler;

namespace {

// The enemies' blows are slow, so that the player sees them coming.
const std::vector<Attack> kPunches{
    {"Jab", 0.3f, 9, 1.9f}, {"Cross", 0.3f, 9, 1.9f}, {"Hook", 0.38f, 13, 2}, {"Uppercut", 0.5f, 20, 2, 70, true}},
    kKicks{{"Kick", 0.45f, 14, 2.3f}, {"LeftKick", 0.45f, 14, 2.3f}, {"SpinKick", 0.65f, 22, 2.6f, 180, true}},
    kEnemyBlows{
        {"SlowPunch", 0.9f, 9, 1.9f, 45}, {"SlowHook", 0.95f, 11, 1.9f, 45}, {"SlowKick", 1.1f, 14, 2.1f, 45, true}},
    kBossBlows{{"SlowHook", 0.95f, 16, 2.7f, 60},
               {"SlowKick", 1.1f, 18, 2.9f, 60, true},
               {"Smash", 1.5f, 26, 3.4f, 180, true}};
const Attack kJumpKick{"JumpKick", 0.45f, 22, 2.4f, 80, true};

// The map holds functions, so just the chosen clip is built. Jab and LeftKick mirror the other
// side's clip. Kick, SlowKick and JumpKick have no entry and land on the plain kick, as would a
// misspelt name, without an error.
Clip ClipOf(const std::string& blow) {
    const std::map<std::string, Clip (*)()> named{
        {"Cross", clips::Punch},       {"SlowPunch", clips::Punch},   {"Hook", clips::Hook},  {"SlowHook", clips::Hook},
        {"Uppercut", clips::Uppercut}, {"SpinKick", clips::SpinKick}, {"Smash", clips::Smash}};
    if (blow == "Jab") return clips::Punch().Flipped();
    if (blow == "LeftKick") return clips::Kick().Flipped();
    return named.contains(blow) ? named.at(blow)() : clips::Kick();
}

// The leg length is in the cache key because the gaits are built from it; under a shared key a
// tall boss would walk with a small robot's stride.
ControllerPtr FighterController(float legLength) {
    return Cached(fmt::format("brawler {}", legLength), [&]() -> ControllerPtr {
        auto controller = std::make_shared<AnimationController>();
        controller->State("Move").Blend("speed", {{-2.4f, clips::Gait({0, 0, -2.4f}, legLength)},
                                                  {0, clips::FightIdle()},
                                                  {2.4f, clips::Gait(2.4f, legLength)},
                                                  {6, clips::Gait(6, legLength)}});
        controller->State("Jump", clips::hero::Leap(0.6f));
        controller->State("Hit", clips::Hit(poses::Guard()).Lasting(0.38f));
        controller->State("Down", clips::FallBack().Lasting(0.6f));
        controller->State("GetUp", clips::GetUpFromBack().Lasting(Fighter::kGetUpTime));
        controller->State("Cheer", clips::Cheer());
        controller->State("Point", clips::Point()).Then("Move");
        // Lasting fits the clip to the blow: the same punch takes 0.3 s as Cross and 0.9 s as
        // SlowPunch. SlowHook and SlowKick stand in two tables but name one state, so their
        // seconds must agree in both.
        for (auto& blows : {kPunches, kKicks, kEnemyBlows, kBossBlows, {kJumpKick}}) {
            for (auto& blow : blows)
                controller->State(blow.state, ClipOf(blow.state).Lasting(blow.seconds)).Then("Move");
        }
        return controller;
    });
}

Fighter& AddFighter(Object& object, Color hurtColor) {
    auto& fighter = object.Add<Fighter>();
    auto& voice = object.Add<AudioSource>();
    // Placed across the street, and as loud as the camera's distance allows.
    voice.spatial = true;
    // The follow camera's offset of 5.2 up and 10.5 back is about 11.7 m, so a fighter it is
    // centred on lies inside this range and is not yet damped.
    voice.minDistance = 14;
    auto& burst = effects::AddOnCall(object, "Hurt", effects::HitBurst(hurtColor, 1.2f));
    auto& dust = effects::AddOnCall(object, "Dust", effects::Dust(1.4f));
    auto shake = [](float metres) {
        if (FollowCamera::Instance) FollowCamera::Instance->Shake(metres);
    };
    fighter.onSwing.Subscribe(object, [&voice] { voice.PlayOneShot(sounds::Whoosh(), 0.6f); });
    fighter.onJump.Subscribe(object, [&voice, &dust] {
        voice.PlayOneShot(sounds::Whoosh());
        dust.Play();
    });
    fighter.onHurt.Subscribe(object, [&voice, &burst, shake](Vec3 point) {
        voice.PlayOneShot(sounds::Punch(), 0.7f);
        voice.PlayOneShot(sounds::MetalHit(), 0.35f);
        burst.Self().SetPosition(point);
        burst.Play();
        shake(0.07f);
    });
    fighter.onFall.Subscribe(object, [&voice, &dust, shake] {
        voice.PlayOneShot(sounds::Thud(), 0.7f);
        dust.Play();
        shake(0.18f);
    });
    object.Get<Animator>()->ClipEvent("Footstep").Subscribe(object, [&voice] {
        voice.PlayOneShot(sounds::Footstep(), 0.3f);
    });
    return fighter;
}

}  // namespace

MaterialPtr HeroMaterial() { return SkinMaterial("Wave hero", SkinTexture(SkinSet::Robot, 0)); }

// "Robot3" gives 2, since the saved ids count from 1. An empty or unknown id falls through to 0.
int HeroSkin() {
    const std::string robot = prefs::GetString("CurrentRobot");
    for (int i = 0; i < std::ssize(SkinsOf(SkinSet::Robot)); ++i)
        if (robot == fmt::format("Robot{}", i + 1)) return i;
    return 0;
}

void AddHeroModel(Object& object) {
    AddHero(object, HeroMaterial());
    object.Add<Animator>(FighterController(kHeroLegLength));
}

void AddFighterModel(Object& object, const RobotDesign& design) {
    AddRobot(object, design);
    object.Add<Animator>(FighterController(design.LegLength()));
}

// The scene also hands this to its controller as the player prefab, so it must set up a bare
// object completely.
void MakePlayer(Object& object) {
    object.name = "Fighter";
    object.SetTag(tags::Player).SetLayer(layers::Player);
    AddHeroModel(object);
    object.Add<CapsuleCollider>(0.6f, 2.5f, Vec3(0, 1.25f, 0));
    object.Add<Body>().SetKinematic();
    Fighter& fighter = AddFighter(object, Rgb(palette::Red));
    fighter.isPlayer = true;
    fighter.maxHealth = 260;
    fighter.speed = 6;
    fighter.grace = 0.7f;
    fighter.jumpAttack = kJumpKick;
    auto& control = object.Add<PlayerControl>();
    control.punchCombo = kPunches;
    control.kickCombo = kKicks;
    object.Add<FighterRestart>();
    effects::AddOneOff(object, "Arrival", effects::Aura(Rgb(palette::Cyan))).SetActive(true);
}

void MakeEnemy(Object& object, const RobotDesign& design, bool boss, int level) {
    object.name = design.name;
    object.SetTag(tags::Enemy).SetLayer(layers::Enemy);
    AddFighterModel(object, design);
    Fighter& fighter = AddFighter(object, Rgb(palette::Yellow));
    // With BuildGang's levels of 0 to 4, a boss has 300 to 420 health and the others 60 to 84.
    fighter.maxHealth = boss ? 300 + 30 * level : 60 + 6 * level;
    fighter.armoured = boss;
    fighter.radius = boss ? 0.95f : 0.6f;
    auto& brain = object.Add<FighterAI>();
    brain.attacks = boss ? kBossBlows : kEnemyBlows;
    // At level 4 a boss rests 1.8 and the others 2.2. For a boss the value would reach zero at
    // level 22, so the caller's cap on the level matters.
    brain.rest = (boss ? 2.2f : 2.6f) - 0.1f * static_cast<float>(level);
    AddSound(effects::AddOneOff(object, "Arrival", effects::Aura(Rgb(palette::Magenta))).SetActive(true),
             sounds::Charge(), 0.25f, true)
        .minDistance = 14;

    Object& wreckage = AddWreckage(object, *object.Find("Rig"), 0.6f, boss ? 3 : 1.4f);
    // The swap waits 0.7 s, a little longer than the 0.6 s Down clip. Wreckage and rig change
    // places in one step, and the object goes 1.5 s later, 2.2 s after the death.
    fighter.onDeath.Subscribe(object, [&object, &wreckage] {
        TweenDelay(object, 0.7f, [&] {
            wreckage.SetActive(true);
            object.Find("Rig")->SetActive(false);
            object.Destroy(1.5f);
        });
    });
}

}  // namespace content::waves
