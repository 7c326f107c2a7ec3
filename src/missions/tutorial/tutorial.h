// The first-play tutorial: its driver, and the small components that serve its scene.
#pragma once

#include "core/prelude.h"
#include "engine/audio/audio.h"
#include "engine/ui/widgets.h"

namespace game {

class MobileDroneMovement;
namespace Ostrel {
class CharacterInventory;
}
namespace tags {
inline constexpr std::string_view TutorialPointer = "TutorialPointer";
}

struct TutorialStep {
    ObjectList TutorialStepObjects;  ///< on while the step is current
    std::string TutorialTexts, TutorialHeadingTexts;
    Ref<Object> PlayerPositions;
    AudioClipPtr VoiceOver;
    Ref<Object> TextBoxPosition;
    bool ChangeTextBoxPosition = false;
    bool isGunShooting = false;
    bool isLastStep = false;  ///< it advances by itself
    float StepTime = 1;       ///< seconds from the trigger to the fade
    std::string eventString;  ///< sent when the step is left
};

/// What goes with one of the flying buttons.
struct FlyingSteps {
    std::string HeadingText, DescriptionText;
    AudioClipPtr Voiceover;
    std::string FirebaseEvent;
};

/// Walks the steps in order, each waiting for its trigger, and then moves on to game play.
class Tutorial : public Component {
public:
    static inline Ref<Tutorial> Instance;

    bool testTutorial = false;  ///< the first pan jumps to `moveToStep`
    int moveToStep = 0;
    Ref<Object> Map, Enviroment, Player, PlayerCamera;
    std::vector<TutorialStep> tutorialSteps;
    Ref<ui::Text> TutorialText, TutorialHeadingText;
    Ref<Object> TutorialBox, FadeImage;
    Ref<ui::Image> PathToggleImage;
    Ref<Object> PathLine, MapBackButton, FlyingJoystick;
    ObjectList FlyingAxisButtons;
    std::vector<FlyingSteps> flyingStep;
    AudioClipPtr TutorialStartClip, TutorialEndClip, MapBackClip;
    Ref<AudioSource> audioSource;
    Ref<Object> TutorialEndWindow, TutorialStartWindow;
    Ref<Ostrel::CharacterInventory> TPI;
    int Counter = 0;
    Ref<MobileDroneMovement> droneController;
    Ref<Object> DummyBG;
    Ref<ui::Text> timeText;

    const TutorialStep& CurrentStep() const { return tutorialSteps.at(Counter); }
    /// Takes the current step's controls out of use, and advances.
    void NextStepDelay();
    void ToggleNavPath();
    void ChangeTutorialMusic() { AdvanceOnce(isMusicChanged); }
    void OpenMapTutorialDelay() { CallAfter(1.5f, &Tutorial::OpenMapTutorial); }
    void OpenMapTutorial();
    void RotatePlayer(const Object& rotateToTransform);
    void AutoAssignGun();
    void DisableEquipedGun() { isWeaponFired = true; }
    void EndTutorialWindowFalse() { TutorialEndWindow->SetActive(false); }
    void TutorialFirebaseEvent(const std::string& eventString);
    void LoadLoadingScene();

    Routine EnableClickableButtonAfterVoiceOver(bool state, float timeToWait);
    Routine EnablePopupButtonAfterVoiceOver(Ref<Object> gameObject, float timeToWait);
    Routine waittoNext();

private:
    void OnCreate() override;
    void OnSwitchOn() override { Instance = this; }
    void OnSwitchOff() override;
    void OnStart() override;
    void OnFrame() override;

    void StartTutorial();
    void DisableEnableAllClickableButtons(bool state);
    void ShowStep();
    void ResetCamera();
    bool Say(const AudioClipPtr& line);
    void Advance();
    void AdvanceOnce(bool& done);
    Routine NextStep(float delay);
    Routine EnableMapBackButton();
    void ScanFlyingButtons();
    void DisabelFlyingJoystick();
    void EnableFlyingAxisButton();
    void ShowFlyingButton();
    Routine EndTutorial();
    Routine CountDown();

    RoutineId stepRoutine{};
    size_t FlyingAxisButtonCounter = 0;
    bool isCameraPanned = false, isWeaponFired = false, isTutorialStart = false, isMusicChanged = false,
         isPathToggleButtonPressed = false, isPathToggled = false, isFlyingJoystickMoved = false,
         isFlyingAxisButtonPressed = true, ismovedleft = false, ismovedRight = false, isFiredRobot = false;
};

/// Holds a named button as the real control does, and advances the step.
class SimpleButtonTutorial : public ui::Control {
public:
    std::string ButtonName = "Jump";
    Ref<Tutorial> tutorial;

    void OnPointerDown(const ui::Pointer&) override;
    void Feed() override;
};

/// Advances the step the first time that its condition holds.
class TutorialTrigger : public Component {
public:
    explicit TutorialTrigger(std::function<bool()> condition) : condition(std::move(condition)) {}

private:
    void OnFrame() override;
    std::function<bool()> condition;
};

/// Makes a copy of its object whenever it is switched on.
class TutorialObjectSpawner : public Component {
public:
    Ref<Object> TutorialSpawnerPoint;
    Template TutorialObject;

private:
    void OnSwitchOn() override;
};

/// Silences its scene.
class TutorialVolumeSuppressor : public Component {
    void OnStart() override;
};

}  // namespace game
