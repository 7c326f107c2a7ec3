/*
 * Holds the scene references, the per-quest settings and the running state of the agent who hands
 * out a quest. The settings have to be filled in before the object is switched on, because
 * OnSwitchOn already uses the character number and the agent flag. Dialog progress and the skip
 * countdown are private and change only as the dialog and cutscene advance.
 */
#pragma once

#include "core/prelude.h"
#include "engine/audio/audio.h"
#include "engine/ui/graphics.h"

namespace engine {
class CutscenePlayer;
}

namespace game {

class EnableFocusCamera;

/// The agent who hands out a quest: the dialog, and the cutscene with its ways of skipping.
class QuestStarter : public Component {
public:
    Ref<Object> Cam, TempAudioListener, Particles, CutScenes;
    Ref<EnableFocusCamera> enableFocusCamera;
    Ref<ui::Text> DialogText, InstructionteText, TimeRemainingText;
    Ref<AudioSource> QuestVoiceOverAudioSource;
    std::vector<Template> CutSceneContainer;  ///< each carries a CutscenePlayer
    ObjectList Characters;
    Ref<Object> InstructionBox, CutsceneSkipButton, SkipButtonAfterTime, ShowDirectAdButtonAfterTime, TimerPopUp, Timer,
        CongratulationPopup, miniCongratulationPopup;

    // Copied from the quest.
    int NumberOfDialogs = 0, CharacterNumber = 0, CutSceneIndex = 0;
    std::vector<std::string> Dialogs;
    std::vector<AudioClipPtr> DialogClips;
    Ref<Object> NextDialogButton, QuestLocation;
    // isCutscene allows a cutscene only together with the ShowQuestCutscene setting;
    // isAgentLocation decides whether the particles and the focus camera come on.
    bool isCutscene = false, isAgentLocation = false, OddDialog = false;

    void PlayVideo();
    void StartQuest();
    void SkipCutScene();
    void TimerPopup();
    void TimerPopupOnCancel();
    void WatchVideoToSkip();
    void DirectAdOnButton();
    void CongratulationPopupEnable();
    void SkipCutSceneAfterVideoAd();
    void DisablePlayerCameras();
    void EnablePlayerCameras();
    void EnableTransitionCameras();
    void PlayVoiceOver();

private:
    void OnSwitchOn() override;
    void OnSwitchOff() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void NextDialog();
    // A target of its own for the delayed call, which OnSwitchOff cancels by naming this method.
    void NextDialogDelay() { NextDialog(); }
    void EnableNextDialogButton() { SetAllActive({NextDialogButton}, true); }
    void StopVideo();
    bool ShowSkipVideo();
    void CloseTimerPopup();
    void HideSkipButtons();
    Routine OfferDirectAdAgain();

    bool once = false, CalculateSkipTime = false;
    // Index of the next line to show, from 0 up to NumberOfDialogs.
    int Counter = 0;
    // Seconds left, counted down only while CalculateSkipTime is set.
    float FirstTimeSkippableCountdown = 0;
    Ref<Object> SecretModeTimer;
    // Null unless a cutscene is running.
    Ref<CutscenePlayer> QuestCutscene;
};

}  // namespace game
