// The scripted way of running missions: a fixed list of levels, each a chain of steps. The phone quests do not use it.
#pragma once

#include "core/prelude.h"

namespace engine::ui {
class Text;
}

namespace game {

class downCounter;

struct CamLookItems {
    Ref<Object> point;
};

/// The dummy stands in until the vehicle is taken.
struct Vehicles {
    Ref<Object> _vehicle, _camera, _controlCanvas, _dummyVehicle;
};

/// One level: what each step says, and where it leads.
struct Quest {
    Ref<Object> PlayerStartingPosition;
    Ref<ui::Text> MissionNameText;
    std::string MissionNameString;
    std::string questStarStrings, AfterCutSceneobjPanelStrings, gangsterReachedobjPanelStrings,
        FirstWaveobjPanelStrings, VehiclePickedObjPanelStrings;
    int voiceOverIndex = 0, AfterCutSceneobjPanelVoiceOverIndex = 0, gangsterReachedobjPanelVoiceOverIndex = 0,
        FirstWaveobjPanelVoiceOverIndex = 0, VehiclePickedObjPanelVoiceOverIndex = 0;
    CamLookItems lookToAgent, AfterCutScenelook, gangsterReachedLook, FirstWaveLook, VehiclePickedLook;
    Ref<downCounter> _downCounter;
    std::string afterContinueHintText, afterCutSceneHintText, gangstersLocationString, secondWaveSting, afterPickupHint;
    Ref<Object> AgentPoint, gangsterPoint, dropPoint, talkingCam, startingCutScene, endingCutScene;
    float startCutSceneDisableTime = 0, endCutSceneDisableTime = 0;  ///< seconds
    std::vector<Vehicles> vehicleLevelUsed;
};

/// The steps' panels. They show while the master interface is off, and so lie outside it.
struct QuestUI {
    Ref<Object> objectivePanel, AfterCutSceneobjPanel, GangsterReachedobjPanel, FirstWaveobjPanel, vehicleObjPanel;
    Ref<Object> continueButton;
    Ref<ui::Text> objectivePanelText, AfterCutSceneObjectivePanelText, GangsterReachedObjectivePanelText,
        FirstWaveObjectivePanelText, vehicleObjectivePanelText, afterFirstWaveText;
    Ref<Object> enemyCounterUIObj, EnterBtnCavas;
};

/// Leads the player through the stored level, with a panel and a spoken line at each step.
class QuestManager : public Component {
public:
    static inline Ref<QuestManager> instance;

    QuestUI questUI;
    Ref<Object> TransformToRobotCanvas;
    std::vector<Quest> level;
    Event<> questPointTriggerEvent;
    bool testing = false;  ///< keeps the scene's `levelIndex`
    int levelIndex = 0;
    Ref<Object> smallDescription;
    Ref<ui::Text> smallDescriptionText;  ///< beside an animator with the state "smallText"
    Ref<Object> PlayerFrontCam, transformationButtons, loading, hud;
    bool allComplete = false;
    int selectedVehicleIndex = 0;
    Ref<Object> currentLookPoint;

    // The steps in order, each followed by its panel's Continue button.
    void startQuest();
    void ContinuePress();
    void AgentReached() { StartRoutine(TalkToAgent()); }
    void AfterCutSceneContinue();
    void GangstersReached();
    void GangsterReachedContinue();
    void AfterFirstWave() { StartRoutine(AnnounceNextWave()); }
    void AfterFirstWaveContinue();
    void VehicleReached();
    void WhenEnterCarButtonPressed(int index);
    void VehicleContinue();
    void PlayEndCutScene();
    void LevelComplete();
    void CloseBtnPressed();

    void LookGivenPoint(const CamLookItems& p);
    void ActiveActionCam(bool on);
    void SetAgentFrontCam(Ref<Object> camera) { PlayerFrontCam = camera; }
    void ToggleGivenObject(Object& object, bool on) { object.SetActive(on); }
    void EnableContinueButton() { questUI.continueButton->SetActive(true); }
    void RestartGame() {}

private:
    void OnCreate() override;
    void OnStart() override;
    Quest& Current() { return level.at(levelIndex); }
    void ShowPanel(Object& panel, ui::Text& label, const std::string& text, int voiceLine);
    void ClosePanel(Object& panel, const CamLookItems& look);
    void ShowHint(const std::string& text);
    Routine TalkToAgent();
    Routine AnnounceNextWave();
};

}  // namespace game
