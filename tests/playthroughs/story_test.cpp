/*
 * Plays the story scene through the test driver and checks the clips it starts, the events it
 * sends, its two switches and its skip button; one more test runs subtitle clips in an empty game.
 * Story::Open waits for the scene and drops the clips started so far, so later counts begin there.
 * EventsUntilTheMenu blocks until the menu is up, because the last events come on the way out.
 */
#include "engine/audio/output.h"
#include "engine/storage/prefs.h"
#include "missions/story/voice_lines.h"
#include "support/playthrough.h"

using namespace game;
using testing::ElementsAre;

namespace {

constexpr int kStory = 3, kMenu = 4;

struct Story : Playthrough {
    playtest::Driver& Open() {
        Start().Await(
            "the story", [] { return CurrentSceneIndex() == kStory; }, 40);
        audio::TakeStartedClips();
        return *driver;
    }
    std::vector<std::string> EventsUntilTheMenu() {
        driver->Await(
            "the menu", [] { return CurrentSceneIndex() == kMenu; }, 90);
        auto events = driver->TakeEventNames();
        // Events of other parts of the game are dropped, so the exact lists below hold just these
        // two families.
        std::erase_if(events, [](auto& name) { return !name.starts_with("CutScene") && !name.starts_with("MCS"); });
        EXPECT_EQ(prefs::GetInt("FirstTimeCutScenePlayed"), 1);
        return events;
    }
};

TEST_F(Story, SpeaksEveryLineAndEndsByItself) {
    Open().Wait(59);
    // Name length alone picks the clips that count: 31 characters are enough, 30 are not.
    EXPECT_EQ(std::ranges::count_if(audio::TakeStartedClips(), [](auto& name) { return name.size() > 30; }), 9);
    EXPECT_THAT(EventsUntilTheMenu(), ElementsAre("CutSceneStart", "MCS_start", "CutSceneTime1", "CutSceneTime2",
                                                  "CutSceneTime3", "CutSceneEnd", "MCS_complete"));
}

TEST_F(Story, SwitchesHideCaptionsAndSilenceItAndSkipLeavesOnce) {
    auto& play = Open();
    ASSERT_TRUE(audio::StartRecording());
    play.Wait(8);
    for (bool on : {false, true}) {
        play.Tap(fmt::format("DisableSoundsAndContant.EnableAssets({})", on));
        play.Tap(fmt::format("DisableSoundsAndContant.Audio({})", on));
        play.Wait(0.5f);
        // Sound from the half second after the switch is thrown away; the next half second is what
        // gets measured.
        audio::TakeRecording();
        play.Wait(0.5f);
        EXPECT_EQ(play.Shows("Baron Slag"), on);
        EXPECT_EQ(std::ranges::max(audio::TakeRecording()) > 0.01f, on);
    }
    play.Tap("LoadAfterVideo.Skip");
    EXPECT_THAT(EventsUntilTheMenu(), ElementsAre("CutSceneStart", "MCS_start", "CutSceneSkip", "MCS_complete"));
}

using Subtitles = GameTest;

TEST_F(Subtitles, LaterClipWinsAndFadesByItsWeight) {
    auto& text = NewObject("text").Add<ui::Text>();
    Build([&] {
        auto& track = NewObject("cutscene").Add<CutscenePlayer>().AddTrack<SubtitleTrack>(text);
        track.AddClip({0, 2}, std::make_unique<SubtitleClip>("first"));
        // This clip runs from 1 to 4 and fades over its last 2 seconds, so at 3.0 its weight is (4
        // - 3) / 2 = 0.5, and at 4.5 no clip is left.
        track.AddClip({1, 3, 0, 2}, std::make_unique<SubtitleClip>("second"));
    });
    RunFor(1.5f);
    EXPECT_EQ(text.text, "second");
    RunFor(1.5f);
    EXPECT_NEAR(text.color.a, 0.5f, 0.03f);
    RunFor(1.5f);
    EXPECT_EQ(text.text, "");
}

}  // namespace
