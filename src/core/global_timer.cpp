/*
 * Counts down to the opening of the secret mode, shows the time on a badge placed to suit each
 * scene, and carries the player between scenes by way of a common loading scene. Each frame lowers
 * the countdown until OpenSecretMode saves the unlock and notes whether it came in the main menu
 * or the tutorial. ChooseWayBack reads those notes later to decide where the player returns. The
 * destination travels in NextSceneToLoad, so it must be set before the loading scene starts, which
 * RouteTo takes care of. The unlocked state lives in the preferences and overrides requests to
 * show the badge.
 */
#include "core/global_timer.h"

#include "core/config/byte_brew_config.h"
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/storage/prefs.h"
#include "menus/main_menu.h"
#include "missions/tutorial/tutorial.h"
#include "missions/waves/wave_mode.h"
#include "services/ads/ads_manager_wrapper.h"

namespace game {

namespace {

constexpr int kLastSecretLevel = 4;

// Opens a further level just when the stored unlock is exactly one past the current level. At
// level 2 with 3 unlocked it is raised, while replaying level 1 changes nothing.
void OpenNextSecretLevel() {
    if (prefs::GetInt("CurrentRewadedVideoUnlocked") == SaturatingAdd(prefs::GetInt("CurrentSMLevel"), 1)) {
        AddToPref("CurrentRewadedVideoUnlocked");
    }
}

// Assigns only the Place part of the box, so whatever else the box holds stays as it was.
void Move(ui::Image& badge, const ui::Place& place) { static_cast<ui::Place&>(*badge.Self().Get<ui::Box>()) = place; }

}  // namespace

// The subscription covers scenes loaded from now on, so the badge of the present scene is placed
// by hand.
void GlobalTimer::OnStart() {
    maxGlobalTimer = currentGlobalTimer = static_cast<float>(Config().secretMode_Data.SecretModeTimer);
    SceneLoaded.Subscribe(*this, [this] {
        AfterLoadingScene();
        PlaceBadge(true);
    });
    PlaceBadge(false);
}

// After a scene load the flag is true: an anchor shows the badge and a scene without one hides it.
// At the start it is false: an anchor shows it outside career mode alone, and without one the
// badge is left alone unless the mode is already unlocked.
void GlobalTimer::PlaceBadge(bool hideWithoutAnchor) {
    if (!TimerImage) return;
    auto anchor = std::ranges::find(timerImageAnchors, CurrentSceneName(), &TimerAnchors::name);
    if (anchor != timerImageAnchors.end()) {
        Move(*TimerImage, anchor->RectTrans);
        EnableDisableTimerImage(hideWithoutAnchor || !isCareerMode);
    } else if (hideWithoutAnchor || GetSecretModeUnlockedState()) {
        EnableDisableTimerImage(false);
    }
}

void GlobalTimer::OnFrame() {
    const SecretMode_Data& rules = Config().secretMode_Data;
    // These settings together turn the countdown off, so the badge and text are hidden on each
    // frame and no time is taken.
    if (rules.SecretModeVideoCount == 0 && rules.SMOldImplementation != 1) {
        SetAllActive({SecretModeTimerText}, false);
        return EnableDisableTimerImage(false);
    }
    if (GetSecretModeUnlockedState() || currentGlobalTimer <= 0 || IsTimerStop) return;
    currentGlobalTimer -= timing::Delta();
    // Drops the fraction, so 125.7 seconds show as 02:05. A last step slightly below zero still
    // reads 00:00.
    auto seconds = static_cast<int64_t>(currentGlobalTimer);
    // A countdown of an hour or more shows its hours, lest 1:01:40 read as 01:40.
    if (TimerText)
        TimerText->text = seconds >= 3600
                              ? fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60)
                              : fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    // Happens once, because OpenSecretMode stops the timer and saves the unlock, and either of
    // these ends the next frame early.
    if (currentGlobalTimer <= 0) OpenSecretMode();
}

// The main menu is asked first, then the tutorial, and elsewhere the notice in the game is shown.
// The two flags outlast the scene so that ChooseWayBack can use them.
void GlobalTimer::OpenSecretMode() {
    if (TimerImage) {
        TimerImage->sprite = SecretModeUnlockedImage->sprite;
        SetAllActive({TimerImage->Self().Child(0), SecretModeTimerText}, false);
    }
    IsTimerStop = isSecretModeUnlocked = true;
    prefs::SetInt("isSecretModeUnlocked", 1);
    if (MainMenu::Instance) {
        isUnlockedInMainMenu = true;
        MainMenu::Instance->SMUnlockedTroughTimer();
    } else if (Tutorial::Instance) {
        isUnlockedInTutorial = true;
    } else {
        SMunlockedMethod(true);
    }
}

// Asking also refreshes isSecretModeUnlocked from the preferences, so the field follows what is
// saved.
bool GlobalTimer::GetSecretModeUnlockedState() {
    return isSecretModeUnlocked = prefs::GetInt("isSecretModeUnlocked") == 1;
}

// True is merely a request: once the mode is unlocked the badge stays off.
void GlobalTimer::EnableDisableTimerImage(bool state) {
    if (TimerImage) TimerImage->Self().SetActive(state && !GetSecretModeUnlockedState());
}

void GlobalTimer::SetTimerImageManualluy(const std::string& sceneName, const std::string& screenName) {
    if (sceneName != "MainMenu") return;
    if (screenName == "MainScreen") Move(*TimerImage, MainScreenRect);
    if (screenName == "SelectionScreen") Move(*TimerImage, SelectionScreenRect);
}

// True stops the countdown and false lets it run. Calls from scenes other than GamePlayMain are
// ignored.
void GlobalTimer::ToggleTimeCounter(bool active) {
    if (CurrentSceneName() == "GamePlayMain") IsTimerStop = active;
}

void GlobalTimer::OpacityTime(int val) {
    if (_CanvasGroup) _CanvasGroup->alpha = static_cast<float>(val);
}

void GlobalTimer::SMunlockedMethod(bool val) {
    if (prefs::GetInt("smc") != 1 && GameManager::Instance)
        SetAllActive({GameManager::Instance->SecretModeUnlocked}, val);
}

// Time is slowed almost to a standstill rather than set to zero, and ResumeGame or the next scene
// load puts it back to 1.
void GlobalTimer::PauseGame() {
    if (auto ads = AdsManagerWrapper::Instance; ads && ads->IsInterstitialAvailable()) ads->InterstitialHandler();
    pauseScreen->SetActive(true);
    timing::SetScale(0.000001f);
}

void GlobalTimer::ResumeGame() {
    SetAllActive({pauseScreen, failedScreen}, false);
    timing::SetScale(1);
    if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowSmartBanner();
}

void GlobalTimer::Home() {
    SetAllActive({pauseScreen, failedScreen}, false);
    RouteTo(homeIndex);
}

void GlobalTimer::RestartGame() {
    SetAllActive({pauseScreen, failedScreen}, false);
    RouteTo(secretModeIndex);
}

void GlobalTimer::LoadLoadingScene() { RouteTo(NextSceneToLoad); }

// The main menu takes precedence and its flag stays set. The tutorial flag is used up by the
// exchange, so the next choice falls to the game play scene.
void GlobalTimer::ChooseWayBack() {
    NextSceneToLoad = isUnlockedInMainMenu                         ? homeIndex
                      : std::exchange(isUnlockedInTutorial, false) ? tutorialIndex
                                                                   : gamePlayIndex;
}

// The way back must be chosen before LoadLoadingScene, which passes on whatever NextSceneToLoad
// holds.
void GlobalTimer::LoadMainGamePlay() {
    if (isUnlockedInMainMenu) OpenNextSecretLevel();
    ChooseWayBack();
    isShowAdOnLoading = true;
    LoadLoadingScene();
}

// With SMOldImplementation at 0, a stored level of 4 starts the secret mode again and 5 leaves it.
// Any other setting leaves at once.
Routine GlobalTimer::LeaveLevelAfter(float seconds) {
    co_await Seconds(seconds);
    if (Config().secretMode_Data.SMOldImplementation != 0 || prefs::GetInt("CurrentSMLevel") > kLastSecretLevel) {
        LoadMainGamePlay();
    } else {
        RestartGame();
    }
}

void GlobalTimer::LoadSecretMode() {
    RouteTo(ApplicationManager::SceretModeSceneIndex);
    SecretModeCallPanal->SetActive(false);
    SendEvent("SM_Unlocked_Time");
}

// In the game the call screen is cancelled and the interface returned. In scenes without a game
// manager, closing the panel is enough.
void GlobalTimer::DeclineSecretModeCall() {
    SecretModeCallPanal->SetActive(false);
    if (!GameManager::Instance) return;
    GameManager::Instance->CancelCallScreen();
    GameManager::Instance->MasterUserInterface->SetActive(true);
}

void GlobalTimer::LoadSecretModeThroughSelection() {
    RouteTo(ApplicationManager::SceretModeSceneIndex);
    SendEvent("SM_Mode_Selection");
}

void GlobalTimer::DisableAllSounds() {
    if (CurrentSceneName() == "GamePlayMain" && SoundManager::Instance) SoundManager::Instance->SlowDownBGVolume();
    if (CurrentSceneName() == "MainMenu" && MainMenu::Instance) MainMenu::Instance->MainMenuMusic->SetActive(false);
}

void GlobalTimer::WatchADRevivePlayerSM() {
    OfferVideo(*this, [this] { RevivePlayerNow(); });
}

void GlobalTimer::RevivePlayerNow() {
    RevivePlayerPanal->SetActive(false);
    prefs::SetInt("RevivedPlayer", 1);
    int revivals = AddToPref("PlayerRevived");
    EnableItemsAfterCutScene::Instance->DestroyObjects();
    SendEvent("RevivePlayer" + std::to_string(revivals));
}

void GlobalTimer::OnCancelRevivePanal() {
    RevivePlayerPanal->SetActive(false);
    ChooseWayBack();
    LoadLoadingScene();
    SendEvent("RevivePanalCancel");
}

// The unlock is checked before the level is raised, because it compares against the level just
// finished. The waits add up to 1 + 3 + 2 = 6 real seconds, with the text showing 3, 2 and 1.
Routine GlobalTimer::StartShowingAd() {
    OpenNextSecretLevel();
    AddToPref("CurrentSMLevel");
    co_await RealSeconds(1);
    for (int left = 3; left > 0; --left) {
        timeText->text = fmt::format("SHOWING AD IN : {}", left);
        co_await RealSeconds(1);
    }
    timeText->text = "Please Wait";
    co_await RealSeconds(2);
}

// The pause and failure screens may have left time slowed or stopped, so each loaded scene starts
// with them hidden and at normal speed.
void GlobalTimer::AfterLoadingScene() {
    SetAllActive({pauseScreen, failedScreen, completePopUp, modeUnlockedScreen}, false);
    timing::SetScale(1);
}

// The destination is stored before the load begins. Without a GlobalTimer the loading scene still
// opens, but no destination is recorded.
void RouteTo(int sceneIndex) {
    if (GlobalTimer::Instance) GlobalTimer::Instance->NextSceneToLoad = sceneIndex;
    LoadSceneAsync(ApplicationManager::splashLoadingSceneIndex);
}

void ShowTimerBadge(bool state) {
    if (GlobalTimer::Instance) GlobalTimer::Instance->EnableDisableTimerImage(state);
}

bool InCareerMode() { return GlobalTimer::Instance && GlobalTimer::Instance->GameMode == GameModes::Career; }

// Asks for the badge back outside career mode, and an unlocked secret mode still keeps it hidden.
void OpacitySetter::OnSwitchOff() {
    if (GlobalTimer::Instance && !GlobalTimer::Instance->isCareerMode) ShowTimerBadge(true);
}

void HideUIWhenEnable::UI_Status(int val) {
    if (auto group = FindComponent<ui::CanvasGroup>()) group->alpha = static_cast<float>(val);
}

}  // namespace game
