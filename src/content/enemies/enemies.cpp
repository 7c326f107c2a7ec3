/*
 * Turns the bare combatants into the enemies of the game: quest targets, gangs, raiders, stray
 * droids, flying tanks and the traffic robot. A Make function builds the body, brain and health
 * first, and the code here then fetches those components to adjust them, so that order must hold.
 * BuildEnemies fills the scene's enemy pool, where spawners keep MakeRaider and MakeStrayDroid as
 * functions to build from. The other Add functions return a finished object for the caller to
 * place or switch on.
 */
#include "content/enemies/enemies.h"

#include "content/career/career.h"
#include "content/city/plan.h"
#include "content/effects/effects.h"
#include "content/enemies/combatant.h"
#include "content/models/robots.h"
#include "content/scenes/gameplay.h"
#include "content/ui/theme.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/sequencer/cutscene.h"
#include "kits/agent/agent_brain.h"
#include "world/enemies/enemy_traits.h"
#include "world/enemies/gangs.h"
#include "world/enemies/shooters.h"
#include "world/enemies/spawning.h"
#include "world/health/enemy_health.h"

namespace content {

namespace {

Combatant Make(Object& object, EnemyKind kind, int variant) {
    switch (kind) {
        case EnemyKind::Gunman: return MakeGunner(object, Gunner::Thug, variant);
        case EnemyKind::RaiderRobot: return MakeGunner(object, Gunner::Raider, variant);
        case EnemyKind::PoliceRobot: return MakeGunner(object, Gunner::Police, variant);
        case EnemyKind::Droid: return MakeDroid(object);
        case EnemyKind::Walker: return MakeWalker(object);
        case EnemyKind::Tank: return MakeTank(object);
        case EnemyKind::Helicopter: return MakeHelicopter(object);
        // Leaves the switch for the return below, which means a kind added to the enum without a
        // case here would also become a dragon.
        case EnemyKind::Dragon: break;
    }
    return MakeDragon(object);
}

/// Pulls back from the enemy to show the whole fight, and then switches itself off.
void AddIntroCamera(const Combatant& enemy) {
    Object& view = enemy.object.AddChild("IntroCamera").SetActive(false);
    auto& camera = view.Add<Camera>();
    camera.priority = 40;
    camera.fieldOfView = 45;
    camera.layers = layers::World;
    const Vec3 subject = kUp * enemy.middle;
    // The opening distance depends on the collider, so this must run after the enemy is built.
    // Those with a box start at a factor of 12; the others scale with height, so a top of 2 gives
    // 4.8.
    const float close = enemy.object.Get<BoxCollider>() ? 12 : 2.4f * enemy.top;
    auto& player = view.Add<CutscenePlayer>();
    // Moves from close in front to a fixed offset high and far, looking at the enemy's middle
    // throughout.
    player.Move(view, 0, 7, {subject + Vec3(-0.45f, 0.05f, 0.9f) * close, subject},
                {subject + Vec3(6, 4, 14), subject});
    player.stopped.Subscribe(view, [&view] { view.SetActive(false); });
}

void MakeRaider(Object& object) {
    using namespace palette;
    const Combatant raider = MakeGunner(object, Gunner::Raider, Random().Range(0, 3));
    object.Get<EnemyHealth>()->BadRobot = true;
    object.Add<DespawnAIIfOutOfRange>().despawnDistance = 90;
    raider.AddMark().SetActive(true);

    auto& looks = object.Add<ChangeBotTexture>();
    // The first entry must name the same material that MakeGunner gives a raider, because the loop
    // below finds the parts to recolour by comparing against it. If they differed, `meshes` would
    // stay empty and no raider would change its look.
    looks.botsMaterials = {RobotMaterial("Raider", robots::Raider.colors),
                           RobotMaterial("Toxic raider", {Forest, Gunmetal, Lime, Charcoal, Black, Lime}),
                           RobotMaterial("Night raider", {Purple, Charcoal, Silver, Black, Black, Red})};
    for (const auto& view : raider.model.GetAllInChildren<MeshView>()) {
        if (view->material == looks.botsMaterials[0]) looks.meshes.push_back(view);
    }
}

void MakeStrayDroid(Object& object) {
    MakeDroid(object);
    object.Get<CutMeshOnDeath>()->isDroid = true;
    // MakeDroid has already added the brain; these settings override its choices so that the droid
    // roams and starts no fights.
    auto brain = object.Get<kits::AgentBrain>();
    brain->behaviour = kits::AgentBrain::Behaviour::Passive;
    brain->wanderType = kits::AgentBrain::WanderType::Roam;
    object.Add<NPC>().attackType = NPC::ATTACKTYPE::MELEE;
    object.Add<ChangeEmeraldTarget>();
}

Object& AddGangster(Object& members, int variant) {
    Object& object = members.AddChild("");
    const Combatant gangster = MakeGunner(object, Gunner::Gangster, variant);
    object.Get<EnemyHealth>()->MobsterEnemy = true;
    object.Add<ParentPool>();
    auto& detector = object.Add<AggressiveHitDetector>();
    // The brain and its gun come from MakeGunner and are used unchecked on the next lines, so the
    // detector can be set up only after it.
    detector.EnemyIntelligence = object.Get<DrevinCode::EnemyAI>();
    detector.EnemyIntelligence->PatrolMode = true;
    detector.EnemyIntelligence->Gun->SetLocalRotation(Euler(15, 0, 0));
    detector.GunDrawTransform = object.Find("GripR")->AddChild("Drawn");
    detector.DangerCanvas = theme::WorldCanvas(gangster.lockPoint, "Danger", kUp * 1.5f, {50, 50});
    theme::Icon(*detector.DangerCanvas, "alert", theme::Fill(), theme::colors::Bad);
    return object;
}

void AddStrayDroids(Object& parent) {
    Object& yard =
        parent.AddChild("StrayDroids", city::CityPlan().ClearingIn(city::District::Industry, 2).At({0, 0, 28}))
            .SetLayer(layers::Map);
    yard.Add<BoxCollider>(Vec3(6, 1, 6)).SetTrigger();
    auto& pool = yard.Add<EnemyPoolManager>();
    pool.totalEnemiesToSpawn = 3;
    // The yard serves as both the trigger and the area that the droids spawn in.
    pool.spawnArea = yard;
    pool.civilianPrefabs = {MakeStrayDroid};
}

/// Over the crossings, where no tower stands.
void AddFlyingTanks(Object& parent) {
    Object& squadron = parent.AddChild("FlyingTanks");
    squadron.Add<FlyingTankSquadron>();
    // The crossings are counted in city blocks and multiplied by the pitch; the halves put each
    // tank between the block centres.
    for (Vec2 crossing : {Vec2(.5f, .5f), Vec2(-1.5f, .5f), Vec2(-.5f, -1.5f), Vec2(1.5f, -.5f), Vec2(.5f, 2.5f)}) {
        const Combatant tank =
            MakeFlyingTank(squadron.AddChild("", Vec3(crossing.x * city::kPitch, 38, crossing.y * city::kPitch)));
        tank.AddMark().SetActive(true);
        // Switched off last, since the tank is built while on. Its mark stays on, so it shows as
        // soon as the tank does.
        tank.object.SetActive(false);
    }
}

}  // namespace

// Returns the enemy switched off, with its parts added in that state, so nothing starts until the
// caller turns it on.
Object& AddQuestEnemy(Object& parent, EnemyKind kind) {
    Object& object = parent.AddChild("").SetActive(false);
    // The child count varies the look. It already includes the new object, so the first enemy
    // under an empty parent gets 1, the next 2.
    const Combatant enemy = Make(object, kind, parent.ChildCount());
    if (auto health = object.Get<EnemyHealth>()) health->QuestEnemy = true;
    if (kind == EnemyKind::Droid) object.Add<ChangeEmeraldTarget>();
    // Two ways to wait for the fight: enemies with an EnemyAI patrol and get an ActivateEnemyAI,
    // while the rest, which lack that brain, are held by HoldUntilWoken. Either one is handed the
    // mark, which starts off.
    if (auto brain = object.Get<DrevinCode::EnemyAI>()) {
        brain->PatrolMode = true;
        auto& waker = object.Add<ActivateEnemyAI>();
        waker.animator = object.Get<Animator>();
        waker.enemyAI = brain;
        waker.CrossHair = enemy.AddMark();
    } else {
        object.Add<HoldUntilWoken>().CrossHair = enemy.AddMark();
    }
    AddIntroCamera(enemy);
    return object;
}

Object& AddGang(Object& parent, Vec3 position) {
    constexpr float kTurf = 4.5f;
    Object& gang = parent.AddChild("Gang").SetPosition(position).SetLayer(layers::Station);
    // The trigger reaches 3 m beyond the visible turf, to a radius of 7.5, so the gang notices
    // someone before they step over the edge.
    gang.Add<SphereCollider>(kTurf + 3).SetTrigger();
    auto& trigger = gang.Add<MobTrigger>();
    // At 0.8 high the beam is only a low band round the turf; the tall inner shaft needs a height
    // above three radii.
    trigger.Particles = effects::Add(gang, "Turf", effects::MarkerBeam(Rgb(palette::Red), kTurf, 0.8f));

    auto& mob = gang.Add<MobInteractable>();
    mob.PoolSize = 4;
    Object &members = gang.AddChild("Members"), &places = gang.AddChild("Places");
    for (int i = 0; i < mob.PoolSize; ++i) {
        // Quarter turns, with every second member turned 13 degrees more so that the circle looks
        // less regular: 0, 103, 180 and 283.
        const Quat facing = Euler(0, 90.f * i + 13 * (i % 2), 0);
        // Stepping 1.5 m backwards along its own facing puts each place on a circle looking at the
        // centre. Places and gangsters are pushed in pairs, so the same index belongs to the same
        // member.
        mob.GangsterPositions.push_back(places.AddChild("Place", facing * kForward * -1.5f, facing));
        mob.Gangsters.push_back(AddGangster(members, i).TakePoseOf(*mob.GangsterPositions.back()));
    }
    return gang;
}

Object& AddTrafficRobot(GameManager& game, Object& parent) {
    Object& object = parent.AddChild("").SetActive(false);
    const Combatant robot = MakeGunner(object, Gunner::CarBot);
    robot.AddMark().SetActive(true);
    auto health = object.Get<EnemyHealth>();
    health->PoolableEnemy = false;
    // Besides being off, the robot has its navigation, colliders and brain disabled one by one, so
    // switching the object on shows it without making it walk or fight. Whoever starts the fight
    // must enable them.
    Enable<NavAgent, Collider, DrevinCode::EnemyAI>(object, false);
    // The range trigger is a separate object, so the call above does not reach its collider.
    Enable<Collider>(*health->EnemyRangeSphere, false);
    game.TrafficRobot = object;
    game.TrafficRobotMesh = robot.model;
    return object;
}

void BuildEnemies(GameplayScene& scene) {
    auto& sampler = scene.world.AddChild("SpawnPoints").Add<RandomPointOnNavMesh>();
    sampler.robotSpawningOffset = {0, 0, 55};
    sampler.carSpawningOffset = {0, 0, 60};
    sampler.CareerModeSpawningOffset = {0, 0, 18};
    sampler.range = 22;
    sampler.CareerModeRange = 12;

    // EnemyPoolGO must already be set on the game, as everything below is hung from it.
    Object& group = *scene.game.EnemyPoolGO;
    auto& spawner = group.AddChild("EnemySpawner").Add<EnemiesSpawnScript>();
    spawner.maximumAIToSpawn = 2;
    spawner.aiSpawningRepeatRate = 25;
    spawner.Container = group.AddChild("Raiders");
    spawner.EnemiesPrefabs = {MakeRaider, MakeEvilRobot};
    AddStrayDroids(group);
    AddFlyingTanks(group);
}

}  // namespace content
