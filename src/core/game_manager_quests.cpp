// A quest from its fight to its reward, or to its abort.
#include "core/cross_scene.h"
#include "core/game_manager_common.h"
#include "missions/quests/quest_places.h"
#include "missions/quests/quest_starter.h"
#include "world/health/enemy_health.h"

namespace game {
namespace {

void PlayMusic(const AudioClipPtr& clip, float volume) {
    SoundManager::Instance->ChangeBGMusic(clip);
    SoundManager::Instance->SetMusicVolume(volume);
}

void PlayNormalMusic() { PlayMusic(SoundManager::Instance->BGMusic, 0.1f); }

// Uses the ads wrapper without a check, so callers confirm that it exists first, through IsOnline
// or a test of their own.
void RequestInterstitial(const std::string& subLocation) {
    SetAdSubLocation(subLocation);
    AdsManagerWrapper::Instance->InterstitialHandler({});
}

// Also false when there is no ads wrapper, which is why a true result is enough to call
// RequestInterstitial.
bool IsOnline() { return AdsManagerWrapper::Instance && AdsManagerWrapper::Instance->isInternetAvailable(); }

Ref<Object> CountdownBadge() {
    auto timer = GlobalTimer::Instance;
    return timer && timer->TimerImage ? Ref(timer->TimerImage->Self()) : nullptr;
}

}  // namespace

// Swaps only the quest data and leaves CurrentQuest alone, so a quest picked on the map can differ
// from the player's place in the sequence.
void GameManager::SetCurrentQuestDataFromMapSelection(int questIndex) {
    CurrentQuestData = QuestDataHolder->QuestDataContainer.at(questIndex);
}

// The text is set and the voice is played whatever the state, which governs just the box. The
// quest needs at least one dialog and one clip.
void GameManager::PlayQuestMissionStatement(bool state) {
    QuestStarterObject->InstructionteText->text = CurrentQuestData->Dialogs.at(0);
    PlayOnce(QuestStarterObject->QuestVoiceOverAudioSource, CurrentQuestData->DialogClips.at(0));
    QuestStarterObject->InstructionBox->SetActive(state);
}

// Sets the marker and places the enemies, then hides the interface for the introduction. PlayQuest
// later shows the kill counter.
void GameManager::StartQuest() {
    QuestData& quest = *CurrentQuestData;
    QuestObject->TakePoseOf(*quest.QuestLocation).SetActive(true);
    // Brings back what the end of this method hides, nine seconds from now.
    CallAfter(9, &GameManager::ResumeUserInterface);
    ShowInstruction(quest.QuestStartText);
    MapPath->SetTarget(QuestObject);
    RotateRobotTowards(*QuestObject);
    CancelCallWithTimeText = false;
    EnableVehicleKinematic(false);

    // Set before the enemies appear, because RegisterQuestEnemyKill ignores kills while it is
    // false. Enemies shot from afar before PlayQuest therefore count.
    QuestSpawning = true;
    CurrentQuestKillsText->text = "0";
    // One index serves both the pool and the locations, so each needs at least NumberOfEnemies
    // entries. Three enemies use entries 0 to 2 of both.
    for (int i = 0; i < quest.NumberOfEnemies; ++i) {
        Object& enemy = quest.EnemyPool.at(i)->TakePoseOf(*quest.EnemyLocations.at(i)).SetActive(true);
        // The rest of the loop is for the first enemy alone: its last child is switched on, and
        // the robot turns from the marker to face it.
        if (i > 0) continue;
        enemy.Child(enemy.ChildCount() - 1).SetActive(true);
        if (!FlightModeBodyLookOverride) RotateRobotTowards(*quest.EnemyLocations[0]);
    }
    // The override holds for one start and has to be set again for the next.
    FlightModeBodyLookOverride = false;
    SetAllActive({UserInterface, ActivePlayerControls}, false);
    // CurrentQuest counts from zero, so the image stays hidden for indexes 2 and 3, the third and
    // fourth quests.
    if (OnQuest) SetAllActive({quest.girlImage}, CurrentQuest + 1 != 3 && CurrentQuest + 1 != 4);
    SendQuestEvent("EnemiesShown");
}

void GameManager::ResumeUserInterface() {
    SetAllActive({UserInterface, ActivePlayerControls}, true);
    QuestStarterObject->InstructionBox->SetActive(false);
}

// QuestKillCount is not reset here, so kills made on the way to the marker stay in the total.
void GameManager::PlayQuest() {
    MapPath->HideLine();
    ShowInstruction(CurrentQuestData->QuestReachMessage);
    QuestSpawning = true;
    MaximumQuestKillsText->text = std::to_string(CurrentQuestData->NumberOfEnemies);
    QuestKillBox->SetActive(true);
    SetAllActive(ButtonsToDisableEnableDuringQuest, false);
}

// Counts a kill and ends the fight at the last one. With five enemies, kills one to four just
// update the text and the fifth goes on. Clearing QuestSpawning then makes later kills harmless to
// the finished quest. A plain fight completes at once, while a delivery fight drops its item
// first.
void GameManager::RegisterQuestEnemyKill(Object& enemy) {
    if (!QuestSpawning) return;
    CurrentQuestKillsText->text = std::to_string(++QuestKillCount);
    if (QuestKillCount < CurrentQuestData->NumberOfEnemies) return;
    QuestSpawning = false;
    // When they were all shot from afar the marker still stands, and walking into it would start the fight again.
    QuestObject->SetActive(false);
    SendQuestEvent("FightEnd");
    if (CurrentQuestData->QuestType == QuestData::kFight) CompleteQuest();
    if (CurrentQuestData->QuestType == QuestData::kFightAndDeliver) InstantiateQuestCollectible(enemy);
}

void GameManager::InstantiateQuestCollectible(Object& lastEnemy) {
    // The last quest's item is only switched off.
    if (CollectibleItem) CollectibleItem->Destroy();
    // The item appears just above the last enemy killed, so the place of the final kill decides
    // where the player must go to collect it.
    CollectibleItem = Instantiate(CurrentQuestData->Collectible, lastEnemy.Position() + kUp);
    MapPath->SetTarget(CollectibleItem);
    MapNavigationActive = true;
    QuestKillBox->SetActive(false);
    QuestInstructionText->text = CurrentQuestData->CollectibleMessage;
    SendQuestEvent("Item");
    PlayNormalMusic();
}

void GameManager::DeliveryQuest() {
    TurnDirectionArrows();
    QuestCollectibleItemBoxText->text = CurrentQuestData->CollectibleItemName;
    QuestCollectibleItemBox->SetActive(true);
    // The character number is in place before the object is switched on, so its ending doesn't
    // wake up with the number of an earlier delivery.
    QuestDeliveryObject->Get<QuestEnding>()->CharacterNumber = CurrentQuestData->DeliveryCharacterNumber;
    QuestDeliveryObject->TakePoseOf(*CurrentQuestData->DeliveryQuestLocation).SetActive(true);
    RotateRobotTowards(*QuestDeliveryObject);
    MapPath->SetTarget(QuestDeliveryObject);
    QuestInstructionText->text = CurrentQuestData->ReturnToAgentMessage;
    SendQuestEvent("Delivery");
}

void GameManager::HideDirectionArrows() {
    SetAllActive({DirectionArrow, EagleDirectionArrow, HelicopterDirectionArrow}, false);
}

// The part that success and failure share. It resets the kill count for the next fight but leaves
// OnQuest and CurrentQuest to the callers, which treat them differently.
void GameManager::EndFight(const std::string& verdict) {
    SetAllActive({AllControls, NavigationInterface, QuestObject, QuestKillBox}, false);
    QuestInstructionText->text = verdict;
    QuestKillCount = 0;
    MapPath->HideLine();
    QuestObject->Get<QuestPlayer>()->LocationParticles->SetActive(true);
    isCallDecline = isQuestFirstCall = false;
    HideDirectionArrows();
}

void GameManager::CompleteQuest() {
    SetAllActive({QuestInstructionBox, coinsBox, CountdownBadge(), ActivePlayerTransformationButton}, false);
    EndFight("Quest Completed!");
    SoundManager::Instance->PlayQuestCompleteSound();
    PlayNormalMusic();
    SendQuestEvent("Complete");
    RefillStamina(false);
    SetAllActive(ShopsButtons, false);
    StartRoutine(Celebrate());
    // Holds a vehicle still during the celebration and has no effect on other forms. StartQuest,
    // SwitchForm and Abort release it again.
    EnableVehicleKinematic(true);
}

Routine GameManager::Celebrate() {
    CustomeAdCaller::Instance->BonusTimerStop = true;
    co_await Seconds(2.5f);
    SoundManager::Instance->SlowDownBGVolume();
    NavigationInterface->SetActive(false);
    DisableAllInputs();
    PowerUpWindow->SetActive(true);
    PlayHint(MissionAccomplishedClip);
    co_await Seconds(4);
    SetAllActive({PowerUpWindow, PlayerInterface}, false);
    co_await Seconds(1);
    ActivePlayerControls->SetActive(false);
    int type = CurrentQuestData->QuestType;
    if (type == QuestData::kFight || type == QuestData::kFightAndDeliver) QuestUpCelebration->SetActive(true);
    if (Config().gameplay_Data.isGPTwoAds) {
        co_await Seconds(1);
        showAdOnQuestCelebrationStart();
    }
    co_await Seconds(5);
    CallAd();
    QuestUpCelebration->SetActive(false);
    SetAllActive({NavigationInterface, PlayerInterface, PowerUpParticle, ActivePlayerControls, AllControls,
                  QuestInstructionBox, coinsBox},
                 true);
    ShowTimerBadge(true);
    UpBGVolume();
    SetAllActive(ButtonsToDisableEnableDuringQuest, true);
    AddCoins(2500);
    // With redirection just the quest number is moved on and saved. Without it InitializeNextQuest
    // also loads the quest's data and opens the phone popup. CountRedirects goes first because it
    // must see the number of the quest just finished.
    if (Config().gameplay_Data.isRedirectMMStrategy) {
        CountRedirects();
        InitializeNextQuest_OnRedirection();
    } else {
        InitializeNextQuest();
    }
}

// The first quest that qualifies merely marks the strategy as started, and later ones count. With
// a sequence of 3 and a count of 0, the next calls give 1, 2 and then 0 again. A start quest of 5
// is reached at CurrentQuest 4.
void GameManager::CountRedirects() {
    auto& rule = Config().gameplay_Data;
    auto economy = GameEconomy::instance;
    if (!economy || CurrentQuest + 1 < rule.RedirectMMStartQuest) return;
    if (!std::exchange(economy->isRedirectStrategyStart, true)) return;
    if (++economy->RedirectCount == rule.RedirectMMSequence) economy->RedirectCount = 0;
}

void GameManager::showAdOnQuestCelebrationStart() {
    SendEvent("QuestCelebrationStart");
    if (AdsManagerWrapper::Instance && AdsManagerWrapper::Instance->IsInterstitialAvailable())
        RequestInterstitial("complete_ad");
}

void GameManager::CallAd() { CustomeAdCaller::Instance->ShowAdPanalNow(); }

// The remainder wraps the sequence: with 10 quests, index 9 is followed by 0. A map quest leaves
// the index alone, and the popup counter moves for it only in the custom tutorial.
void GameManager::InitializeNextQuest_OnRedirection() {
    if (!isOnMapQuest) CurrentQuest = (CurrentQuest + 1) % TotalNumberOfQuests;
    if (!isOnMapQuest || isOnmapQuestTutorialCustom) {
        AddToPref("QuestNoForpopup");
    }
    prefs::SetInt("CurrentQuest", CurrentQuest);
}

// The index must move before the data is loaded, or the finished quest would be loaded again. The
// tutorial flag is cleared last because the step before reads it.
void GameManager::InitializeNextQuest() {
    UpBGVolume();
    PhoneCallPopup->SetActive(true);
    InitializeNextQuest_OnRedirection();
    SetCurrentQuestDataFromMapSelection(CurrentQuest);
    isOnmapQuestTutorialCustom = false;
}

// Home begins an asynchronous load, so the preference for the menu and the closing analytics
// events are still sent after it.
void GameManager::QuestComplete_Btn_NextClick() {
    auto& rule = Config().gameplay_Data;
    if (rule.AdShowOnNextBtn && IsOnline()) RequestInterstitial("complete_next_ad");
    if (rule.isRedirectMMStrategy) {
        Home();
        prefs::SetInt(rule.isMMTwoAds ? "RedirectTo_Ch_selection" : "RedirectTo_WeatherSelection", 1);
    } else {
        CustomeAdCaller::Instance->CompletePanelNext();
        UpBGVolume();
    }
    QuestEndEvent();
}

void GameManager::QuestComplete_Btn_HomeClick() {
    if (IsOnline()) RequestInterstitial("complete_home_ad");
    Home();
    QuestEndEvent();
}

void GameManager::QuestEndEvent() {
    auto analytics = ByteBrewManager::Instance;
    if (!analytics) return;
    analytics->LevelCompleteEvent();
    analytics->ProgressionEventLevelComplete();
    analytics->LogTotalAdsEventGamePlay();
}

// Shows the failure for five seconds with the controls hidden, then reopens the same quest. The
// vehicle is released straight away, unlike after a success.
Routine GameManager::Abort() {
    if (CurrentQuestData->QuestType == QuestData::kFightAndDeliver && CollectibleItem) CollectibleItem->Destroy();
    QuestAbortScreen->SetActive(true);
    MapUI->ShowBigMap(false);
    // A call, or the delivery point reached by momentum, must not cut into the five seconds.
    ShowIncomingQuestTime = false;
    QuestDeliveryObject->SetActive(false);
    DespawnQuestEnemies();
    EndFight("Quest Failed!");
    PlayMusic(SoundManager::Instance->SadBGMusic, 0.5f);
    EnableVehicleKinematic(false);
    PauseButton->SetActive(false);
    co_await Seconds(5);
    QuestAbortScreen->SetActive(false);
    SetAllActive({NavigationInterface, AllControls, ActivePlayerControls, PauseButton}, true);
    SendQuestEvent("Abort");
    // Cleared after the wait, so OnQuest still holds during the failure screen and when the abort
    // event is sent.
    OnQuest = isOnMapQuest = false;
    HideDirectionArrows();
    DeactivateQuestOnAbort();
}

// Goes through the whole count, dead enemies included, so that the pool is ready for another try.
// An enemy without EnemyHealth must carry CutMeshOnDeath.
void GameManager::DespawnQuestEnemies() {
    for (int i = 0; i < CurrentQuestData->NumberOfEnemies; ++i) {
        Object& enemy = CurrentQuestData->EnemyPool.at(i)->SetActive(false);
        if (auto health = enemy.Get<EnemyHealth>()) {
            health->Reset();
        } else {
            enemy.Get<CutMeshOnDeath>()->ResetBot();
        }
    }
}

// Reloads the data of CurrentQuest without moving it. After an abort that means the same quest
// again, and after a map quest a return to the player's place in the sequence.
void GameManager::ResetQuestState() {
    SetCurrentQuestDataFromMapSelection(CurrentQuest);
    QuestInstructionBox->SetActive(false);
    CallScreenFirstTimeActive = QuestSpawning = false;
    CallScreenTimeActive = true;
    QuestKillCount = WaveKillCount = 0;
    CurrentQuestKillsText->text = "0";
    PhoneCallPopup->SetActive(true);
}

void GameManager::DeactivateQuestOnAbort() {
    ResetQuestState();
    NextQuestApproaching();
    PlayNormalMusic();
}

// Unlike an abort it moves on: the reset loads the current quest, then InitializeNextQuest
// replaces it with the next one.
Routine GameManager::DeactivateQuest(float seconds) {
    co_await RealSeconds(seconds);
    ResetQuestState();
    PlayNormalMusic();
    InitializeNextQuest();
}

// The message and clip are taken by value because the routine goes on after its caller has
// returned, when a reference could be dangling. A missing clip ends it without a popup.
Routine GameManager::EnableCollectablePopup(std::string message, Clip clip, float wait) {
    co_await Seconds(wait);
    if (!clip) co_return;
    QuestObject->Get<QuestPlayer>()->EnableCollectablePopup(message, clip);
    PlayHint(clip);
}

}  // namespace game
