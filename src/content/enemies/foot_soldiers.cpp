/*
 * Builds the enemies that fight on foot: gunners from a table of kits, and the sword-carrying
 * droid. Each maker adds a model, a weapon in the right grip, a capsule, an animator, an agent, a
 * brain and health to the object it is given, then returns the Combatant wrapped around it.
 * Controllers are cached under a name, so enemies of one kind share theirs. Timing runs from
 * animation to behaviour: events placed in the clips switch the muzzle flash, the sword's sound
 * and its sparks.
 */
#include "content/animations/biped_clips.h"
#include "content/effects/effects.h"
#include "content/enemies/combatant.h"
#include "content/models/robots.h"
#include "content/models/weapons.h"
#include "content/sounds/sounds.h"
#include "engine/animation/controller.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/lines.h"
#include "engine/ui/graphics.h"
#include "kits/agent/agent_brain.h"
#include "world/enemies/shooters.h"
#include "world/health/enemy_health.h"

namespace content {

namespace {

constexpr float kWalkSpeed = 1.6f, kRunSpeed = 5;

// The name is also the key under which the kind's controller is cached, so two rows must not share
// one.
struct GunnerKit {
    const char* name;
    const RobotDesign* robot;  ///< none for a person
    WeaponModel weapon;
    uint32_t tracer;
    int health;
    float range, secondsPerShot;
};
// MakeGunner indexes this table with the Gunner value itself, so the rows must stay in the order
// of that enum.
const GunnerKit kGunners[] = {
    {"Gunman", nullptr, WeaponModel::Rifle, palette::Amber, 200, 8, 0.9f},
    {"Gangster", nullptr, WeaponModel::Pistol, palette::Amber, 150, 7, 1},
    {"RaiderRobot", &robots::Raider, WeaponModel::SMG, palette::Orange, 250, 9, 1.1f},
    {"PoliceRobot", &robots::Police, WeaponModel::Rifle, palette::Red, 300, 10, 1},
    {"TrafficRobot", &robots::CarBot, WeaponModel::ShotGun, palette::Orange, 500, 10, 1.2f},
};

// The base layer shared by gunners and droid. One state blends on "speed", so standing, walking
// and running need no transitions; a speed of 3.3 lies midway between the walk and run keys.
std::shared_ptr<AnimationController> OnFoot(float legLength, const Pose& stance) {
    auto controller = std::make_shared<AnimationController>();
    controller->State("Move").Blend("speed", {{0, clips::Idle(stance)},
                                              {kWalkSpeed, clips::Gait(kWalkSpeed, legLength)},
                                              {kRunSpeed, clips::Gait(kRunSpeed, legLength)}});
    return controller;
}

// Aiming sits on a second layer, so that a gunner can shoot while the base layer goes on moving
// its legs. The flash opens at .98 of one shot and closes at .14 of the next, about 0.14 s for a
// 0.9 s shot.
ControllerPtr GunnerController(const GunnerKit& kit, float legLength) {
    const bool pistol = kit.weapon == WeaponModel::Pistol;
    auto controller = OnFoot(legLength, poses::Heroic());
    controller->AddLayer();
    controller->State("Ready", Clip::Still("Ready", pistol ? Pose() : poses::Carry()))
        .To("Shoot", 0.12f)
        .If("Shooting");
    controller
        ->State("Shoot", clips::Shoot(pistol ? poses::AimPistol() : poses::AimRifle(), kit.secondsPerShot)
                             .Event(.98f, "ActivateGunMuzzle")
                             .Event(.14f, "DeactivateGunMuzzle"))
        .To("Lower")
        .IfNot("Shooting");
    // Shooting can end between the two flash events, so this state switches the flash off again as
    // it starts.
    controller->State("Lower", Clip("Lower", 0.1f).Key(0, poses::Carry()).Event(0, "DeactivateGunMuzzle"))
        .Then("Ready");
    return controller;
}

// Unlike the gunner's, these states share the movement layer: a blow or a hit replaces the gait
// until its clip is over and leads back to "Move".
ControllerPtr DroidController() {
    auto controller = OnFoot(robots::Droid.LegLength(), poses::Guard());
    controller->State("Attack", clips::Slash().Lasting(0.8f).Event(.3f, "Swing").Event(clips::kBlowLands, "Strike"))
        .Then("Move");
    controller->State("Hit", clips::Hit(poses::Guard())).Then("Move");
    controller->FromAny("Hit", 0.05f).On("Hit");
    controller->FromAny("Attack", 0.1f).On("Attack");
    return controller;
}

}  // namespace

Combatant MakeGunner(Object& object, Gunner kind, int variant) {
    const GunnerKit& kit = kGunners[static_cast<int>(kind)];
    const float height = kit.robot ? kit.robot->height : 1.75f,
                legLength = kit.robot ? kit.robot->LegLength() : kPersonLegLength;
    Combatant enemy(object, kit.name, height * 0.62f, height);
    Object& rig = kit.robot ? AddRobot(enemy.model, *kit.robot) : AddPerson(enemy.model, Person::Gangster, variant);
    Object& gun = AddWeapon(*rig.Find("GripR"), kit.weapon, EnemyWeaponMaterial());
    // Raised by half its height, because the object's origin is at the feet.
    object.Add<CapsuleCollider>(height * 0.25f, height, kUp * (height / 2));
    // The controller is built for the first gunner of a kind and reused, so it may depend on the
    // kit but not on the variant.
    auto& animator = object.Add<Animator>(Cached(kit.name, [&] { return GunnerController(kit, legLength); }));
    enemy.AddAgent(kRunSpeed, height * 0.3f);

    auto& brain = object.Add<DrevinCode::EnemyAI>();
    brain.Gun = gun;
    brain.PoliceEnemy = kind == Gunner::Police;
    brain.layerMask |= MaskOf(layers::Enemy, layers::Traffic);
    // From inside its own body, so that a player who stands against it is not behind the ray.
    brain.GunBulletSpawner = object.AddChild("Aim", kUp * (height * 0.7f));
    enemy.Arm(brain, *gun.Find("Muzzle"), Rgb(kit.tracer), 0.9f);
    animator.ClipEvent("ActivateGunMuzzle").Subscribe(brain, &Shooter::ActivateGunMuzzle);
    animator.ClipEvent("DeactivateGunMuzzle").Subscribe(brain, &Shooter::DeactivateGunMuzzle);

    EnemyHealth& health = enemy.AddHealth(kit.health, kit.robot ? 1.8f : 0);
    health.EnemyArtificialIntelligence = brain;
    // The variant staggers the ranges so that a group does not react as one: a Gunman with variant
    // 0, 1 or 2 gets 8, 9.5 or 11, and variant 3 is back at 8.
    health.EnemyRangeSphere = enemy.AddRangeTrigger(kit.range + 1.5f * static_cast<float>(variant % 3));
    // Takes the same variant as the living model, so that the body on the ground matches the
    // person who fell.
    if (!kit.robot) health.DeathDoll = AddFallenPerson(object, Person::Gangster, variant);
    return enemy;
}

Combatant MakeDroid(Object& object) {
    const float height = robots::Droid.height;
    Combatant enemy(object, "Droid", height * 0.62f, height);
    Object& sword =
        AddWeapon(*AddRobot(enemy.model, robots::Droid).Find("GripR"), WeaponModel::Melee, EnemyWeaponMaterial());
    object.Add<CapsuleCollider>(0.55f, height, kUp * (height / 2));
    auto& animator = object.Add<Animator>(Cached("droid", DroidController));
    enemy.AddAgent(kRunSpeed, 0.7f);
    auto& brain = object.Add<kits::AgentBrain>();
    brain.startingHealth = 250;
    brain.walkSpeed = kWalkSpeed, brain.runSpeed = kRunSpeed;

    // The sparks sit at the sword's "Muzzle" and wait there; the "Strike" event below sets them
    // active, and the clank attached to them comes along.
    Object& clash = effects::AddOneOff(*sword.Find("Muzzle"), "Clash", effects::Sparks(Rgb(palette::Red)));
    AddSound(clash, sounds::MetalClank(), 0.6f, true);
    animator.ClipEvent("Swing").Subscribe(object,
                                          [&object] { audio::PlayAt(sounds::Whoosh(), object.Position(), 0.6f); });
    animator.ClipEvent("Strike").Subscribe(clash, [&clash] { clash.SetActive(true); });

    auto& health = object.Add<CutMeshOnDeath>();
    health.HealthBar = AddHealthBar(object, height + 0.35f, 1.1f);
    // The canvas is found two levels above the bar, so this line depends on how AddHealthBar nests
    // its objects.
    health.HealthCanvas = health.HealthBar->Self().Parent()->Parent();
    health.specialAttackImpactParticle = effects::AddOneOff(object, "Impact", effects::HitBurst(), kUp * enemy.middle);
    health.objectToCut = AddWreckage(object, enemy.model, enemy.middle, 1.5f);
    return enemy;
}

}  // namespace content
