/*
 * Walks the player through one level as a chain of steps: briefing, agent cutscene, gangsters,
 * waves, vehicle and ending. A step usually opens a panel that freezes play, and the matching
 * Continue method closes it and lets play go on. The steps share the current Quest, picked by
 * levelIndex, and the GameManager's active player and camera, which the vehicle step replaces.
 * Progress is saved under CurrentLevel and read back when the scene loads again.
 */
#include "missions/levels/quest_manager.h"

#include "core/game_manager_common.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "missions/levels/level_waves.h"
#include "missions/story/voice_lines.h"
#include "player/robot/robot_controller.h"

namespace game {
namespace {

constexpr int kLastLevel = 3;

GameManager& Game() { return *GameManager::Instance; }
mapPathCreator& Route() { return *mapPathCreator::Instance; }

}  // namespace

void QuestManager::OnCreate() {
    if (!instance) instance = this;
    if (!testing) levelIndex = prefs::GetInt("CurrentLevel");
    // A saved index outside the list, such as 4 with four levels stored, falls back to the first
    // level. The preference is corrected too, except in testing, which leaves it alone here.
    if (levelIndex < 0 || levelIndex >= std::ssize(level)) {
        levelIndex = 0;
        if (!testing) prefs::SetInt("CurrentLevel", 0);
    }
}

void QuestManager::OnStart() {
    Game().ActivePlayer->TakePoseOf(*Current().PlayerStartingPosition);
    // Leaves five seconds before the briefing; TalkToAgent cancels this call if the player reaches
    // the agent sooner.
    CallAfter(5, &QuestManager::startQuest);
    Current().AgentPoint->SetActive(true);
    LookGivenPoint(Current().lookToAgent);
}

void QuestManager::LookGivenPoint(const CamLookItems& p) {
    Object& player = Game().ActivePlayer->LookAt(p.point->Position());
    // For a robot the look toward the point is overwritten with the point's own yaw, so it stands
    // upright and faces the way the point faces. Any other player, such as a vehicle, keeps the
    // look at the point itself.
    if (player.Get<Ostrel::RobotController>()) player.SetRotation(Euler(0, p.point->Yaw(), 0));
    currentLookPoint = p.point;
    arrowManager::instance->setArrowTarget(p.point, true);
}

// ShowPanel passes true and ClosePanel false, so the two must come in pairs: until the panel is
// closed, the interface and the play camera stay off. A kinematic body ignores forces, so physics
// does not push the player about meanwhile.
void QuestManager::ActiveActionCam(bool on) {
    SetAllActive({Game().MasterUserInterface, Game().activeCamera}, !on);
    PlayerFrontCam->SetActive(on);
    Game().ActivePlayer->Get<Body>()->SetKinematic(on);
}

void QuestManager::ShowPanel(Object& panel, ui::Text& label, const std::string& text, int voiceLine) {
    label.text = text;
    panel.SetActive(true);
    voiceOverManager::Instance->StartInstruction(voiceLine);
    ActiveActionCam(true);
}

void QuestManager::ClosePanel(Object& panel, const CamLookItems& look) {
    panel.SetActive(false);
    ActiveActionCam(false);
    LookGivenPoint(look);
}

void QuestManager::ShowHint(const std::string& text) {
    smallDescription->SetActive(true);
    smallDescriptionText->text = text;
    smallDescriptionText->Self().Get<Animator>()->Play("smallText");
}

void QuestManager::startQuest() {
    Quest& quest = Current();
    quest.MissionNameText->text = quest.MissionNameString;
    ShowPanel(*questUI.objectivePanel, *questUI.objectivePanelText, quest.questStarStrings, quest.voiceOverIndex);
}

void QuestManager::ContinuePress() {
    ClosePanel(*questUI.objectivePanel, Current().lookToAgent);
    ShowHint(Current().afterContinueHintText);
    Route().endTransform = Current().AgentPoint;
}

Routine QuestManager::TalkToAgent() {
    // A player who gets here first must not be sent to the agent afterwards.
    CancelCall(&QuestManager::startQuest);
    Quest& quest = Current();
    // Listed before the wait, so the very objects that were switched off come back after the
    // cutscene.
    const ObjectList play{Game().MasterUserInterface, Game().activeCamera, Game().ActivePlayer},
        talk{quest.startingCutScene, quest.talkingCam};
    SetAllActive({transformationButtons}, true);
    quest.AgentPoint->SetActive(false);
    SetAllActive(play, false);
    SetAllActive(talk, true);
    Route().HideLine();
    co_await Seconds(quest.startCutSceneDisableTime);
    SetAllActive(talk, false);
    // Play comes back before the panel opens, because ShowPanel switches the interface and camera
    // off again. The other way round, both would come on behind an open panel.
    SetAllActive(play, true);
    ShowHint(quest.afterCutSceneHintText);
    Route().SetTarget(quest.gangsterPoint->SetActive(true));
    ShowPanel(*questUI.AfterCutSceneobjPanel, *questUI.AfterCutSceneObjectivePanelText,
              quest.AfterCutSceneobjPanelStrings, quest.AfterCutSceneobjPanelVoiceOverIndex);
}

void QuestManager::AfterCutSceneContinue() { ClosePanel(*questUI.AfterCutSceneobjPanel, Current().AfterCutScenelook); }

void QuestManager::GangstersReached() {
    Quest& quest = Current();
    Route().HideLine();
    quest.gangsterPoint->SetActive(false);
    ShowHint(quest.gangstersLocationString);
    ShowPanel(*questUI.GangsterReachedobjPanel, *questUI.GangsterReachedObjectivePanelText,
              quest.gangsterReachedobjPanelStrings, quest.gangsterReachedobjPanelVoiceOverIndex);
}

void QuestManager::GangsterReachedContinue() {
    ClosePanel(*questUI.GangsterReachedobjPanel, Current().gangsterReachedLook);
    Current()._downCounter->Self().SetActive(true);
    Current()._downCounter->SpawnWave();
    questUI.enemyCounterUIObj->SetActive(true);
}

Routine QuestManager::AnnounceNextWave() {
    Quest& quest = Current();
    Game().MasterUserInterface->SetActive(false);
    // Each of the five texts stays for a second, so the panel comes five seconds after the wave
    // ends. A counter with isObjForSpawn goes straight to the panel, both between waves and after
    // the last kill.
    if (!quest._downCounter->isObjForSpawn) {
        static constexpr const char* kCountdown[] = {"WAVE COMPLETED", "NEXT WAVE IN:", "3", "2", "1"};
        questUI.afterFirstWaveText->Self().SetActive(true);
        for (const char* text : kCountdown) {
            questUI.afterFirstWaveText->text = text;
            co_await Seconds(1);
        }
        questUI.afterFirstWaveText->Self().SetActive(false);
    }
    ShowHint(quest.secondWaveSting);
    ShowPanel(*questUI.FirstWaveobjPanel, *questUI.FirstWaveObjectivePanelText, quest.FirstWaveobjPanelStrings,
              quest.FirstWaveobjPanelVoiceOverIndex);
}

void QuestManager::AfterFirstWaveContinue() {
    downCounter& counter = *Current()._downCounter;
    ClosePanel(*questUI.FirstWaveobjPanel, Current().FirstWaveLook);
    if (!counter.isObjForSpawn) questUI.enemyCounterUIObj->SetActive(true);
    // Releases the Count routine that is waiting to spawn the next wave. After the last kill no
    // routine waits for it.
    counter.generateNextWave = true;
}

void QuestManager::VehicleReached() {
    questUI.EnterBtnCavas->SetActive(true);
    Game().AllControls->SetActive(false);
}

void QuestManager::WhenEnterCarButtonPressed(int index) {
    Quest& quest = Current();
    const Vehicles& taken = quest.vehicleLevelUsed.at(index);
    selectedVehicleIndex = index;
    // The old player and camera must go off while Game() still names them; after the two
    // assignments below, the same fields mean the vehicle.
    SetAllActive({questUI.EnterBtnCavas, Game().activeCamera, Game().ActivePlayer, taken._dummyVehicle}, false);
    SetAllActive({taken._vehicle, taken._camera, quest.dropPoint}, true);
    GameUI::Instance->UpdateCameraAndPlayer(taken._camera->GetInChildren<Camera>(true), taken._vehicle);
    Game().ActivePlayer = taken._vehicle;
    Game().activeCamera = taken._camera;
    Route().SetTarget(quest.dropPoint);
    ShowHint(quest.afterPickupHint);
    // Comes after the switch of player and camera, so that ActiveActionCam freezes the vehicle's
    // body and hides the vehicle's camera.
    ShowPanel(*questUI.vehicleObjPanel, *questUI.vehicleObjectivePanelText, quest.VehiclePickedObjPanelStrings,
              quest.VehiclePickedObjPanelVoiceOverIndex);
}

void QuestManager::VehicleContinue() {
    ClosePanel(*questUI.vehicleObjPanel, Current().VehiclePickedLook);
    Current().vehicleLevelUsed.at(selectedVehicleIndex)._controlCanvas->SetActive(true);
}

void QuestManager::PlayEndCutScene() {
    Quest& quest = Current();
    quest.endingCutScene->SetActive(true);
    SetAllActive({Game().activeCamera, Game().ActivePlayer, Game().AllControls, Game().NavigationInterface,
                  smallDescription, hud},
                 false);
    // A level without a drop point may have no vehicles, and at() would throw on an empty list.
    if (quest.dropPoint) quest.vehicleLevelUsed.at(selectedVehicleIndex)._controlCanvas->SetActive(false);
    Route().HideLine();
    arrowManager::instance->setArrowTarget(nullptr, false);
    CallAfter(quest.endCutSceneDisableTime, &QuestManager::LevelComplete);
}

void QuestManager::LevelComplete() {
    Game().PassedScreen->SetActive(true);
    // The saved level decides, not levelIndex, which can differ in testing. Finishing level 3
    // wraps the save to 0 and leaves TotalUnlockedLevels as it is.
    if (prefs::GetInt("CurrentLevel") == kLastLevel) {
        prefs::SetInt("CurrentLevel", 0);
        allComplete = true;
    } else {
        AddToPref("TotalUnlockedLevels");
        AddToPref("CurrentLevel");
    }
}

void QuestManager::CloseBtnPressed() {
    loading->SetActive(true);
    if (allComplete && GlobalTimer::Instance) GlobalTimer::Instance->isCareerMode = false;
    // Reloading the current scene is what brings the next level, since OnCreate reads the
    // CurrentLevel that LevelComplete stored. After the last level the gameplay scene is loaded
    // instead.
    LoadScene(allComplete ? ApplicationManager::GameplaySceneIndex : CurrentSceneIndex());
}

}  // namespace game
