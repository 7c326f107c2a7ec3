/*
 * Pays coins from pickups, cash machines, video boxes and the daily calendar. Balances change
 * through GameManager in play and through ApplicationManager for the calendar. A video box follows
 * a fixed path: touching it stops time and opens a shared ad panel, and Close restarts time
 * whether or not a reward was paid.
 */
#include "menus/rewards/coin_rewards.h"

#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/physics/physics.h"
#include "kits/calendar/daily_calendar.h"
#include "menus/main_menu.h"
#include "services/ads/ad_panels.h"
#include "services/ads/ads_manager_wrapper.h"

namespace game {

void CoinsPickup::OnTriggerEnter(Collider& other) {
    // The tag is tested first, so other colliders leave PickedUp alone. The exchange sets the flag
    // and returns its old value, so a second touch before the object is gone pays nothing.
    if (!other.HasTag(tags::Player) || std::exchange(PickedUp, true)) return;
    if (GameManager::Instance) {
        GameManager::Instance->AddCoins(Coins);
        CoinsMesh->SetActive(false);
        ShowReviveEffect();
    }
    if (SoundManager::Instance) SoundManager::Instance->PlayVoiceOver(CoinCound);
    // The timed call from OnSwitchOn is dropped before destroying by hand, so it cannot fire later
    // for a pickup already taken.
    CancelCall(&CoinsPickup::AutoDestruct);
    AutoDestruct();
}

// Puts the mesh, particle and flag back to their starting state, so the object can be taken again
// if it is switched on once more.
void CoinsPickup::OnSwitchOff() {
    SetAllActive({CoinsMesh}, true);
    SetAllActive({PickupParticle}, false);
    PickedUp = false;
}

void ATMTrigger::Serve() {
    GameManager::Instance->AddCoinsByATM();
    if (SoundManager::Instance) SoundManager::Instance->PlayATMSound();
    CoinShower->SetActive(true);
    ShowHintOnce("ATMTutorial", 3);
}

// The listeners are hooked before the panel is shown, so its buttons already belong to this box.
// Time stops last, and Close is what sets it going again.
void InGameRewardsHandler::OnTriggerEnter(Collider& other) {
    // Without the panels nothing would ever start the time again.
    if (!other.HasTag(tags::Player) || !CustomeAdCaller::Instance) return;
    SetListeners();
    SetAdPanelActive(true);
    SetShown(false);
    timing::SetScale(0);
}

Ref<ui::Button> InGameRewardsHandler::GetWatchAdButton() const {
    const auto panels = CustomeAdCaller::Instance;
    return !panels ? nullptr : IsGift() ? panels->Gift_WatchAd_btn : panels->Bonus_WatchAd_btn;
}

Ref<ui::Button> InGameRewardsHandler::GetCloseAdButton() const {
    const auto panels = CustomeAdCaller::Instance;
    return !panels ? nullptr : IsGift() ? panels->Gift_Close_btn : panels->Bonus_Close_btn;
}

// All boxes share the same panel buttons. Clearing first removes the handlers of the box touched
// before, which would otherwise also react and pay out.
void InGameRewardsHandler::SetListeners() {
    const auto hook = [this](Ref<ui::Button> button, void (InGameRewardsHandler::*handler)()) {
        if (!button) return;
        button->onClick.Clear();
        button->onClick.Subscribe(*this, handler);
    };
    hook(GetCloseAdButton(), &InGameRewardsHandler::Close);
    hook(GetWatchAdButton(), &InGameRewardsHandler::Watch);
}

void InGameRewardsHandler::SetAdPanelActive(bool active) {
    if (auto panels = CustomeAdCaller::Instance)
        (IsGift() ? panels->Gift_AdPanel : panels->Bonus_AdPanel)->SetActive(active);
}

// Hides the child and the collider but not the object itself, so the routine that brings the box
// back can still run on it.
void InGameRewardsHandler::SetShown(bool shown) {
    ChildObject->SetActive(shown);
    Self().Get<BoxCollider>()->SetEnabled(shown);
}

// Without a video nothing happens: the panel stays open and time stays stopped until the player
// closes it.
void InGameRewardsHandler::Watch() {
    if (!IsVideoAvailable()) return;
    SetAdSubLocation(IsGift() ? "gift_ad" : "bonus_ad");
    OfferVideo(*this, [this] { GiveRewards(); });
}

// The box returns 10 seconds later, whether the player declined or was paid.
void InGameRewardsHandler::Close() {
    SetAdPanelActive(false);
    StartRoutine(EnableRewardCollider(10));
    timing::SetScale(1);
}

void InGameRewardsHandler::GiveRewards() {
    Close();
    CustomeAdCaller& panels = *CustomeAdCaller::Instance;
    panels.RewardAddedPopupText->text = IsGift() ? "1000 Gift Reward Added." : "1000 Bonus Coins Added.";
    panels.RewardAddedPopup->SetActive(true);
    GameManager::Instance->AddCoinsByVideo(1000);
}

Routine InGameRewardsHandler::EnableRewardCollider(float seconds) {
    co_await Seconds(seconds);
    SetShown(true);
}

void DailyPrize::OnCreate() { calendar->onClaimPrize.Subscribe(*this, &DailyPrize::OnClaimPrize); }

// Days outside the calendar are ignored. Day 3 reads index 2 in both lists and pays 3000. Days
// past the five in kCoins show their reward but add no coins. The message uses the calendar's own
// amount, so the two tables have to be kept in step.
void DailyPrize::OnClaimPrize(int day) {
    if (day < 1 || day > std::ssize(calendar->days)) return;
    const auto& reward = calendar->days[day - 1];
    rewardPanel->SetActive(true);
    rewardImage->sprite = reward.picture;
    if (day <= std::ssize(kCoins)) {
        ApplicationManager::AddCoins(kCoins[day - 1]);
        if (MainMenu::Instance) MainMenu::Instance->UpdateEconomy();
    }
    rewardText->text = reward.amount >= 1 ? fmt::format("You got {0} {1}!", reward.amount, reward.unit)
                                          : fmt::format("You got {0}!", reward.unit);
}

}  // namespace game
