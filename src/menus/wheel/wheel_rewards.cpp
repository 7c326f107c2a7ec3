// The wheel's spins and prizes.
#include <charconv>

#include "core/game_manager.h"
#include "core/global_timer.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "menus/main_menu.h"
#include "menus/rewards/coins_updater.h"
#include "menus/wheel/fortune_wheel.h"
#include "platform/device.h"
#include "services/ads/ads_manager_wrapper.h"

namespace game::Brindmoor {

namespace {

int64_t CalendarSeconds() {
    return std::chrono::floor<std::chrono::seconds>(platform::Now()).time_since_epoch().count();
}

// Clears the equipped flag of items 1 to `items` before setting one, so that a single item stays
// equipped. "Robot", 6, 4, 4 sets Robot4Unlocked, deletes CurrentEquippedRobot1 to
// CurrentEquippedRobot6, then sets CurrentEquippedRobot4.
void AwardSkin(const std::string& stem, int items, int owned, int equipped) {
    prefs::SetInt(fmt::format("{}{}Unlocked", stem, owned), 1);
    for (int item = 1; item <= items; ++item) prefs::Delete(fmt::format("CurrentEquipped{}{}", stem, item));
    prefs::SetInt(fmt::format("CurrentEquipped{}{}", stem, equipped), 1);
}

}  // namespace

void CheckAvailbilityOfSpin::OnSwitchOn() {
    if (!instance) instance = this;
    // A negative stored count is read as 0.
    SpinsAmount = std::max(0, prefs::GetInt("TotalSpinsAmount"));
    if (FortuneWheel::Instance()->isTesting) {
        if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->HideBanner();
        if (GameManager::Instance) GameManager::Instance->MasterUserInterface->SetActive(false);
        ShowTimerBadge(false);
        SpinsAmount = 100;
    }
    // The first visit replaces the count with 1 and stores both it and the flag, so later visits
    // keep what the player has left.
    if (prefs::GetInt("FirstTimeSpin") == 0) {
        SetSpins(1);
        prefs::SetInt("FirstTimeSpin", 1);
    }
    Amount->text = std::to_string(SpinsAmount);
    OfferSpin(SpinsAmount > 0);
}

// The two hands are opposites: the spin hand shows while the spin button is usable, the rewarded
// one while it is not.
void CheckAvailbilityOfSpin::OfferSpin(bool available) {
    FortuneWheel& wheel = *FortuneWheel::Instance();
    wheel.spinButton->interactable = available;
    SetAllActive({wheel.SpinButtonHandPointer}, available);
    SetAllActive({wheel.RewardedButtonHandPointer}, !available);
}

void CheckAvailbilityOfSpin::SetSpins(int spins) {
    SpinsAmount = spins;
    Amount->text = std::to_string(spins);
    prefs::SetInt("TotalSpinsAmount", spins);
}

void CheckAvailbilityOfSpin::ShowVideoAd() {
    // Only the callback grants the spin. When OfferVideo returns false, a panel takes the place of
    // the stage; the event is sent either way.
    if (!OfferVideo(*this, [this] { OnClaimRewardedVideo(); })) {
        videoNotAvailablePanal->SetActive(true);
        FortuneWheel::Instance()->Stage->SetActive(false);
    }
    SendEvent(FirebaseEvent);
}

void CheckAvailbilityOfSpin::OnClaimRewardedVideo() {
    // Saturates, so that a count at the top of int cannot wrap to a negative one, which the next
    // OnSwitchOn would read as 0.
    SetSpins(SaturatingAdd(SpinsAmount, 1));
    OfferSpin(true);
}

void TimerForSpin::OnCreate() {
    input::OnFocusLost.Subscribe(*this, [this] { prefs::SetString(TIMER_KEY, std::to_string(timeStamp)); });
}

// With no stored stamp the countdown starts now, at its full 30 minutes. A stamp that does not
// parse, or does not fit 32 bits, leaves 0, and the first frame ends the countdown.
void TimerForSpin::OnSwitchOn() {
    std::string stamp = prefs::GetString(TIMER_KEY, std::to_string(CalendarSeconds()));
    uint32_t seconds = 0;  // stays 0, long ago, when the stamp is damaged
    std::from_chars(stamp.data(), stamp.data() + stamp.size(), seconds);
    timeStamp = seconds;
}

void TimerForSpin::OnFrame() {
    // 1800 seconds less the time since the stamp: 100 seconds in, 1700 remain and the text reads
    // 0:28:20.
    int64_t remainingTime = std::chrono::seconds(nextFreeTurn).count() - (CalendarSeconds() - timeStamp);
    timerText->text = fmt::format("Next Free Spin: {}:{:02}:{:02}", remainingTime / 3600 % 24, remainingTime / 60 % 60,
                                  remainingTime % 60);
    if (remainingTime <= 0) ActivateFreeSpin();
}

void TimerForSpin::ActivateFreeSpin() {
    timeStamp = CalendarSeconds();
    Self().SetActive(false);
}

void RewardScript::OnSwitchOn() {
    // Read before the prize is paid, because startEffect counts up from this old total.
    CurrentCoins = *ApplicationManager::Coins;
    currentRewardindex = FortuneWheel::Instance()->SelectedReward();
    // Even sectors give skins and odd ones coins, 1000 more at each: sector 5 pays 3000. Any other
    // index pays nothing.
    switch (currentRewardindex) {
        case 0:
            RewardText->text = " Congartulation! Robot's New Skin <color=#FFFB00> Unlocked </color>";
            AwardSkin("Robot", 6, 4, 4);
            return ChangeRobotSkin();
        case 2:
            RewardText->text =
                " <color=#FFFFFF> Congartulation! Car's New Skin </color><color=#FFFB00> Unlocked </color>";
            AwardSkin("Vehicle", 6, 4, 4);
            return ChangeCarSkin();
        case 4:
            RewardText->text =
                " <color=#FFFFFF> Congartulation! Tiger's New Skin </color><color=#FFFB00> Unlocked </color>";
            AwardSkin("Tiger", 3, 3, 2);
            return ChangeTigerSkin();
        case 6:
            RewardText->text =
                " <color=#FFFFFF> Congartulation! SMG New Skin </color><color=#FFFB00> Unlocked </color>";
            AwardSkin("SMG", 3, 3, 3);
            if (GameManager::Instance) GameManager::Instance->ActivateGun(3);
            return ChangeGunSkin();
        case 1: return PayCoins(1000);
        case 3: return PayCoins(2000);
        case 5: return PayCoins(3000);
        case 7: return PayCoins(4000);
    }
}

void RewardScript::OnSwitchOff() {
    // A skin prize does not write this text, so a coin amount left here would still show with it.
    if (CoinsText) CoinsText->text.clear();
}

void RewardScript::PayCoins(int amount) {
    RewardText->text = "Congartulation! You got Coins";
    CoinsText->text = fmt::format("{} Coins", amount);
    AmountMoving->Get<ui::Text>()->text = fmt::format("+{}", amount);
    // The balance is complete before the effect starts; startEffect reads the new total a second
    // later.
    ApplicationManager::AddCoins(amount);
    if (MainMenu::Instance) {
        MainMenu::Instance->UpdateEconomy();
    } else if (GameManager::Instance) {
        GameManager::Instance->UpdateCoinsUI();
    }
    MoveCoin();
}

Routine RewardScript::startEffect() {
    AmountMoving->SetActive(true);
    co_await Seconds(1);
    // With 500 coins before a prize from sector 3, this is told to go from 500 to 2500.
    Coins->Get<CoinsUpdater>()->UpdateCoins(CurrentCoins, *ApplicationManager::Coins);
    AmountMoving->SetActive(false);
    CoinParticle->SetActive(true);
    co_await Seconds(1.5f);
    CoinParticle->SetActive(false);
}

}  // namespace game::Brindmoor
