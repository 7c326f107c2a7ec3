/*
 * Takes the player to the city's ring fights and checks when a fight is offered, what it pays and
 * how ordinary play goes on afterwards. Each test finds the RingFightManager components in the
 * running city, uses StandAt to put the player on a ring's spot or ahead of it, and reads the
 * outcome from the shared GameManager and the coin count. A player at 0 stands in the spot and is
 * offered the fight, while one at 7 is outside it.
 */
#include "core/cross_scene.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "missions/rings/ring_fight_manager.h"
#include "support/playthrough.h"
#include "world/enemies/fighting_enemy.h"

using namespace game;
using playtest::Driver;
using testing::ElementsAre;

namespace {

const std::string kFight = "GameManager.StartRingFightOnButtonClick";

struct Rings : Playthrough {
    static GameManager& Game() { return *GameManager::Instance; }
    // Measures `ahead` along the ring's own forward axis and turns the player to face back along
    // it: a ring with yaw 90 gets a player with yaw 270. The half second gives the game time to
    // notice the new place.
    void StandAt(const RingFightManager& ring, float ahead = 0) {
        driver->Place(ring.Self().ToWorld({0, 0, ahead}), ring.Self().Yaw() + 180);
        driver->Wait(0.5f);
    }
};

TEST_F(Rings, AllFiveAreWonAndPaid) {
    Driver& play = StartInCity();
    auto rings = FindComponents<RingFightManager>();
    ASSERT_EQ(rings.size(), 5u);
    for (auto& ring : rings) {
        SCOPED_TRACE(ring->RingFightName);
        // The first is reached on foot from the start.
        if (ring != rings[0]) StandAt(*ring, 7);
        int coins = *ApplicationManager::Coins;
        playtest::PlayRing(play);
        EXPECT_GE(*ApplicationManager::Coins, coins + 2500);
        auto events = play.TakeEventNames();
        std::erase_if(events, [](auto& name) { return !name.starts_with("RingFight"); });
        EXPECT_THAT(events, ElementsAre("RingFight_Cutscene", "RingFight_Start", "RingFight_End"));
        EXPECT_THAT(play.Player()->Position(), IsNear(Game().RingFight->PlayerOutsidePosition->Position(), 1));
        EXPECT_EQ(Game().CurrentGun, 0);
    }
}

TEST_F(Rings, OnlyTheRobotInTheSpotIsOfferedTheFight) {
    Driver& play = StartInCity();
    RingFightManager& ring = *FindComponent<RingFightManager>();
    StandAt(ring);
    EXPECT_TRUE(play.CanTap(kFight));
    StandAt(ring, 7);
    EXPECT_FALSE(play.CanTap(kFight));
    StandAt(ring);
    // The tiger is tried while standing in the spot. It is then moved out, so the change back to
    // the robot happens at 7, where the button must stay off too.
    for (const char* form : {"Tiger", "Robot"}) {
        Game().TransformPlayer(form);
        play.Wait(6);
        EXPECT_FALSE(Game().RingFightButton->IsOn()) << form;
        StandAt(ring, 7);
    }
}

TEST_F(Rings, NeitherShopNorPauseNorCallBreaksAFightAndTheSpotRestsAfterIt) {
    Driver& play = StartInCity();
    RingFightManager& ring = *FindComponent<RingFightManager>();
    FightingEnemy& enemy = *ring.Enemy->Get<FightingEnemy>();
    StandAt(ring);
    // Makes the call fall due during the fight, where it must be held back until the fight is
    // over.
    Game().CallScreenTimeFirstTime = 2;
    play.Tap(kFight);
    play.Await(
        "its second blow", [&] { return enemy.EnemyAnimator->IsInState("Attack1"); }, 20);
    play.Tap("GameManager.Pause");
    play.TapWhenUsable("GameManager.Resume");
    play.TapWhenUsable("GameManager.EnableInventoryShop(true)");
    play.TapWhenUsable("GameManager.EnableInventoryShop(false)");
    play.Hold("Move", {0, -1});
    play.Hold("Jump");
    play.Wait(5);
    play.ReleaseAll();
    EXPECT_FALSE(Game().CallScreen->IsOn());
    EXPECT_LT(Length(Flat(play.Player()->Position() - ring.Ring->Position())), 9);

    int coins = *ApplicationManager::Coins;
    // Health is read anew for each blow. The exact sum below shows that a second heavy blow does
    // not pay the prize twice.
    for (int blow = 0; blow < 2; ++blow) enemy.ApplyDamage(enemy.Health, false);
    play.Wait(11);
    EXPECT_EQ(*ApplicationManager::Coins, coins + 2500);
    play.TapWhenUsable("GameManager.CancelCallScreen", 3);
    StandAt(ring);
    EXPECT_FALSE(play.CanTap(kFight));
    // The spot may rest for CoolDownTime at most, and the same enemy must then be ready to fight
    // again.
    play.TapWhenUsable(kFight, ring.CoolDownTime);
    play.Wait(ring.StartCutsceneTime + 0.5f);
    EXPECT_FALSE(play.CanTap("GameManager.ResumeCall"));
    EXPECT_TRUE(enemy.HealthCanvas->IsActive());
}

TEST_F(Rings, AQuestGoesOnAfterAFightInTheMiddleOfIt) {
    Driver& play = StartInCity();
    Game().CallScreenTimeFirstTime = 0;
    play.TapWhenUsable("GameManager.NextCallScreen");
    play.Await(
        "the route to the fight", [&] { return Game().QuestObject->IsOn() && play.CanTap("Move"); }, 120);
    StandAt(*FindComponent<RingFightManager>(), 7);
    playtest::PlayRing(play);
    // The fight must hand the route back to the quest that was under way, or PlayQuest would have
    // no goal to follow.
    EXPECT_EQ(play.Goal(), Game().QuestObject->Position());
    EXPECT_TRUE(Game().QuestInstructionBox->IsActive());
    EXPECT_FALSE(Game().ShowIncomingQuestTime);
    playtest::PlayQuest(play);
}

}  // namespace
