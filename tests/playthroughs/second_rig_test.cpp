// The second character rig has no place in a shipped scene. Here it is put into the city beside the robot.
#include "content/animations/biped_clips.h"
#include "content/effects/effects.h"
#include "content/enemies/enemies.h"
#include "content/models/robots.h"
#include "content/ui/theme.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/controller.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "kits/effect_events/effect_event.h"
#include "player/hit_volumes/blows.h"
#include "player/second_rig/combat.h"
#include "player/second_rig/walker.h"
#include "support/playthrough.h"
#include "world/health/enemy_health.h"

using namespace content;

namespace {

const Vec3 kPost{10, 0, -10};

// The tests act on a rig assembled by hand: SetUp builds the body, view and buttons, Arm hangs the
// blows and the gun on it, and Controller supplies the clips whose events switch them. The events
// are matched by plain strings, so Strike, Recover, Fire and Cease must read the same in
// Controller and in Arm.
struct SecondRig : Playthrough {
    void SetUp() override {
        StartInCity();
        Build([&] {
            Object& body = NewObject("Second", kPost).SetLayer(layers::Player);
            AddRobot(body, robots::Duellist);
            // Centred at half its height, so that its lower end sits at the body's origin.
            body.Add<CapsuleCollider>(0.5f, 2.4f, Vec3(0, 1.2f, 0)).SetFriction(0);
            body.Add<Body>().FreezeRotation();
            body.Add<DrevinCode::PlayerMovement>().MoveSpeed = 240;
            Object& view = NewObject("View");
            view.Add<Camera>().priority = 50;
            camera = view.Add<CustomCharacterCamera>();
            camera->Focus = body.AddChild("Focus", {0, 1.4f, 0});
            camera->OrbitAngles = {0, 0};
            camera->ObstructionMask = layers::Solid;
            // Comes after the camera, which Arm hands to the gun, and before the buttons, since
            // the kick button is given to a detector that Arm creates.
            Arm(body, body.Add<Animator>(Controller()));

            // Turns the game's own controls off, so that the stick and buttons below are the ones
            // the tests hold by name.
            GameManager::Instance->AllControls->SetActive(false);
            Object& screen = theme::Screen(NewObject("Controls"), "Screen");
            theme::Stick(screen);
            theme::PlayButton(screen, "MeeleButton", {"run"}, theme::BottomRight(50, 50, 150, 150));
            theme::PlayButton(screen, "RobotGunFire", {"target"}, theme::BottomRight(250, 50, 150, 150));
            combat->KickColliderDetector->KickButton =
                theme::PlayButton(screen, "Kick", {"shoe-sneaker"}, theme::BottomRight(450, 50, 150, 150))
                    .Self()
                    .SetActive(false);
        });
        driver->Wait(0.3f);
    }

    static ControllerPtr Controller() {
        auto controller = std::make_shared<AnimationController>();
        controller->State("Idle", clips::FightIdle());
        controller->State("RifleShoot", clips::Shoot(poses::AimRifle()).Event(0.2f, "Fire").Event(0.6f, "Cease"));
        // The four blows share one clip and differ by state name; each strikes at 0.3, recovers at
        // 0.7 and falls back to Idle.
        for (auto* blow : {"Punch", "StrikeKick", "PunchB", "BigKick"}) {
            controller->State(blow, clips::Punch().Event(0.3f, "Strike").Event(0.7f, "Recover")).Then("Idle");
        }
        // Each state can be entered from any other by a trigger that bears its own name.
        for (auto* state : {"Idle", "RifleShoot", "Punch", "StrikeKick", "PunchB", "BigKick"})
            controller->FromAny(state).On(state);
        return controller;
    }

    void Arm(Object& body, Animator& animator) {
        combat = body.Add<CharacterCombatController>();
        // The fist carries the kick's tag and component, so a punch lands the way a kick does,
        // with 10 damage in place of 15.
        combat->PunchCollider =
            body.AddChild("Fist", {0, 1.2f, 1.5f}).SetTag("KickCollider").SetLayer(layers::PlayerShot);
        combat->PunchCollider->Add<SphereCollider>(1).SetTrigger();
        combat->PunchCollider->Add<KickCollider>().KickDamage = 10;
        animator.ClipEvent("Strike").Subscribe(*combat, &CharacterCombatController::ActivatePunchCollider);
        animator.ClipEvent("Recover").Subscribe(*combat, &CharacterCombatController::DeactivatePunchCollider);

        combat->EnergyCollider = Volume(body, "EnergyCollider", 2, {0, 1.2f, 2});
        combat->EnergyCollider->Add<EnergyCollider>().EnergyDamage = 30;
        combat->EnergyBallParticles =
            effects::AddOneOff(body, "EnergyBall", effects::Aura(Rgb(palette::Cyan), 2), {0, 1.2f, 2});
        combat->KickBoxCollider = Volume(body, "KickCollider", 1, {0, .8f, 1.5f});
        combat->KickBoxCollider->Add<KickCollider>().KickDamage = 15;
        // Volume hands it back switched off, but this one has to be on from the start to notice a
        // target within 4 metres.
        Object& radius = Volume(body, "KickRadius", 4, {0, 1.2f, 0}).SetActive(true);
        combat->KickColliderDetector = radius.Add<KickDetector>();

        combat->SpecialAttackCamera = NewObject("SpecialView").SetActive(false);
        combat->SpecialEffectPosition = body.AddChild("EffectPoint", {0, 0, 3});
        combat->EffectRoar = NewObject("Roar").SetActive(false);
        auto& stages = combat->EffectRoar->Add<kits::EffectEvent>();
        stages.effect = effects::AddOneOff(*combat->EffectRoar, "Wave", effects::ShockRing(4));

        auto& gun = body.Add<CharacterShootingController>();
        gun.CharacterCam = camera;
        gun.AnimationController = animator;
        // The ray looks for enemies alone, so the rig's own capsule cannot stop a shot.
        gun.LayersToRaycast = MaskOf(layers::Enemy);
        gun.GunHit = effects::SelfDestroying(effects::Sparks());
        gun.GunMuzzles = {effects::AddOneOff(body, "Muzzle", effects::MuzzleFlash())};
        gun.TargetLines = {effects::AddBeam(body.AddChild("Line"), kWhite, 0.1f)};
        // Follows the muzzle and line lists, which hold a single entry each, so 0 is the one index
        // that fits them.
        gun.SelectGun(0);
        animator.ClipEvent("Fire").Subscribe(gun, &CharacterShootingController::ActivateGunMuzzle);
        animator.ClipEvent("Cease").Subscribe(gun, &CharacterShootingController::DeactivateGunMuzzle);
    }

    /// A trigger on the blows' layer, tagged and named as its component wants, switched off.
    static Object& Volume(Object& body, std::string name, float radius, Vec3 at) {
        Object& volume = body.AddChild(name, at).SetTag(name).SetLayer(layers::PlayerShot).SetActive(false);
        volume.Add<SphereCollider>(radius).SetTrigger();
        return volume;
    }

    static EnemyHealth& TargetAhead(float metres) {
        // The group stays off while the enemy is added and placed and comes on last, so the enemy
        // starts at its final spot.
        Object& group = NewObject("Target").SetActive(false);
        Object& enemy =
            AddQuestEnemy(group, EnemyKind::PoliceRobot).SetPosition(kPost + kForward * metres).SetActive(true);
        group.SetActive(true);
        return *enemy.Get<EnemyHealth>();
    }

    Ref<CharacterCombatController> combat;
    Ref<CustomCharacterCamera> camera;
};

TEST_F(SecondRig, HeldButtonStepsThroughTheComboAndEachBlowLandsOnce) {
    EnemyHealth& target = TargetAhead(2);
    const int health = target.Health;
    driver->Hold("MeeleButton");
    // Each pair is a wait and the combo step expected after it. The waits add up to 0.75, 0.9,
    // 1.85, 2.0, 3.1 and 4.2 seconds of holding, which pins the first change between 0.75 and 0.9
    // and the second between 1.85 and 2.0.
    for (auto [seconds, step] : {std::pair{0.75f, 0}, {0.15f, 1}, {0.95f, 1}, {0.15f, 2}, {1.1f, 3}, {1.1f, 0}}) {
        driver->Wait(seconds);
        EXPECT_EQ(combat->MeeleModifier, step);
    }
    driver->ReleaseAll();
    driver->Wait(1);
    // Four blows of 10; a fist that hurt on each frame of contact would take more.
    EXPECT_EQ(target.Health, health - 40);
}

TEST_F(SecondRig, TheKickButtonShowsNearATargetAndEachVolumeStrikesOncePerSwitchOn) {
    EnemyHealth& target = TargetAhead(2);
    const int health = target.Health;
    driver->Wait(0.2f);
    Object& button = *combat->KickColliderDetector->KickButton;
    EXPECT_TRUE(button.IsOn());
    // Each switch-on lasts 0.3 seconds, several frames, yet may cost the target 30 just once: two
    // make 60, and the kick of 15 afterwards makes 75.
    for (int i = 0; i < 2; ++i) {
        combat->ActivateEnergyBall();
        driver->Wait(0.3f);
        EXPECT_TRUE(combat->EnergyBallParticles->IsOn());
        combat->DeactivateEnergyBall();
    }
    EXPECT_EQ(target.Health, health - 60);
    combat->ActivateKickCollider();
    driver->Wait(0.3f);
    combat->DeactivateKickCollider();
    EXPECT_EQ(target.Health, health - 75);
    EXPECT_FALSE(button.IsOn());

    combat->PlayEffectRoar();
    combat->SpecialAttackState(1);
    combat->ActivateEffect();
    EXPECT_TRUE(combat->SpecialAttackCamera->IsOn());
    EXPECT_TRUE(combat->EffectRoar->Get<kits::EffectEvent>()->effect->IsOn());
    EXPECT_THAT(combat->EffectRoar->Position(), IsNear(combat->SpecialEffectPosition->Position(), .01f));
    combat->EffectRoar->SetActive(false);
    // PlayEffectRoar by itself must not bring back a roar that was switched off.
    combat->PlayEffectRoar();
    EXPECT_FALSE(combat->EffectRoar->IsOn());
}

TEST_F(SecondRig, RifleHitsWhatIsInTheMiddleOfTheScreen) {
    // At 12 metres the target is beyond the blows' volumes, so the whole loss has to come from the
    // gun.
    EnemyHealth& target = TargetAhead(12);
    const int health = target.Health;
    driver->Hold("RobotGunFire");
    driver->Wait(0.9f);
    driver->ReleaseAll();
    driver->Wait(0.5f);
    EXPECT_EQ(target.Health, health - 100);
    EXPECT_EQ(camera->Distance, 9);
}

TEST_F(SecondRig, CameraFallsInBehindTheWalkAndStopsAtAWall) {
    driver->Hold("Move", {-1, 0});
    driver->Wait(5);
    driver->ReleaseAll();
    driver->Wait(3);
    const Vec3 focus = camera->Focus->Position();
    EXPECT_LT(focus.x, kPost.x - 10);
    // The orbit began at 0. The range shuts out a camera that has not turned, whether it reads 0
    // or 360, and one that swung round to the other side.
    EXPECT_THAT(camera->OrbitAngles.y, testing::AllOf(testing::Gt(265), testing::Lt(330)));
    // The wall is centred 3 metres behind the focus, across the camera's line. Being 1 thick, its
    // near face is 2.5 metres away, so a camera that stops in front of it is closer than 3.
    NewObject("Wall", focus - camera->Self().Forward() * 3.f, camera->Self().Rotation())
        .SetLayer(layers::Buildings)
        .Add<BoxCollider>(Vec3(9, 9, 1));
    driver->Wait(0.1f);
    EXPECT_LT(Distance(camera->Self().Position(), focus), 3);
}

}  // namespace
