/*
 * Gathers into one component the texts, sounds, panels and buttons shown around a reward, along
 * with the timer and the quest and reward totals that go with them. Other code reaches it through
 * the static Instance and calls the public steps, while the engine hooks, the free-offer handlers
 * and the two routines stay private.
 */
#pragma once

#include "core/prelude.h"
#include "engine/audio/audio.h"
#include "engine/ui/controls.h"

namespace game {

// A forward declaration is enough here, because the class below holds only a Ref to this type.
class RateUsNow;

/// The panels between play and its rewards: the free-coins offer, the completion panel and the steps after it.
class CustomeAdCaller : public Component {
public:
    static inline Ref<CustomeAdCaller> Instance;

    Ref<ui::Text> Time_Text, Level, Reward, Total;  ///< each with a sound source beside it
    Ref<ui::Text> HeaderText, DoubleCoinsText, RewardAddedPopupText;
    Ref<AudioSource> RobotLandParticle;
    Ref<Object> WaitingForAdWindow, BG, NoAdToDisplayWindow, RateUsWindow, Spinner, ShowTapToContinue;
    Ref<RateUsNow> _RateUsNow;
    ObjectList RateUsStars;
    Ref<Object> RewardedVideoNotAvailable, CongratulationRewardedVideo, AdTimer, NextButton, HomeButton,
        RewardedDubleConins;
    Ref<Object> Gift_AdPanel, Bonus_AdPanel, Free_AdPanel, RewardAddedPopup;
    Ref<ui::Button> Gift_WatchAd_btn, Gift_Close_btn, Bonus_WatchAd_btn, Bonus_Close_btn, Free_WatchAd_btn,
        Free_Close_btn;
    int currentQuestCompleted = 0, currentTotalReward = 0;
    // FreeCoinsAdTime starts at 60, so it stands for one minute unless the scene or other code
    // sets another value.
    float timer = 0, FreeCoinsAdTime = 60;  ///< seconds of play
    bool adShown = false, BonusTimerStop = false;

    void Reset_BonusTimer();
    void ShowAdPanalNow();
    void CompletePanelNext();
    bool GetRateUsShowOnEvenOdd() const;
    void ShowRateusPanal();
    void OpenGoogleRateUs(int stars);
    void SendEventOnRateUsClose();
    void OnCloseRateus();
    void OnCloseSpinner();
    void GotoGameplay();
    void NoAdsToDisplayBack();
    void AddCoins();
    void DoubleCoinsReward();
    void LoadGamePlayFromSceretMode();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void CloseFreeOffer();
    void WatchFreeOffer();
    // Both are Routines, so they can pause and go on in later frames.
    Routine ShowScore();
    Routine ShowStars();
};

}  // namespace game
