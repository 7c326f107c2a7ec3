/*
 * Plays the shipped robot on an empty ground by pressing its keys and checks movement, ropes,
 * weapons, camera, health and stamina. The fixture builds the robot, its stamina and the aim lock
 * once per test, and the tests add walls, cars or enemies around it. Enemies are mostly recording
 * dummies, so damage is read as a list of blows. Time advances only through RunFor, Frames, Hold
 * and RunUntil, so nothing reacts to a key or a new object until one of them is called.
 */
#include "content/robot/robot.h"

#include "core/collision_layers.h"
#include "core/utility/tweener.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "player/attacks/powers.h"
#include "player/camera/camera_helpers.h"
#include "player/forms/animals.h"
#include "player/forms/form_helpers.h"
#include "player/health.h"
#include "player/hit_volumes/explosive.h"
#include "player/robot/rope_climbing.h"
#include "player/robot/stamina.h"
#include "player/weapons/object_pooler.h"
#include "player/weapons/projectiles.h"
#include "player/weapons/weapons.h"
#include "support/game_test.h"
#include "world/health/enemy_health.h"

using namespace content;
using namespace game::Ostrel;

namespace {

struct Dummy : Component, IHitable, IAimLockable {
    std::vector<float> hits;
    // The dummy has no health and records each blow, so it stays a valid target however hard it is
    // hit.
    void ApplyDamage(float amount, bool) override { hits.push_back(amount); }
};

/// The shipped robot on an empty ground, worked by its keys.
class RobotYard : public GameTest {
protected:
    RobotYard() {
        // Layers are set up before any object is made, since the ground, the blocks and the
        // enemies are all sorted by layer.
        SetUpCollisionLayers();
        Build([&] {
            Object& world = NewObject("World");
            // The block is centred at -1 and 2 high, so its top is the ground at y = 0.
            Block({0, -1, 0}, {600, 2, 600}, layers::Ground, tags::Env);
            robot = BuildRobot(world, world);
            stamina = AddStamina(robot, world);
            world.Add<Tweener>();
            auto& aim = AddAimLock(world);
            aim.isTutorial = true;
            aim.PlayerTransformationInstance = world.Add<FormList>();
            aim.PlayerTransformationInstance->playerTransformations = {robot.AimedForm()};
        });
        // Half a second lets the robot settle before a test begins.
        RunFor(0.5f);
    }
    static Object& Block(Vec3 center, Vec3 size, int layer = layers::Buildings,
                         std::string_view tag = tags::Buildings) {
        Object& block = NewObject("Block", center).SetLayer(layer).SetTag(tag);
        block.Add<BoxCollider>(size);
        return block;
    }
    static Dummy& Enemy(Vec3 position) {
        Object& enemy = NewObject("Enemy", position).SetLayer(layers::Enemy).SetTag(tags::Enemy);
        // The lock point is the first child, and the tests rely on that when they compare the
        // locked target with Child(0).
        enemy.AddChild("LockPoint", {0, 1.2f, 0});
        // A capsule 2 high, centred one unit up, stands with its foot on the ground.
        enemy.Add<CapsuleCollider>(0.5f, 2, kUp);
        return enemy.Add<Dummy>();
    }
    void Hold(const char* key, float seconds = 0.1f) {
        input::SetKey(key, true);
        RunFor(seconds);
        input::SetKey(key, false);
        // The extra frames let the release be noticed, so that a following press counts as a new
        // one.
        Frames(3);
    }
    // Steps at 60 frames a second until the condition holds or the time is up, so 2 seconds allow
    // 120 frames. It returns the final state, and an expected false therefore means that the thing
    // did not happen during the whole span.
    bool RunUntil(const std::function<bool()>& condition, float seconds) {
        for (int i = 0; i < seconds * 60 && !condition(); ++i) Frames(1);
        return condition();
    }
    Vec3 Position() const { return robot.body->Position(); }

    Robot robot;
    Ref<PlayerStamina> stamina;
};

TEST_F(RobotYard, RunsOverAKerbWithoutLeavingTheGroundAndItsFeetDoNotSlide) {
    // The slab is centred on the ground and 0.3 high, so its kerb rises 0.15. It reaches from z 20
    // to z 40.
    Block({0, 0, 30}, {20, 0.3f, 20}, layers::Ground, tags::Env);
    input::SetKey("W", true);
    RunFor(1);
    Object& foot = *robot.model->Find("FootR");
    float slowest = kInfinity;
    for (int i = 0; i < 60; ++i) {
        Vec3 before = foot.Position();
        Frames(1);
        // A planted foot stands still in the world while the body passes over it, so the slowest
        // frame of a running second has to be close to zero. Multiplying by 60 turns the step of
        // one frame into a speed.
        slowest = std::min(slowest, Length(Flat(foot.Position() - before)) * 60);
    }
    EXPECT_LT(slowest, 0.5f);
    RunFor(2);
    EXPECT_THAT(Position(), IsNear(Vec3(0, 0.15f, 27), 1.5f));
    EXPECT_NEAR(Position().y, 0.15f, 0.02f);
    // At about 27 units in 4 seconds, three more seconds would carry the robot past the slab's far
    // edge at z 40, so stepping down is covered as well.
    EXPECT_FALSE(RunUntil([&] { return !robot.hub->isGrounded; }, 3));
}

TEST_F(RobotYard, AJumpBlastsThoseNearAndALongFallGlidesToTheGround) {
    auto &near = Enemy({2, 0, 0}), &far = Enemy({6, 0, 0});
    Hold("Space", 0.45f);
    EXPECT_GT(Position().y, 2.5f);
    EXPECT_THAT(near.hits, testing::ElementsAre(2000));
    EXPECT_TRUE(far.hits.empty());
    // An ordinary jump must come down without gliding, while the drop from 150 below has to start
    // a glide.
    EXPECT_FALSE(RunUntil([&] { return robot.hub->isGliding; }, 1.5f));
    EXPECT_EQ(robot.hub->playerHealth->currentHealth, 100);

    robot.body->SetPosition({20, 150, 0});
    EXPECT_TRUE(RunUntil([&] { return robot.hub->isGliding; }, 2));
    // Watches the whole descent for ten seconds. A robot that broke through the ground would sink
    // below -0.15.
    EXPECT_FALSE(RunUntil([&] { return Position().y < -0.15f; }, 10));
    EXPECT_TRUE(robot.hub->isGrounded);
    EXPECT_FALSE(robot.hub->isGliding);
}

TEST_F(RobotYard, RopesToAWallClimbsOverItAndTakesItsGunOutAgain) {
    Block({0, 8, 25}, {30, 16, 12});
    robot.inventory->OnEquipWeapon(weapon_slots::Rifle);
    // The gun is held by reference because the checks look at this same object while it is put
    // away and after it returns.
    Object& gun = robot.inventory->currentWeapon->Self();
    Hold("Up", 0.3f);
    Hold("E");
    ASSERT_TRUE(RunUntil([&] { return robot.hub->isClimbing; }, 2));
    EXPECT_FALSE(gun.IsOn());
    RunFor(1.2f);
    // The wall's near face is at 25 - 6 = 19, so the climbing robot hangs 0.55 in front of it.
    EXPECT_NEAR(Position().z, 18.45f, 0.1f);
    input::SetKey("W", true);
    ASSERT_TRUE(RunUntil([&] { return !robot.hub->isClimbing; }, 5));
    input::SetKey("W", false);
    RunFor(1.5f);
    EXPECT_TRUE(robot.hub->isGrounded);
    // The block is 16 high from the ground, so standing at 16 means that the robot got over the
    // edge and onto the roof.
    EXPECT_NEAR(Position().y, 16, 0.05f);
    EXPECT_TRUE(gun.IsOn());
}

TEST_F(RobotYard, ARopeAtAWallThatItTouchesClimbsAndAJumpLeavesItArmed) {
    // The near face is only 1 unit from the robot, and holding W first presses the robot against
    // it. At 40 high, the wall cannot be topped in the two seconds of climbing.
    Block({0, 20, 6}, {30, 40, 10});
    robot.inventory->OnEquipWeapon(weapon_slots::Melee);
    Hold("W", 0.5f);
    Hold("E");
    ASSERT_TRUE(RunUntil([&] { return robot.hub->isClimbing; }, 2));
    Hold("W", 2);
    Hold("Space");
    EXPECT_TRUE(RunUntil([&] { return robot.hub->isGrounded; }, 3));
    EXPECT_TRUE(robot.inventory->currentWeapon->Self().IsOn());
}

TEST_F(RobotYard, ARopePullsAMarkedCarToTheRobotsSide) {
    Object& car = Block({0, 1.5f, 14}, {3, 3, 4}, layers::Buildings, tags::TrafficCar);
    car.Add<DrageableTessting>();
    RunFor(0.1f);
    // The car was built without a body, so DrageableTessting has to supply one. The assert guards
    // the mass check on the next line.
    ASSERT_TRUE(car.Get<Body>());
    EXPECT_EQ(car.Get<Body>()->Mass(), 60);
    Hold("E");
    EXPECT_TRUE(robot.hub->isRopeActive);
    EXPECT_TRUE(RunUntil([&] { return !robot.hub->isRopeActive; }, 2));
    RunFor(0.6f);
    // The car starts 14 away. Height is left out, as only the distance along the ground matters.
    EXPECT_LT(Distance(Flat(car.Position()), Flat(Position())), 8);
}

TEST_F(RobotYard, TheTornadoButtonsSwapTheRobotForItsSpinningModel) {
    auto& swap = NewObject("TornadoButtons").Add<CustomRobotAttacks>();
    swap.OrignalRobot = robot.model;
    swap.RotationalRobot = robot.body->AddChild("Spinning").SetActive(false);
    swap.TornadoOnButton = NewObject("TornadoOn");
    swap.TornadoOffButton = NewObject("TornadoOff").SetActive(false);
    struct Case {
        void (CustomRobotAttacks::*operation)();
        bool spinning, standing, offButton, onButton;
    };
    for (auto [operation, spinning, standing, offButton, onButton] :
         {Case{&CustomRobotAttacks::StartTornadoEffect, true, false, true, false},
          {&CustomRobotAttacks::EndTornadoEffect, false, true, false, true},
          {&CustomRobotAttacks::EndTornadoEffectWhileTransformation, false, false, false, true},
          {&CustomRobotAttacks::EndTornadoEffectWhileTransformationState, false, true, false, true}}) {
        // Each case starts from the spinning state, so the ending calls have something to undo.
        // For the first case it also means that starting twice gives the same result as starting
        // once.
        swap.StartTornadoEffect();
        (swap.*operation)();
        EXPECT_EQ(swap.RotationalRobot->IsOn(), spinning);
        EXPECT_EQ(swap.OrignalRobot->IsOn(), standing);
        EXPECT_EQ(swap.TornadoOffButton->IsOn(), offButton);
        EXPECT_EQ(swap.TornadoOnButton->IsOn(), onButton);
    }
}

TEST_F(RobotYard, AFallingPieceBurstsWhereItLandsAndSparesItsOwner) {
    auto enemy = [](Vec3 at) -> EnemyHealth& {
        Object& gunman = NewObject("Gunman", at).SetLayer(layers::Enemy).SetTag(tags::Enemy);
        gunman.Add<CapsuleCollider>(0.5f, 2, kUp);
        gunman.Add<Body>().FreezeRotation();
        auto& health = gunman.Add<EnemyHealth>();
        health.Health = 1000;
        return health;
    };
    // Both stand 2 to the side of the landing point, well inside the radius of 6, so only
    // ownership can explain why one is hurt and the other is not.
    EnemyHealth &owner = enemy({20, 0, 0}), &other = enemy({24, 0, 0});
    int shards = 0;
    Object& piece = NewObject("Piece", {22, 6, 0});
    piece.Add<SphereCollider>(0.3f);
    piece.Add<Body>();
    auto& explosive = piece.Add<whenCollied>();
    explosive.pieces = [&shards](Object&) { ++shards; };
    explosive.Owner = owner.Self();
    explosive.ExplosionRadius = explosive.DamageRadius = 6;
    explosive.ExplosionForce = 300;
    const Vec3 ownerWas = owner.Self().Position();
    // This reference turns empty once the piece is destroyed, which the last check uses.
    Ref<Object> left = piece;
    RunFor(1.2f);
    EXPECT_EQ(shards, 1);
    EXPECT_EQ(other.Health, 1000 - explosive.Damage);
    EXPECT_EQ(owner.Health, 1000);
    // The owner loses no health but is still pushed by the blast.
    EXPECT_GT(Distance(owner.Self().Position(), ownerWas), 0.2f);
    RunFor(1);
    EXPECT_FALSE(left);
}

TEST_F(RobotYard, ASeekingBulletDrawsItsTrailToThePointAndLeavesItToFade) {
    Object& bullet = NewObject("Bullet", {0, 1, 0});
    auto& seeker = bullet.Add<BulletProjectile>();
    seeker.SetTargetPosition({0, 1, 30});
    ASSERT_EQ(bullet.ChildCount(), 1);
    // The trail is remembered now because the bullet lets go of it on arrival and it could not be
    // found through the bullet afterwards.
    Ref<Object> trail = bullet.Child(0);
    EXPECT_TRUE(trail->IsOn());
    RunFor(0.3f);
    EXPECT_FALSE(bullet.IsOn());
    // A trail that was still a child would vanish with the bullet when that is switched off.
    EXPECT_FALSE(trail->Parent());
    EXPECT_THAT(trail->Position(), IsNear(Vec3(0, 1, 30), 4));
    EXPECT_TRUE(trail->IsOn());
    RunFor(3);
    EXPECT_FALSE(trail->IsOn());
}

TEST_F(RobotYard, ALostWallStillCountsForTenChecksInAllOverAClimb) {
    Block({0, 1, 5}, {4, 4, 1});
    Object& climber = NewObject("Climber", {20, 0, 0});
    auto& sensors = climber.Add<ClimbingSensors>();
    sensors.playerTransform = climber;
    sensors.TopPoint = climber.AddChild("Top", {0, 2, 4});
    sensors.BottomPoint = climber.AddChild("Bottom", {0, .5f, 4});
    auto seesWall = [&](bool there) {
        // The wall spans x from -2 to 2, so the climber faces it at x 0 and has nothing in front
        // of it at x 20.
        climber.SetPosition({there ? 0.f : 20.f, 0, 0});
        bool hasWall = false, top = false;
        sensors.CheckWall(hasWall, top);
        return hasWall;
    };
    EXPECT_TRUE(seesWall(true));
    // Six of the ten allowed misses are used here. Seeing the wall again does not give them back,
    // so just four more pass below and the eleventh miss reports the loss.
    for (int check = 0; check < 6; ++check) EXPECT_TRUE(seesWall(false)) << check;
    EXPECT_TRUE(seesWall(true));
    for (int check = 6; check < 10; ++check) EXPECT_TRUE(seesWall(false)) << check;
    EXPECT_FALSE(seesWall(false));
    EXPECT_TRUE(seesWall(true));
    // After a reported loss, a new sighting starts a new allowance, so this miss is forgiven
    // again.
    EXPECT_TRUE(seesWall(false));
}

TEST_F(RobotYard, TheCameraStaysOutOfWallsAndAboveTheGroundWhicheverWayItLooks) {
    // The block fills z -11 to -1, so its near face is one unit behind the robot, where a turning
    // camera has to deal with it.
    auto& wall = *Block({0, 10, -6}, {10, 20, 10}).Get<Collider>();
    input::SetKey("Right", true);
    for (const char* tilt : {"Up", "Down"}) {
        input::SetKey(tilt, true);
        // The checks run on every frame of the turn, because a camera that slips into the wall for
        // one frame would be missed by a check at the end.
        for (int i = 0; i < 400; ++i) {
            Frames(1);
            Vec3 camera = robot.camera->Position();
            ASSERT_GT(Distance(wall.ClosestPoint(camera), camera), 0.3f);
            ASSERT_GT(camera.y, 0.3f);
        }
        input::SetKey(tilt, false);
    }
}

TEST_F(RobotYard, EveryBlowOfBothCombosReachesWhoeverStandsInFront) {
    auto& enemy = Enemy({0, 0, 1.7f});
    Hold("F", 2.7f);
    // Only the first five blows are compared, as the key may be held into a sixth. The minimum
    // keeps the range inside the list if fewer landed.
    EXPECT_THAT(std::vector(enemy.hits.begin(), enemy.hits.begin() + std::min<size_t>(5, enemy.hits.size())),
                testing::ElementsAre(70, 70, 100, 70, 100));
    // Blows of the first combo that are still under way finish here, before the list is cleared
    // for the second.
    RunFor(1);
    enemy.hits.clear();
    robot.inventory->OnEquipWeapon(weapon_slots::Melee);
    Hold("F", 1.6f);
    EXPECT_GE(enemy.hits.size(), 3u);
    EXPECT_THAT(enemy.hits, testing::Each(150));
}

TEST_F(RobotYard, AGunFiresAtTheLockedTargetAndReloadsForEver) {
    auto& enemy = Enemy({4, 0, 22});
    robot.inventory->OnEquipWeapon(weapon_slots::ShotGun);
    RunFor(0.2f);
    // The lock is on the enemy's lock point and not on the enemy object itself.
    ASSERT_EQ(AimLockController::LockedTarget(), Ref(enemy.Self().Child(0)));
    Hold("F", 4.5f);
    EXPECT_EQ(enemy.hits.size(), 6u * 4);
    Hold("F", 3);
    // More hits than the first 24 show that the gun goes on firing after its reload.
    EXPECT_GT(enemy.hits.size(), 6u * 4);
    enemy.Self().SetActive(false);
    Frames(2);
    EXPECT_FALSE(AimLockController::LockedTarget());

    robot.inventory->OnEquipWeapon(99);
    // An unknown weapon id leaves the robot without a current weapon.
    EXPECT_FALSE(robot.inventory->currentWeapon);
    // Stepping back from index -1 must wrap round to the launcher instead of reading before the
    // start of the list.
    robot.inventory->currentIndex = -1;
    robot.inventory->PreviousWeapon();
    EXPECT_EQ(robot.inventory->currentWeapon->weaponId, weapon_slots::Launcher);
}

TEST_F(RobotYard, AHeadLampFacesTheLockedTargetAndOtherwiseTheWorldsAxes) {
    Object& lamp = robot.model->AddChild("Lamp", {0, 2, 0}, Euler(0, 40, 0));
    lamp.Add<localLookAt>();
    RunFor(0.1f);
    // The lamp was placed with a yaw of 40, so an exact identity shows that its rotation is
    // actively reset.
    EXPECT_EQ(lamp.Rotation(), Quat());
    auto& enemy = Enemy({4, 0, 22});
    RunFor(0.2f);
    ASSERT_TRUE(AimLockController::LockedTarget());
    // A cosine above 0.999 allows an error of about two and a half degrees.
    EXPECT_GT(Dot(lamp.Forward(), Normalize(enemy.Self().Child(0).Position() - lamp.Position())), .999f);
    enemy.Self().SetActive(false);
    RunFor(0.1f);
    EXPECT_EQ(lamp.Rotation(), Quat());
}

TEST_F(RobotYard, ACameraCanDrawOneLayerOnlyNear) {
    auto& camera = *robot.camera->Get<Camera>();
    // Every layer starts at 300, so the zeros expected below prove that the component resets the
    // other layers and does not merely leave them alone.
    camera.cullDistances.fill(300);
    robot.camera->Add<camLayringSystem>();
    RunFor(0.1f);
    for (int layer = 0; layer < 32; ++layer)
        EXPECT_EQ(camera.cullDistances[layer], layer == camLayringSystem::kCulledLayer ? 50 : 0) << layer;
}

TEST_F(RobotYard, ARocketHurtsEverythingNearItsTargetButNotTheRobot) {
    auto &target = Enemy({1, 0, 5}), &bystander = Enemy({5, 0, 5});
    robot.inventory->OnEquipWeapon(weapon_slots::Launcher);
    Hold("F", 1);
    EXPECT_THAT(target.hits, testing::ElementsAre(500));
    // The bystander stands 4 units from the target and has to take the same single blow of 500.
    EXPECT_EQ(bystander.hits, target.hits);
    EXPECT_FALSE(robot.hub->isDead);
    EXPECT_FALSE(ObjectPoolerHandler::objectPooler().GetObject("no such pool"));
}

TEST_F(RobotYard, ItDiesOnceStaysPutAndCanBeHealed) {
    int deaths = 0;
    Health& health = *robot.hub->playerHealth;
    health.OnDead.Subscribe(health, [&](bool) { ++deaths; });
    input::SetKey("W", true);
    RunFor(1);
    // Two blows of 60 already use up the 100 health. The third lands on a dead robot and must
    // neither raise OnDead again nor take the health below 0.
    for (int i = 0; i < 3; ++i) health.ApplyDamage(60, false);
    Vec3 fell = Position();
    RunFor(2);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(health.currentHealth, 0);
    // W is still held, so only death keeps the robot in place. After the healing below, the same
    // held key moves it again.
    EXPECT_THAT(Position(), IsNear(fell, 0.2f));
    health.HealPlayer();
    RunFor(1.5f);
    EXPECT_GT(Distance(Position(), fell), 3);
}

TEST_F(RobotYard, SprintDrainsStaminaWhichRefillsAfterAPauseAndFasterWhileLow) {
    stamina->staminaReductionRate = 4;
    stamina->staminaRefillRate = 6;
    stamina->lowStaminaRefillMultiplier = 5;
    input::SetKey("W", true);
    input::SetKey("Left Shift", true);
    RunFor(5);
    // Five seconds at 4 a second cost 20, which leaves 80 of 100.
    EXPECT_NEAR(stamina->currentStamina, 80, .5f);
    input::SetKey("Left Shift", false);
    RunFor(.4f);
    EXPECT_NEAR(stamina->currentStamina, 80, .5f);
    RunFor(1.1f);
    // Of the 1.5 seconds since the sprint, half a second is the pause. The other second refills 6,
    // which gives 86.
    EXPECT_NEAR(stamina->currentStamina, 86, .5f);
    stamina->currentStamina = 10;
    RunFor(1);
    EXPECT_NEAR(stamina->currentStamina, 15, .5f);
    input::SetKey("W", false);
}

TEST_F(RobotYard, ACallBelowHalfStaminaPausesWithThePromptAndStaminaIsStored) {
    stamina->currentStamina = 50;
    stamina->ShowStaminaPromptIfLowOnStaminaForQuest();
    // Exactly 50 does not yet count as low, so time keeps running. The short sprint below takes
    // the value just under it.
    EXPECT_EQ(timing::Scale(), 1);
    Hold("Left Shift", 0.2f);
    stamina->ShowStaminaPromptIfLowOnStaminaForQuest();
    EXPECT_EQ(timing::Scale(), 0);
    RunFor(0.5f);
    Hold("Escape");
    EXPECT_EQ(timing::Scale(), 1);
    EXPECT_FALSE(stamina->StaminaDownPopup->IsOn());
    // Switching the robot off is what stores the stamina, and it is stored as a whole number.
    robot.body->SetActive(false);
    EXPECT_EQ(prefs::GetInt("CurrentStamina"), 49);
}

// Parts that only mark an object or hold values for others. No shipped robot needs them, so they stand here.
TEST_F(RobotYard, ItsMarkersAndInertPartsStandBesideItAndDoNoHarm) {
    Object& kit = NewObject("Kit", {0, 0, 8});
    auto& pool = kit.Add<PlayerBulletHitPool>();
    EXPECT_EQ(PlayerBulletHitPool::Instance.Get(), &pool);
    pool.InstantiateBulletHit(kit.Position());
    // This second runs out during the two-second walk at the end, after which the kit must still
    // be active.
    kit.Add<AmmoPickUp>().AutoDestructTime = 1;
    kit.Add<showTarget>().CurrentCamera = robot.camera->Get<Camera>();
    kit.Add<WebThrow>();
    Block({0, 5, 20}, {10, 10, 2}).Add<Ostrel::DummyClimableBuilding>();
    for (Object* camera : {robot.camera.Get(), robot.frontCamera.Get()}) {
        camera->Add<SetCameraDepthModeOnEnable>();
        camera->Add<HelperCameraScript>();
        camera->Add<SwipeCameraInputHalt>();
    }
    robot.body->Add<Ostrel::WebThrowAbility>();
    testing::internal::CaptureStderr();
    // The log is switched on only around the landing, so its message reaches the captured error
    // stream and the other tests stay quiet.
    engine::SetLogEnabled(true);
    robot.body->Add<JumpAddOn>().Land();
    engine::SetLogEnabled(false);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Landed"));
    // After all these additions the robot must still run normally. The climbable block's near face
    // is at z 19, well beyond the distance checked.
    Hold("W", 2);
    EXPECT_GT(Position().z, 3);
    EXPECT_TRUE(kit.IsActive());
}

}  // namespace
