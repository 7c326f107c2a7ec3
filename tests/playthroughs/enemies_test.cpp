/*
 * Sets enemies up in the running city, lets game time pass through the driver and then checks what
 * the scene holds. Kill and Attacks hide the differences between kinds of enemy, so the same steps
 * serve quest enemies, spawned robots and gangs. Those enemies are reused after death, so their
 * tests kill one and require the same object to come back whole.
 */
#include "content/enemies/enemies.h"

#include "core/game_manager.h"
#include "engine/navigation/navigation.h"
#include "engine/render/lines.h"
#include "support/playthrough.h"
#include "world/enemies/gangs.h"
#include "world/enemies/shooters.h"
#include "world/enemies/spawning.h"
#include "world/health/enemy_health.h"

using namespace content;

namespace {

struct Enemies : Playthrough {
    /// The plaza, with no other enemies about.
    void StartAlone() {
        StartInCity().Place({}, 0);
        GameManager::Instance->EnemyPoolGO->SetActive(false);
    }
    static void Kill(Object& enemy) { enemy.Get<Ostrel::IHitable>()->ApplyDamage(5000, false); }
    // The sign of an attack is a shooter's own target line, or else a child named "Clash".
    // Missiles and bolts are looked up by name alone, not tied to this enemy.
    bool Attacks(Object& enemy) {
        const auto gun = enemy.Get<Shooter>();
        const Ref<Object> sign = gun ? Ref<Object>(gun->TargetLine->Self()) : enemy.Find("Clash");
        return driver->WaitUntil(
            [&] { return (sign && sign->IsOn()) || FindObject("EnemyMissile") || FindObject("EnemyBolt"); }, 30);
    }
};

TEST_F(Enemies, EveryKindWaitsThenClosesInAndAttacksInEachOfItsLives) {
    StartAlone();
    const Vec3 post{0, 0, -42};
    // Relies on Dragon being the last value of EnemyKind; a kind added after it would go untested.
    for (int kind = 0; kind <= static_cast<int>(EnemyKind::Dragon); ++kind) {
        Ref<Object> enemy;
        Build([&] { enemy = AddQuestEnemy(NewObject("Pool"), EnemyKind(kind)); });
        // The second life switches on the same object, so whatever death failed to reset on it
        // shows here.
        for (int life = 0; life < 2; ++life) {
            SCOPED_TRACE(fmt::format("{}, life {}", enemy->name, life));
            driver->Place({}, 0);
            enemy->SetPose(post, {}).SetActive(true);
            driver->Wait(1);
            EXPECT_THAT(enemy->Position(), IsNear(post, 0.5f));

            ActivateEnemyAI::OnActivateEnemyAI.Raise(true);
            // A dragon that has been restored waits for the player to come to it.
            if (life == 1 && EnemyKind(kind) == EnemyKind::Dragon) driver->Place(post + kRight * 15.f, 0);
            EXPECT_TRUE(Attacks(*enemy));
            Kill(*enemy);
            // Strikes an enemy that is already dead; its removal must still finish, with no debris
            // left 3.5 seconds later.
            Kill(*enemy);
            driver->Wait(3.5f);
            EXPECT_FALSE(enemy->IsOn());
            EXPECT_FALSE(FindObject("Debris"));
        }
    }
}

TEST_F(Enemies, TheSpawnerReusesItsRobotsAndKeepsItsCount) {
    StartInCity().Place({}, 0);
    driver->Await(
        "the first fill", [] { return EnemiesSpawnScript::Instance->allEnemiesSpawned; }, 40);
    EnemiesSpawnScript& spawner = *EnemiesSpawnScript::Instance;
    const int full = spawner.maximumAIToSpawn;

    // A wreck that is also left far behind counts only once.
    Object& robot = spawner.Container->Child(0);
    Kill(robot);
    robot.SetPosition({210, 0, 210});
    driver->Wait(3.2f);
    EXPECT_EQ(spawner.currentSpawnedAICount, full - 1);

    // The same robot has to return, and the unchanged child count shows that no extra one was made
    // in its place.
    EXPECT_TRUE(driver->WaitUntil([&] { return robot.IsOn(); }, 40));
    EXPECT_EQ(spawner.currentSpawnedAICount, full);
    EXPECT_EQ(spawner.Container->ChildCount(), full);
    EXPECT_TRUE(Attacks(robot));
}

TEST_F(Enemies, AGangFightsOnlyWhenProvokedAndComesBackWhole) {
    StartAlone();
    Ref<MobInteractable> gang;
    Build([&] { gang = AddGang(NewObject("District"), {0, 0, 12}).Get<MobInteractable>(); });
    Object &first = *gang->Gangsters[0], &second = *gang->Gangsters[1];
    // One point of damage provokes without killing, and only the gangster that was hit leaves its
    // patrol.
    first.Get<EnemyHealth>()->DealDamage(1);
    EXPECT_TRUE(Attacks(first));
    EXPECT_TRUE(second.Get<DrevinCode::EnemyAI>()->PatrolMode);

    for (auto& gangster : gang->Gangsters) Kill(*gangster);
    driver->Wait(3.5f);
    EXPECT_TRUE(gang->PoolEmpty);
    gang->RespawnGangsters();
    driver->Wait(2);
    EXPECT_TRUE(first.IsOn() && first.Get<DrevinCode::EnemyAI>()->PatrolMode);
    EXPECT_THAT(first.Position(), IsNear(gang->GangsterPositions[0]->Position(), 0.5f));
}

TEST_F(Enemies, FlyingTanksAreUpOnlyWhileThePlayerHasWings) {
    StartInCity();
    GameManager::Instance->currentPlayerMode = PlayerMode::Eagle;
    driver->Wait(0.1f);
    const ObjectList tanks = driver->Find("FlyingTankHealth");
    // Needs at least two, so that one is still up after the kill and the change of mode has
    // something to clear.
    ASSERT_GT(tanks.size(), 1u);
    tanks[0]->Get<FlyingTankHealth>()->DealDamage(1000);
    driver->Wait(3.2f);
    EXPECT_EQ(driver->Find("FlyingTankHealth").size(), tanks.size() - 1);
    GameManager::Instance->currentPlayerMode = PlayerMode::Robot;
    driver->Wait(0.1f);
    EXPECT_TRUE(driver->Find("FlyingTankHealth").empty());
}

}  // namespace
