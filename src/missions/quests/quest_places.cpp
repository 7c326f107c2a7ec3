/*
 * Reacts to the player reaching the places of a quest: the marker that begins the fight, the item
 * to pick up and the receiver at the end. The marker gets play going in two ways, by its trigger
 * or through StartQuest's popup, and both end in PlayQuest. The same popup also shows collectable
 * messages, with one button whose handler is swapped for each use. Marker and receiver latch their
 * triggers and clear the latch when switched off, so each can serve again later.
 */
#include "missions/quests/quest_places.h"

#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/storage/prefs.h"
#include "missions/quests/quest_data.h"
#include "missions/quests/quest_starter.h"
#include "player/robot/robot_controller.h"
#include "world/enemies/spawning.h"

namespace game {
namespace {
GameManager& Game() { return *GameManager::Instance; }
}  // namespace

void QuestPlayer::OnTriggerEnter(Collider& other) {
    // The tag is tested first, so another body passing through does not use up the latch.
    if (!other.HasTag(tags::Player) || std::exchange(Once, true)) return;
    LocationParticles->SetActive(false);
    ActivateEnemyAI::OnActivateEnemyAI.Raise(true);
    SetAllActive({Game().DirectionArrow, Game().EagleDirectionArrow}, false);
    ChangeEmeraldTarget::OnEemraldTargetChange.Raise();
    auto sound = SoundManager::Instance;
    sound->ChangeBGMusic(sound->SoundDuringQuestFight);
    sound->SetMusicVolume(1);
    PlayQuest();
}

// Coming from the popup, the marker is already off, because StartQuest did that; coming from the
// trigger, it goes off here, which clears Once.
void QuestPlayer::PlayQuest() {
    Self().SetActive(false);
    ClosePopup();
    Game().PlayQuest();
}

void QuestPlayer::OpenPopup(const std::string& instruction, void (QuestPlayer::*onContinue)()) {
    // The popup's two uses share this button. If the earlier handler stayed, one press could run
    // both PlayQuest and DisableCollectablePopup.
    ContinueButton->onClick.Unsubscribe(*this);
    ContinueButton->onClick.Subscribe(*this, onContinue);
    UserInterface->SetActive(false);
    InstructionText->text = instruction;
    InstructionPopup->SetActive(true);
}

void QuestPlayer::ClosePopup() {
    // The button is hidden along with the popup, so that the next popup opens without it until its
    // own delay has run out.
    SetAllActive({InstructionPopup, ContinueButton->Self()}, false);
    UserInterface->SetActive(true);
}

void QuestPlayer::StartQuest() {
    QuestData& quest = *Game().CurrentQuestData;
    SoundManager::Instance->PlayPickupSound();
    OpenPopup(quest.QuestReachMessage, &QuestPlayer::PlayQuest);
    // The delayed call has to outlast the marker, which is switched off just below. A clip of 4
    // seconds brings the button after 4 seconds.
    if (PlayOnce(VoiceOverAudioSource, quest.QuestReachClip))
        CallAfter(quest.QuestReachClip->Length(), &QuestPlayer::EnableContinueButton);
    SetAllActive({CarFrontCamera, FlyingCarFrontCamera, Self()}, false);
}

void QuestPlayer::EnableContinueButton() {
    if (ContinueButton) ContinueButton->Self().SetActive(true);
}

void QuestPlayer::EnableTransformButton() {
    InstructionPopup->SetActive(false);
    PlayerMode form = Game().currentPlayerMode;
    if (form == PlayerMode::Vehicle) CarToRobotTransfrom->SetActive(true);
    if (form == PlayerMode::Eagle || form == PlayerMode::Dragon) FlyingToRobotTransform->SetActive(true);
}

Routine QuestPlayer::StartOnceLanded() {
    co_await Seconds(1);
    // Looked up after the wait, so that it is the body active by then. A body without a
    // RobotController skips the loop and the quest starts at once.
    auto robot = Game().ActivePlayer->Get<Ostrel::RobotController>();
    while (robot && !robot->isGrounded) co_await NextFrame();
    StartQuest();
}

void QuestPlayer::ChangeRigidBodyKinematicState(bool state) {
    if (auto body = Game().ActivePlayer->Get<Body>()) body->SetKinematic(state);
}

void QuestPlayer::EnableCollectablePopup(const std::string& instruction, const AudioClipPtr& voiceOver) {
    OpenPopup(instruction, &QuestPlayer::DisableCollectablePopup);
    // The clip is only measured here, not played, and it must not be null.
    CallAfter(voiceOver->Length(), &QuestPlayer::EnableContinueButton);
}

void QuestPlayer::DisableCollectablePopup() {
    ClosePopup();
    if (prefs::GetInt("GamePlayFirstRun") == 0) Game().ActivateMasterUI();
}

void CollectibleQuestItem::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(tags::Player)) return;
    Game().QuestCollectibleItemBoxText->text = Game().CurrentQuestData->CollectibleItemName;
    Game().QuestCollectibleItemBox->SetActive(true);
    if (DeliverItem) {
        Game().SendQuestEvent("ItemPicked");
        Game().DeliveryQuest();
    }
    // There is no latch here: being switched off is what keeps the item from being picked up
    // again.
    Self().SetActive(false);
    SoundManager::Instance->PlayPickupSound();
}

void QuestEnding::OnSwitchOn() { HumanAnimator = Characters.at(CharacterNumber)->SetActive(true).Get<Animator>(); }

void QuestEnding::OnSwitchOff() {
    if (HumanAnimator) {
        HumanAnimator->ResetTrigger("TalkA");
        HumanAnimator->ResetTrigger("TalkB");
        HumanAnimator->SetTrigger("Idle");
    }
    Cam->SetActive(false);
    Particles->SetActive(true);
    SetAllActive(Characters, false);
    once = false;
}

void QuestEnding::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(tags::Player) || std::exchange(once, true)) return;
    QuestData& quest = *Game().CurrentQuestData;
    Game().EnableVehicleKinematic(true);
    Game().PlayerInvincible = true;
    FinalDialogueText->text = quest.QuestEndMessage;
    // The closing line is spoken through the starter's audio source, so QuestStarterObject must
    // still be set.
    if (PlayOnce(Game().QuestStarterObject->QuestVoiceOverAudioSource, quest.QuestEndClip)) {
        CallAfter(quest.QuestEndClip->Length(), &QuestEnding::EnableNextButton);
    }
    SetAllActive({Game().UserInterface, Particles}, false);
    Cam->SetActive(true);
    HumanAnimator->SetTrigger("TalkA");
    SoundManager::Instance->PlayPickupSound();
    Game().DisableAllInputs();
    Game().SendQuestEvent("itemDelivered");
}

void QuestEnding::EndQuest() {
    Game().UserInterface->SetActive(true);
    Game().CompleteQuest();
    // Switching itself off runs OnSwitchOff, which puts away the camera and the characters and
    // re-arms the trigger.
    SetAllActive({NextButton, Self()}, false);
    Game().PlayerInvincible = false;
}

}  // namespace game
