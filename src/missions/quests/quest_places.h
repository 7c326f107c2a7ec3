// The three things that carry a quest from its agent to its reward.
#pragma once

#include "core/prelude.h"
#include "engine/audio/audio.h"
#include "engine/ui/controls.h"

namespace engine {
class Animator;
}

namespace game {

/// The marker whose reaching starts the fight. It also hosts the instruction popup.
class QuestPlayer : public Component {
public:
    Ref<Object> UserInterface;
    Ref<ui::Button> ContinueButton;
    Ref<Object> CarToRobotTransfrom, FlyingToRobotTransform, InstructionPopup;
    Ref<ui::Text> InstructionText;
    Ref<AudioSource> VoiceOverAudioSource;
    Ref<Object> CarFrontCamera, FlyingCarFrontCamera, LocationParticles;

    void PlayQuest();
    void StartQuest();
    void EnableContinueButton();
    void EnableTransformButton();
    void StartQuestAfterTransform() { StartRoutine(StartOnceLanded()); }
    void ChangeRigidBodyKinematicState(bool state);
    void EnableCollectablePopup(const std::string& instruction, const AudioClipPtr& voiceOver);
    void DisableCollectablePopup();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnSwitchOff() override { Once = false; }
    void OpenPopup(const std::string& instruction, void (QuestPlayer::*onContinue)());
    void ClosePopup();
    Routine StartOnceLanded();

    bool Once = false;
};

/// The item that the last enemy of a delivery quest drops.
class CollectibleQuestItem : public Component {
public:
    bool DeliverItem = true;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// The delivery point, where the receiver speaks the closing line.
class QuestEnding : public Component {
public:
    Ref<ui::Text> FinalDialogueText;
    Ref<Object> Cam, Particles, NextButton;
    int CharacterNumber = 0;
    ObjectList Characters;

    void EnableNextButton() { SetAllActive({NextButton}, true); }
    void EndQuest();

private:
    void OnSwitchOn() override;
    void OnSwitchOff() override;
    void OnTriggerEnter(Collider& other) override;

    bool once = false;
    Ref<Animator> HumanAnimator;
};

}  // namespace game
