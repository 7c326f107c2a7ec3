// How the five champions look and fight.
#include "content/animations/biped_clips.h"
#include "content/effects/effects.h"
#include "content/enemies/combatant.h"
#include "content/rings/rings.h"
#include "content/sounds/sounds.h"
#include "engine/animation/controller.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/ui/graphics.h"
#include "world/enemies/fighting_enemy.h"

namespace content::rings {
using namespace palette;
using namespace effects;

namespace {

// Turns a Champion record into a robot that poses in the intro or fights in the ring. Champions()
// holds the data, AddChampionModel builds the body, lets the champion's dress function hang gear
// on its joints through Wear, and attaches the animator from ControllerFor. MakeOpponent adds the
// collider, agent, health and attacks around that model. The parts meet through names: AttackName
// gives the animator's states and triggers as well as the enemy's attack list, and the "Check4Hit"
// clip event leads from a landing blow back to the enemy.
void Wear(Object& rig, std::initializer_list<const char*> joints, const Shape& shape, const MaterialPtr& material) {
    MeshPtr mesh = shape.ToMesh();
    for (const char* joint : joints) AddMesh(*rig.Find(joint), "Gear", mesh, material);
}

// The arms need separate calls, since each mirror is shifted outwards to its own side, .1 or -.1.
// The inner disc is .02 thicker than the rim, so it shows on both faces.
void Mirrors(Object& rig, MaterialPtr material) {
    Shape mirror = (Cylinder(.25f, .04f, Slot::Light, 6) + Cylinder(.21f, .06f, White, 6)).Turned(0, 0, 90);
    Wear(rig, {"ForearmR"}, mirror.At(.1f, -.14f, 0), material);
    Wear(rig, {"ForearmL"}, mirror.At(-.1f, -.14f, 0), material);
}

void MuzzleAndClaws(Object& rig, MaterialPtr material) {
    Shape hound = Box({.14f, .08f, .22f}, Slot::Second, .015f).At(0, .09f, .19f);
    hound += Box({.06f, .04f, .04f}, Slot::Dark).At(0, .12f, .3f);
    // Three fangs in a row at z .17, .22 and .27, then mirrored to the other side of the jaw.
    hound += Cone(.016f, .07f, White, 4).Turned(180).At(.05f, .025f, .17f).Repeated(3, {0, 0, .05f}).Mirrored();
    hound += Cone(.06f, .2f, Slot::Second, 4).At(.08f, .33f, -.02f).Mirrored();
    Wear(rig, {"Head"}, hound, material);
    Shape claws = Rod({-.045f, 0, 0}, {-.045f, 0, .3f}, .02f, 0, Slot::Light, 4).Repeated(3, {.045f, 0, 0});
    Wear(rig, {"GripL", "GripR"}, claws, material);
    Wear(rig, {"Hips"}, Rod({0, 0, -.08f}, {0, .2f, -.5f}, .045f, .015f, Slot::Second), material);
}

void GlovesAndBelt(Object& rig, MaterialPtr material) {
    Wear(rig, {"GripL", "GripR"}, Sphere(.13f, Red), material);
    Wear(rig, {"Hips"}, Cylinder(.11f, .04f, Slot::Light).Turned(90).At(0, .06f, .15f), material);
}

void Sledge(Object& rig, MaterialPtr material) {
    Shape sledge = Rod({0, -.2f, 0}, {0, .7f, 0}, .03f, .03f, Slot::Dark);
    // The band is .02 larger than the head in width and height, so it shows all round instead of
    // vanishing inside it.
    sledge += (Box({.24f, .26f, .42f}, Slot::Trim, .03f) + Box({.26f, .28f, .06f}, Slot::Light)).At(0, .72f, 0);
    Wear(rig, {"GripR"}, sledge, material);
}

void BurningBlade(Object& rig, MaterialPtr material) {
    Shape sword = Box({.04f, .9f, .13f}, Slot::Light).Tapered(.4f, .25f).At(0, .56f, 0);
    sword += Box({.06f, .05f, .26f}, Slot::Dark).At(0, .1f, 0) + Box({.04f, .24f, .04f}, Slot::Frame);
    Wear(rig, {"GripR"}, sword, material);
    // The flame is a particle effect and can't be part of the mesh, so it hangs on the same grip,
    // about halfway up a blade that runs from .11 to 1.01.
    Add(*rig.Find("GripR"), "Flame", Fire(.22f), {0, .6f, 0});
}

std::string AttackName(size_t index) { return fmt::format("Attack{}", index); }

// Walking and standing are one state, "Move", blended by the "speed" parameter from the idle pose
// at 0 to a gait made for the champion's own top speed and leg length. That is why the "Walk" and
// "Idle" triggers both lead there. Blows can start from any state and fall back to "Move" when
// their clip ends.
ControllerPtr ControllerFor(const Champion& champion) {
    auto controller = std::make_shared<AnimationController>();
    auto& move = controller->State("Move").Blend(
        "speed", {{0, clips::FightIdle()}, {champion.speed, clips::Gait(champion.speed, champion.design.LegLength())}});
    controller->State("Die", clips::FallBack());
    controller->FromAny("Die").On("Die");
    for (const char* trigger : {"Walk", "Idle"}) controller->FromAny("Move").On(trigger);
    for (size_t i = 0; i < champion.blows.size(); ++i) {
        // The event is raised at the moment the blow lands, and MakeOpponent subscribes to it by
        // this same name. If the two names differ, the swing still plays but nothing checks for a
        // hit.
        controller->State(AttackName(i), Clip(champion.blows[i].clip).Event(clips::kBlowLands, "Check4Hit"))
            .Then("Move");
        controller->FromAny(AttackName(i), 0.08f).On(AttackName(i));
    }
    // It flinches only between its own blows, or a busy player would never see one.
    Clip flinch = clips::Hit(poses::Guard()).Lasting(0.35f);
    // One clip serves both sides, flipped for the left. These transitions start from "Move" alone,
    // unlike the blows, which use FromAny.
    for (auto& [name, clip] : {std::pair{"HitRight", flinch}, {"HitLeft", flinch.Flipped()}}) {
        controller->State(name, clip).Then("Move", 0.05f);
        move.To(name, 0.05f).On(name);
    }
    return controller;
}

}  // namespace

std::vector<Champion> Champions() {
    using Head = RobotDesign::Head;
    using Shoulders = RobotDesign::Shoulders;
    using Back = RobotDesign::Back;
    // Where a burst appears, measured from the champion's feet: at arm's length ahead, or low on
    // the floor for blows that strike it.
    const Vec3 fist{0, 1.9f, 1.6f}, ground{0, 0.2f, 1.8f};
    // The order matters: BuildRings numbers the champions by it, and that number picks the
    // district of the ring. Names must be unique, as they key the cached animator and name the
    // ring. Each entry needs at least one blow, because the intro plays the first and the last,
    // and a dress function, which is called without a check. In every entry attackTime exceeds the
    // longest blow, such as 2.5 against 1.6 for Scrap; a flinch needs such a pause in "Move".
    return {
        {.design = {"Reflector",
                    {Silver, White, Sky, Slate, Gunmetal, Cyan},
                    Head::Dome,
                    Shoulders::Plated,
                    Back::Blades,
                    .85f,
                    2.5f},
         .title = "The Mirror Wall",
         .taunt = "All you will hit is yourself.",
         .health = 3000,
         .speed = 3.5f,
         .attackTime = 1.5f,
         .blows = {{clips::Punch().Flipped().Lasting(.5f), HitBurst(Rgb(Cyan), 1.2f), fist},
                   {clips::Punch().Lasting(.5f), HitBurst(Rgb(White), 1.2f), fist},
                   {clips::SpinKick().Lasting(.9f), ShockRing(3.5f), kUp}},
         .dress = Mirrors},
        {.design = {"K9",
                    {Gunmetal, Tan, Silver, Charcoal, Black, Lime},
                    Head::Visor,
                    Shoulders::Spiked,
                    Back::Bare,
                    .95f,
                    2.25f},
         .title = "The Junkyard Hound",
         .taunt = "I have your scent now.",
         .health = 3400,
         .speed = 5.5f,
         .attackTime = 0.9f,
         .blows = {{clips::Hook().Lasting(.45f), Sparks(Rgb(Lime), 24), fist},
                   {clips::Hook().Flipped().Lasting(.45f), Sparks(Rgb(Lime), 24), fist},
                   {clips::Slash().Flipped().Lasting(.55f), HitBurst(Rgb(Lime), 1.5f), fist}},
         .dress = MuzzleAndClaws},
        {.design = {"Alpha",
                    {Purple, Gold, White, Charcoal, Black, Yellow},
                    Head::Crown,
                    Shoulders::Plated,
                    Back::Cape,
                    1.15f,
                    2.8f},
         .title = "The Undefeated",
         .taunt = "Kneel before the champion.",
         .health = 4200,
         .speed = 3,
         .attackTime = 1.8f,
         .blows = {{clips::Punch().Lasting(.7f), HitBurst(Rgb(Yellow), 1.5f), fist},
                   {clips::Uppercut().Lasting(.9f), Aura(Rgb(Yellow)), {}},
                   {clips::Kick().Lasting(.9f), HitBurst(Rgb(Magenta), 1.8f), fist}},
         .dress = GlovesAndBelt},
        {.design = {"Scrap",
                    {Brick, Olive, Steel, Bark, Black, Amber},
                    Head::Cyclops,
                    Shoulders::Wheels,
                    Back::Tanks,
                    1.5f,
                    3.2f},
         .title = "The Crusher",
         .taunt = "You will make fine spare parts.",
         .health = 5400,
         .speed = 1.8f,
         .attackTime = 2.5f,
         .blows = {{clips::Smash().Lasting(1.6f), ShockRing(5, Rgb(Amber)), ground},
                   {clips::Slash().Lasting(1.4f), Debris(Rgb(Brick)), ground}},
         .dress = Sledge},
        {.design = {"Ash",
                    {Charcoal, Crimson, Slate, Black, Black, Orange},
                    Head::Hood,
                    Shoulders::Spiked,
                    Back::Cape,
                    .9f,
                    2.65f},
         .title = "The Last Ember",
         .taunt = "Everything burns.",
         .health = 4600,
         .speed = 4.2f,
         .attackTime = 1.3f,
         .blows = {{clips::Slash().Lasting(.7f), Sparks(Rgb(Orange), 30), fist},
                   {clips::SpinKick().Flipped().Lasting(.8f), ShockRing(4, Rgb(Orange)), kUp},
                   {clips::Smash().Lasting(1), Explosion(1.4f), ground}},
         .dress = BurningBlade},
    };
}

// The two objects may be the same one, as in the intro. The controller is cached by name, so the
// intro's double and the real opponent share it.
Animator& AddChampionModel(Object& object, Object& model, const Champion& champion) {
    const RobotDesign& design = champion.design;
    champion.dress(AddRobot(model, design), RobotMaterial(design.name, design.colors));
    return object.Add<Animator>(Cached("champion " + design.name, [&] { return ControllerFor(champion); }));
}

void MakeOpponent(Object& object, const Champion& champion, Object& player) {
    const float height = champion.design.height, radius = 0.7f * champion.design.bulk;
    // The object is switched off before anything is added, so that no component starts running
    // while its fields are still unset.
    Combatant body(object.SetActive(false), champion.design.name, height * 0.6f, height);
    object.Add<CapsuleCollider>(radius, height, kUp * (height / 2));
    // The reach grows with the body: a bulk of 1.5 gives a radius of 1.05 and a trigger of 2.55.
    body.AddRangeTrigger(radius + 1.5f).SetLocalPosition(kUp);

    auto& enemy = object.Add<FightingEnemy>();
    enemy.Target = player;
    enemy.EnemyAnimator = AddChampionModel(object, body.model, champion);
    enemy.EnemyAgent = body.AddAgent(champion.speed, radius);
    enemy.EnemyAgent->acceleration = 40;
    enemy.Health = champion.health;
    enemy.AttackTime = champion.attackTime;
    enemy.HealthBar = AddHealthBar(object, height + 0.45f, 2);
    // The canvas is two levels above the bar, so a change to the hierarchy that AddHealthBar makes
    // must be matched here.
    enemy.HealthCanvas = enemy.HealthBar->Self().Parent()->Parent();
    for (size_t i = 0; i < champion.blows.size(); ++i) {
        const Champion::Blow& blow = champion.blows[i];
        // Attacks and AttackParticles are filled in step: entry i of both belongs to blow i.
        enemy.Attacks.push_back(AttackName(i));
        enemy.AttackParticles.emplace_back(AddOneOff(object, "Blow", blow.effect, blow.at));
        // Slow blows sound heavy: a clip of a second or more gets the thud, so Scrap's 1.4 second
        // slash thuds while a half-second punch gets the lighter sound.
        AddSound(*enemy.AttackParticles.back(), blow.clip.Seconds() >= 1 ? sounds::Thud() : sounds::Punch(), 0.8f,
                 true);
    }
    // These must match the flinch states and triggers in ControllerFor.
    enemy.Hits = {"HitRight", "HitLeft"};
    for (const Template& effect : {Sparks(), HitBurst(champion.Colour())})
        enemy.HitParticles.emplace_back(AddOneOff(object, "Hurt", effect, kUp * body.middle));
    enemy.EnemyAnimator->ClipEvent("Check4Hit").Subscribe(enemy, &FightingEnemy::Check4Hit);
}

}  // namespace content::rings
