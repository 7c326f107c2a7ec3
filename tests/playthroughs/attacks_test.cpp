/*
 * Presses the robot's attack buttons in a running city and checks the damage, the particles, the
 * usage lock and the return to normal control. The fixture first empties the streets, then pages
 * the attack tray until a button can be tapped, and stands dummies around the player to add up the
 * hits they take. The tests act through the driver's touches and then read the flags of the
 * player's RobotController, so waits between press and check stand for the time an attack needs.
 * Attacks run one after another in the same city, so whatever one leaves behind can spoil the
 * next.
 */
#include "core/game_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/particles.h"
#include "engine/storage/prefs.h"
#include "player/attacks/powers.h"
#include "player/health.h"
#include "support/playthrough.h"
#include "world/effects/world_effects.h"

using namespace game;
using namespace game::Ostrel;

namespace {

// Sums up the hits and never dies, so the total after an attack shows repeated or missing hits as
// well as wrong amounts.
struct Dummy : Component, IHitable, IAimLockable {
    void ApplyDamage(float amount, bool) override { damage += amount; }
    float damage = 0;
};

class Attacks : public Playthrough {
protected:
    RobotController& Hub() { return *driver->Player()->Get<RobotController>(); }

    // Enemies, traffic and pedestrians are switched off so that the dummies are the targets at
    // hand. The pending rain is cancelled because the tests compare the sky and measure particles.
    void StartAlone() {
        StartInCity();
        GameManager& game = *GameManager::Instance;
        SetAllActive({game.EnemyPoolGO, game.TrafficContainer, game.NpcContainer}, false);
        driver->Find("WeatherSystem").front()->Get<WeatherSystem>()->CancelCall(&WeatherSystem::EnableRain);
    }

    // The offset is in the player's own axes, so a positive z is ahead and a negative one behind;
    // place the player first. The box is 5 high with its centre at 2.5, so it stands on the
    // ground.
    Dummy& AddDummy(Vec3 offset) {
        Object& object = NewObject("Dummy").SetLayer(layers::Enemy).SetPosition(driver->Player()->ToWorld(offset));
        object.AddChild("LockPoint", kUp * 1.5f);
        object.Add<BoxCollider>(Vec3(3, 5, 1), kUp * 2.5f);
        return object.Add<Dummy>();
    }

    /// Turns the tray's pages until the control shows.
    bool Reach(const std::string& control) {
        // The control is tested before each tap, so a button on the open page costs no tap. After
        // four taps the last test below decides, and a missing control gives false instead of an
        // endless loop.
        for (int page = 0; page < 4 && !driver->CanTap(control); ++page) {
            driver->Tap("Tray(attacks)");
            driver->Wait(.1f);
        }
        return driver->CanTap(control);
    }
};

TEST_F(Attacks, EachHurtsWithinItsReachAndHandsEverythingBack) {
    struct Case {
        std::string button;
        float distance, least, most;  ///< of the near dummy, and the damage that it takes
    };
    // Equal bounds demand an exact total: SuperKick must deal 400 at distance 4. LazerEye may deal
    // from 50 to 150, and a pair of zeros means that the dummy must stay unhurt.
    const Case cases[] = {{"SuperKick", 4, 400, 400},
                          {"HulkSmash", 18, 2000, 2000},
                          {"ThunderAttack", 18, 2000, 2000},
                          {"LazerEye", 8, 50, 150},
                          {"FireThrow", 8, 200, 200},
                          {"FireRainAttackInput", 18, 2000, 2000},
                          {"HammerMagicAttackInput", 18, 4000, 4000},
                          {"SwordMagicAttackInput", 18, 2000, 2000},
                          {"BlueBlazeAttackInput", 18, 2000, 2000},
                          {"AttractionAttackInput", 8, 0, 0},
                          {"RunAttack", 18, 2000, 2000},
                          {"SharkAttack", 18, 2000, 2000},
                          {"TornadoAttack", 18, 2000, 2000},
                          {"HorseAttack", 18, 2000, 2000},
                          {"rotatableTornadoAttack", 8, 2000, 2000},
                          {"FireballAttack", 12, 0, 9000},
                          {"FireTorch", 4, 0, 0},
                          {"Ttornado", 8, 200, 200},
                          {"WeatherEffectInput", 4, 0, 0},
                          {"ChangeCloth", 18, 2000, 2000}};
    StartAlone();
    // These are taken once before the loop, so a change that an attack fails to undo also shows in
    // the rounds after it.
    const Vec3 start = driver->Player()->Position();
    const MaterialPtr sky = lighting::Sky();
    const float health = Hub().playerHealth->currentHealth;
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.button);
        driver->Place(start, 0);
        driver->Wait(.5f);
        // The far dummy stands 22 behind the player and must take nothing, which bounds the reach
        // of an attack that hits the near one at up to 18.
        Dummy &near = AddDummy({0, 0, tried.distance}), &far = AddDummy({0, 0, -22});
        ASSERT_TRUE(Reach(tried.button));
        driver->Hold(tried.button);
        driver->Wait(.3f);
        // Checked while the button is still held. Either flag will do, because the laser eyes have
        // one of their own.
        EXPECT_TRUE(Hub().customAction || Hub().lazerEyeActive);
        driver->ReleaseAll();
        // Damage is read after nine seconds, so late and repeated hits are in the total and the
        // flags have had time to fall.
        driver->Wait(9);
        EXPECT_GE(near.damage, tried.least);
        EXPECT_LE(near.damage, tried.most);
        EXPECT_EQ(far.damage, 0);
        EXPECT_FALSE(Hub().customAction || Hub().lazerEyeActive || Hub().isTornadoActive);
        EXPECT_TRUE(Hub().mAnimator->IsInState("Move"));
        EXPECT_TRUE(driver->CanTap(tried.button));
        EXPECT_EQ(lighting::Sky(), sky);
        EXPECT_EQ(lighting::Ambient(), kWhite);
        // Without this the dummies would still be standing around the same spot in the next round
        // and could take hits meant for the new ones.
        near.Self().Destroy();
        far.Self().Destroy();
    }
    EXPECT_EQ(Hub().playerHealth->currentHealth, health);
    EXPECT_FALSE(FindObject("Lightning"));
}

/// The share of the picture that the particles of effects cover, each counted as a square of its size, leaving
/// out the effects that were playing already.
float EffectCoverage(const std::set<const ParticleSystem*>& before) {
    const Camera& camera = *Camera::Current();
    // The height of the view at depth 1, about 1.15 for a field of view of 60 degrees. Multiplied
    // by a particle's depth it gives the height of the view there.
    const float height = 2 * std::tan(Radians(camera.fieldOfView) / 2);
    float covered = 0;
    for (const ParticleSystem* system : ParticleSystem::All()) {
        if (before.contains(system)) continue;
        for (const auto& particle : system->Particles()) {
            // Positions are local to the object when the system follows it, and in world space
            // otherwise.
            Vec3 at = system->followsObject ? system->Self().ToWorld(particle.position) : particle.position;
            Vec3 seen = camera.WorldToViewport(at);
            // A particle counts by its centre: one just outside the picture is dropped even if its
            // edge would show.
            if (seen.z < camera.nearClip || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) continue;
            // The side is a fraction of the picture's height, so the width needs the division by
            // the aspect. With a 60 degree view, size 1 at depth 10 gives a side of 0.087 and, at
            // aspect 2, a share of about 0.004. Overlapping particles are each counted in full, so
            // the sum can pass 1.
            float side = std::min(1.f, system->SizeOf(particle) / (seen.z * height));
            covered += side * side / camera.Aspect();
        }
    }
    return covered;
}

// The attacks whose look is made of particles. The kick, the fire balls and the armour blast strike at once with a
// small, quick burst, and the others show models of their own: a hammer, swords, a shark, funnels.
TEST_F(Attacks, EachShowsItsEffectWithinHalfASecondOfThePress) {
    StartAlone();
    const Vec3 start = driver->Player()->Position();
    for (const char* button : {"HulkSmash", "ThunderAttack", "LazerEye", "FireRainAttackInput", "BlueBlazeAttackInput",
                               "AttractionAttackInput", "RunAttack", "HorseAttack", "rotatableTornadoAttack",
                               "FireballAttack", "FireTorch", "Ttornado", "WeatherEffectInput"}) {
        SCOPED_TRACE(button);
        driver->Place(start, 0);
        driver->Wait(1);
        ASSERT_TRUE(Reach(button));
        std::set<const ParticleSystem*> before;
        // Systems that exist but are idle stay out of the set, so an attack that restarts one of
        // them is still measured.
        for (const ParticleSystem* system : ParticleSystem::All())
            if (system->IsPlaying()) before.insert(system);
        driver->Hold(button);
        driver->Wait(.45f);
        EXPECT_GE(EffectCoverage(before), .04f);
        driver->ReleaseAll();
        // Lets the effect die away; a system still playing at the next press would be left out of
        // that measurement.
        driver->Wait(9);
    }
}

TEST_F(Attacks, ASpentAllowanceLocksItUntilAVideo) {
    const std::string button = "FireRainAttackInput", lock = "AttacksLockingManager.MyStateName(FireRainAttack)";
    StartAlone();
    ASSERT_TRUE(Reach(button));
    // The stored counter must read 0, 1 and 2 before the three uses, and after the third the
    // button is locked.
    for (int use = 0; use < 3; ++use) {
        EXPECT_EQ(prefs::GetInt("FireRainAttackCounter"), use);
        driver->Tap(button);
        driver->Wait(4);
    }
    EXPECT_FALSE(driver->CanTap(button));
    driver->Tap(lock);
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->Shows("Fire rain Unlocked"); }, 30));
    driver->TapWhenUsable("Close");
    driver->Wait(2);
    EXPECT_TRUE(driver->CanTap(button));
    EXPECT_FALSE(driver->CanTap(lock));
}

TEST_F(Attacks, AWhirlwindEndsAtTheNextPressAndATorchBurnsItsChargeWhateverIsPressed) {
    StartAlone();
    ASSERT_TRUE(Reach("rotatableTornadoAttack"));
    driver->Tap("rotatableTornadoAttack");
    driver->Wait(2);
    ASSERT_TRUE(Hub().isTornadoActive);
    // The second press has to end the whirlwind rather than start another; a tenth of a second
    // later the flag must be down.
    driver->TapWhenUsable("rotatableTornadoAttack");
    driver->Wait(.1f);
    EXPECT_FALSE(Hub().isTornadoActive);
    driver->Wait(2);

    // Charges drain by a frame's time at each physics step: 3.5 of the torch's 5.5 last 4.2 s at 60 frames.
    const FireTorchAbility& torch = *driver->Player()->Get<FireTorchAbility>();
    ASSERT_TRUE(Reach("FireTorch"));
    driver->Tap("FireTorch");
    driver->Wait(2);
    ASSERT_TRUE(torch.fireTorchActive);
    // The second press comes 2 s into the burn and must neither stop nor refill it. The checks
    // then fall at about 3.8 s and 4.6 s, on either side of the 4.2 s worked out above.
    driver->Tap("FireTorch");
    driver->Wait(1.8f);
    EXPECT_TRUE(torch.fireTorchActive);
    driver->Wait(.8f);
    EXPECT_FALSE(torch.fireTorchActive);
}

TEST_F(Attacks, TwoAtOnceOrAChangeOfFormHalfWayLeavesNoneStuck) {
    StartAlone();
    // Three buttons go down together. Whether they left anything stuck is seen in the loop below,
    // where a single press must start an attack again.
    for (const char* button : {"SuperKick", "HulkSmash", "ThunderAttack"}) driver->Hold(button);
    driver->Wait(.1f);
    driver->ReleaseAll();
    driver->Wait(3);
    for (const char* button : {"SuperKick", "ThunderAttack", "rotatableTornadoAttack"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(Reach(button));
        driver->Tap(button);
        driver->Wait(.2f);
        EXPECT_TRUE(Hub().customAction);
        // Short enough for the whirlwind, last in the list, to be still active when the form
        // changes below.
        driver->Wait(2.2f);
    }
    ASSERT_TRUE(Hub().isTornadoActive);
    driver->Tap("Tray(forms)");
    driver->TapWhenUsable("GameManager.TransformPlayer(Tiger)");
    driver->TapWhenUsable("GameManager.TransformPlayer(Robot)");
    driver->Wait(12);
    EXPECT_FALSE(Hub().customAction || Hub().isTornadoActive);
    EXPECT_TRUE(driver->CanTap("SharkAttack"));
}

}  // namespace
