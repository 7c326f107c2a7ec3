/*
 * Follows the game from its start to the menu, then sends it through the loading screen twice to
 * check the notices and the timing of the bar.
 */
#include "core/global_timer.h"
#include "engine/storage/prefs.h"
#include "support/playthrough.h"

using namespace game;

namespace {

using Startup = Playthrough;

TEST_F(Startup, LoadingScreenShowsOneSkipNoticeAPassAndIsFullForItsLastSecond) {
    PatchRemote(R"({"mainCutscene_Data": {"ShowMainCutscene": 0}})");
    playtest::Driver& game = Start();
    game.Await(
        "the menu", [] { return CurrentSceneIndex() == ApplicationManager::mainMenuSceneIndex; }, 60);
    EXPECT_EQ(prefs::GetInt("FirstTimeRun"), 1);

    GlobalTimer& timer = *GlobalTimer::Instance;
    // Both flags are set at once, but each pass may show only one notice: the cutscene's first,
    // the tutorial's on the next.
    timer.isCutSceneSkipThroughVideo = timer.isTutorialSkipThroughVideo = true;
    const char* cutscene = "Cutscene Skipped Successfully!";
    const char* tutorial = "Tutorial Skipped Successfully!";
    for (auto [shown, hidden] : {std::pair{cutscene, tutorial}, std::pair{tutorial, cutscene}}) {
        RouteTo(ApplicationManager::mainMenuSceneIndex);
        game.Await(
            "the loading screen", [] { return CurrentSceneIndex() == ApplicationManager::splashLoadingSceneIndex; }, 2);
        game.Wait(0.5f);
        EXPECT_TRUE(game.Shows(shown));
        EXPECT_FALSE(game.Shows(hidden));
        // With the 0.5 before it this makes 20.1 seconds. The bar must be full by then, with the
        // menu following within 1.5 more.
        game.Wait(19.6f);
        EXPECT_TRUE(game.Shows("100%"));
        game.Await(
            "the menu again", [] { return CurrentSceneIndex() == ApplicationManager::mainMenuSceneIndex; }, 1.5f);
    }
    // Showing the notice uses up its flag, so a later pass would not repeat it.
    EXPECT_FALSE(timer.isTutorialSkipThroughVideo);
}

}  // namespace
