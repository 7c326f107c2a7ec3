/*
 * Plays the wave fights to their ends: won five times over, lost and revived, paused, started from
 * a stored level and entered from the city by a call. Waves::StartLevel brings up the scene with a
 * chosen level, and Group tells which enemy group that level switched on. AwaitScene follows the
 * game from scene to scene, so the tests see where each ending leads as well as how the fight
 * went.
 */
#include "content/models/robots.h"
#include "content/models/skins.h"
#include "content/ui/theme.h"
#include "engine/render/mesh_view.h"
#include "engine/storage/prefs.h"
#include "kits/brawler/fighter.h"
#include "missions/waves/wave_mode.h"
#include "support/playthrough.h"

using namespace game;
using kits::brawler::FighterAI;
using playtest::Driver;
using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr int kMenu = 4, kCity = 6, kWaves = 7;

struct Waves : Playthrough {
    Driver& StartLevel(int level) {
        Start().SkipTo(kWaves);
        // The level is written before the wait, during which the scene comes up and picks its
        // group by it.
        prefs::SetInt("CurrentSMLevel", level);
        driver->Wait(0.5f);
        return *driver;
    }
    void AwaitScene(int scene) {
        driver->Await(
            fmt::format("scene {}", scene), [&] { return CurrentSceneIndex() == scene; }, 40);
    }
    static int Group() {
        auto& groups = EnableItemsAfterCutScene::Instance->EnemiesToEnable;
        // The first group that is on gives the index. If none is on, the result is the number of
        // groups, not -1.
        return static_cast<int>(std::ranges::find_if(groups, [](auto& group) { return group->IsOn(); }) -
                                groups.begin());
    }
};

TEST_F(Waves, AllFiveLevelsAreWonInARowAndLeadBackToTheCity) {
    Driver& play = StartLevel(0);
    EXPECT_TRUE(play.CanTap("CutscenePlayer.Stop"));
    std::vector<int> groups;
    for (int level = 0; level < 5; ++level) {
        playtest::PlayWaves(play);
        groups.push_back(Group());
        play.Wait(1.5f);
        auto events = play.TakeEventNames();
        std::erase_if(events, [](auto& name) { return !name.starts_with("SM_"); });
        EXPECT_THAT(events, ElementsAre("SM_Start", "SM_1Wave_Start", "SM_1Wave_End", "SM_2Wave_Start", "SM_2Wave_End",
                                        "SM_3Wave_Start", "SM_3Wave_End", "SM_4Wave_Start", "SM_4Wave_End",
                                        "SM_Boss_Died", "SM_Complete_Popup"));
        // The win itself stores the next level, so the following round needs no StartLevel.
        EXPECT_EQ(prefs::GetInt("CurrentSMLevel"), level + 1);
        play.Tap("GlobalTimer.LoadGamePlayWithTime(0)");
        // Scene 2 comes between two fights. Without this wait the next one could be met at once by
        // the old fight, which has the same scene number.
        AwaitScene(2);
        AwaitScene(level < 4 ? kWaves : kCity);
    }
    // Group and level are not the same number: level 4 fights group 2 again.
    EXPECT_THAT(groups, ElementsAre(0, 1, 2, 3, 2));
    EXPECT_EQ(prefs::GetInt("smc"), 1);
}

TEST_F(Waves, StandingStillLeadsToTheReviveOfferAndRefusingLeaves) {
    Driver& play = StartLevel(2);
    long mostAttackers = 0;
    auto offered = [&] {
        // Await calls this while it waits, so the peak is sampled all through the fight.
        mostAttackers = std::max(mostAttackers, std::ranges::count_if(FighterAI::All(), &FighterAI::HasTurn));
        return play.CanTap("GlobalTimer.WatchADRevivePlayerSM");
    };
    play.Await("the revive offer", offered, 90);
    // Equality checks two things: the limit is reached and is not passed.
    EXPECT_EQ(mostAttackers, FindComponent<EnemyWaveSystem>()->MaxAttackers);
    play.Tap("GlobalTimer.WatchADRevivePlayerSM");
    play.TapWhenUsable("Jump");
    play.Wait(0.2f);
    EXPECT_GT(play.Player()->Position().y, 1);
    EXPECT_THAT(play.TakeEventNames(), Contains("RevivePlayer1"));
    play.TapWhenUsable("GlobalTimer.OnCancelRevivePanal", 90);
    AwaitScene(kCity);
}

TEST_F(Waves, StoredLevelOutsideTheTableTakesTheDefaultGroup) {
    // The values lie just below the table, just past its last level 4, and at the far end of int.
    for (int level : {-1, 5, INT_MAX}) {
        StartLevel(level);
        EXPECT_EQ(Group(), 4);
    }
}

TEST_F(Waves, CountdownEndsInACallThatBringsTheChosenRobot) {
    // StartInCity puts its own day-long times in front of these patches, so the 20 and 10 given
    // here are merged later and win.
    PatchRemote(R"({"quest_Data": {"FirstCallTime": 20}, "secretMode_Data": {"SecretModeTimer": 10}})");
    Driver& play = StartInCity({}, [] { prefs::SetString("CurrentRobot", "Robot3"); });
    play.TapWhenUsable("GlobalTimer.LoadSecretMode");
    play.TapWhenUsable("CutscenePlayer.Stop", 40);
    EXPECT_EQ(Group(), 4);
    // Robot names count from one and skins from zero, so "Robot3" wears skin 2.
    EXPECT_EQ(play.Player()->GetInChildren<MeshView>()->material->GetTexture(),
              content::SkinTexture(content::SkinSet::Robot, 2));
    // The face beside the health bar is that robot's too.
    const auto painted = [](const ui::Sprite& sprite) { return (*sprite.make)()->pixels; };
    std::vector<ui::Sprite> faces;
    for (const auto& image : FindObject("Face")->GetAllInChildren<ui::Image>())
        if (image->sprite.make) faces.push_back(image->sprite);
    ASSERT_EQ(faces.size(), 1);
    const auto chosen = [](Object& model) { content::AddHero(model, FixedMaterial(content::SkinSet::Robot, 2)); };
    EXPECT_EQ(painted(faces[0]), painted(content::theme::Portrait("Robot3 face", chosen, {.focus = 0.35f})));
    playtest::PlayWaves(play);
    play.Tap("GlobalTimer.LoadMainGamePlay");
    AwaitScene(kCity);
}

TEST_F(Waves, PauseStopsTheFightAndLeadsHome) {
    Driver& play = StartLevel(1);
    // Pausing a second time shows that resuming leaves the pause button usable.
    for (auto* tap :
         {"SecretModeInterface.PauseSecretMode", "GlobalTimer.ResumeGame", "SecretModeInterface.PauseSecretMode"})
        play.TapWhenUsable(tap);
    // This is longer than the 90 seconds allowed for the revive offer above, so a fight that ran
    // on would have time to be lost.
    play.Wait(120);
    play.Tap("GlobalTimer.Home");
    AwaitScene(kMenu);
}

}  // namespace
