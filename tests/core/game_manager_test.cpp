#include "core/cross_scene.h"
#include "support/playthrough.h"

using namespace game;
using playtest::Driver;
using testing::Contains;
using testing::Not;

namespace {

using GamePlay = Playthrough;

TEST_F(GamePlay, PlayMinutesAreCountedThroughAPause) {
    Driver& play = StartInCity();
    play.Tap("GameManager.Pause");
    play.Wait(40);
    EXPECT_THAT(play.TakeEventNames(), Not(Contains("PlayMins1")));
    play.Wait(10);
    EXPECT_EQ(timing::Scale(), 0);
    EXPECT_THAT(play.TakeEventNames(), Contains("PlayMins1"));
}

TEST_F(GamePlay, DecliningTheWaveModeCallKeepsTheCityPlayableAndItRingsAgain) {
    PatchRemote(R"({"quest_Data": {"FirstCallTime": 20}, "secretMode_Data": {"SecretModeTimer": 10}})");
    Driver& play = StartInCity();
    play.TapWhenUsable("GlobalTimer.DeclineSecretModeCall");
    play.Await(
        "the controls", [&] { return play.CanTap("Move") && play.CanTap("GameManager.Pause"); }, 5);
    play.TapWhenUsable("GameManager.ResumeCall", 1);
    play.TapWhenUsable("GlobalTimer.DeclineSecretModeCall", 1);
    EXPECT_FALSE(play.CanTap("GlobalTimer.LoadSecretMode"));
    play.TapWhenUsable("GlobalTimer.LoadSecretMode", 62);
    play.Await(
        "the wave mode", [] { return CurrentSceneIndex() == ApplicationManager::SceretModeSceneIndex; }, 30);
}

}  // namespace
