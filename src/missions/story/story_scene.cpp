/*
 * Runs the opening story with two components that do not call each other. One waits for the
 * cutscene's length or a skip, then leaves for the main menu by way of the loading scene, sending
 * analytics events as it goes. The other is a chain of delayed calls in which each shot schedules
 * the next. Switching that one off cancels the chain and restores the opening set, so it can run
 * again from the top.
 */
#include "missions/story/story_scene.h"

#include "core/global_timer.h"
#include "engine/storage/prefs.h"
#include "services/ads/ads_manager_wrapper.h"

namespace game {
namespace {
using Tags = ByteBrewEventTags;
// Seconds that a line holds before the next cut.
constexpr float kLineTime = 7;
}  // namespace

void LoadAfterVideo::OnCreate() {
    SetAllActive({miniCongratulationPopup}, false);
    SetAllActive({SkipButton, EnabelModels}, true);
    timing::SetScale(1);
}

void LoadAfterVideo::OnStart() {
    CallAfter(static_cast<float>(CutsceneTime), &LoadAfterVideo::IgniteLoader);
    SendEvent("CutSceneStart");
    SetAdContext(Tags::Main_Cutscene_AD_DETAIL, Tags::Main_Cutscene, Tags::FIRST_SCREEN);
    SendEvent(Tags::MCS_START_KEY, {{Tags::Main_Cutscene, Tags::MCS_START_KEY}});
}

void LoadAfterVideo::OnFrame() {
    if ((AnalyticsTime -= timing::RealDelta()) > 0) return;
    // Gives one event per 20 seconds, not per minute: CutSceneTime1 after about 20 seconds,
    // CutSceneTime2 after about 40.
    AnalyticsTime = 20;
    SendEvent(fmt::format("CutSceneTime{}", ++CurrentAnalyticMinutes));
}

void LoadAfterVideo::OnSwitchOff() {
    SendEvent(Tags::MCS_COMPLETE_KEY, {{Tags::Main_Cutscene, Tags::MCS_COMPLETE_KEY}});
}

void LoadAfterVideo::Skip() { Leave("CutSceneSkip"); }

void LoadAfterVideo::IgniteLoader() {
    // The call scheduled in OnStart can still arrive after a skip, and without this test it would
    // leave a second time.
    if (!SkipPressed) Leave("CutSceneEnd");
}

void LoadAfterVideo::Leave(const char* event) {
    prefs::SetInt("FirstTimeCutScenePlayed", 1);
    SkipPressed = true;
    // Set before the loading scene is requested, so that the destination is already in place when
    // that scene comes up.
    GlobalTimer::Instance->NextSceneToLoad = ApplicationManager::mainMenuSceneIndex;
    LoadLoadingScene();
    SendEvent(event);
}

void LoadAfterVideo::LoadLoadingScene() { LoadSceneAsync(ApplicationManager::splashLoadingSceneIndex); }
void LoadAfterVideo::RewardedVideo() {
    OfferVideo(*this, [] {});
}

void CutSceneScripter::OnStart() {
    Mutex = true;
    // OnSwitchOn starts nothing until Mutex is set, so the first run is begun by hand here. Later
    // runs begin from being switched on alone.
    OnSwitchOn();
}

void CutSceneScripter::OnSwitchOn() {
    if (Mutex) CallAfter(5, &CutSceneScripter::TurnOnEnemyRobots);
}

void CutSceneScripter::Say(int line, Object& from, Object& to) {
    to.SetActive(true);
    from.SetActive(false);
    DialogText->text = Dialogues.at(line);
    SetAllActive(DialogueClips, false);
    DialogueClips.at(line)->SetActive(true);
}

void CutSceneScripter::TurnOnEnemyRobots() {
    EnemyCars->SetActive(false);
    EnemyRobots->SetActive(true);
    CallAfter(2, &CutSceneScripter::SwitchToBossCamera);
}

void CutSceneScripter::SwitchToBossCamera() {
    EnemyBoss->SetTrigger("TalkA");
    DialogBox->SetActive(true);
    Say(0, *EnemyCarsCamera, *EnemyBossCamera);
    CallAfter(kLineTime, &CutSceneScripter::SwitchToEnemyRobotACam);
}

void CutSceneScripter::SwitchToEnemyRobotACam() {
    AuroraZetaRobot->SetTrigger("TalkA");
    Say(1, *EnemyBossCamera, *EnemyRobotACam);
    CallAfter(kLineTime, &CutSceneScripter::SwitchToBossCamera2);
}

void CutSceneScripter::SwitchToBossCamera2() {
    EnemyBoss->SetTrigger("TalkB");
    Say(2, *EnemyRobotACam, *EnemyBossCamera);
    CallAfter(kLineTime, &CutSceneScripter::SwitchToEnemyRobotBCam);
}

void CutSceneScripter::SwitchToEnemyRobotBCam() {
    MurderWitchRobot->SetTrigger("TalkA");
    AuroraZetaRobot->SetTrigger("Idle");
    Say(3, *EnemyBossCamera, *EnemyRobotBCam);
    CallAfter(kLineTime, &CutSceneScripter::SwitchToBossCamera3);
}

void CutSceneScripter::SwitchToBossCamera3() {
    CellPhone->SetActive(true);
    EnemyBoss->SetTrigger("TalkC");
    Say(4, *EnemyRobotBCam, *EnemyBossCamera);
    CallAfter(kLineTime, &CutSceneScripter::SwitchToHenchmanCamera);
}

void CutSceneScripter::SwitchToHenchmanCamera() {
    SetAllActive({HenchmanCellphone, Scene2Characters}, true);
    Say(5, *EnemyBossCamera, *EnemyHenchmanCamera);
    // Runs alongside the next cut: the first cast goes 3 seconds into this shot, while the shot
    // itself lasts 7.
    CallAfter(3, &CutSceneScripter::DismissFirstCast);
    CallAfter(kLineTime, &CutSceneScripter::SwitchToHenchmanCameraB);
}

void CutSceneScripter::SwitchToHenchmanCameraB() {
    HenchmanCellphone->SetActive(false);
    EnemyHenchman->SetTrigger("AttackPointer");
    for (auto& gangster : Gangsters) gangster->SetTrigger("Attack");
    Say(6, *EnemyHenchmanCamera, *EnemyHenchmanCameraB);
    CallAfter(3, &CutSceneScripter::ActivateLastCamera);
}

void CutSceneScripter::ActivateLastCamera() {
    EnemyHenchmanCameraC->SetActive(true);
    EnemyHenchmanCameraB->SetActive(false);
}

void CutSceneScripter::ResetScene() {
    // Delayed calls would go on cutting, on top of the next run's.
    CancelAllCalls();
    SetAllActive({EnemyBossCamera, EnemyRobotACam, EnemyRobotBCam, EnemyHenchmanCamera, EnemyHenchmanCameraB,
                  EnemyHenchmanCameraC, DialogBox, Scene2Characters, EnemyRobots, CellPhone},
                 false);
    SetAllActive({EnemyCarsCamera, Scene1Characters, EnemyCars}, true);
    // Gangsters and poses are paired by index. There may be more poses than gangsters but not
    // fewer, since at() throws.
    for (size_t i = 0; i < Gangsters.size(); ++i) Gangsters[i]->Self().TakePoseOf(*ResetterTransforms.at(i));
}

}  // namespace game
