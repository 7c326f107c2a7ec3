/*
 * Builds the career's fighters and the open world's evil robot from one table of kits. MakeFighter
 * turns a kit into a body, an animation controller, weapon effects and a brain; AddCareerFighter
 * and MakeEvilRobot then set how that brain finds its target. Names hold the parts together:
 * attack and hit states carry the same names in the controller and in the brain's lists, and the
 * "Check4Hit" event in the attack clips calls back into the brain at the moment of the blow or
 * shot. Portraits use the body alone.
 */
#include "content/animations/biped_clips.h"
#include "content/career/career.h"
#include "content/effects/effects.h"
#include "content/enemies/combatant.h"
#include "content/models/robots.h"
#include "content/models/weapons.h"
#include "content/sounds/sounds.h"
#include "engine/animation/controller.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "player/stations/projectile_move_script.h"
#include "world/effects/small_effects.h"
#include "world/enemies/career_fighter.h"
#include "world/enemies/player_sense.h"
#include "world/enemies/spawning.h"

namespace content {
namespace {

using namespace palette;
using Head = RobotDesign::Head;
using Shoulders = RobotDesign::Shoulders;
using Back = RobotDesign::Back;

// One choice that settles the weapon meshes, the stance, the attack clips, the strike effects and
// the way of dying. A new value needs a case in AddBody, AttacksOf and Arm alike.
enum class Arms { Rifle, Swords, Hammers, Cannons };

struct FighterKit {
    RobotDesign design;
    Arms arms;
    const char* cry;
    float health, speed, distance;
    float attackTime, stayTime;  ///< seconds
};

// The first four are in the order of EnemyTypes.
const FighterKit kKits[] = {
    {{"Shooter", {Yellow, Gunmetal, White, Charcoal, Black, Red}, Head::Cyclops, Shoulders::Plated, Back::Tanks, .9f},
     Arms::Rifle,
     "SimpleEnemy",
     200,
     5.5f,
     11,
     1.1f,
     4},
    {{"SwordNinja", {Charcoal, Red, Silver, Black, Black, Cyan}, Head::Visor, Shoulders::Plain, Back::Cape, .72f, 2.3f},
     Arms::Swords,
     "Tiger",
     250,
     9,
     2.8f,
     0.8f,
     2.8f},
    {{"HeavyRobot",
      {Orange, Slate, Yellow, Charcoal, Black, Amber},
      Head::Dome,
      Shoulders::Spiked,
      Back::Tanks,
      1.5f,
      3.3f},
     Arms::Hammers,
     "Gorilla",
     550,
     3.8f,
     4,
     1.6f,
     7},
    {{"GundumRobot",
      {Purple, Silver, Gold, Gunmetal, Black, Magenta},
      Head::Crown,
      Shoulders::Plated,
      Back::Blades,
      1.15f,
      4.4f},
     Arms::Cannons,
     "Lion",
     700,
     4.6f,
     15,
     1.8f,
     6},
    {{"EvilRobot",
      {Black, Forest, Lime, Charcoal, Black, Lime},
      Head::Horned,
      Shoulders::Spiked,
      Back::Blades,
      1.1f,
      2.9f},
     Arms::Cannons,
     "Hippo",
     350,
     5,
     10,
     2,
     5},
};
// The evil robot sits behind the four career kits, where KitOf does not reach for kinds 1 to 4.
const FighterKit& kEvilRobot = kKits[4];
// Kinds count from 1 and the table from 0, so kind 1 is the first row. The kind must be a single
// one of the four; All has no kit.
const FighterKit& KitOf(EnemyTypes kind) { return kKits[static_cast<int>(kind) - 1]; }

// Holds what can be seen and no behaviour, so that a portrait can show the same figure as the
// fighter in play.
Object& AddBody(Object& object, const FighterKit& kit) {
    Object& rig = AddRobot(object, kit.design);
    const MaterialPtr paint = RobotMaterial(kit.design.name, kit.design.colors);
    // The mesh is built once and shared under its name, so its recipe must not depend on the kit.
    // Differences in color come from the paint, which fills the slots named here.
    const MeshPtr hammer = Cached("hammer fist", [] {
        return (Box({.3f, .3f, .42f}, Slot::Second, .04f) + Box({.32f, .32f, .07f}, Slot::Light) +
                Cone(.09f, .14f, Slot::Trim, 4).Turned(90).At(0, 0, .28f).Around(2))
            .At(0, -.18f, 0)
            .ToMesh();
    });
    const MeshPtr cannon = Cached("shoulder cannon", [] {
        return (Box({.17f, .17f, .34f}, Slot::Main, .03f) + Rod({0, 0, .1f}, {0, 0, .62f}, .06f, .05f, Slot::Frame) +
                Rod({0, 0, .52f}, {0, 0, .66f}, .075f, .075f, Slot::Light))
            .ToMesh();
    });
    if (kit.arms == Arms::Rifle) AddWeapon(*rig.Find("GripR"), WeaponModel::Rifle, EnemyWeaponMaterial());
    for (auto [side, x] : {std::pair<std::string, float>{"L", -1}, {"R", 1}}) {
        if (kit.arms == Arms::Swords) AddWeapon(*rig.Find("Grip" + side), WeaponModel::Melee, paint);
        if (kit.arms == Arms::Hammers) AddMesh(*rig.Find("Hand" + side), "Hammer", hammer, paint);
        // The cannons are mirrored by x. Each has its muzzle as first child, at .7, just past the
        // barrel's end at .66. Arm fetches it as Child(0), so nothing may be added to the cannon
        // before it.
        if (kit.arms == Arms::Cannons)
            AddMesh(*rig.Find("Chest"), "Cannon", cannon, paint, {.28f * x, .68f, -.05f})
                .AddChild("Muzzle", {0, 0, .7f});
    }
    return rig;
}

// The idle, the shots and the flinches are all built on this pose, so a fighter passes between
// them without a jump.
Pose Stance(Arms arms) {
    if (arms == Arms::Rifle) return poses::Heroic() | poses::AimRifle();
    return arms == Arms::Swords ? poses::Guard() : poses::Heroic();
}

// The number of clips sets the number of attack states: one for the rifle, three for swords, two
// for hammers and one for cannons. Arm adds as many strike effects in the same order, so change
// the two together.
std::vector<Clip> AttacksOf(Arms arms) {
    auto blow = [](Clip clip, float seconds) { return clip.Lasting(seconds).Event(clips::kBlowLands, "Check4Hit"); };
    // Kicks from the stance to the recoil and back. Keys are shares of the clip, so .12 of .6
    // seconds puts the peak at about .07 seconds. The hit event comes at .02, before the recoil,
    // because the shot causes it.
    auto shot = [stance = Stance(arms)](const Pose& recoil) {
        return Clip("Shot", .6f).Key(0, stance).Key(.12f, stance + recoil).Key(1, stance).Event(.02f, "Check4Hit");
    };
    switch (arms) {
        case Arms::Rifle: return {shot({{"Chest", {-7, 0, 0}}, {"ForearmR", {-14, 0, 0}}})};
        case Arms::Swords:
            return {blow(clips::Slash(), .5f), blow(clips::Slash().Flipped(), .5f), blow(clips::SpinKick(), .65f)};
        case Arms::Hammers: return {blow(clips::Smash(), 1.3f), blow(clips::Hook(), 1)};
        case Arms::Cannons: break;
    }
    return {shot({{"Chest", {-16, 0, 0}}, {"Hips", {}, {0, -.02f, -.08f}}})};
}

// Counts from 1, so index 0 is "Attack1". The controller and the brain both take their names from
// here, and so cannot drift apart.
std::string AttackName(size_t index) { return fmt::format("Attack{}", index + 1); }

ControllerPtr ControllerFor(const FighterKit& kit) {
    auto controller = std::make_shared<AnimationController>();
    const float legs = kit.design.LegLength();
    auto gait = [&](float speed) {
        return clips::Gait(speed, legs).With(kit.arms == Arms::Rifle ? poses::Carry() : Pose());
    };
    // The points of the blend must rise, so a kit's speed has to be above 1.6; the slowest has
    // 3.8. Speeds in between mix their neighbours: for a top speed of 5.5, 3.55 is half walk and
    // half run.
    const std::vector<std::pair<float, ClipPtr>> stride{
        {0, clips::Idle(Stance(kit.arms))}, {1.6f, gait(1.6f)}, {kit.speed, gait(kit.speed)}};
    AnimationState& idle = controller->State("Idle").Blend("speed", stride);
    controller->State("Run").Blend("speed", stride).To("Idle").On("Idle");
    const std::vector<Clip> attacks = AttacksOf(kit.arms);
    for (size_t i = 0; i < attacks.size(); ++i) {
        controller->State(AttackName(i), attacks[i]).Then("Idle", 0.08f);
        // Attacks start from Idle and not from Run, so a running fighter has to return to Idle
        // before a strike can begin.
        idle.To(AttackName(i), 0.06f).On(AttackName(i));
    }
    controller->State("Die", kit.arms == Arms::Rifle ? clips::FallBack() : clips::Death());

    // Only the trunk flinches, so that the legs can run on.
    controller->AddLayer({"Chest"});
    // Has no clip: the layer rests here between hits and leaves the chest to the movement below.
    controller->State("Steady");
    const Clip flinch = clips::Hit(Stance(kit.arms));
    for (auto [name, clip] : {std::pair{"Hit1", flinch}, {"Hit2", flinch.Flipped()}}) {
        controller->State(name, clip).Then("Steady");
        // Reachable from any state, so a new hit can cut into a flinch that is still playing.
        controller->FromAny(name, 0.05f).On(name);
    }
    return controller;
}

// Returns a recipe that is run for each shot, long after this call has ended, so everything is
// captured by value.
Template Bolt(Color color, float size, float speed) {
    return [=](Object& bolt) {
        bolt.name = "EnemyBolt";
        bolt.SetLayer(layers::EnemyShot).Add<SphereCollider>(0.25f * size).SetTrigger();
        // Kinematic, because the flight script moves the bolt and gravity must not bend its path.
        bolt.Add<Body>(1).SetKinematic();
        // Ends a bolt that hits nothing. At speed 28 that is after 84 units, at speed 16 after 48.
        bolt.Add<AutoDestroy>().DestroyTime = 3;
        effects::AddTrail(bolt, color, 0.3f * size, 0.25f);
        auto& flight = bolt.Add<ProjectileMoveScript>();
        flight.speed = speed;
        // Turned half round, so that the flame streams out behind the bolt.
        flight.trails = {effects::Add(bolt, "Flame", effects::Jet(1.2f * size, color), {}, Euler(0, 180, 0))};
        flight.hitEffect = effects::SelfDestroying(effects::HitBurst(color, 0.7f * size));
    };
}

// Fills in the brain's effects and, for rifles and cannons, its bullet and spawners. Whether a
// bullet was set is what marks a fighter as ranged, here at the end and again when
// AddCareerFighter picks its angles.
void Arm(CareerModeEnemyAI& brain, const FighterKit& kit, Object& rig) {
    const Color glow = Rgb(kit.design.colors.light);
    auto strike = [&](Object& parent, const Template& effect, Vec3 position, AudioClipPtr sound) -> Object& {
        Object& shown = effects::AddOneOff(parent, "Strike", effect, position);
        AddSound(shown, std::move(sound), 0.8f, true).minDistance = 12;
        brain.AttackParticles.push_back(shown);
        return shown;
    };
    // The aim is a child of its own, so that it can turn towards the player while the weapon's
    // mesh keeps its pose.
    auto aim = [](Object& muzzle) { return Ref(muzzle.AddChild("Aim").Add<AimAtPlayer>().Self()); };
    Object& body = brain.Self();
    switch (kit.arms) {
        case Arms::Rifle: {
            Object& muzzle = *rig.Find("Muzzle");
            brain.BulletSpawner = aim(muzzle);
            brain.Bullet = Bolt(Rgb(Amber), 0.7f, 28);
            strike(muzzle, effects::MuzzleFlash(0.9f), {}, sounds::EnemyGunshot());
            break;
        }
        case Arms::Swords:
            strike(body, effects::Sparks(glow, 24), {0, 1.5f, 1.8f}, sounds::MetalClank());
            strike(body, effects::Sparks(Rgb(Red), 24), {0, 1.5f, 1.8f}, sounds::MetalClank());
            strike(body, effects::ShockRing(2.4f, glow), kUp * 1.2f, sounds::Whoosh());
            break;
        case Arms::Hammers:
            effects::Add(strike(body, effects::ShockRing(4.5f, glow), {0, 0.2f, 2}, sounds::Thud()), "Dust",
                         effects::Dust(2.5f));
            strike(body, effects::HitBurst(glow, 1.4f), {0, 2, 2.6f}, sounds::MetalHit());
            break;
        case Arms::Cannons:
            // The first cannon found fills BulletSpawner and the second BulletSpawner2. Each aim
            // is added below a muzzle and not to the chest, so the list being walked does not
            // change.
            for (Object* part : rig.Find("Chest")->Children()) {
                if (part->name == "Cannon")
                    (brain.BulletSpawner ? brain.BulletSpawner2 : brain.BulletSpawner) = aim(part->Child(0));
            }
            brain.Bullet = Bolt(glow, 1.3f, 16);
            strike(body, effects::HitBurst(glow, 1.2f), {0, kit.design.height * .95f, 1.2f}, sounds::Laser());
            break;
    }
    brain.EnemyWeapon = brain.Bullet ? EnemyWeapons::Ranged : EnemyWeapons::Combat;
}

CareerModeEnemyAI& MakeFighter(Object& object, const FighterKit& kit) {
    // Taller and bulkier bodies get a wider collider and navigation radius: a height of 2.3 with a
    // bulk of .72 gives about .5.
    const float height = kit.design.height, radius = height * (0.14f + 0.11f * kit.design.bulk);
    const Combatant frame(object, kit.design.name, height * 0.62f, height);
    Object& rig = AddBody(frame.model, kit);
    auto& brain = object.Add<CareerModeEnemyAI>();
    brain.myName = kit.cry;
    brain.Health = kit.health;
    brain.DistanceFromTarget = kit.distance;
    brain.AttackTime = kit.attackTime;
    brain.ChangePositionWait = kit.stayTime;
    brain.MyBodyMesh = brain.LookAtPointLockable = frame.lockPoint;
    // The centre is raised by half the height, so that the capsule stands on the object's origin,
    // at the feet.
    brain.EnymyCollider = object.Add<CapsuleCollider>(radius, height, kUp * (height / 2));
    // Fighters with the same design name share one controller, so two kits with different clips or
    // speeds must not share a name.
    brain.EnemyAnimator = object.Add<Animator>(Cached(kit.design.name, [&] { return ControllerFor(kit); }));
    brain.EnemyAnimator->ClipEvent("Check4Hit").Subscribe(brain, &CareerModeEnemyAI::Check4Hit);
    brain.EnemyAgent = frame.AddAgent(kit.speed, radius);
    // Wide enough that a fighter arrives although a comrade stands on its point.
    brain.EnemyAgent->stoppingDistance = std::max(1.2f, 0.2f * kit.distance);
    const size_t attacks = AttacksOf(kit.arms).size();
    for (size_t i = 0; i < attacks; ++i) brain.Attacks.push_back(AttackName(i));
    brain.Hits = {"Hit1", "Hit2"};
    Arm(brain, kit, rig);

    // The lock point is at the middle of the body, so taking that away from the height puts the
    // bar .45 above the head, whatever the size.
    brain.HealthBar = AddHealthBar(frame.lockPoint, height - frame.middle + 0.45f, 0.6f * height);
    // Climbs two levels from the bar to its canvas, and so depends on how AddHealthBar nests them.
    brain.HealthCanvas = brain.HealthBar->Self().Parent()->Parent();
    // The mark goes out with the bar.
    frame.AddMark().SetActive(true).SetParent(brain.HealthCanvas);
    brain.HealthCanvas->SetActive(true);
    for (const Template& effect : {effects::HitBurst(Rgb(Yellow), height / 2.6f), effects::Sparks()}) {
        brain.HitParticles.push_back(effects::AddOneOff(object, "Hurt", effect, kUp * frame.middle));
        AddSound(*brain.HitParticles.back(), sounds::MetalHit(), 0.4f, true);
    }
    // Hammer and cannon fighters break into wreckage. The others keep the brain's default way of
    // dying.
    if (kit.arms == Arms::Hammers || kit.arms == Arms::Cannons) {
        brain.DeathType = DeathTypes::Destruction;
        brain.DestructionParts = AddWreckage(object, frame.model, frame.middle, 0.8f * height);
    }
    return brain;
}

}  // namespace

Object& AddCareerFighter(Object& parent, EnemyTypes kind, int rank) {
    constexpr int kGunAngles[] = {12, -24, 38, -52, 66, -80}, kFistAngles[] = {30, -70, 110, -30, 70, -110};
    // Switched off before anything is added, so that a half-built fighter does not start to act.
    CareerModeEnemyAI& brain = MakeFighter(parent.AddChild("").SetActive(false), KitOf(kind));
    brain.isAutoDetectTarget = true;
    // The rank staggers a batch so that it does not move as one: rank 0 waits 1 second, rank 5
    // waits 2.
    brain.WaitBeforeTargetDetection = 1 + 0.2f * static_cast<float>(rank);
    // The angles change sides from rank to rank. Gunners fan out to at most 80 degrees, while
    // close fighters reach as far as 110 and so surround the player. The remainder keeps a rank
    // above 5 inside the table.
    brain.MovingAngleAroundTarget = (brain.Bullet ? kGunAngles : kFistAngles)[rank % 6];
    // Added to the kit's own time, so it must follow MakeFighter. A shooter of rank 5 waits 4 +
    // 1.5 = 5.5 seconds.
    brain.ChangePositionWait += 0.3f * static_cast<float>(rank);
    // It drops in, and does not merely appear.
    Object& arrival = effects::Add(brain.Self(), "Arrival", effects::Aura(Rgb(KitOf(kind).design.colors.light), 1.8f));
    AddSound(arrival, sounds::Transform(), 0.4f, true);
    return brain.Self();
}

theme::Sprite FighterPortrait(EnemyTypes kind) {
    const FighterKit& kit = KitOf(kind);
    // Capturing the kit by reference is sound because it lives in the static table and outlasts
    // any later drawing of the portrait.
    return theme::Portrait(kit.design.name + " portrait", [&kit](Object& sitter) { AddBody(sitter, kit); },
                           {205, 4, 0.72f});
}

// Works on an object it is given and leaves its active state alone, unlike AddCareerFighter. It
// finds the player by distance, and the despawn range of 90 lies well beyond the 40 at which it
// notices, so it is not removed while the player is within its sight.
void MakeEvilRobot(Object& object) {
    CareerModeEnemyAI& brain = MakeFighter(object, kEvilRobot);
    brain.isEvilBot = true;
    brain.DistanceToDetectTarget = 40;
    object.Add<DespawnAIIfOutOfRange>().despawnDistance = 90;
}

}  // namespace content
