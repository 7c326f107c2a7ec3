// What the menu's rewarded videos pay for: coins, XP, and the way into "Zozoz Ivarir".
#include "core/config/byte_brew_config.h"
#include "core/global_timer.h"
#include "engine/storage/prefs.h"
#include "menus/main_menu.h"
#include "services/ads/ads_manager_wrapper.h"

namespace game {

namespace {

// Any nonzero setting counts, and it switches off the watch-videos route in the methods that test
// it.
bool OpensByCountdownOnly() { return Config().secretMode_Data.SMOldImplementation != 0; }
int VideosNeeded() { return Config().secretMode_Data.SecretModeVideoCount; }
// Also false when there is no GlobalTimer, so callers may use GlobalTimer::Instance directly after
// it returns true.
bool IsSecretModeOpen() { return GlobalTimer::Instance && GlobalTimer::Instance->GetSecretModeUnlockedState(); }

}  // namespace

void MainMenu::UpdateEconomy() {
    CoinsText->text = std::to_string(prefs::GetInt(CoinsKey));
    XPText->text = std::to_string(prefs::GetInt(XPKey));
}

// A spend larger than the balance is refused and nothing is written: with 300 stored, taking 500
// logs the error and leaves 300, while taking 300 passes and leaves 0.
void MainMenu::ChangeEconomy(const std::string& Key, int Change, bool Add) {
    if (!Add && prefs::GetInt(Key) < Change)
        return Log("ERROR - ECONOMY CANNOT GO INTO NEGATIVE NUMBERS, OPERATION FAILED");
    AddToPref(Key, Add ? Change : -Change);
    UpdateEconomy();
}

void MainMenu::Offer(const Ref<Object>& box) {
    EnableDisableSelectionScreen(false);
    box->SetActive(true);
}

// Both lambdas copy box, notice and pay, because the reward callback can run after this method has
// returned and references would dangle. On reward, the payment comes first, then the balance
// texts, then the box is swapped for RewardBox. If no video could be shown, the box is swapped for
// the not-available notice and nothing is paid.
void MainMenu::OfferReward(const Ref<Object>& box, std::string notice, std::function<void()> pay) {
    auto replaceOffer = [=, this](const Ref<Object>& next) {
        box->SetActive(false);
        Offer(next);
    };
    bool shown = OfferVideo(*this, [=, this] {
        pay();
        UpdateEconomy();
        RewardBoxText->text = notice;
        replaceOffer(RewardBox);
    });
    if (!shown) replaceOffer(VideoNotAvailableDialogBox);
}

void MainMenu::OfferCoins(int amount) {
    OfferReward(CoinsDialogBox, fmt::format("You have been awarded {} Coins!", amount),
                [amount] { ApplicationManager::AddCoins(amount); });
}

void MainMenu::AddCoins() {
    // The sub-location is set before the offer and only when a video is ready, so a failed attempt
    // does not change it.
    if (IsVideoAvailable()) SetAdSubLocation(ByteBrewEventTags::FREE_COINS_AD);
    OfferCoins(1000);
}

void MainMenu::AddXP() {
    // Writes the XP pref directly; OfferReward refreshes the texts once this has run.
    OfferReward(XPDialogBox, "You have been awarded 1000 XP!", [this] { AddToPref(XPKey, 1000); });
}

// RewardBox is not in the list, so a notice about a reward already paid stays open.
void MainMenu::CloseAllRewardedPanel() {
    SetAllActive({CoinsDialogBox, XPDialogBox, VideoNotAvailableDialogBox}, false);
}

// Brings the lock, the counters and the red bars in line with the stored progress each time the
// menu is switched on. The timer check comes first, so a mode already open is usable whatever the
// video count says.
void MainMenu::SetUpSecretModeEntry() {
    SMUnlockedTroughTimer();
    // On the first run the level counter starts at 1, as UpdateLevelState handles levels from 1
    // up. The second pref keeps later runs from resetting that progress.
    if (prefs::GetInt("FirstTimeMainMenuLoad") == 0) {
        prefs::SetInt("CurrentRewadedVideoUnlocked", 1);
        prefs::SetInt("FirstTimeMainMenuLoad", 1);
    }
    currentRewardedVideoLevel = prefs::GetInt("CurrentRewadedVideoUnlocked");
    // GoToSecretMode sets isUnlockedInMainMenu, so a player who entered the mode from here comes
    // back to its level list instead of the main window.
    if (Config().secretMode_Data.SMOldImplementation != 1 && GlobalTimer::Instance &&
        GlobalTimer::Instance->isUnlockedInMainMenu) {
        MainMenuWindow->SetActive(false);
        ShowSecretModeLevels();
    }
    RedBarForSmLevels->SetActive(!OpensByCountdownOnly());
    RedBarForTimer->SetActive(OpensByCountdownOnly());
    if (OpensByCountdownOnly()) return;
    int watched = prefs::GetInt("SMVideoCount");
    // At least as many, not exactly as many, so the mode also opens when the config later asks for
    // fewer videos: 5 watched against a new target of 3 passes. A target of 0 opens it at once.
    if (watched >= VideosNeeded()) {
        SecretModeLock->SetActive(false);
        // With too few videos but the timer state open, neither branch runs and the lock stays off
        // as SMUnlockedTroughTimer left it.
        prefs::SetInt("isSecretModeUnlocked", 1);
    } else if (!IsSecretModeOpen()) {
        SecretModeLock->SetActive(true);
        ShowVideoCount(watched);
    }
}

void MainMenu::SMUnlockedTroughTimer() {
    if (!IsSecretModeOpen()) return;
    SecretModeButton->interactable = true;
    SecretModeLock->SetActive(false);
}

void MainMenu::ShowSecretModeLevels() {
    SecretModeLevelSelectionPanal->SetActive(true);
    ModeSelectionWindow->SetActive(false);
    ChangeHeader("Zozoz Ivarir Level Selection");
}

void MainMenu::ShowVideoCount(int watched) { TotalVideoText->text = fmt::format("{}/{}", watched, VideosNeeded()); }

// Reads the count from prefs again rather than trusting the field. Below the target the video
// panel opens; otherwise the level list replaces the mode window.
void MainMenu::GoToSecretModeVideoPanal() {
    if (OpensByCountdownOnly()) return;
    currentSecretModeVideoCount = prefs::GetInt("SMVideoCount");
    if (currentSecretModeVideoCount < VideosNeeded()) {
        SecretModeVideoPanal->SetActive(true);
    } else {
        SecretModeLevelSelectionPanal->SetActive(true);
        ModeSelectionWindow->SetActive(false);
    }
}

void MainMenu::WatchVideoForSecretMode() {
    // The notice is shown directly instead of through Offer, so the screen behind it stays as it
    // is.
    if (!OfferVideo(*this, [this] { RewardPlayerNowForSecretMode(); })) VideoNotAvailableDialogBox->SetActive(true);
}

// Runs once per rewarded video. With a target of 5 and a new count of 4, the text shows 4/5 and
// asks for 1 more; at 5 the lock and the watch button go, the OK button appears and the unlock is
// stored.
void MainMenu::RewardPlayerNowForSecretMode() {
    currentSecretModeVideoCount = AddToPref("SMVideoCount");
    ShowVideoCount(currentSecretModeVideoCount);
    if (currentSecretModeVideoCount == VideosNeeded()) {
        Header->text = "Zozoz Ivarir Unlocked";
        Contact->text = " <color=#FFFFFF> Congratulaton you have Unlocked Zozoz Ivarir Mode </color>";
        SetAllActive({WatchAdButton, SecretModeLock}, false);
        OkButton->SetActive(true);
        prefs::SetInt("isSecretModeUnlocked", 1);
        prefs::SetInt("smc", 1);
        SendEvent("RVSMUNLOCK");
    } else {
        Contact->text = " <color=#FFFFFF> Watch </color>" +
                        std::to_string(VideosNeeded() - currentSecretModeVideoCount) +
                        " More AD(s) To Unlock <color=#00FF17>Zozoz Ivarir Mode</color> ";
        SendEvent("RVSM" + std::to_string(currentSecretModeVideoCount));
    }
}

// On the video route this only opens the level list, and entry is checked later in GoToSecretMode.
// On the countdown route there is no list: the mode loads at once if it is open.
void MainMenu::OpenSMLevelsPanal() {
    if (!OpensByCountdownOnly()) {
        ShowSecretModeLevels();
        DataSetter::SetMode(ModeType::CombatMode);
        SendEvent("SMClicked");
    } else if (IsSecretModeOpen()) {
        GlobalTimer::Instance->LoadSecretModeThroughSelection();
    }
}

void MainMenu::GoToSecretMode(int level) {
    // Stored before the check, so the chosen level is remembered even when the mode is still
    // closed, and is in place when it loads.
    prefs::SetInt("CurrentSMLevel", level);
    if (!IsSecretModeOpen()) return;
    GlobalTimer::Instance->LoadSecretModeThroughSelection();
    GlobalTimer::Instance->isUnlockedInMainMenu = true;
}

void MainMenu::UnlockSMLevelWithRewardedVideo(int Level) {
    // Kept in a field because the reward callback reads it after this method has returned.
    currentRewardedVideoLevel = Level;
    if (!OfferVideo(*this, [this] { GiveRewardForLevel(); })) VideoNotAvailableDialogBox->SetActive(true);
}

void MainMenu::GiveRewardForLevel() {
    // The range check covers the lock list; the button at the same index must exist too.
    // Afterwards the field changes meaning, from the level just paid for to the stored counter.
    if (int level = currentRewardedVideoLevel; level >= 0 && level < std::ssize(LevelsLocksButtons)) {
        SetAllActive({LevelsLocksButtons[level], LevelsRewardedVideoButtons.at(level)}, false);
    }
    currentRewardedVideoLevel = AddToPref("CurrentRewadedVideoUnlocked");
    UpdateLevelState();
    SendEvent("RVSMLevel" + std::to_string(currentRewardedVideoLevel));
}

// With next at 2 and four locks, level 1 only loses its video button and keeps its lock as it was.
// Level 2 swaps its lock for the button, and level 3 shows the lock without a button.
void MainMenu::UpdateLevelState() {
    const int next = currentRewardedVideoLevel;
    for (int i = 1; i < std::ssize(LevelsLocksButtons); ++i) {
        if (i >= next) LevelsLocksButtons[i]->SetActive(i != next);
        LevelsRewardedVideoButtons.at(i)->SetActive(i == next);
    }
}

}  // namespace game
