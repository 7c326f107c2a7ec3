// The game core's small components that no shipped scene needs, each at work in a scene of its own.
#include <nlohmann/json.hpp>

#include "content/sounds/sounds.h"
#include "content/ui/theme.h"
#include "core/config/byte_brew_config.h"
#include "core/cross_scene.h"
#include "core/global_timer.h"
#include "core/sound/sound_manager.h"
#include "core/startup/startup.h"
#include "core/utility/scene_helpers.h"
#include "core/utility/singleton.h"
#include "engine/physics/physics.h"
#include "missions/career/mode_manager.h"
#include "platform/ads.h"
#include "platform/analytics.h"
#include "services/ads/ad_helpers.h"
#include "services/ads/ad_panels.h"
#include "services/ads/ads_manager_wrapper.h"
#include "services/analytics/byte_brew_controller.h"
#include "support/game_test.h"

using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A T on an object that is off: wired first, then switched on, or only called.
template <class T>
T& Spare(const char* name = "Spare") {
    return NewObject(name).SetActive(false).Add<T>();
}

using CoreWorkshop = GameTest;

TEST_F(CoreWorkshop, SoundHelpersPlayTheirClipsAndCarryTheSplashMusicOn) {
    Object& speaker = NewObject("Speaker");
    speaker.Add<AudioSource>(content::sounds::Click());
    auto& priority = speaker.Add<AudioSourcePriority>();

    auto& sfx = NewObject("Effects").Add<SFXPlayer>();
    sfx.LightningAttackSound = content::sounds::Thud();
    sfx.GroundSmashSound = content::sounds::Thud();
    auto& feet = NewObject("Feet").Add<CharacterSoundController>();
    feet.FootSound = content::sounds::Footstep();
    // One frame lets the components set themselves up before their fields are read.
    Frames(1);
    EXPECT_TRUE(priority.AudioPlayer->ignoreListenerVolume);
    EXPECT_EQ(SFXPlayer::Instance.Get(), &sfx);

    // Without a source they stay silent; with one they are heard, and a footstep leaves the pitch as it found it.
    sfx.PlayGroundSmashSound();
    feet.PlayFootSound();
    sfx.AudioPlayer = sfx.Self().Add<AudioSource>();
    feet.AudioPlayer = feet.Self().Add<AudioSource>();
    sfx.PlayLightningAttackSound();
    feet.PlayFootSound();
    EXPECT_TRUE(sfx.AudioPlayer->IsPlaying());
    EXPECT_TRUE(feet.AudioPlayer->IsPlaying());
    // Playing a footstep may vary the pitch, so a value left over would add up from step to step.
    EXPECT_EQ(feet.AudioPlayer->pitch, 1);

    Ref<DisableSplashBGM> quiet;
    // The next scene's builder fills the reference when the scene loads. The silencer is built
    // switched off, so the music can first be seen to outlive the change of scene.
    RegisterScene(0, "Next", [&] { quiet = Spare<DisableSplashBGM>("Quiet"); });
    auto& splash = NewObject("Splash music").Add<SplashBGM>();
    Frames(1);
    LoadScene(0);
    Frames(1);
    // Asserted, not expected: the lines below use the splash reference, which would dangle if the
    // load had destroyed it.
    ASSERT_TRUE(FindComponent<SplashBGM>());
    EXPECT_TRUE(splash.IsEnabled());
    // Switching the silencer on is what stops the music component.
    quiet->Self().SetActive(true);
    EXPECT_FALSE(splash.IsEnabled());
}

// Runs the same events twice, with the log on and then off, so that silence in the second run can
// be put down to the switch.
TEST_F(CoreWorkshop, DiagnosticsWriteOnlyWhileTheLogIsOn) {
    Object& ground = NewObject("Ground", {0, -1, 0});
    ground.Add<BoxCollider>(Vec3(20, 2, 20));
    Object& truck = NewObject("Truck", {0, 2, 0});
    truck.Add<BoxCollider>(Vec3(1));
    truck.Add<Body>();
    truck.Add<ColliderCheck>();
    truck.Add<HitDetectorTest>();
    // The lamp starts off, so that switching it on is a real change and gets reported.
    Object& watched = NewObject("Lamp").SetActive(false);
    watched.Add<HowThisEnableDisable>();

    auto logged = [&](bool logOn) {
        SetLogEnabled(logOn);
        testing::internal::CaptureStderr();
        watched.SetActive(true);
        watched.SetActive(false);
        // Lifting the truck again gives each run its own landing. Left on the ground it would have
        // nothing to report in the second run, and the empty log would prove nothing.
        truck.SetPosition({0, 2, 0});
        RunFor(1.5f);
        return testing::internal::GetCapturedStderr();
    };
    std::string lines = logged(true);
    for (const char* line :
         {"Lamp Enabled", "Lamp Disabled", "Truck COllided With Ground", "COLLISION DETECTED SPINE COLLIDER"}) {
        EXPECT_THAT(lines, HasSubstr(line));
    }
    // The whole error output must be empty, not just free of the four lines above.
    EXPECT_EQ(logged(false), "");
}

TEST_F(CoreWorkshop, HidersActOnTheirObjectAndTheSceneWhileMarkersChangeNothing) {
    Object& first = content::theme::Screen(NewObject("First"), "First");
    auto& group = first.Add<ui::CanvasGroup>();
    auto& notice = NewObject("Notice").Add<HIDE_ME>();
    auto& fader = NewObject("Fader").Add<HideUIWhenEnable>();

    // These components are put together on one object and given two frames; the object must still
    // be active afterwards.
    Object& markers = NewObject("Markers");
    markers.Add<VersionCheck>();
    markers.Add<notFindAble>();
    markers.Add<NotificationTest>();
    markers.Add<StateManagerWithConfig>();
    markers.Add<TimeTest>();
    markers.Add<BannerAdCalling>();
    markers.Add<SmartBannerState>();
    markers.Add<ByteBrewExampleManager>();
    markers.Add<BytebrewTestDelete>();
    Frames(2);
    EXPECT_EQ(markers.Get<VersionCheck>()->VERSION_CHECK, 1);
    EXPECT_TRUE(markers.IsActive());

    notice.Hide();
    EXPECT_FALSE(notice.Self().IsOn());
    // The canvas group sits on another object and was never handed to the fader, so the fader has
    // to find it in the scene. The status is used as the group's alpha: 0 hides it and 1 shows it.
    fader.UI_Status(0);
    EXPECT_EQ(group.alpha, 0);
    fader.UI_Status(1);
    EXPECT_EQ(group.alpha, 1);
}

// The base keeps its instance out of public reach; this accessor opens it to the test.
struct Internal : Telvo::SingletonInternal<Internal> {
    static Ref<Internal> Current() { return instance; }
};
struct Kept : Telvo::SingletonPro<Kept> {};

// The first copy holds the place while it lives. A later copy neither takes over nor is switched
// off, and once the first is destroyed the place is free for a newly created one.
TEST_F(CoreWorkshop, InternalSingletonKeepsItsFirstCopyAndLeavesTheOthersAlone) {
    auto& first = NewObject("First").Add<Internal>();
    auto& second = NewObject("Second").Add<Internal>();
    Frames(1);
    EXPECT_EQ(Internal::Current().Get(), &first);
    EXPECT_TRUE(second.Self().IsActive());
    // The frame after this lets the destruction take effect before the third copy is made.
    first.Self().Destroy();
    Frames(1);
    auto& third = NewObject("Third").Add<Internal>();
    Frames(1);
    EXPECT_EQ(Internal::Current().Get(), &third);

    // The other base shares the kept rule on its own empty base class.
    Telvo::GUB& base = *Kept::Instance();
    EXPECT_EQ(base.Self().name, "Kept");
}

TEST_F(CoreWorkshop, OlderAnalyticsFrontEndReportsALevelAndItsPaidAds) {
    std::vector<nlohmann::json> events;
    // Watching starts before the controller exists, so an event sent during its setup would be
    // caught too and would break the exact list below.
    platform::WatchAnalytics([&](const std::string& line) { events.push_back(nlohmann::json::parse(line)); });
    NewObject("Older analytics").Add<ByteBrewController>();
    auto& economy = Spare<GameEconomy>("Economy");
    auto& ads = Spare<AdsManagerWrapper>("Ads");
    Frames(1);

    economy.OnNewLevelStart();
    ads.OnRewardedPaidEventByteBrew({"House", "unit", "REWARDED", 0.01});
    ads.OnBannerPaidEventByteBrew({"House", "unit", "BANNER", 0.01});
    // The time is reported as whole seconds in text, so 12.4 s becomes "12". The extra 0.4 keeps a
    // frame more or less from crossing into another second.
    RunFor(12.4f);
    economy.OnLevelEnd();

    std::vector<std::string> names;
    for (auto& event : events) names.push_back(event["name"]);
    // The match covers order and count: an event too many fails as surely as a missing one.
    EXPECT_THAT(names, ElementsAre("level_start", "progression", "level_ad_detail", "RewardedAd", "level_ad",
                                   "level_complete", "progression"));
    EXPECT_EQ(events[0]["parameters"]["level_ID"], "1");
    // Two paid ads were reported, a rewarded one and a banner, but the total comes to 1.
    EXPECT_EQ(events[4]["parameters"]["total_ads"], "1");
    EXPECT_EQ(events[5]["parameters"]["time"], "12");
    EXPECT_EQ(events[6]["parameters"]["environment"], "Levels");
}

// The prompt depends on whether a counter is even or odd: the completed quest in the open world,
// the current level in the career.
TEST_F(CoreWorkshop, RateUsParityFollowsTheQuestOrTheCareerLevel) {
    auto& panels = Spare<CustomeAdCaller>("Panels");
    auto& timer = Spare<GlobalTimer>("Timer");
    auto& career = Spare<ModeManager>("Career");
    // The components are on objects that are off, so the test puts the instances in place by hand.
    GlobalTimer::Instance = timer;
    ModeManager::Instance = career;
    // A reference into the shared configuration, so the loop's changes are seen by the panels.
    RateUs_Data& rule = Config().rateUs_Data;

    struct Case {
        bool onEven, onOdd;
        GameModes mode;
        int questCompleted, careerLevel;
        bool shows;
    };
    for (const Case& c :
         {Case{true, false, GameModes::OpenWorld, 4, 3, true}, Case{true, false, GameModes::OpenWorld, 5, 4, false},
          Case{false, true, GameModes::Career, 4, 5, true}, Case{false, true, GameModes::Career, 5, 6, false},
          Case{false, true, GameModes::Career, 4, 4, false}, Case{false, false, GameModes::OpenWorld, 4, 4, false}}) {
        rule.showRateUsOnEven = c.onEven;
        rule.showRateUsOnOdd = c.onOdd;
        timer.GameMode = c.mode;
        panels.currentQuestCompleted = c.questCompleted;
        career.CurrentLevel = c.careerLevel;
        // Both counters are printed on a failure, to tell which case it was.
        EXPECT_EQ(panels.GetRateUsShowOnEvenOdd(), c.shows) << c.questCompleted << " " << c.careerLevel;
    }
}

}  // namespace
