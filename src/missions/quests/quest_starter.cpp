/*
 * Leads the player from the agent's trigger into the quest. The trigger starts a chain of dialog
 * lines, each timed by its voice clip, until a button is offered. PlayVideo then either plays a
 * cutscene or goes directly to StartQuest. A cutscene ends through its stopped signal, whether it
 * ran out or was skipped, and StopVideo cleans up before joining the same StartQuest.
 * QuestCutscene is set only while a cutscene runs, and the skip and popup handlers test it so that
 * late presses or rewards do nothing.
 */
#include "missions/quests/quest_starter.h"

#include "core/config/byte_brew_config.h"
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/physics/physics.h"
#include "engine/sequencer/cutscene.h"
#include "engine/storage/prefs.h"
#include "player/camera/camera_helpers.h"
#include "services/ads/ads_manager_wrapper.h"

namespace game {
namespace {
GameManager& Game() { return *GameManager::Instance; }
}  // namespace

void QuestStarter::OnSwitchOn() {
    Characters.at(CharacterNumber)->SetActive(true);
    Particles->SetActive(isAgentLocation);
    enableFocusCamera->SetEnabled(isAgentLocation);
    SecretModeTimer = FindObject("SecretModeTimer");
}

void QuestStarter::OnSwitchOff() {
    SetAllActive(Characters, false);
    // From here the agent is made ready for another visit. With Counter left at the end, the next
    // NextDialog could index past the last line.
    Self().Get<BoxCollider>()->SetEnabled(true);
    once = false;
    Particles->SetActive(true);
    Counter = 0;
    // Delayed calls outlive the switch-off: after a skip the dialog would begin again during the fight.
    CancelCall(&QuestStarter::NextDialogDelay);
    CancelCall(&QuestStarter::EnableNextDialogButton);
}

void QuestStarter::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(tags::Player) || std::exchange(once, true)) return;
    Game().PlayerInvincible = true;
    SetAllActive({Game().UserInterface, Particles}, false);
    Cam->SetActive(true);
    NextDialog();
    Game().EnableVehicleKinematic(true);
    Game().SendQuestEvent("AgentLocation");
}

// Shows one line and schedules what follows after the length of its clip. With 3 dialogs, Counter
// becomes 1 and then 2, each leading to another line, and at 3 the button is brought up instead.
// There must be at least one dialog, and both lists need an entry for each, since at() throws; a
// null clip counts as 0 seconds.
void QuestStarter::NextDialog() {
    DialogText->text = Dialogs.at(Counter);
    const AudioClipPtr& clip = DialogClips.at(Counter);
    PlayOnce(QuestVoiceOverAudioSource, clip);
    bool last = ++Counter == NumberOfDialogs;
    CallAfter(clip ? clip->Length() : 0, last ? &QuestStarter::EnableNextDialogButton : &QuestStarter::NextDialogDelay);
}

void QuestStarter::PlayVideo() {
    auto& rules = Config().quest_Data;
    Cam->SetActive(false);
    if (rules.ShowQuestCutscene != 1 || !isCutscene) return StartQuest();

    SetAllActive({SecretModeTimer}, false);
    // Index 2 gives "Cutscene2Played". The key is read here before it is written further down, so
    // a first showing still counts as new.
    std::string playedKey = fmt::format("Cutscene{}Played", CutSceneIndex);
    if (prefs::GetInt(playedKey) == 1 || rules.ShowInstantTapToSkipButtonQuestCutscene == 1) {
        CutsceneSkipButton->SetActive(true);
    } else if (rules.showQuestCutSceneTimer == 1) {
        CalculateSkipTime = true;
        FirstTimeSkippableCountdown = rules.TimeAfterCutSceneSkippableQuest;
        Timer->SetActive(true);
    } else if (rules.showQuestCutSceneTimer == 0) {
        CutsceneSkipButton->SetActive(false);
    }
    DisablePlayerCameras();
    CutScenes->SetActive(true);
    SoundManager::Instance->SetMusicVolume(0);
    QuestCutscene = Instantiate(CutSceneContainer.at(CutSceneIndex)).Get<CutscenePlayer>();
    QuestCutscene->stopped.Subscribe(*this, &QuestStarter::StopVideo);
    Game().toggleSecretTimer(true);
    // Set at the start and not at the end, so a skipped showing counts as played too.
    prefs::SetInt(playedKey, 1);
    Game().SendQuestEvent("CutSceneStart");
}

void QuestStarter::OnFrame() {
    if (!CalculateSkipTime) return;
    FirstTimeSkippableCountdown -= timing::RealDelta();
    // Truncation shows 4.9 as 4, where the format alone would round it to 5. On the last frame,
    // -0.02 truncates to negative zero, and adding 0 turns that into plain zero, so the text reads
    // "0" and not "-0".
    TimeRemainingText->text = fmt::format("{:.0f}", std::trunc(FirstTimeSkippableCountdown) + 0.f);
    if (FirstTimeSkippableCountdown > 0) return;
    bool direct = Config().mainCutscene_Data.ShowDirectAdButtonInCutscenes == 1;
    // Availability is asked once, when the countdown runs out, and decides whether either button
    // appears.
    if (IsVideoAvailable()) (direct ? ShowDirectAdButtonAfterTime : SkipButtonAfterTime)->SetActive(true);
    CalculateSkipTime = false;
    Timer->SetActive(false);
}

void QuestStarter::SkipCutScene() {
    if (!QuestCutscene) return;
    Game().ChangeSkybox();
    // StopVideo is not called directly: it follows from the stopped signal, to which PlayVideo
    // subscribed it.
    QuestCutscene->Stop();
}

void QuestStarter::TimerPopup() {
    if (!QuestCutscene) return;
    // Time stands still until CloseTimerPopup sets the scale back to 1, so each way out of the
    // popup has to go through it.
    timing::SetScale(0);
    TimerPopUp->SetActive(true);
    Game().SendCallQuestEvent("Popup_Open");
}

void QuestStarter::CloseTimerPopup() {
    TimerPopUp->SetActive(false);
    timing::SetScale(1);
}

void QuestStarter::TimerPopupOnCancel() {
    if (!QuestCutscene) return;
    CloseTimerPopup();
    Game().SendCallQuestEvent("Popup_Cancel");
}

bool QuestStarter::ShowSkipVideo() {
    CloseTimerPopup();
    // The cutscene may have ended by the time the callback runs, which is why
    // CongratulationPopupEnable tests QuestCutscene again.
    return OfferVideo(*this, [this] { CongratulationPopupEnable(); });
}

void QuestStarter::WatchVideoToSkip() {
    if (QuestCutscene && ShowSkipVideo()) Game().SendCallQuestEvent("Popup_Watch");
}

void QuestStarter::DirectAdOnButton() {
    if (!QuestCutscene || !ShowSkipVideo()) return;
    StartRoutine(OfferDirectAdAgain());
    Game().SendCallQuestEvent("DirectAdOnButton");
}

Routine QuestStarter::OfferDirectAdAgain() {
    ShowDirectAdButtonAfterTime->SetActive(false);
    co_await Seconds(4);
    ShowDirectAdButtonAfterTime->SetActive(true);
}

void QuestStarter::CongratulationPopupEnable() {
    if (!QuestCutscene) return;
    QuestCutscene->Pause();
    Timer->SetActive(false);
    bool mini = Config().mainCutscene_Data.ShowMiniPopupOnRvComplete != 0;
    (mini ? miniCongratulationPopup : CongratulationPopup)->SetActive(true);
    // The mini popup skips at once, while the full one leaves the cutscene paused until
    // SkipCutSceneAfterVideoAd is called.
    if (mini) SkipCutSceneAfterVideoAd();
}

void QuestStarter::SkipCutSceneAfterVideoAd() {
    if (!QuestCutscene) return;
    CloseTimerPopup();
    CongratulationPopup->SetActive(false);
    SkipCutScene();
}

void QuestStarter::HideSkipButtons() {
    SetAllActive({CutsceneSkipButton, SkipButtonAfterTime, ShowDirectAdButtonAfterTime}, false);
}

void QuestStarter::StopVideo() {
    // The member is emptied first, so that any skip handler called from here on finds nothing to
    // stop. The local keeps hold of the player for the steps below.
    auto cutscene = std::exchange(QuestCutscene, nullptr);
    cutscene->stopped.Unsubscribe(*this);
    // The scene is being unloaded.
    if (!Self().IsActive()) return;
    cutscene->Self().Destroy();
    SetAllActive({CutScenes, TempAudioListener}, false);
    SetAllActive({SecretModeTimer}, true);
    // StartQuest enables the cameras at once; this repeats it two seconds later, after the starter
    // has been switched off.
    if (isCutscene) CallAfter(2, &QuestStarter::EnablePlayerCameras);
    SoundManager::Instance->UpBGVolume();
    HideSkipButtons();
    Game().toggleSecretTimer(false);
    Game().SendQuestEvent("CutSceneEnd");
    StartQuest();
}

void QuestStarter::StartQuest() {
    EnablePlayerCameras();
    EnableTransitionCameras();
    Self().Get<BoxCollider>()->SetEnabled(false);
    Self().SetActive(false);
    SoundManager::Instance->PlayPickupSound();
    Game().PlayerInvincible = false;
    PlayVoiceOver();
    Game().StartQuest();
}

void QuestStarter::DisablePlayerCameras() {
    Game().EnableDisablePlayerMainCameras(false);
    // Stands in as the listener while the player's cameras are off, until StopVideo switches it
    // off.
    TempAudioListener->SetActive(true);
}

void QuestStarter::EnablePlayerCameras() { Game().EnableDisablePlayerMainCameras(true); }

void QuestStarter::EnableTransitionCameras() {
    if (Game().currentPlayerMode != PlayerMode::Robot) SetAllActive({Game().ActiveTransitionCamera}, true);
}

void QuestStarter::PlayVoiceOver() {
    // The condition is the one by which PlayVideo passes over the cutscene, so the mission
    // statement is spoken only when no cutscene was shown. The two must be changed together.
    if (!isCutscene || Config().quest_Data.ShowQuestCutscene != 1) Game().PlayQuestMissionStatement(true);
}

}  // namespace game
