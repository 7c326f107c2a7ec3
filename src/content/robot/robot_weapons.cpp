/*
 * Arms the robot and draws a picture for each weapon slot. AddWeapons defines the object pools,
 * puts hitboxes on the hands and feet, then hangs every weapon, switched off, on the right grip.
 * The guns are built from one table, so that a row decides damage, magazine, recoil and sound
 * together. Guns and pools are tied by name alone: a gun carries the id "tracer" or "Rpg", and its
 * hits take "impact" from the pool. In the inventory a weapon's index is its slot and its
 * weaponId, and the entry for the fists is left unfilled.
 */
#include "content/effects/effects.h"
#include "content/models/robots.h"
#include "content/models/weapons.h"
#include "content/robot/robot_parts.h"
#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"
#include "content/ui/theme.h"
#include "engine/physics/physics.h"
#include "engine/render/lines.h"
#include "player/health.h"
#include "player/weapons/object_pooler.h"
#include "player/weapons/projectiles.h"
#include "player/weapons/weapon_abilities.h"
#include "player/weapons/weapons.h"

namespace content {

using namespace Ostrel;
using namespace effects;

namespace {

// Shared by the rocket's damage and the look of the explosion, so that the two change together.
constexpr float kBlastRadius = 6;

struct GunDesign {
    int slot;
    WeaponModel model;
    float damage, fireRate, magazine, bullets;
    float kick;   ///< 1 is a pistol's
    float pitch;  ///< of its report, in Hz
};

// A row's place here is not its slot: the launcher is row 4 but slot 6, while slot 4 is the sword,
// which has no row.
constexpr GunDesign kGuns[] = {
    {weapon_slots::Pistol, WeaponModel::Pistol, 50, .28f, 12, 1, 1, 260},
    {weapon_slots::Rifle, WeaponModel::Rifle, 35, .13f, 30, 1, .5f, 170},
    {weapon_slots::SMG, WeaponModel::SMG, 20, .07f, 45, 1, .35f, 340},
    {weapon_slots::ShotGun, WeaponModel::ShotGun, 45, .75f, 6, 4, 1.6f, 95},
    {weapon_slots::Launcher, WeaponModel::Launcher, 500, 1.1f, 4, 1, 1.3f, 0},
};

AudioClipPtr Report(const GunDesign& gun, const std::string& name) {
    using namespace synth;
    // The launcher's pitch is 0, from which the mix below could make no report.
    if (gun.slot == weapon_slots::Launcher) return sounds::RocketLaunch();
    // A harder kick sounds longer: the pistol's 1 gives .25, the shotgun's 1.6 about .35.
    float length = .09f + .16f * gun.kick;
    return Effect(name + "Shot",
                  {{.wave = Noise, .length = length, .decay = 4, .lowpass = gun.pitch * 28, .lowpassTo = 500},
                   {.from = gun.pitch, .to = gun.pitch / 4, .length = length, .decay = 3, .drive = 1.5f}});
}

void ShowImpact(Vec3 point) {
    ObjectPoolerHandler::objectPooler().GetObject("impact")->SetPosition(point).SetActive(true);
}

void Rocket(Object& rocket) {
    rocket.SetLayer(layers::PlayerShot).SetActive(false);
    AddRocket(rocket);
    // The flame sits behind the rocket and is turned half round, so that it points backwards.
    Add(rocket, "Flame", Jet(1.2f, Rgb(palette::Orange)), {0, 0, -.4f}, Euler(0, 180, 0));
    Puffs(Rgb(palette::Silver)).Rate(70).Size(.25f, .5f).Life(.35f, .6f).Speed(.2f, .8f).AddTo(rocket);
    rocket.Add<SphereCollider>(.3f).SetTrigger();
    // Without gravity the rocket keeps its line. Continuous detection is for fast bodies, which
    // could otherwise step past a thin collider between two physics steps.
    rocket.Add<Body>().SetGravity(false).SetContinuous();
    auto& projectile = rocket.Add<RpgProjectile>();
    projectile.radius = kBlastRadius;
    // Row 4 of the table is the launcher. A row put in before it would give the rocket another
    // gun's damage.
    projectile.damage = kGuns[4].damage;
    // Nothing revives the robot, so its own rockets spare it.
    projectile.blastLayers = ~MaskOf(layers::Player);
}

// Each recipe leaves its object switched off. Whoever takes one places it first and then switches
// it on, as ShowImpact does, so that it never shows at its old place.
void DefinePools() {
    ObjectPooler& pooler = ObjectPoolerHandler::objectPooler();
    pooler.Define("Rpg", Rocket);
    pooler.Define("explosion", [](Object& blast) {
        SelfHiding(Explosion(kBlastRadius))(blast.SetActive(false));
        AddSound(blast, sounds::Explosion(), 1, true).minDistance = 40;
        blast.Get<AudioSource>()->maxDistance = 250;
    });
    pooler.Define(
        "impact", [](Object& sparks) { SelfHiding(Sparks())(sparks.SetActive(false)); }, 10);
    pooler.Define(
        "tracer",
        [](Object& tracer) {
            tracer.SetActive(false).Add<BulletLine>();
            AddTrail(tracer, Rgb(palette::Yellow), .14f, .07f);
        },
        16);
    pooler.Define("bullet_Trail",
                  [](Object& trail) { AddTrail(trail.SetActive(false), Rgb(palette::Amber), .1f, .3f); });
}

Hitbox& AddHitbox(Object& joint, float radius, float damage, AudioClipPtr sound) {
    Object& object = joint.AddChild("Hitbox").SetLayer(layers::PlayerShot);
    auto& hitbox = object.Add<Hitbox>();
    // The radius is divided by the hero's leg length before the collider gets it, so a caller's 1
    // is not the collider's own radius.
    hitbox.collider = object.Add<SphereCollider>(radius / kHeroLegLength).SetTrigger();
    hitbox.damage = damage;
    // A hitbox starts disabled, so that a limb or blade does no harm until an attack enables it.
    hitbox.DisableHitbox();
    auto& burst = AddOnCall(object, "Burst", HitBurst());
    // One burst serves every hit of this box: it is moved to the point and played again.
    hitbox.onHit.Subscribe(hitbox, [&burst, sound](Vec3 point) {
        burst.Self().SetPosition(point);
        burst.Play();
        audio::Play(sound, .8f);
    });
    return hitbox;
}

Weapon& AddGun(Object& grip, const GunDesign& design) {
    Object& object = AddWeapon(grip, design.model).SetActive(false);
    object.Add<AudioSource>(Report(design, object.name)).volume = .6f;
    auto& gun = object.Add<RangedWeapon>();
    gun.damage = design.damage;
    gun.fireRate = design.fireRate;
    gun.magzineSize = gun.currentAmmo = gun.totalAmmo = design.magazine;
    gun.infinityAmmo = true;
    gun.numOfBulletsPerShot = design.bullets;
    // The launcher alone fires a pooled object that flies and bursts; the other guns hit by ray,
    // and their "tracer" is drawn along the shot.
    gun.raycastShoot = design.slot != weapon_slots::Launcher;
    gun.bullet_Id = gun.raycastShoot ? "tracer" : "Rpg";
    gun.bulletSpeed = 2.5f;
    gun.muzzleFlash = AddOnCall(*object.Find("Muzzle"), "Flash", MuzzleFlash(.45f + .2f * design.kick));
    gun.leftHandIK = object.Find("Foregrip");
    gun.ikSettings.righHandPosition =
        design.slot == weapon_slots::Pistol ? Vec3(.02f, 0, .72f) : Vec3(.04f, -.16f, .42f);
    // The square root makes the kick quick and the return slow: the swing is 0 at t = 0, full at t
    // = .25 and 0 again at t = 1. At its peak the shotgun rises by .14 * 1.6 = .224.
    auto swing = [kick = design.kick](float t) { return kick * std::sin(kPi * std::sqrt(t)); };
    gun.recoilY = [swing](float t) { return .14f * swing(t); };
    gun.recoilZ = [swing](float t) { return -.12f * swing(t); };
    gun.onHit.Subscribe(gun, [](const RayHit& hit) { ShowImpact(hit.point); });
    return gun;
}

Weapon& AddSword(Object& grip) {
    using namespace synth;
    Object& object = AddWeapon(grip, WeaponModel::Melee).SetActive(false);
    auto& sword = object.Add<MeeleWeapon>();
    sword.hitbox = AddHitbox(object.AddChild("Blade", {0, .6f, 0}), 1.2f, 150, sounds::MetalHit());
    sword.MeleeParticle = object.AddChild("Arc", {0, .8f, 0}).SetActive(false);
    AddTrail(*sword.MeleeParticle, Rgb(palette::Cyan, .6f), .45f, .14f).spacing = .1f;
    sword.audio = object.Add<AudioSource>(
        Effect("BladeHum", {{.wave = Saw, .from = 130, .to = 105, .length = .5f, .attack = .1f, .lowpass = 700}}));
    sword.audio->volume = .2f;
    return sword;
}

void Fist(Object& object) {
    using namespace palette;
    Shape fist = Box({.5f, .42f, .3f}, Blue, .05f) + Box({.38f, .22f, .3f}, Gunmetal, .03f).At(0, -.3f, 0);
    for (int finger = 0; finger < 4; ++finger) {
        fist += Box({.125f, .3f, .2f}, White, .03f).At(-.2f + .133f * finger, .17f, .14f);
    }
    fist += Box({.34f, .13f, .16f}, White, .03f).At(.13f, -.07f, .2f);
    AddShape(object, "Fist", fist);
}

}  // namespace

ui::Sprite WeaponPicture(int slot) {
    std::string name = fmt::format("weapon slot {}", slot);
    if (slot == weapon_slots::Fists) return theme::Portrait(name, Fist, {.yaw = 165});
    // The fists have been dealt with above, so the slot that the table lacks is the sword's. Any
    // unknown slot would get the sword's picture too.
    auto* gun = std::ranges::find(kGuns, slot, &GunDesign::slot);
    WeaponModel model = gun == std::end(kGuns) ? WeaponModel::Melee : gun->model;
    float tilt = model == WeaponModel::Melee ? 45 : -25;
    return theme::Portrait(name, [=](Object& object) { AddWeapon(object, model).SetLocalRotation(Euler(tilt, 0, 0)); },
                           {.yaw = 90, .pitch = 0});
}

void AddWeapons(Robot& robot) {
    DefinePools();
    RobotController& hub = *robot.hub;
    // Every name asked for must exist in the model, for the result is dereferenced at once.
    auto joint = [&](const char* name) -> Object& { return *robot.model->Find(name); };
    auto& combat = hub.AddAbility<CombatAbility>();
    combat.leftHandHitBox = AddHitbox(joint("GripL"), 1, 70, sounds::Punch());
    combat.rightHandHitBox = AddHitbox(joint("GripR"), 1, 70, sounds::Punch());
    combat.leftLegHitBox = AddHitbox(joint("FootL"), 1, 100, sounds::Punch());
    combat.rightLegHitBox = AddHitbox(joint("FootR"), 1, 100, sounds::Punch());
    hub.AddAbility<MelleAbility>();
    auto& shooter = hub.AddAbility<ShooterAbility>();
    shooter.shoulder = joint("ArmR");
    shooter.mask = kRopeLayers;

    robot.inventory = robot.body->Add<CharacterInventory>();
    auto& weapons = robot.inventory->weapons;
    weapons.resize(weapon_slots::Count);
    for (const GunDesign& gun : kGuns) weapons[gun.slot] = AddGun(joint("GripR"), gun);
    weapons[weapon_slots::Melee] = AddSword(joint("GripR"));
    // Starts at 1 because the fists have no weapon object. Every later slot must be filled by now:
    // the table gives 1, 2, 3, 5 and 6, the sword 4.
    for (int slot = 1; slot < weapon_slots::Count; ++slot) {
        weapons[slot]->weaponId = slot;
        weapons[slot]->weaponImage = WeaponPicture(slot);
    }
}

}  // namespace content
