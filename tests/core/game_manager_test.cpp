/*
 * Plays the city through the driver to check two things that run on time: the count of minutes
 * played and the call that keeps coming back.
 */
#include "core/cross_scene.h"
#include "engine/storage/prefs.h"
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
    // The game clock stands at 0 throughout, so the minute can only fill up by real time.
    play.Wait(10);
    EXPECT_EQ(timing::Scale(), 0);
    EXPECT_THAT(play.TakeEventNames(), Contains("PlayMins1"));
}

TEST_F(GamePlay, WaveModeCallRingsAgainWhenDeclinedUntilAWaveLevelIsWon) {
    // The short times are patched in before the city starts, so that it starts with them.
    PatchRemote(R"({"quest_Data": {"FirstCallTime": 20}, "secretMode_Data": {"SecretModeTimer": 10}})");
    Driver& play = StartInCity();
    const std::string decline = "GlobalTimer.DeclineSecretModeCall";
    play.TapWhenUsable(decline);
    play.Await(
        "the controls", [&] { return play.CanTap("Move") && play.CanTap("GameManager.Pause"); }, 5);
    play.TapWhenUsable("GameManager.ResumeCall", 1);
    play.TapWhenUsable(decline, 1);
    EXPECT_FALSE(play.CanTap(decline));
    // This decline waits for the call to ring again by itself, without ResumeCall.
    play.TapWhenUsable(decline, 62);

    prefs::SetInt("smc", 1);
    play.TapWhenUsable("GameManager.ResumeCall", 1);
    play.TapWhenUsable("GameManager.NextCallScreen", 1);
}

}  // namespace
