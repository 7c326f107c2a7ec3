// The objects and screens that live for the whole run.
#include "content/menus/shop_items.h"
#include "content/menus/stage.h"
#include "content/scenes/startup.h"
#include "content/sounds/sounds.h"
#include "core/config/byte_brew_config.h"
#include "core/global_timer.h"
#include "core/utility/scene_helpers.h"
#include "engine/storage/prefs.h"
#include "platform/ads.h"
#include "platform/device.h"
#include "services/ads/ad_helpers.h"
#include "services/ads/ads_manager_wrapper.h"
#include "services/analytics/fb_analytics.h"

namespace content {

using namespace theme;

namespace {

/// Runs the house clip's countdown, and tells the service how the clip ended.
class HouseClip : public Component {
public:
    Ref<ui::Text> countdown;
    Ref<ui::Image> progress;

    // Both endings come through here: the countdown with true, the close button with false. The
    // screen goes off first, so the service's answer to Close finds it already gone.
    void End(bool watched) {
        Self().SetActive(false);
        platform::LocalAds().Close(watched);
    }

private:
    // Each showing starts from the full length, even when the last one was closed halfway.
    void OnSwitchOn() override { left = platform::HouseAds::kClipSeconds; }
    void OnFrame() override {
        left -= timing::RealDelta();
        // Rounded up, so that 4.2 seconds left reads 5, and 1 stays until the time has run out.
        countdown->text = std::to_string(static_cast<int>(std::ceil(left)));
        progress->SetFill(left / platform::HouseAds::kClipSeconds);
        if (left <= 0) End(true);
    }
    float left = 0;
};

/// Tells the player once when progress stops reaching the disk, once when it does again, and when what an earlier
/// run left unwritten waits to be read.
class SavingNotice : public Component {
public:
    Ref<ui::Text> text;

private:
    void OnCreate() override { Self().KeepAcrossScenes(); }
    void OnFrame() override {
        int changes = prefs::SavingChanges();
        // The count of changes is compared, not the state, so a state that went and came back
        // between two frames is still noticed. As both counts start at 0, nothing is said until
        // the first change.
        if (changes == std::exchange(seen, changes)) return;
        // What became of an earlier run's file is told once, as its wait ends, even when that came before the
        // notice's first look.
        auto earlier = prefs::WhatBecameOfTheEarlierRun();
        // True only on the look at which the earlier run's fate differs from the one last seen.
        // From None to SetAside it is true once; at the next change, with SetAside still reported,
        // the plain message is used.
        bool earlierEnded = std::exchange(told, earlier) != earlier;
        switch (prefs::SavingState()) {
            case prefs::Saving::Held: text->text = "<icon=alert> Progress is not being saved right now"; break;
            case prefs::Saving::Waiting:
                text->text = "This run is saved; an earlier run's progress waits to be read";
                break;
            default: text->text = earlierEnded ? WhatBecameOf(earlier) : "Progress is being saved again";
        }
        // Switched on afresh, the plate pops in and hides itself after its time.
        Object& plate = *text->Self().Parent();
        plate.SetActive(false);
        plate.SetActive(true);
    }
    // The words for the fates that need explaining; the default is for an earlier run whose
    // progress was kept.
    static const char* WhatBecameOf(prefs::EarlierRun earlier) {
        switch (earlier) {
            case prefs::EarlierRun::SetAside: return "An earlier run's file was damaged; it is kept aside, unread";
            case prefs::EarlierRun::Cleared: return "This version starts afresh, without the earlier run's progress";
            case prefs::EarlierRun::Empty: return "The earlier run's file held no progress; this run is saved";
            default: return "The earlier run's progress is saved too";
        }
    }
    int seen = 0;
    // Starts at None, so that a fate already settled before the first look still counts as news.
    prefs::EarlierRun told = prefs::EarlierRun::None;
};

/// Follows the saving state in a text that stays on screen, such as a dialog's.
class SavingText : public Component {
public:
    Ref<ui::Text> text;
    SavingWords words;

private:
    void OnSwitchOn() override {
        // A screen that says progress is saved first makes sure that the file is still there.
        prefs::CheckSaved();
        // Comes after the check, so that the words shown are those for the state the check has
        // found.
        Say();
    }
    void OnFrame() override {
        // The text is set again only after a change, not in every frame.
        if (prefs::SavingChanges() != seen) Say();
    }
    void Say() {
        // The count is taken before the state is read. Should a change fall in between, the next
        // frame sees a new count and says it again.
        seen = prefs::SavingChanges();
        switch (prefs::SavingState()) {
            case prefs::Saving::On: text->text = words.saved; break;
            case prefs::Saving::Held: text->text = words.held; break;
            case prefs::Saving::Waiting: text->text = words.waiting; break;
            case prefs::Saving::Off: text->text = words.off; break;
        }
    }
    // No count of changes is -1, so nothing can pass for already said before the first Say.
    int seen = -1;
};

void BuildSavingNotice() {
    auto& notice = NewObject("Saving notice").Add<SavingNotice>();
    // Above the house clip and the fades too, for the store may stop taking changes on any screen.
    Object& screen = Screen(notice, "Saving", order::Ad + 1);
    // It takes the first of these that covers nothing of the screen below it.
    const std::vector<Place> rooms{Top(0, 20, 820, 80), Top(0, 150, 820, 80), Bottom(0, 24, 820, 80),
                                   Top(0, 270, 820, 80)};
    // Starts empty in the first of the rooms; SavingNotice writes the words and shows the plate
    // when there is something to tell.
    notice.text = Notice(screen, "", rooms.front(), 6);
    KeepClear(notice.text->Self().Parent(), rooms);
}

void BuildHouseClip(Object& parent) {
    // The screen is off before the clip is added, so that building it starts no countdown. The
    // service's onPresent switches it on.
    auto& clip = Screen(parent, "House clip", order::Ad).SetActive(false).Add<HouseClip>();
    // The fanfare keeps its own volume even when the listener's is turned down.
    AddSound(clip.Self(), sounds::Fanfare(), 0.5f).ignoreListenerVolume = true;
    AddWallpaper(clip);
    AddLogo(clip, Center(0, 230, 1000, 260), 140);
    Object& forms = Row(clip, Center(0, -130, 1700, 280), 30);
    // Each card gets its own pace, from 0.61 for the first to 1.05 for the fifth, so that they do
    // not all pulse in step.
    float pace = 0.5f;
    for (auto category : {InventoryCategory::Tiger, InventoryCategory::Vehicle, InventoryCategory::Robot,
                          InventoryCategory::Dragon, InventoryCategory::Eagle}) {
        Object& card = Pulse(Panel(forms, "Form", Sized(270, 270), colors::Card), 0.07f, pace += 0.11f);
        Picture(card, ItemPortrait(category, 0), Fill(18));
    }
    ui::Text& promise = Label(clip, "Watch to the end to get your reward", BottomStrip(110, 60), 40, colors::Muted);
    clip.progress = Picture(clip, Ring(0.16f), TopLeft(36, 30, 96, 96), colors::Accent);
    clip.progress->fill = ui::Image::Fill::Clockwise;
    // The number is a child of the ring, so it stays in the ring's middle wherever the ring is
    // placed.
    clip.countdown = Heading(clip.progress, "", Fill(), 48);
    IconButton(clip, "close", TopRight(36, 30, 96, 96), {"Close", [&clip] { clip.End(false); }}, "Escape");
    // The subscription is made while the screen is off, for this event is what turns it on. The
    // promise of a reward is set first, so that a clip of another format never shows it.
    platform::LocalAds().onPresent.Subscribe(clip, [&clip, &promise](platform::AdFormat format) {
        promise.SetEnabled(format == platform::AdFormat::Rewarded);
        clip.Self().SetActive(true);
    });
}

void BuildAds() {
    const platform::Settings& settings = platform::OperatorSettings();
    auto& ads = NewObject("Ads").Add<AdsManagerWrapper>();
    ads.SdkKey = settings.adKey;
    ads.RewardedID = settings.rewardedUnit;
    ads.AppOpenID = settings.appOpenUnit;
    ads.TestDevices = settings.testDevices;
    // The black cover lies one step below the house clip, so that it hides the game but not the
    // clip.
    ads.DummyBlackScreen = Screen(ads, "Cover", order::Ad - 1).SetActive(false);
    Picture(ads.DummyBlackScreen, {}, Fill(), kBlack);
    BuildHouseClip(ads.Self());
}

void BuildBadge(GlobalTimer& timer) {
    Object& screen = Screen(timer, "SecretModeTimer", order::Hud + 1);
    timer._CanvasGroup = screen.Add<ui::CanvasGroup>();
    // These two rects are kept on the timer for it to move the badge between; the icon below is
    // built at the first of them.
    timer.MainScreenRect = Top(-110, 28, 64, 64);
    timer.SelectionScreenRect = BottomLeft(30, 30, 64, 64);
    // In the city it sits beside the route button, clear of the status bars, the dialogs and the forms' tray.
    timer.timerImageAnchors = {{"MainMenu", timer.MainScreenRect},
                               {"Tutorial", TopRight(196, 26, 64, 64)},
                               {"GamePlayMain", TopLeft(140, 356, 64, 64)}};
    const Color violet = Rgb(0xC58BFF);
    timer.TimerImage = Icon(screen, "ghost", timer.MainScreenRect, violet);
    timer.TimerImage->Self().SetActive(false);
    // The panel hangs under the icon and holds both texts, so switching the icon off hides the
    // whole badge.
    timer.SecretModeTimerText = Picture(timer.TimerImage, Rounded(12), Left(66, 0, 170, 68), colors::Panel).Self();
    Label(timer.SecretModeTimerText, "Zozoz Ivarir", TopStrip(4, 24, 6), 21, violet).bold = true;
    timer.TimerText = Heading(timer.SecretModeTimerText, "", BottomStrip(4, 38), 34);
    timer.SecretModeUnlockedImage = Icon(screen, "lock-open", {});
    timer.SecretModeUnlockedImage->Self().SetActive(false);
}

// Every dialog here is built once, handed to the timer hidden, and shown by the timer when needed.
// Several of them answer to the same keys, Escape and Return, so two of them on screen together
// would both claim a key press.
void BuildSecretModePanels(GlobalTimer& timer) {
    Object& screen = Screen(timer, "Zozoz Ivarir panels", order::CrossScene);

    Dialog call(screen, "<icon=phone> Unknown Caller");
    call.AddText("<color=#C58BFF>Zozoz Ivarir</color> is open. Waves of fighters are waiting for you. Will you come?");
    call.AddButton("Decline", ACTION(timer, GlobalTimer, DeclineSecretModeCall), Tone::Bad, "Escape");
    call.AddButton("Accept", ACTION(timer, GlobalTimer, LoadSecretMode), Tone::Good, "Return");
    // The ring belongs to the dialog's root, so it goes on and off with the call and needs no
    // stopping in either answer.
    AddLoop(call.root, sounds::PhoneRing(), 0.5f);
    timer.SecretModeCallPanal = call.Hidden();

    Dialog pause(screen, "Paused", {1100, 320});
    pause.AddButton("<icon=home> Home", ACTION(timer, GlobalTimer, Home), Tone::Plain, "H");
    pause.AddButton("<icon=replay> Restart", ACTION(timer, GlobalTimer, RestartGame), Tone::Plain, "R");
    // Escape resumes here, so the key that leaves the other dialogs leads back into the game and
    // not out to the menu.
    pause.AddButton("<icon=play> Resume", ACTION(timer, GlobalTimer, ResumeGame), Tone::Primary, "Escape");
    timer.pauseScreen = pause.Hidden();

    Dialog failed(screen, "Defeated", {900, 320});
    failed.AddButton("<icon=home> Home", ACTION(timer, GlobalTimer, Home), Tone::Plain, "H");
    failed.AddButton("<icon=replay> Try Again", ACTION(timer, GlobalTimer, RestartGame), Tone::Primary, "Return");
    timer.failedScreen = failed.Hidden();

    Dialog unlocked(screen, "Mode Unlocked");
    unlocked.AddText("<color=#C58BFF>Zozoz Ivarir</color> now waits for you among the modes of the main menu.");
    // This button only closes its own dialog, so it needs no method of the timer.
    unlocked.AddButton("OK", Close(unlocked.root), Tone::Primary, "Return");
    timer.modeUnlockedScreen = unlocked.Hidden();

    Dialog complete(screen, "Level Complete", {900, 560});
    Heading(complete.body, "<icon=star> <icon=star> <icon=star>", TopStrip(10, 160), 130, colors::Coin);
    timer.timeText = Label(complete.body, "", BottomStrip(20, 60), 36, colors::Muted);
    complete.AddButton("Leave", ACTION(timer, GlobalTimer, LoadMainGamePlay), Tone::Plain, "Escape");
    complete.AddButton("Next", ACTION(timer, GlobalTimer, LoadGamePlayWithTime, 0), Tone::Primary, "Return");
    timer.completePopUp = complete.Hidden();
    // The fanfare is an object of its own, not part of the dialog, so closing the dialog early
    // does not cut it off.
    timer.secretModeCompleteSound = timer.Self().AddChild("Fanfare").SetActive(false);
    AddSound(*timer.secretModeCompleteSound, sounds::Fanfare());
    // Goes off by itself after its time, so that the next completed level can switch it on afresh.
    timer.secretModeCompleteSound->Add<AutoDisable>(5.f);

    Dialog revive(screen, "Back on Your Feet?");
    revive.AddText("Watch a short video to fight on from here.");
    revive.AddButton("Give Up", ACTION(timer, GlobalTimer, OnCancelRevivePanal), Tone::Plain, "Escape");
    revive.AddButton("<icon=movie> Revive", ACTION(timer, GlobalTimer, WatchADRevivePlayerSM), Tone::Good, "Return");
    timer.RevivePlayerPanal = revive.Hidden();

    // Anchored to both edges at half height, so the bar spans any screen width and stays 190 high.
    timer.playerDiedBar =
        Picture(screen, {}, {{0, 0.5f}, {1, 0.5f}, Vec2(0.5f), {}, {0, 190}}, Rgb(0x8A1420, 0.85f)).Self();
    Heading(timer.playerDiedBar->SetActive(false), "YOU ARE DOWN", Fill(), 110);
}

}  // namespace

// The text then follows the saving state for as long as it lives. The words are moved into the
// follower, so the caller need not keep them.
void TellSaving(ui::Text& text, SavingWords words) {
    auto& follower = text.Self().Add<SavingText>();
    follower.text = text;
    follower.words = std::move(words);
}

void BuildCrossSceneObjects() {
    NewObject("Version").Add<DeletePreviousData>();
    auto& economy = NewObject("Economy").Add<GameEconomy>();
    economy.Self().Add<NeverSleepInvoker>();
    // The first item of each category is the one equipped by default, under a key such as
    // "CurrentEquipped" followed by its ItemID. The categories must run from 0 without gaps, and
    // each needs at least one item, for at(0) throws on an empty list.
    for (int i = 0; i < kShopCategories; ++i) {
        economy.IntegerPreferences.push_back(
            {"CurrentEquipped" + ShopItems(static_cast<InventoryCategory>(i)).at(0).ItemID, 1});
    }
    economy.StringPreferences = {{"CurrentRobot", "Robot1"}};

    NewObject("Remote configuration").Add<byteBrewConfig>();
    NewObject("Analytics context").Add<DataSetter>();
    NewObject("Analytics").Add<ByteBrewManager>();
    NewObject("Marketing analytics").Add<FbAnalytics>();
    NewObject("Server data").Add<DataManager>();
    NewObject("Bike mode data").Add<BikeModeDataManager>().probeAddress = platform::OperatorSettings().probeAddress;
    BuildAds();
    BuildSavingNotice();
}

// The badge and the panels are children of the timer, so they live exactly as long as it does.
void BuildGlobalTimer() {
    NewObject("Ad breaks").Add<GamePlayAdManager>();
    auto& timer = NewObject("Global timer").Add<GlobalTimer>();
    BuildBadge(timer);
    BuildSecretModePanels(timer);
}

}  // namespace content
