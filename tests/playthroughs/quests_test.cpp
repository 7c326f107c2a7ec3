/*
 * Plays whole quests through the driver's taps and holds, then checks the event names, stored
 * coins and progress, and sound they leave behind. StartAt sets the remote call times and the
 * stored progress before the city is entered, and PlayQuest then takes the quest to its end. Steps
 * empties the driver's list of event names at each look, so a test has to ask once per quest.
 * ExpectPlayable is the common proof that control has come back to the player. Tests that need
 * other remote values patch them before starting.
 */
#include "core/game_manager.h"
#include "engine/audio/output.h"
#include "engine/storage/prefs.h"
#include "services/ads/ad_panels.h"
#include "support/playthrough.h"

using namespace game;
using playtest::Driver;
using testing::Contains;
using testing::ElementsAre;

namespace {

const std::string kAccept = "GameManager.NextCallScreen", kNext = "GameManager.QuestComplete_Btn_NextClick",
                  kOpenMap = "GameUI.ShowBigMap(true)";

struct Quests : Playthrough {
    /// In the city with that quest next, its call about to ring, and the map's tutorial behind it.
    Driver& StartAt(int quest, playtest::Options options = {}) {
        // These times belong in place before the city starts. The 5 comes back in the completion
        // panel test as the first number of the countdown.
        PatchRemote(R"({"quest_Data": {"FirstCallTime": 15, "SecondCallTime": 5}})");
        return StartInCity(options, [&] {
            // The stored number counts from zero while event names count from one: storing 0 leads
            // to events that begin with "Quest1".
            prefs::SetInt("CurrentQuest", quest);
            for (auto* key : {"MapQuestTutorial", "ShowMapQuestButtons"}) prefs::SetInt(key, 1);
        });
    }

    /// The ends of the events since the last look that begin with `prefix`.
    std::vector<std::string> Steps(const std::string& prefix) {
        std::vector<std::string> steps;
        for (auto& name : driver->TakeEventNames()) {
            // The prefix is compared as plain text, so "Quest1" also takes "Quest10Complete" and
            // leaves "0Complete". Looking after each quest keeps the two apart. Names with another
            // prefix are lost as well, since taking them emptied the list.
            if (name.starts_with(prefix)) steps.push_back(name.substr(prefix.size()));
        }
        return steps;
    }

    // Controls that are shown may still do nothing, so after both can be tapped the stick is
    // pushed forward for a second and the player must have moved more than 1.
    void ExpectPlayable() {
        driver->Await(
            "the controls", [&] { return driver->CanTap("Move") && driver->CanTap("GameManager.Pause"); }, 40);
        Vec3 before = driver->Player()->Position();
        driver->Hold("Move", {0, 1});
        driver->Wait(1);
        driver->ReleaseAll();
        EXPECT_GT(Distance(driver->Player()->Position(), before), 1);
    }
};

TEST_F(Quests, AllTenAreWonInARowAndThenStartAgain) {
    Driver& play = StartAt(0);
    for (int quest = 1; quest <= 10; ++quest) {
        SCOPED_TRACE(quest);
        int coins = prefs::GetInt("Coins");
        playtest::PlayQuest(play);
        auto steps = Steps(fmt::format("Quest{}", quest));
        // These steps are left out of the comparison, so one expected list serves whether or not a
        // quest reports them.
        std::erase_if(steps, [](auto& step) { return step.starts_with("CutScene") || step == "AgentLocation"; });
        std::vector<std::string> expected{"IncomingCall", "AcceptCall", "EnemiesShown", "FightEnd", "Complete"};
        // Even quests add a delivery after the fight. Inserting at end() - 1 puts it before
        // "Complete", so quest 2 expects FightEnd, Item, ItemPicked, Delivery, itemDelivered,
        // Complete.
        if (quest % 2 == 0) expected.insert(expected.end() - 1, {"Item", "ItemPicked", "Delivery", "itemDelivered"});
        EXPECT_EQ(steps, expected);
        EXPECT_GE(prefs::GetInt("Coins"), coins + 2500);
        // Quest 3 leaves 3 stored, and quest 10 leaves 0, which makes the first quest next again.
        EXPECT_EQ(prefs::GetInt("CurrentQuest"), quest % 10);
    }
    // The first quest's enemies have been beaten once already.
    playtest::PlayQuest(play);
    EXPECT_EQ(prefs::GetInt("CurrentQuest"), 1);
}

TEST_F(Quests, TheLoudestOneIsHeardThroughoutAndNeverClips) {
    Driver& play = StartAt(9);
    ASSERT_TRUE(audio::StartRecording());
    playtest::PlayQuest(play);
    const std::vector<float> mix = audio::TakeRecording();
    const size_t stretch = 5 * 2 * audio::kRecordingRate;
    ASSERT_GT(mix.size(), 12 * stretch);
    // The strict comparison keeps &mix[start + stretch] a valid element. A remainder no longer
    // than one stretch is not examined.
    for (size_t start = 0; start + stretch < mix.size(); start += stretch) {
        auto [low, high] = std::minmax_element(&mix[start], &mix[start + stretch]);
        // The peak is the larger distance from zero: a low of -0.6 and a high of 0.4 give 0.6. The
        // lower bound catches a stretch that falls silent, the upper one a mix above the ceiling.
        EXPECT_THAT(std::max(-*low, *high), testing::AllOf(testing::Gt(0.02f), testing::Le(audio::kMasterCeiling)))
            << start / stretch;
    }
    // As loud as a phone game is played: the loudest quest's mean level, unweighted, some 16 dB under full scale.
    double energy = 0;
    for (float sample : mix) energy += double(sample) * sample;
    // The mean of the squares is a power, hence the factor 10: samples that all measure 0.1 have a
    // mean square of 0.01, or -20 dB.
    const double level = 10 * std::log10(energy / static_cast<double>(mix.size()));
    EXPECT_THAT(level, testing::AllOf(testing::Gt(-22), testing::Lt(-12))) << "dBFS";
}

TEST_F(Quests, OneIsWonAtLowFrameRates) {
    // Each rate gets a fresh start at the second quest, which has both a fight and a delivery.
    for (float fps : {30.f, 20.f}) playtest::PlayQuest(StartAt(1, {.fps = fps}));
}

TEST_F(Quests, DeclinedCallRingsAgainOrOnRequest) {
    // No quest has this number. The events expected below begin with "Quest1", so a stored value
    // past the end must lead to the first quest.
    Driver& play = StartAt(99);
    play.TapWhenUsable("GameManager.CancelCallScreen");
    ExpectPlayable();
    play.Wait(55);
    // The call has to be up again without being asked for, at the latest about a minute after the
    // first refusal. After this second refusal, ResumeCall brings it back at once.
    play.TapWhenUsable("GameManager.CancelCallScreen", 6);
    play.TapWhenUsable("GameManager.ResumeCall", 1);
    play.TapWhenUsable(kAccept, 1);
    play.TapWhenUsable("QuestStarter.SkipCutScene");
    // Drops the clips started so far, so that the last check hears only what begins after the
    // cutscene was skipped.
    audio::TakeStartedClips();
    ExpectPlayable();
    EXPECT_THAT(Steps("Quest1"), ElementsAre("IncomingCall", "CancelCall", "AcceptCallAfterDecline", "CutSceneStart",
                                             "AgentLocation", "CutSceneEnd", "EnemiesShown"));
    EXPECT_THAT(audio::TakeStartedClips(), testing::Not(Contains(testing::HasSubstr("Agent Vale"))));
}

TEST_F(Quests, EveryWayPastACutsceneLeadsToTheFight) {
    // The numbers fill the three remote switches below in this order, and the taps are made one
    // after another. With no taps, the cutscene has to end by itself within the 40 seconds that
    // ExpectPlayable waits.
    struct Way {
        int timer, direct, mini;
        std::vector<std::string> taps;
    };
    for (auto& way :
         {Way{0, 0, 0, {}},
          {1, 0, 0, {"TimerPopup", "TimerPopupOnCancel", "TimerPopup", "WatchVideoToSkip", "SkipCutSceneAfterVideoAd"}},
          {1, 1, 1, {"DirectAdOnButton"}}}) {
        PatchRemote(
            fmt::format(R"({{"quest_Data": {{"ShowInstantTapToSkipButtonQuestCutscene": 0, "showQuestCutSceneTimer": {},
            "TimeAfterCutSceneSkippableQuest": 1}}, "mainCutscene_Data": {{"ShowDirectAdButtonInCutscenes": {}, "ShowMiniPopupOnRvComplete": {}}}}})",
                        way.timer, way.direct, way.mini));
        Driver& play = StartAt(0);
        // Removed before the call is accepted, so that the cutscene does not count as already
        // played and the plain skip button checked below stays away.
        prefs::Delete("Cutscene0Played");
        play.TapWhenUsable(kAccept);
        EXPECT_FALSE(play.CanTap("QuestStarter.SkipCutScene"));
        for (auto& tap : way.taps) play.TapWhenUsable("QuestStarter." + tap, 10);
        ExpectPlayable();
        EXPECT_THAT(Steps("Quest1"), Contains("EnemiesShown"));
    }
}

TEST_F(Quests, MapQuestCanBeAbortedAndWonWithoutMovingTheStoryOn) {
    Driver& play = StartAt(4);
    // The map's numbers count from zero too: selecting 1 gives the events of "MapQuest2".
    auto start = [&] {
        for (auto tap : {kOpenMap.c_str(), "MapQuestManager.SelectMapQuest(1)", "MapQuestManager.StartOnMapQuest"})
            play.TapWhenUsable(tap);
    };
    start();
    play.TapWhenUsable(kOpenMap);
    play.Tap("MapQuestManager.AbortOnMapQuest");
    EXPECT_TRUE(play.Shows("Quest Failed!"));
    ExpectPlayable();
    EXPECT_FALSE(play.Goal());
    start();
    playtest::PlayQuest(play);
    EXPECT_THAT(Steps("MapQuest2"), Contains("Complete"));
    EXPECT_EQ(prefs::GetInt("CurrentQuest"), 4);
}

TEST_F(Quests, MapTutorialComesBeforeTheSecondCall) {
    PatchRemote(R"({"quest_Data": {"FirstCallTime": 30}})");
    // Unlike StartAt, this leaves the tutorial's keys unset. The controls must go within 10
    // seconds, well before the first call at 30.
    Driver& play = StartInCity({}, [] { prefs::SetInt("CurrentQuest", 1); });
    play.Await(
        "the controls to go", [&] { return !play.CanTap("Move"); }, 10);
    play.Tap(kOpenMap);
    EXPECT_FALSE(play.CanTap("GameUI.ShowBigMap(false)"));
    playtest::PlayQuest(play);
    EXPECT_EQ(prefs::GetInt("MapQuestTutorial"), 1);
    // The story has not moved on, so the quest just won was the map's and not the second call's.
    EXPECT_EQ(prefs::GetInt("CurrentQuest"), 1);
}

TEST_F(Quests, CompletionPanelLeadsThroughItsStepsBackToTheNextCall) {
    PatchRemote(
        R"({"rateUs_Data": {"ShowRateUs": 1, "ShowRateUsOnQuest": 0, "ShowRateUsOnStar": 4, "showRateUsOnEven": 1},
                    "gameplay_Data": {"ShowSpinnerInGP": 1, "ShowTapToContinue": 1}})");
    Driver& play = StartAt(0);
    playtest::PlayQuest(play);
    int coins = prefs::GetInt("Coins"), total = std::stoi(CustomeAdCaller::Instance->Total->text);
    play.Tap("CustomeAdCaller.DoubleCoinsReward");
    play.Await(
        "the doubled total", [&] { return play.Shows(std::to_string(4 * total)); }, 10);
    play.TapWhenUsable("CustomeAdCaller.AddCoins");
    play.Await(
        "200 coins", [&] { return prefs::GetInt("Coins") == coins + 200; }, 10);
    for (auto tap : {kNext.c_str(), "CustomeAdCaller.OpenGoogleRateUs(5)"}) play.TapWhenUsable(tap);
    play.Await(
        "the review dialog", [&] { return play.Shows("Thank You!"); }, 1);
    for (auto tap : {"Close", "CustomeAdCaller.OnCloseSpinner", "CustomeAdCaller.GotoGameplay"})
        play.TapWhenUsable(tap);
    EXPECT_EQ(prefs::GetInt("ShowGoogleRating"), 1);
    play.Await(
        "the countdown", [&] { return play.Shows("New Quest Coming in:"); }, 5);
    EXPECT_EQ(GameManager::Instance->QuestIncomingTimeText->text, "5") << "the number comes with the line";
    ExpectPlayable();
    play.TapWhenUsable(kAccept);
}

TEST_F(Quests, FreeCoinsOfferStopsTheGameAndPaysOnlyForAVideo) {
    PatchRemote(R"({"gameplay_Data": {"isFreePanelShow": true, "isFreePanelShow_time": 20}})");
    Driver& play = StartInCity();
    int coins = prefs::GetInt("Coins");
    play.TapWhenUsable("Free_Close_btn");
    // One second past the configured 20, so the offer closed above must be back and holding the
    // clock still.
    play.Wait(21);
    EXPECT_EQ(timing::Scale(), 0);
    play.Tap("Free_WatchAd_btn");
    ExpectPlayable();
    // The coins were counted before the offer was first closed, so the exact sum also shows that
    // closing it paid nothing.
    EXPECT_EQ(prefs::GetInt("Coins"), coins + 1000);
}

}  // namespace
