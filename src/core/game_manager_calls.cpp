// The wait for the next phone call, and the call itself.
#include "core/game_manager_common.h"
#include "missions/quests/quest_starter.h"
#include "player/robot/stamina.h"

namespace game {
namespace {

// The wait after a declined call, in place of the configured time for later calls.
constexpr float kCallBackAfter = 60;

// Adding 0 turns a negative zero into a plain one: -0.3 rounds to -0, which would print as "-0".
// With the usual rounding mode halves go to the even number, so 2.5 shows as 2 and 3.5 as 4.
std::string WholeSeconds(float seconds) { return fmt::format("{:.0f}", std::nearbyint(seconds) + 0.f); }

}  // namespace

void GameManager::RefillStamina(bool refills) {
    if (PlayerStamina::Instance) PlayerStamina::Instance->StartRefillingStamina = refills;
}

void GameManager::SendCallQuestEvent(std::string_view suffix) const {
    SendEvent(fmt::format("Quest{}{}", CurrentQuest + 1, suffix));
}

void GameManager::SendMapQuestEvent(std::string_view suffix) const {
    // Widened before adding one, so that even the largest saved int cannot overflow.
    SendEvent(fmt::format("MapQuest{}{}", int64_t{prefs::GetInt("CurrentMapQuest")} + 1, suffix));
}

// The two tests are independent: with neither quest running nothing is sent, and with both flags
// set both events go out.
void GameManager::SendQuestEvent(std::string_view suffix) const {
    if (OnQuest) SendCallQuestEvent(suffix);
    if (isOnMapQuest) SendMapQuestEvent(suffix);
}

// Wrapped in a method of this class so that CallAfter can be given it.
void GameManager::UpBGVolume() { SoundManager::Instance->UpBGVolume(); }

// Switching it off and on plays its entrance again.
void GameManager::ShowInstruction(const std::string& text) {
    QuestInstructionText->text = text;
    QuestInstructionText->Self().SetActive(false).SetActive(true);
}

// Puts the game back into the state between quests and starts the wait. Runs when play begins and
// again for each later quest, so whatever a quest leaves behind must be cleared here.
void GameManager::NextQuestApproaching() {
    if (InCareerMode()) return;
    auto& calls = Config().quest_Data;
    CustomeAdCaller::Instance->BonusTimerStop = false;
    CustomeAdCaller::Instance->Reset_BonusTimer();
    EnableVehicleKinematic(false);
    SetAllActive(ShopsButtons, true);
    // Has to be cleared for the wait after the first call, as CountDownToCall stops there while
    // OnQuest is set.
    OnQuest = isOnMapQuest = false;
    // Only the later wait is refilled. The first one goes on from where it stood.
    CallScreenTime = static_cast<float>(calls.SecondCallTime);
    QuestInstructionText->text = "";
    QuestIncomingText->text = "New Quest Coming in:";
    // The countdown writes it only once it runs, which can be a while after the line shows.
    QuestIncomingTimeText->text = WholeSeconds(CallScreenFirstTimeActive ? CallScreenTimeFirstTime : CallScreenTime);
    ShowIncomingQuestTime = true;
    QuestInstructionBox->SetActive(true);
    SoundManager::Instance->SlowDownBGVolume();
    if (PlayHint(NextQuestComingClip)) CallAfter(NextQuestComingClip->Length(), &GameManager::UpBGVolume);
    // Index 1 is the second quest. If the map lesson is still to come, it is planned for half the
    // first-call time, so 20 seconds give 10. StartOnMapQuestTutorial tests the situation again
    // when that moment arrives.
    if (CurrentQuest == 1 && prefs::GetInt("MapQuestTutorial") == 0) {
        CallAfter(static_cast<float>(calls.FirstCallTime / 2), &GameManager::StartOnMapQuestTutorial);
    }
    SetAllActive({ActivePlayerTransformationButton}, true);
    RefillStamina(true);
}

// Runs two waits in turn: one for the first call and one for each call after it. Both use the
// scaled time, so a stopped game stops them as well.
void GameManager::CountDownToCall() {
    // Leaving a shop starts the countdown again, even in the ring.
    if (isInRingFight) return;
    if (UseQuest && CallScreenFirstTimeActive && ShowIncomingQuestTime) {
        CallScreenTimeFirstTime -= timing::Delta();
        QuestIncomingTimeText->text = WholeSeconds(CallScreenTimeFirstTime);
        // A dead player gets no call. The time keeps falling below zero, and the call rings on the
        // first frame after Dead is cleared.
        if (CallScreenTimeFirstTime < 0 && !Dead) {
            CallScreenFirstTimeActive = false;
            InitateCallScreen();
        }
    }
    // The first wait never falls through to here, as its flag is still set until the call rings.
    if (CallScreenFirstTimeActive || OnQuest || !ShowIncomingQuestTime || !CallScreenTimeActive) return;
    QuestIncomingTimeText->text = CancelCallWithTimeText ? "" : WholeSeconds(CallScreenTime);
    CallScreenTime -= timing::Delta();
    if (CallScreenTime >= 0 || Dead) return;
    InitateCallScreen();
    // Cleared so that the call rings once. CancelCallScreen sets it again for the next attempt.
    CallScreenTimeActive = false;
    CallScreenTime = static_cast<float>(Config().quest_Data.SecondCallTime);
}

void GameManager::InitateCallScreen() {
    RefillStamina(false);
    // An unlocked secret mode takes the place of the quest's call until "smc" is saved as 1. It
    // returns early, so the ordinary call screen stays off and no call event is sent.
    if (auto timer = GlobalTimer::Instance; timer && timer->isSecretModeUnlocked && prefs::GetInt("smc") != 1) {
        MasterUserInterface->SetActive(false);
        timer->SecretModeCallPanal->SetActive(true);
        timer->OpacityTime(1);
        SecretModeUnlocked->SetActive(false);
        timer->isUnlockedInMainMenu = false;
        timer->callComingFromGameplay = true;
        return;
    }
    CloseInventory();
    SetAllActive({UserInterface, ActivePlayerControls, InventoryShop, CharactersInventoryShop, CallResumeButton},
                 false);
    CallScreen->SetActive(true);
    EnableVehicleKinematic(true);
    // The flag is set on the first ring, so a call that comes back after being declined does not
    // count as a new one.
    if (!std::exchange(isQuestFirstCall, true)) SendCallQuestEvent("IncomingCall");
    bool mayDecline = Config().quest_Data.RejectCallButton != 0;
    SecondCallButton->SetActive(mayDecline);
    FirstCallButton->SetActive(!mayDecline);
}

// Declining only postpones the call: it rings again after 60 seconds with no visible countdown, or
// sooner if the player presses the resume button.
void GameManager::CancelCallScreen() {
    CancelCallWithTimeText = CallScreenTimeActive = true;
    CallScreen->SetActive(false);
    SetAllActive({UserInterface, ActivePlayerControls}, true);
    MapUI->ShowBigMap(false);
    ActivateCallResume();
    ShowInteractableTutorialBox(7);
    QuestIncomingText->text = "";
    CallScreenTime = kCallBackAfter;
    EnableVehicleKinematic(false);
    if (!std::exchange(isCallDecline, true)) SendCallQuestEvent("CancelCall");
    RefillStamina(true);
}

void GameManager::ActivateCallResume() {
    // The text is put in place first, and the box is then hidden in favour of the resume button.
    ShowInstruction(" Play Available Mission!");
    QuestInstructionBox->SetActive(false);
    CallResumeButton->SetActive(true);
}

void GameManager::ResumeCall() {
    // CloseInventory or the map lesson has to clear the flag before the button works.
    if (InventoryOpen) return;
    CallResumeButton->SetActive(false);
    QuestInstructionText->text = "";
    QuestInstructionBox->SetActive(false).SetActive(true);
    // Just below zero, so the next CountDownToCall rings by the normal path. This relies on
    // CallScreenTimeActive, which CancelCallScreen has set.
    CallScreenTime = -0.01f;
    RefillStamina(false);
}

// Hands the current quest's place, dialogs and cutscene to the single agent object, which serves
// all quests in turn. Both callers do this before switching the agent on, so that it does not
// start with the previous quest's data.
void GameManager::InitializePreQuestData() {
    QuestData& quest = *CurrentQuestData;
    QuestStarter& agent = *QuestStarterObject;
    agent.Self().TakePoseOf(*quest.QuestStarterPosition);
    agent.NumberOfDialogs = quest.NumberOfDialogs;
    agent.Dialogs = quest.Dialogs;
    agent.DialogClips = quest.DialogClips;
    agent.NextDialogButton = quest.NextDialogButton;
    agent.QuestLocation = quest.QuestLocation;
    agent.CharacterNumber = quest.CharacterNumber;
    agent.CutSceneIndex = quest.CutSceneIndex;
    agent.isCutscene = quest.isCutscene;
    agent.isAgentLocation = quest.isAgentLocation;
    QuestVideoTextField->text = quest.QuestVideoText;
}

// The call is accepted: the agent is prepared, the level and quest are recorded, the video starts
// and the call screen goes.
void GameManager::AgentLiveCallScreen() {
    SoundManager::Instance->SlowDownBGVolume();
    MapUI->ShowBigMap(false);
    InitializePreQuestData();
    PhoneCallPopup->SetActive(false);
    QuestStarterObject->Self().SetActive(true);
    NextDialog();
    // Levels count from 1. Set ahead of the analytics calls below, which report the start of a
    // level.
    DataSetter::SetLevel(CurrentQuest + 1);
    if (auto analytics = ByteBrewManager::Instance) {
        analytics->LevelStartEvent();
        analytics->ProgressionEventLevelStart();
    }
    // Must come before the event, because SendQuestEvent chooses its form by these flags.
    // Accepting the third quest after declining sends "Quest3AcceptCallAfterDecline".
    OnQuest = !isOnMapQuest;
    SendQuestEvent(isOnMapQuest ? "StartFromMap" : isCallDecline ? "AcceptCallAfterDecline" : "AcceptCall");
    QuestStarterObject->PlayVideo();
    DeactivateAgentLiveCallScreen();
    if (PlayerStamina::Instance) PlayerStamina::Instance->ShowStaminaPromptIfLowOnStaminaForQuest();
}

// Shared by both ways into a quest. Clearing ShowIncomingQuestTime stops the countdown, so no
// second call can ring on top of the quest.
void GameManager::HangUp() {
    SetAllActive({ActivePlayerFrontCamera, CallScreen}, false);
    QuestInstructionBox->SetActive(true);
    QuestIncomingText->text = QuestIncomingTimeText->text = "";
    ShowIncomingQuestTime = false;
}

void GameManager::DeactivateAgentLiveCallScreen() {
    HangUp();
    PhoneCallPopup->SetActive(true);
    // Undoes the count that AgentLiveCallScreen's own NextDialog has just added.
    LiveCallDialogCounter = 0;
    // Moves the player to the place the quest starts from, so PlayerPosition must be set for each
    // quest taken by call.
    ActivePlayer->TakePoseOf(*CurrentQuestData->PlayerPosition);
}

// Sends the player to the agent on foot or by vehicle instead of starting the talk: the path and
// the robot are pointed at the agent, and the interface comes back 13 seconds later.
void GameManager::ActivateQuest() {
    MapUI->ShowBigMap(false);
    HangUp();
    InitializePreQuestData();
    QuestStarterObject->EnableTransitionCameras();
    Object& agent = QuestStarterObject->Self().SetActive(true);
    // Set before the event below, which is not sent unless a quest is marked as running.
    OnQuest = MapNavigationActive = true;
    MapPath->SetTarget(agent);
    RotateRobotTowards(agent);
    CallResumeButton->SetActive(false);
    CallAfter(13, &GameManager::ResumeUserInterface);
    EnableVehicleKinematic(false);
    SendQuestEvent("GoToAgent");
}

void GameManager::NextDialog() {
    // Flips with every line, so the two sides of the talk can take turns.
    QuestStarterObject->OddDialog = !QuestStarterObject->OddDialog;
    ++LiveCallDialogCounter;
}

void GameManager::EnableContinueButton() { SetAllActive({CurrentQuestData->ContinueButton}, true); }

void GameManager::AcceptQuest() {
    QuestWindow->SetActive(false);
    AllControls->SetActive(true);
}

void GameManager::StartOnMapQuestTutorial() {
    // Its only way out is to start a quest, which a call, a quest or a fight under way would refuse.
    bool ringing = CallScreen->IsOn() || (GlobalTimer::Instance && GlobalTimer::Instance->SecretModeCallPanal->IsOn());
    if (ringing || OnQuest || isOnMapQuest || isInRingFight || InCareerMode()) return;
    MapUI->ShowBigMap(false);
    SetAllActive(
        {InventoryShop, CharactersInventoryShop, InventoryInterface, AllControls, PlayerInterface, PauseScreen}, false);
    // The inventory was hidden directly and not through CloseInventory, so its flag and the time
    // scale are put right by hand. A flag left set would block ResumeCall.
    InventoryOpen = false;
    timing::SetScale(1);
    isOnMapQuestTutorial = isOnmapQuestTutorialCustom = true;
    // Stops the countdown, so no call comes in during the lesson.
    ShowIncomingQuestTime = false;
    SetAllActive({NavigationInterface, MapQuestTutorialPointer, activeCamera, ActivePlayer, UserInterface}, true);
}

void GameManager::MapPathAssistActivateDelay() {
    // The index is tested first, so a later quest does not use up the one showing. The hint
    // follows four seconds after the call.
    if (CurrentQuest == 0 && !std::exchange(isNavToggleShown, true)) CallAfter(4, &GameManager::MathPathAssistActivate);
}

void GameManager::MathPathAssistActivate() {
    MapPath->MapActivationButton->SetActive(true);
    // Hint 6 also brings on the pointer to the button that the line above has just shown.
    ShowInteractableTutorialBox(6);
}

}  // namespace game
