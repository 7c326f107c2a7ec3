// Street components that no shipped scene needs, each at work in a small scene of its own.
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/controller.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_view.h"
#include "missions/career/mode_manager.h"
#include "missions/map/route_guide.h"
#include "support/game_test.h"
#include "support/older_civilian.h"
#include "support/playthrough.h"
#include "world/effects/small_effects.h"
#include "world/enemies/gangs.h"
#include "world/traffic/older_civilians.h"

using namespace game;

namespace {

using StreetWorkshop = GameTest;

// The robot stands off the origin and is turned, so a doll put back at the world's origin instead
// of its parent's would fail the checks below.
TEST_F(StreetWorkshop, SwitchingOffPutsTheDollBackAndLightsTheGlow) {
    Object& robot = NewObject("Robot", {4, 0, 4}, Euler(0, 90, 0));
    Object& doll = robot.AddChild("Doll");
    doll.Add<RagDollResetter>();
    auto& glow = doll.Add<ActivateGlowParticles>();
    // Dark at the start, so the last check passes only if switching the doll off lights it.
    glow.GlowParticles = robot.AddChild("Glow").SetActive(false);
    Frames(1);
    doll.SetPose({9, -3, 2}, Euler(80, 10, 30));
    doll.SetActive(false);
    EXPECT_EQ(doll.LocalPosition(), Vec3(0));
    // Compared as an angle with a little slack, because rotations carry rounding.
    EXPECT_LT(Angle(doll.LocalRotation(), Quat()), 0.01f);
    EXPECT_TRUE(glow.GlowParticles->IsOn());
}

TEST_F(StreetWorkshop, DemoSwitchShowsOnlyTheButtonThatUndoesIt) {
    auto& demo = NewObject("Demo").Add<DemoEnemies>();
    demo.Enemies = NewObject("Enemies").SetActive(false);
    demo.ActivateButton = NewObject("Activate");
    demo.DeactivateButton = NewObject("Deactivate").SetActive(false);
    // On first, then off. The scene starts as if off, so each pass has to flip all three objects,
    // and a call that did nothing would be caught.
    for (bool state : {true, false}) {
        demo.ActivateEnemies(state);
        EXPECT_EQ(demo.Enemies->IsOn(), state);
        EXPECT_EQ(demo.DeactivateButton->IsOn(), state);
        EXPECT_EQ(demo.ActivateButton->IsOn(), !state);
    }
}

TEST_F(StreetWorkshop, CopiesAppearWhereTheSpawnerStandsAndTexturesScroll) {
    auto& spawner = NewObject("Spawner", {1, 2, 3}, Euler(0, 45, 0)).Add<spawnParts>();
    // The name given here is what the search below goes by.
    spawner.parts = [](Object& part) { part.name = "Part"; };
    spawner.spawn();
    spawner.spawn();
    Frames(1);
    const ObjectList copies = FindObjects([](const Object& object) { return object.name == "Part"; });
    EXPECT_EQ(copies.size(), 2u);
    for (const Ref<Object>& part : copies) {
        EXPECT_TRUE(part->IsActive());
        // The spawner is both moved and turned, so a copy left at the origin or unturned shows up.
        EXPECT_EQ(part->Position(), spawner.Self().Position());
        EXPECT_LT(Angle(part->Rotation(), spawner.Self().Rotation()), 0.01f);
    }

    Object& water = NewObject("Water");
    auto& scroll = water.Add<TextureUVOffset>();
    scroll.renderer = water.Add<MeshView>(nullptr, MakeMaterial("Water"));
    // Offsets are per second: two seconds at 0.5 and -0.25 give 1 and -0.5, with no wrapping at 1.
    // After the change of direction the next two seconds have to take x from 1 back to 0.
    scroll.scrollOfset = {0.5f, -0.25f};
    RunFor(2);
    EXPECT_NEAR(scroll.renderer->material->uvOffset.x, 1, 0.02f);
    EXPECT_NEAR(scroll.renderer->material->uvOffset.y, -0.5f, 0.02f);
    scroll.ChangeValueOffsetTime();
    RunFor(2);
    EXPECT_NEAR(scroll.renderer->material->uvOffset.x, 0, 0.02f);
}

TEST_F(StreetWorkshop, LayoutAidLinksAGangsterToTheGangTwoLevelsUpOnlyWhenTicked) {
    Object& gang = NewObject("Gang");
    auto& pool = gang.Add<MobInteractable>();
    // Gang, Spot, Gangster: the pool sits two parents above the link, and the gangster is off, so
    // OnValidate has to work on an object that is not running.
    Object& gangster = gang.AddChild("Spot").AddChild("Gangster").SetActive(false);
    auto& link = gangster.Add<ParentPool>();
    auto& aid = gangster.Add<validateMathod>();
    // The first call comes without the tick and must leave the link empty; only then does the
    // second prove that the tick matters.
    aid.OnValidate();
    EXPECT_FALSE(link.MobTriggerPool);
    aid.changeCharacter = true;
    aid.OnValidate();
    EXPECT_EQ(link.MobTriggerPool.Get(), &pool);
    EXPECT_EQ(aid.Parent2.Get(), &gang);
    // The tick clears itself, so one tick makes one link.
    EXPECT_FALSE(aid.changeCharacter);
}

TEST_F(StreetWorkshop, AnOlderCivilianFreezesAtTheFirstBumpOnlyAndMovesItsLimbsAgain) {
    AddWalkableSquare();
    Object& person = Instantiate([](Object& object) {
        AddOlderCivilian(object).SetDestination({8, 0, 0});
        object.Add<CivilianHitDetection>().hitDetector = object.Add<HitDetectorCivilian>();
    });
    const auto& animator = *person.Get<Animator>();
    RunFor(0.5f);
    // Stops the test here if the animator is off already, since finding it off after the bump
    // would then prove nothing.
    ASSERT_TRUE(animator.IsEnabled());

    // Placed within reach of the walker, so that contact comes at once and not after a chase.
    Object& player = NewObject("Player", person.Position() + Vec3(0, 0.6f, 0.6f)).SetTag(tags::Player);
    player.Add<SphereCollider>(0.5f);
    player.Add<Body>();
    RunFor(0.2f);
    EXPECT_TRUE(person.Get<HitDetectorCivilian>()->ColliderMutex);
    // One check for three parts: it fails if any of animator, AI or agent is still on.
    EXPECT_FALSE(animator.IsEnabled() || person.Get<CivilianAI>()->IsEnabled() || person.Get<NavAgent>()->IsEnabled());
    RunFor(2);
    EXPECT_TRUE(animator.IsEnabled());

    // The guard is never cleared: a later bump leaves the limbs moving.
    player.SetPosition({0, 1, 15});
    // Time apart makes the next touch a new contact and not the old one going on. The place is
    // then worked out afresh, because the person may have moved.
    RunFor(0.5f);
    player.SetPosition(person.Position() + Vec3(0, 0.6f, 0.6f));
    RunFor(0.2f);
    EXPECT_TRUE(animator.IsEnabled());
}

using CityStreetWorkshop = Playthrough;

TEST_F(CityStreetWorkshop, ALevelZoneStandsReadyAndGoesQuietWhenThePlayerWalksIn) {
    auto& play = StartInCity();
    GameManager& game = *GameManager::Instance;
    // Built switched off, so that its fields and the subscription are in place before it first
    // comes on.
    Object& zone = NewObject("Zone", {14, 0, 0}).SetActive(false);
    zone.Add<BoxCollider>(Vec3(4, 3, 4), kUp * 1.5f).SetTrigger();
    auto& location = zone.Add<CareerModeLocation>();
    // Both markers start the wrong way round, so the two checks after switching on pass only if
    // the zone sets each of them.
    location.NormalZone = zone.AddChild("Normal").SetActive(false);
    location.EngagedZone = zone.AddChild("Engaged");
    int reached = 0;
    CareerModeLocation::OnEnemyLocationReached.Subscribe(zone, [&] { ++reached; });
    zone.SetActive(true);
    EXPECT_TRUE(location.NormalZone->IsOn());
    EXPECT_FALSE(location.EngagedZone->IsOn());

    // Aims the guide at the zone first; otherwise the empty endTransform below would say nothing
    // about arriving.
    game.MapPath->SetTarget(zone);
    play.Place({14, 0, 0}, 0);
    play.Wait(0.3f);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(location.NormalZone->IsOn());
    EXPECT_FALSE(game.MapPath->endTransform);
    // With its collider off the zone can't be entered a second time, which keeps the count at one.
    EXPECT_FALSE(zone.Get<Collider>()->IsEnabled());
}

}  // namespace
