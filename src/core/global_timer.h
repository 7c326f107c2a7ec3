#pragma once

#include "core/cross_scene.h"
#include "engine/ui/widgets.h"

namespace game {

enum class GameModes { OpenWorld, Career };

/// Lives for the whole run: the route to the next scene, the game mode, the countdown that opens "Zozoz Ivarir",
/// and that mode's full-screen panels.
class GlobalTimer : public Component {
public:
    static inline Ref<GlobalTimer> Instance;

    GameModes GameMode = GameModes::OpenWorld;
    int NextSceneToLoad = ApplicationManager::mainMenuSceneIndex;
    int secretModeIndex = ApplicationManager::SceretModeSceneIndex,
        gamePlayIndex = ApplicationManager::GameplaySceneIndex, tutorialIndex = ApplicationManager::TutorialSceneIndex,
        homeIndex = ApplicationManager::mainMenuSceneIndex;
    bool isShowAdOnLoading = false, isCutSceneSkipThroughVideo = false, isTutorialSkipThroughVideo = false;
    bool IsLoading = false;

    /// Where the badge lies in the scene of that name.
    struct TimerAnchors {
        std::string name;
        ui::Place RectTrans;
    };
    Ref<ui::CanvasGroup> _CanvasGroup;
    Ref<ui::Image> TimerImage, SecretModeUnlockedImage;
    Ref<ui::Text> TimerText;
    Ref<Object> SecretModeTimerText;
    std::vector<TimerAnchors> timerImageAnchors;
    ui::Place MainScreenRect, SelectionScreenRect;
    bool IsTimerStop = false;
    float maxGlobalTimer = 0, currentGlobalTimer = 0;  ///< seconds of game time

    Ref<Object> pauseScreen, failedScreen, modeUnlockedScreen, completePopUp, secretModeCompleteSound;
    Ref<Object> SecretModeCallPanal, RevivePlayerPanal, playerDiedBar;
    Ref<ui::Text> timeText;
    bool isSecretModeUnlocked = false, isSecretModeCompleted = false, isCareerMode = false;
    /// Where the mode was opened decides where it leads back to.
    bool isUnlockedInMainMenu = false, isUnlockedInTutorial = false, callComingFromGameplay = false;

    bool GetSecretModeUnlockedState();
    GameModes GetCurrentGameMode() const { return GameMode; }
    void SetCurrentGameMode(GameModes mode) { GameMode = mode; }
    void SetBool(bool value) { IsLoading = value; }

    void EnableDisableTimerImage(bool state);
    void showw() { TimerImage->Self().SetActive(true); }
    void SetTimerImageManualluy(const std::string& sceneName, const std::string& screenName);
    void ToggleTimeCounter(bool active);
    void OpacityTime(int val);
    void SMunlockedMethod(bool val);

    void PauseGame();
    void ResumeGame();
    void Home();
    void RestartGame();
    void LoadLoadingScene();
    void LoadMainGamePlay();
    void LoadGamePlayWithTime(float t) { StartRoutine(LeaveLevelAfter(t)); }
    void LoadSecretMode();
    void DeclineSecretModeCall();
    void LoadSecretModeThroughSelection();
    void DisableAllSounds();
    void WatchADRevivePlayerSM();
    void RevivePlayerNow();
    void OnCancelRevivePanal();
    void StartTime() { StartRoutine(StartShowingAd()); }
    void AfterLoadingScene();

private:
    void OnCreate() override { KeepFirstCopy(*this); }
    void OnStart() override;
    void OnFrame() override;
    void PlaceBadge(bool hideWithoutAnchor);
    void OpenSecretMode();
    void ChooseWayBack();
    Routine LeaveLevelAfter(float seconds);
    Routine StartShowingAd();
};

/// Goes to that scene by way of the loading scene.
void RouteTo(int sceneIndex);
/// These two allow for a scene that runs without the timer.
void ShowTimerBadge(bool state);
bool InCareerMode();

/// Hides the countdown badge while its screen is open.
class OpacitySetter : public Component {
private:
    void OnSwitchOn() override { ShowTimerBadge(false); }
    void OnSwitchOff() override;
};

/// Sets the alpha of the scene's first canvas group.
class HideUIWhenEnable : public Component {
public:
    void UI_Status(int val);
};

}  // namespace game
