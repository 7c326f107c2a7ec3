/*
 * Runs the screens between two quests, and a timed offer of free coins. After a quest
 * ShowAdPanalNow shows the scores, and CompletePanelNext leads on through the rating, the spinner
 * and the tap-to-continue panel, which remote settings can skip, until GotoGameplay asks for the
 * next quest. ShowAdPanalNow has to come first, because it sets the quest number that the later
 * steps test and report. The offer has its own timer and stops game time while it is open.
 */
#include "services/ads/ad_panels.h"

#include "core/game_manager_common.h"
#include "menus/rate_us.h"
#include "missions/career/mode_manager.h"

namespace game {
namespace {
GameManager& Game() { return *GameManager::Instance; }
auto& Steps() { return Config().gameplay_Data; }
auto& RateUs() { return Config().rateUs_Data; }
}  // namespace

void CustomeAdCaller::OnCreate() {
    Instance = this;
    // Read once, so a later change of the time has no effect here, while the switch
    // isFreePanelShow is read on each frame.
    FreeCoinsAdTime = Steps().isFreePanelShow_time;
}

void CustomeAdCaller::OnStart() {
    Free_WatchAd_btn->onClick.Subscribe(*this, &CustomeAdCaller::WatchFreeOffer);
    Free_Close_btn->onClick.Subscribe(*this, &CustomeAdCaller::CloseFreeOffer);
}

void CustomeAdCaller::OnFrame() {
    if (!Steps().isFreePanelShow || BonusTimerStop) return;
    timer += timing::Delta();
    // The mark is set only when the time is reached, and that one frame opens the panel. Later
    // frames stop here until Reset_BonusTimer clears it.
    if (timer < FreeCoinsAdTime || std::exchange(adShown, true)) return;
    Free_AdPanel->SetActive(true);
    timing::SetScale(0);
}

void CustomeAdCaller::Reset_BonusTimer() {
    // The offer stopped the game, and nothing else would start it again.
    if (Free_AdPanel->IsOn()) timing::SetScale(1);
    Free_AdPanel->SetActive(false);
    timer = 0;
    adShown = false;
}

void CustomeAdCaller::CloseFreeOffer() {
    Reset_BonusTimer();
    // Reset_BonusTimer restarts time only for an open panel; closing does it in any case.
    timing::SetScale(1);
}

void CustomeAdCaller::WatchFreeOffer() {
    SetAdSubLocation(ByteBrewEventTags::FREE_AD);
    OfferVideo(*this, [this] {
        // Closed inside the callback and not before it, so the offer stays open, with time
        // stopped, until the callback runs.
        CloseFreeOffer();
        RewardAddedPopupText->text = "1000 Bonus Rewarded.";
        RewardAddedPopup->SetActive(true);
        Game().AddCoinsByVideo(1000);
    });
}

void CustomeAdCaller::ShowAdPanalNow() {
    SetAllActive({AdTimer}, false);
    SetAllActive({NextButton, HomeButton, RewardedDubleConins}, true);
    HeaderText->text = InCareerMode() ? "Level Completed" : "Quest Completed";
    // In a career the finished level is one below CurrentLevel: 5 when that is 6.
    currentQuestCompleted =
        InCareerMode() ? ModeManager::Instance->CurrentLevel - 1 : Game().CurrentQuestData->currentQuestIndex;
    SetAllActive(RateUsStars, false);
    StartRoutine(ShowScore());
}

// The numbers are for show: the manager pays the reward.
Routine CustomeAdCaller::ShowScore() {
    WaitingForAdWindow->SetActive(true);
    SoundManager::Instance->SlowDownBGVolume();
    RobotLandParticle->SetEnabled(false);
    auto show = [](ui::Text& text, int low, int high) {
        int value = Random().Range(low, high);
        text.text = std::to_string(value);
        text.Self().Get<AudioSource>()->Play();
        return value;
    };
    show(*Time_Text, 200, 400);
    show(*Level, 200, 400);
    show(*Reward, 200, 500);
    // Drawn by itself and not a sum, so 300, 250 and 400 may stand above a total of 600.
    int total = show(*Total, 500, 700);
    DoubleCoinsText->text = std::to_string(2 * total);
    currentTotalReward = 4 * total;
    // Real time, so the wait ends even while the game's time scale is 0.
    co_await RealSeconds(1);
    RobotLandParticle->SetEnabled(true);
}

// Picks the first step after the scores: the rating if it is due, else the spinner, else the game
// itself. A ShowGoogleRating other than 0 rules the rating out.
void CustomeAdCaller::CompletePanelNext() {
    SetAllActive({WaitingForAdWindow, BG}, false);
    Game().EnableDisablePlayerMainCameras(true);
    if (RateUs().ShowRateUs == 1 && GetRateUsShowOnEvenOdd() && prefs::GetInt("ShowGoogleRating") == 0)
        return ShowRateusPanal();
    if (Steps().ShowSpinnerInGP != 1) return GotoGameplay();
    Spinner->SetActive(true);
    SendEvent(fmt::format("SpinnerShowOnQuest_{}", currentQuestCompleted));
}

bool CustomeAdCaller::GetRateUsShowOnEvenOdd() const {
    // In a career it goes by the level that the driver holds now.
    int number = InCareerMode() && ModeManager::Instance ? ModeManager::Instance->CurrentLevel : currentQuestCompleted;
    bool even = number % 2 == 0;
    // The even setting is tested first and wins if both are 1: level 4 passes and level 5 does
    // not. With the odd one alone it is the reverse, and with neither no level passes.
    if (RateUs().showRateUsOnEven == 1) return even;
    return RateUs().showRateUsOnOdd == 1 && !even;
}

void CustomeAdCaller::ShowRateusPanal() {
    if (RateUs().ShowRateUs == 1) {
        if (currentQuestCompleted < RateUs().ShowRateUsOnQuest || prefs::GetInt("ShowGoogleRating") != 0) {
            GotoGameplay();
        } else {
            StartRoutine(ShowStars());
        }
    }
    if (Steps().ShowSpinnerInGP == 1) Spinner->SetActive(true);
}

Routine CustomeAdCaller::ShowStars() {
    SendEvent("RateUsShow");
    RateUsWindow->SetActive(true);
    for (auto& star : RateUsStars) {
        star->SetActive(true);
        co_await RealSeconds(0.5f);
    }
    SendEvent(fmt::format("RateUsShowOnQuest_{}", currentQuestCompleted));
}

void CustomeAdCaller::OpenGoogleRateUs(int stars) {
    // With a threshold of 4, five stars open the review and three do not. Either way the rating
    // closes and the chain goes on.
    if (stars >= RateUs().ShowRateUsOnStar) _RateUsNow->ShowGoogleReviewPanal();
    OnCloseRateus();
    SendEvent(fmt::format("StarCLicked{}", stars));
}

void CustomeAdCaller::SendEventOnRateUsClose() {
    SendEvent("RateUsCross");
    // Switched off again so that ShowStars can bring them in one by one the next time.
    SetAllActive(RateUsStars, false);
}

void CustomeAdCaller::OnCloseRateus() {
    RateUsWindow->SetActive(false);
    // Without a spinner this goes on as if one had just been closed, so the tap-to-continue step
    // still gets its turn.
    if (Steps().ShowSpinnerInGP != 1) return OnCloseSpinner();
    Spinner->SetActive(true);
}

void CustomeAdCaller::OnCloseSpinner() {
    SetAllActive({Spinner}, false);
    if (Steps().ShowTapToContinue != 1) return GotoGameplay();
    ShowTapToContinue->SetActive(true);
}

void CustomeAdCaller::GotoGameplay() {
    Game().CallScreenTimeActive = true;
    // The steps lead here by different routes, so each panel that may be open is closed, whichever
    // it was.
    SetAllActive({RateUsWindow, Spinner, ShowTapToContinue}, false);
    SetAllActive({Game().MasterUserInterface, Game().activeCamera}, true);
    ShowTimerBadge(true);
    Game().CallNewQuestAfterAd();
}

// A shorter way to the next quest, past the rating, the spinner and the tap-to-continue panel.
void CustomeAdCaller::NoAdsToDisplayBack() {
    SetAllActive({WaitingForAdWindow, NoAdToDisplayWindow}, false);
    Game().MasterUserInterface->SetActive(true);
    Game().CallNewQuestAfterAd();
}

void CustomeAdCaller::AddCoins() {
    if (!AdsManagerWrapper::Instance) return;
    // SetActive returns a value, and the cast to void is what lets the call stand in this return.
    if (!IsVideoAvailable()) return void(RewardedVideoNotAvailable->SetActive(true));
    OfferVideo(*this, [this] {
        Game().AddCoinsByVideo(200);
        CongratulationRewardedVideo->SetActive(true);
    });
}

void CustomeAdCaller::DoubleCoinsReward() {
    OfferVideo(*this, [this] {
        // The button goes once it is used, so one quest is not raised twice; ShowAdPanalNow brings
        // it back. The new total was worked out by ShowScore.
        RewardedDubleConins->SetActive(false);
        Total->text = std::to_string(currentTotalReward);
    });
}

void CustomeAdCaller::LoadGamePlayFromSceretMode() { GlobalTimer::Instance->LoadMainGamePlay(); }

}  // namespace game
