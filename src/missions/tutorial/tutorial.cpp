/*
 * Walks the player through a list of steps and then loads the scene that leads to game play. Frame
 * input, pressed controls and TutorialTrigger all end in Advance, which runs NextStep: wait, fade,
 * swap the objects of two steps, speak. CurrentStep goes by Counter, so whatever belongs to the
 * old step must be done before NextStep raises it. Frame input is ignored until StartTutorial has
 * run, after the opening line. The flying lesson is a smaller sequence with its own counter, which
 * advances the step when its buttons are used up. EndTutorial takes over when the steps run out.
 */
#include "missions/tutorial/tutorial.h"

#include "core/global_timer.h"
#include "core/sound/sound_manager.h"
#include "engine/input/input.h"
#include "player/camera/robot_camera.h"
#include "player/weapons/weapons.h"
#include "services/analytics/byte_brew_manager.h"
#include "world/vehicles/flight.h"

namespace game {
namespace {

using Tags = ByteBrewEventTags;
constexpr int kLessonGun = 3, kBareHands = -1;
constexpr float kTrySeconds = 3;  ///< with each flying control, from its first use
constexpr float kLeastPan = 0.2f, kLeastSwipe = 0.8f;

// A missing clip counts as 0 seconds, so timers built on it add no wait for it.
float LengthOf(const AudioClipPtr& clip) { return clip ? clip->Length() : 0; }

bool AnyHeld(std::initializer_list<std::string_view> keys) { return std::ranges::any_of(keys, input::Button); }

void SetInteractable(const ObjectList& objects, bool state) {
    for (const Ref<Object>& object : objects) {
        if (auto button = object->Get<ui::Button>()) button->interactable = state;
    }
}

void SendSceneEvent(const char* name) { SendEvent(name, {{Tags::Tutorial_Scene, name}}); }

}  // namespace

void Tutorial::OnCreate() {
    SetAllActive({Enviroment}, true);
    if (GlobalTimer::Instance) GlobalTimer::Instance->OpacityTime(1);
}

void Tutorial::OnStart() {
    CallAfter(LengthOf(TutorialStartClip), &Tutorial::StartTutorial);
    SetAdContext(Tags::Tutorial_AD_DETAIL, Tags::Tutorial_Scene, Tags::Tutorial_Scene);
    SendSceneEvent(Tags::Tutorial_START_KEY);
}

void Tutorial::OnSwitchOff() { SendSceneEvent(Tags::Tutorial_COMPLETE_KEY); }

// The first step does not pass through NextStep, so its isGunShooting, ChangeTextBoxPosition and
// isLastStep flags have no effect.
void Tutorial::StartTutorial() {
    TutorialStartWindow->SetActive(false);
    SetAllActive(CurrentStep().TutorialStepObjects, true);
    DisableEnableAllClickableButtons(true);
    Say(CurrentStep().VoiceOver);
    ShowStep();
    isTutorialStart = true;
    TutorialFirebaseEvent("TutorialStart");
}

void Tutorial::DisableEnableAllClickableButtons(bool state) {
    for (const TutorialStep& step : tutorialSteps) SetInteractable(step.TutorialStepObjects, state);
}

void Tutorial::ShowStep() {
    TutorialText->text = CurrentStep().TutorialTexts;
    TutorialHeadingText->text = CurrentStep().TutorialHeadingTexts;
    TutorialBox->SetActive(true);
    Player->SetPosition(CurrentStep().PlayerPositions->Position());
    ResetCamera();
}

void Tutorial::ResetCamera() { PlayerCamera->Get<Ostrel::RobotCameraController>()->ZizirResetCamera(); }

bool Tutorial::Say(const AudioClipPtr& line) {
    // A quick player would otherwise hear two lines at once.
    if (line && audioSource) audioSource->Stop();
    // EnableMapBackButton uses the result to decide whether there is a line to wait for.
    return PlayOnce(audioSource, line);
}

void Tutorial::OnFrame() {
    if (!isTutorialStart) return;
    // Comes before the returns below, because the flying buttons are shown after
    // isFlyingJoystickMoved is set.
    ScanFlyingButtons();
    if (isFlyingJoystickMoved) return;
    if (AnyHeld({"W", "A", "S", "D"})) {
        TutorialFirebaseEvent("MoveSharkJoystick");
        isFlyingJoystickMoved = true;
        CallAfter(kTrySeconds, &Tutorial::DisabelFlyingJoystick);
    }
    if (isWeaponFired) return;
    // The flags given to AdvanceOnce last for the whole tutorial: a second shot in a later step
    // does not advance it.
    if (input::ButtonDown("Fire1")) AdvanceOnce(isFiredRobot);
    if (!isCameraPanned && std::max(input::Axis("Mouse X"), input::Axis("Mouse Y")) > kLeastPan) {
        // NextStep still adds one, so a moveToStep of 4 shows the step at index 5.
        if (testTutorial) Counter = moveToStep;
        AdvanceOnce(isCameraPanned);
    }
}

void Tutorial::NextStepDelay() {
    for (const Ref<Object>& object : CurrentStep().TutorialStepObjects) {
        // Let go before the control is put out of use, so that no button stays held.
        if (auto handler = object->Get<ui::TouchButton>()) handler->Release();
        if (object->HasTag(tags::TutorialPointer)) object->SetActive(false);
        if (auto image = object->Get<ui::Image>()) image->catchesTouches = false;
    }
    SetInteractable(CurrentStep().TutorialStepObjects, false);
    Advance();
}

void Tutorial::Advance() {
    // A trigger during the wait restarts it rather than adding a step: with StepTime 1, triggers
    // at 0 and 0.5 seconds give one advance, with the fade at 1.5.
    StopRoutine(stepRoutine);
    stepRoutine = StartRoutine(NextStep(CurrentStep().StepTime));
}

void Tutorial::AdvanceOnce(bool& done) {
    if (!std::exchange(done, true)) Advance();
}

// With a delay of 1, the fade starts at 1 second, the steps swap at 2 and the new line is spoken
// at 3.
Routine Tutorial::NextStep(float delay) {
    co_await Seconds(delay);
    FadeImage->SetActive(true);
    co_await Seconds(1);
    if (audioSource) audioSource->Stop();
    const bool more = Counter + 1 < std::ssize(tutorialSteps);
    if (more) {
        SetAllActive(CurrentStep().TutorialStepObjects, false);
        TutorialFirebaseEvent(CurrentStep().eventString);
        const TutorialStep& step = tutorialSteps[++Counter];
        // Done after the old step's objects go off, so an object listed in both steps ends up on.
        SetAllActive(step.TutorialStepObjects, true);
        if (step.isGunShooting) AutoAssignGun();
        ShowStep();
        if (step.ChangeTextBoxPosition) {
            // The cast narrows the copy to the placement, so the rest of the box keeps its own
            // values.
            static_cast<ui::Place&>(*TutorialBox->Get<ui::Box>()) = *step.TextBoxPosition->Get<ui::Box>();
            TutorialBox->SetLocalRotation(step.TextBoxPosition->LocalRotation());
        }
        co_await Seconds(1);
        Say(step.VoiceOver);
    } else {
        StartRoutine(EndTutorial());
    }
    // isWeaponFired is never cleared, so this repeats at each later change of step.
    if (isWeaponFired) TPI->OnEquipWeapon(kBareHands);
    if (more && CurrentStep().isLastStep) {
        TutorialBox->SetActive(false);
        // NextStepDelay reaches Advance, which would otherwise stop the very routine that is
        // running here.
        stepRoutine = {};
        NextStepDelay();
    }
}

void Tutorial::ToggleNavPath() {
    // isPathToggled is the state this press applies: it begins false, so the first press hides the
    // line.
    PathLine->SetActive(isPathToggled);
    PathToggleImage->color = isPathToggled ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1);
    isPathToggled = !isPathToggled;
    AdvanceOnce(isPathToggleButtonPressed);
}

void Tutorial::OpenMapTutorial() { StartRoutine(EnableMapBackButton()); }

Routine Tutorial::EnableMapBackButton() {
    // The button is the only way out of the map, so it does not depend on the line.
    if (Say(MapBackClip)) co_await Seconds(MapBackClip->Length());
    SetInteractable({MapBackButton}, true);
}

void Tutorial::RotatePlayer(const Object& rotateToTransform) {
    Player->LookAt(Player->Position() + Flat(rotateToTransform.Position() - Player->Position()));
    ResetCamera();
}

void Tutorial::AutoAssignGun() { TPI->OnEquipWeapon(kLessonGun); }

void Tutorial::TutorialFirebaseEvent(const std::string& eventString) { SendEvent(eventString); }

void Tutorial::ScanFlyingButtons() {
    const auto once = [this](bool& done) {
        if (!std::exchange(done, true)) CallAfter(kTrySeconds, &Tutorial::EnableFlyingAxisButton);
    };
    // This flag starts out true, so the keys do nothing until ShowFlyingButton clears it for the
    // button on show. The two swipe flags below count once in the whole tutorial.
    if (AnyHeld({"J", "L", "I", "K"})) once(isFlyingAxisButtonPressed);
    if (!droneController) return;
    const float swipe = input::Axis("DragonHorizontal");
    if (swipe < -kLeastSwipe && droneController->IsLeft) once(ismovedleft);
    if (swipe > kLeastSwipe && droneController->IsRight) once(ismovedRight);
}

void Tutorial::DisabelFlyingJoystick() {
    FlyingJoystick->SetActive(false);
    ShowFlyingButton();
}

void Tutorial::EnableFlyingAxisButton() {
    if (FlyingAxisButtonCounter >= FlyingAxisButtons.size()) return;
    FlyingAxisButtons[FlyingAxisButtonCounter++]->SetActive(false);
    // With 2 buttons, the first call shows the second one and the second call leaves the step.
    FlyingAxisButtonCounter < FlyingAxisButtons.size() ? ShowFlyingButton() : NextStepDelay();
}

void Tutorial::ShowFlyingButton() {
    // flyingStep and FlyingAxisButtons go by the same index; at() throws if either is too short.
    const FlyingSteps& step = flyingStep.at(FlyingAxisButtonCounter);
    FlyingAxisButtons.at(FlyingAxisButtonCounter)->SetActive(true);
    isFlyingAxisButtonPressed = false;
    TutorialText->text = step.DescriptionText;
    TutorialHeadingText->text = step.HeadingText;
    Say(step.Voiceover);
    TutorialFirebaseEvent(step.FirebaseEvent);
}

Routine Tutorial::EndTutorial() {
    TutorialEndWindow->SetActive(true);
    StartRoutine(CountDown());
    SetAllActive({Map}, false);
    SoundManager::Instance->PlayQuestCompleteSound();
    co_await Seconds(LengthOf(SoundManager::Instance->QuestCompleteSound));
    Say(TutorialEndClip);
    co_await Seconds(LengthOf(TutorialEndClip) + 1.5f);
    if (Ref<GlobalTimer> timer = GlobalTimer::Instance) {
        timer->NextSceneToLoad = ApplicationManager::GameplaySceneIndex;
        timer->EnableDisableTimerImage(false);
        timer->isShowAdOnLoading = true;
    }
    LoadLoadingScene();
    TutorialFirebaseEvent("TutorialEnd");
}

Routine Tutorial::CountDown() {
    // Reads 3, 2 and 1 after 1, 2 and 3 seconds, then "Please Wait" after 4.
    for (int left = 3; left >= 0; --left) {
        co_await RealSeconds(1);
        timeText->text = left > 0 ? fmt::format("SHOWING AD IN : {}", left) : "Please Wait";
    }
}

void Tutorial::LoadLoadingScene() {
    DummyBG->SetActive(true);
    LoadSceneAsync(ApplicationManager::splashLoadingSceneIndex);
}

Routine Tutorial::EnableClickableButtonAfterVoiceOver(bool state, float timeToWait) {
    co_await Seconds(timeToWait);
    // The step is looked up after the wait, so this acts on whichever one is current by then.
    SetInteractable(CurrentStep().TutorialStepObjects, state);
}

Routine Tutorial::EnablePopupButtonAfterVoiceOver(Ref<Object> gameObject, float timeToWait) {
    co_await Seconds(timeToWait);
    gameObject->SetActive(true);
}

Routine Tutorial::waittoNext() { co_await RealSeconds(0.6f); }

void SimpleButtonTutorial::OnPointerDown(const ui::Pointer&) {
    // At once, as advancing makes a key let go of it.
    Feed();
    tutorial->NextStepDelay();
}

void SimpleButtonTutorial::Feed() { input::HoldButton(ButtonName); }

void TutorialTrigger::OnFrame() {
    if (!condition()) return;
    // Switched off before advancing, so that a condition that stays true does not advance again on
    // the next frame.
    SetEnabled(false);
    Tutorial::Instance->NextStepDelay();
}

void TutorialObjectSpawner::OnSwitchOn() { Instantiate(TutorialObject, TutorialSpawnerPoint->Position()); }

void TutorialVolumeSuppressor::OnStart() { audio::SetListenerVolume(0); }

}  // namespace game
