/*
 * Plays career levels by touch, entered either straight in the city or through the menu's level
 * list, and checks progress, enemies, pictures and the limits on stored and remote numbers.
 * Settings that a test needs are patched before the game starts, and a stored level is written
 * while the city is being started. From then on the singletons ModeManager and LevelUIPanel show
 * what the game made of them. Fighters arrive in batches, so tests wait for a batch, take a
 * snapshot of it and kill from that list.
 */
#include "content/career/career.h"

#include "core/game_manager.h"
#include "engine/storage/prefs.h"
#include "menus/level_list.h"
#include "missions/career/career_table.h"
#include "missions/career/mode_manager.h"
#include "support/playthrough.h"
#include "world/enemies/career_fighter.h"
#include "world/enemies/spawning.h"

using namespace game;
using playtest::Driver;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

// The menu's scene index, used both to skip to it and to recognise the return to it.
constexpr int kMenu = 4;
const std::string kNext = "ModeManager.StartNextLevel", kReplay = "ModeManager.RestartThisModeLevel";

struct Career : Playthrough {
    // With the default of 50 the whole table is unlocked. The numbers are stored as given, even
    // out of range, which lets tests check how the game corrects them.
    Driver& StartLevel(int level, int unlocked = 50) {
        return StartInCity({}, [=] {
            GlobalTimer::Instance->GameMode = GameModes::Career;
            prefs::SetInt(kCareerLevelKey, level);
            prefs::SetInt(kCareerUnlockedKey, unlocked);
        });
    }
    // Walks the menu screen by screen to the career list. The tutorial counts as played, and a
    // panel that may be in the way is closed if there is one.
    Driver& OpenList(playtest::Options options = {}) {
        Start(options).SkipTo(kMenu);
        prefs::SetInt("TutorialPlayed", 1);
        driver->Wait(1);
        driver->TapIfUsable("Close");
        for (std::string step : {"SwitchToRobotSelection", "SwitchToCharactersSelection", "SwitchToWeatherSelection",
                                 "SwitchToModeSelection", "SelectMode(Career)"})
            driver->TapWhenUsable("MainMenu." + step);
        driver->Wait(0.5f);
        return *driver;
    }
    /// The level that starts after that button of the completion panel.
    int LevelAfter(const std::string& button) {
        driver->Tap(button);
        // The level number is read after the objective appears, since before that it could still
        // be that of the level just finished.
        driver->Await(
            "the objective", [&] { return driver->Shows("TO COMPLETE LEVEL"); }, 20);
        return ModeManager::Instance->CurrentModeLevelInfo.LevelNo;
    }
    // The manager may not exist yet while the city is starting, hence the null test before its
    // count is read.
    ObjectList AwaitBatch() {
        driver->Await(
            "a batch", [] { return ModeManager::Instance && ModeManager::Instance->CurrentSpawnedEnemiesCount > 0; },
            30);
        return LevelFighters();
    }
    /// The level's own, without the evil robots that roam the city beside them.
    ObjectList LevelFighters() const {
        // Evil robots carry the same component as the level's fighters, so the flag has to tell
        // them apart. The result is a copy that does not shrink as fighters die.
        ObjectList fighters = driver->Find("CareerModeEnemyAI");
        std::erase_if(fighters, [](auto& fighter) { return fighter->template Get<CareerModeEnemyAI>()->isEvilBot; });
        return fighters;
    }
    // One point of damage is enough here because of the flag passed with it, so tests need not
    // know a fighter's health.
    static void Kill(Object& fighter) { fighter.Get<CareerModeEnemyAI>()->ApplyDamage(1, true); }
};

TEST_F(Career, EveryGoalAndKindOfEnemyIsWonByTouchAndNoCallRings) {
    // A quest call would fall due after 2 s, well inside a level. The missing Quest events below
    // then show that career mode holds it back.
    PatchRemote(R"({"quest_Data": {"FirstCallTime": 2}})");
    Driver& play = StartLevel(1);
    std::set<LevelTypes> goals;
    std::set<EnemyTypes> foes;
    for (int level = 1; level <= 5; ++level) {
        const int coins = prefs::GetInt("Coins");
        playtest::PlayCareer(play);
        EXPECT_TRUE(play.Shows("Level Completed"));
        EXPECT_GE(prefs::GetInt("Coins"), coins + 2500);
        auto events = play.TakeEventNames();
        auto named = [&](const char* suffix) { return fmt::format("KOR_CM_L{}{}", level, suffix); };
        EXPECT_THAT(events, IsSupersetOf({named("_ST"), named("_TGT_SUC"), named("_SUC"), named("_CMP_ST")}));
        EXPECT_THAT(events, testing::Not(Contains(testing::StartsWith("Quest"))));
        goals.insert(ModeManager::Instance->LevelType);
        foes.insert(ModeManager::Instance->CurrentModeLevelInfo.EnemyType);
    }
    // Five levels with five different enemies means that no kind may repeat among them, while the
    // two goals must both turn up.
    EXPECT_EQ(goals.size(), 2);
    EXPECT_EQ(foes.size(), 5);
    // With 50 levels unlocked, the stored level is still 1 after five wins. Compare the test below
    // that starts at the highest unlocked level, where a win moves it to 2.
    EXPECT_EQ(prefs::GetInt(kCareerLevelKey), 1);
    play.Tap("GameManager.QuestComplete_Btn_HomeClick");
    play.Await(
        "the menu", [] { return CurrentSceneIndex() == kMenu; }, 40);
}

TEST_F(Career, TheLastLevelIsWonAndReplayedAndAStoredLevelBeyondItIsBroughtIn) {
    // The largest int is both far beyond the table and a value that overflows if one is added to
    // it. It must be played, and replayed, as level 50.
    Driver& play = StartLevel(INT_MAX, INT_MAX);
    playtest::PlayCareer(play);
    EXPECT_THAT(play.TakeEventNames(), Contains("KOR_CM_L50_SUC"));
    EXPECT_EQ(LevelAfter(kReplay), 50);
}

TEST_F(Career, TheHighestLevelOpensTheNextAndReplayStepsBackToIt) {
    // Stored numbers below the range must count as level 1, so a win stores 2 as both the chosen
    // and the unlocked level.
    playtest::PlayCareer(StartLevel(-3, 0));
    EXPECT_EQ(prefs::GetInt(kCareerLevelKey), 2);
    EXPECT_EQ(prefs::GetInt(kCareerUnlockedKey), 2);
    // The stored level is already 2 at this point, so replay has to go back by one to reach the
    // level just won.
    EXPECT_EQ(LevelAfter(kReplay), 1);
    playtest::PlayCareer(*driver);
    EXPECT_EQ(LevelAfter(kNext), 2);
}

TEST_F(Career, APauseInTheCountdownsLastFrameCanBeEnded) {
    Driver& play = StartLevel(1);
    play.TapWhenUsable("GameManager.Pause");
    play.Wait(0.5f);
    // Sets up the rare moment by hand: the game is paused while the countdown runs and has just
    // dropped below zero. Resume must still become usable.
    ModeManager::Instance->isLevelTimerStart = true;
    ModeManager::Instance->TimeCounter = -0.01f;
    play.Wait(0.1f);
    play.TapWhenUsable("GameManager.Resume", 10);
}

TEST_F(Career, ABatchIsCutToItsPoolAndComesBackFighting) {
    // Asks for 99 enemies where six must come. The 99 kills keep the level from being won, since
    // two batches give just twelve.
    PatchRemote(R"({"careerModeLevels_Part1": {"CareerModeLevels": [
        {"LevelNo": 1, "LevelType": 1, "EnemyType": 5, "MaxEnemies": 99, "LevelKills": 99}]}})");
    Driver& play = StartLevel(1);
    // The second round meets the batch that follows the first one's death, so fighters must be
    // able to attack again.
    for (int life = 0; life < 2; ++life) {
        const ObjectList batch = AwaitBatch();
        ASSERT_EQ(batch.size(), 6);
        for (auto& fighter : batch) {
            auto brain = fighter->Get<CareerModeEnemyAI>();
            EXPECT_TRUE(play.WaitUntil([&] { return brain->AttackParticles[0]->IsOn(); }, 30)) << fighter->name;
            // A fighter must have closed in to about its own stopping distance, with a margin of
            // 4, and not fire from where it appeared.
            EXPECT_LT(Distance(fighter->Position(), play.Player()->Position()), brain->DistanceFromTarget + 4);
        }
        for (auto& fighter : batch) Kill(*fighter);
        // Time for the dead to be cleared away, yet short enough to look before the next batch
        // arrives.
        play.Wait(4.5f);
        EXPECT_THAT(LevelFighters(), testing::IsEmpty());
    }
}

TEST_F(Career, TheCityKeepsItsRingsAndEvilRobotsDuringALevelAndTheirKillsCount) {
    PatchRemote(R"({"careerModeLevels_Part1": {"CareerModeLevels": [
        {"LevelNo": 1, "LevelType": 1, "EnemyType": 1, "MaxEnemies": 2, "LevelKills": 99}]}})");
    Driver& play = StartLevel(1);
    AwaitBatch();
    GameManager& game = *GameManager::Instance;
    EXPECT_TRUE(game.EnemyPoolGO->IsActive() && EnemiesSpawnScript::Instance->IsActiveAndEnabled());
    ASSERT_TRUE(game.EnableRingFight->IsActive());
    EXPECT_THAT(game.EnableRingFight->Children(), testing::Each(testing::Property(&Object::IsOn, true)));
    const int kills = ModeManager::Instance->KillCount;
    // Made directly, outside the level's own batch, and 30 from the player. Its death must still
    // raise the level's kill count by one.
    Object& robot = Instantiate(content::MakeEvilRobot, play.Player()->Position() + Vec3(0, 0, 30), {});
    ASSERT_TRUE(robot.Get<CareerModeEnemyAI>()->isEvilBot);
    Kill(robot);
    play.Wait(0.5f);
    EXPECT_EQ(ModeManager::Instance->KillCount, kills + 1);
}

TEST_F(Career, TheShippedLevelsTellTheTruthAboutTheirPoints) {
    StartLevel(1);
    auto& career = *ModeManager::Instance;
    ASSERT_EQ(career.ModeLevelData.ModeLevels.size(), 50);
    // Numbers must run from 1 to 50 without a gap, and the stated points must match the kills: 10
    // kills at 100 points each would have to say 1000.
    for (int number = 0; const ModeLevel& level : career.ModeLevelData.ModeLevels) {
        EXPECT_EQ(level.LevelNo, ++number);
        EXPECT_EQ(level.LevelPoints, level.LevelKills * career.EnemyKillPoints) << number;
    }
}

TEST_F(Career, TheListOpensOnTheLastLevelAndThePickedOneWaitsForTheFirstPlayHints) {
    PatchRemote(R"({"gameplay_Data": {"Interactable_Tutorial_Show": false}})");
    Driver& play = OpenList();
    EXPECT_EQ(prefs::GetInt(kCareerLevelKey), 50);
    // The list moves 375 to the left for each level, so level 50, at index 49, puts it at -18375.
    EXPECT_EQ(LevelUIPanel::instance->contentPanel->position.x, 49 * -375);
    EXPECT_TRUE(play.CanTap("LevelInfo.LevelPressed(50)"));
    // The swipe is held while the driver waits for level 3 to come within reach, then let go.
    play.Hold("LevelScroll", {-1, 0});
    play.TapWhenUsable("LevelInfo.LevelPressed(3)", 2);
    play.ReleaseAll();
    EXPECT_THAT(play.TakeEventNames(), Contains("CM_L_3_PR"));
    // Leaves the list and picks again, so the later choice of level 2 must replace level 3.
    for (auto* tap : {"MainMenu.BackToModeSelection", "MainMenu.SelectMode(Career)", "LevelInfo.LevelPressed(2)",
                      "MainMenu.NextScene"})
        play.TapWhenUsable(tap);
    play.Wait(70);
    // Even after 70 s the level has not begun. Ending the shop tutorial by hand releases it, and
    // the batch then belongs to level 2.
    EXPECT_FALSE(ModeManager::Instance);
    GameManager::Instance->EnableShopTutorial(false);
    AwaitBatch();
    EXPECT_EQ(ModeManager::Instance->CurrentLevel, 2);
}

TEST_F(Career, ThePickedLevelsCoverInPlayShowsItsThumbnail) {
    // Finds a picture by what makes it, not by comparing whole sprites. An unknown picture gives
    // the size of the list, one past the last index.
    const auto place = [](const std::vector<ui::Sprite>& pictures, const ui::Sprite& picture) {
        return std::ranges::find(pictures, picture.make, &ui::Sprite::make) - pictures.begin();
    };
    // The level's picture comes before the faces of its fighters.
    const auto cover = [&] {
        driver->Await(
            "the objective", [&] { return driver->Shows("TO COMPLETE LEVEL"); }, 40);
        // The first image with an index below 4 is taken as the cover, and -1 means that there was
        // none.
        for (const auto& image : ModeManager::Instance->objectivePanal->GetAllInChildren<ui::Image>())
            if (long at = place(content::LevelPictures(), image->sprite); at < 4) return at;
        return -1L;
    };
    PatchRemote(R"({"gameplay_Data": {"Interactable_Tutorial_Show": false, "WeaponEquip_Tutorial_Show": false,
        "isFreePanelShow": false}})");
    OpenList();
    std::set<long> picks;
    for (const auto& level : LevelUIPanel::instance->Levels)
        picks.insert(place(LevelUIPanel::instance->LevelSprite, level->LevelRender->sprite));
    EXPECT_GT(picks.size(), 2);
    // Level 50 is the one the list opens on, so going on without a pick starts it. Comparing
    // indices relies on the list's sprites and the level pictures being in the same order.
    const long thumbnail =
        place(LevelUIPanel::instance->LevelSprite, LevelUIPanel::instance->Levels[49]->LevelRender->sprite);
    driver->TapWhenUsable("MainMenu.NextScene");
    EXPECT_EQ(cover(), thumbnail);

    // Straight into play, with no list built, a level still has a picture.
    StartLevel(7);
    EXPECT_GE(cover(), 0);
}

TEST_F(Career, TheListOffersWhatTheTableHoldsAndAtLeastOne) {
    std::vector<size_t> counts;
    // A total of 999 is cut to the 50 levels of the table, an empty third part leaves 20, and a
    // total of -1 still offers one level.
    for (auto* patch : {R"({"generic_Data": {"TotalCareerModeLevels": 999}})",
                        R"({"careerModeLevels_Part3": {"CareerModeLevels": []}})",
                        R"({"generic_Data": {"TotalCareerModeLevels": -1}})"}) {
        PatchRemote(patch);
        OpenList();
        counts.push_back(LevelUIPanel::instance->Levels.size());
    }
    EXPECT_THAT(counts, ElementsAre(50, 20, 1));
}

TEST_F(Career, AnEvilRobotNoticesThePlayerAndFreesItsPlaceOnceWhenItDies) {
    StartInCity().Place({}, 0);
    auto& spawner = *EnemiesSpawnScript::Instance;
    // Stops the spawner's timed calls, which could otherwise change the count that is compared at
    // the end.
    spawner.CancelAllCalls();
    const int count = spawner.currentSpawnedAICount;
    Object& robot = Instantiate(content::MakeEvilRobot, {0, 0, 18}, {});
    EXPECT_TRUE(driver->WaitUntil([] { return bool(FindObject("EnemyBolt")); }, 20));
    Kill(robot);
    // The dead robot is also moved almost 300 away from the player. The count must still fall by
    // exactly one.
    robot.SetPosition({210, 0, 210});
    driver->Wait(4.2f);
    EXPECT_FALSE(robot.IsOn());
    EXPECT_EQ(spawner.currentSpawnedAICount, count - 1);
}

}  // namespace
