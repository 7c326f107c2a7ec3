// The story that opens a run, and its timetable of shots.
#pragma once

#include "core/prelude.h"
#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"

namespace game {

/// Lets the story play, and goes on to the main menu at its end or on request.
class LoadAfterVideo : public Component {
public:
    int CutsceneTime = 60;  ///< seconds
    Ref<Object> SkipButton, CutsceneTimeLine, miniCongratulationPopup, EnabelModels;
    bool SkipPressed = false;

    void Skip();
    void IgniteLoader();
    void RewardedVideo();
    void LoadLoadingScene();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnSwitchOff() override;
    void Leave(const char* event);

    float AnalyticsTime = 20;
    int CurrentAnalyticMinutes = 0;
};

/// Cuts between the cameras, and cues the cast and their seven lines.
class CutSceneScripter : public Component {
public:
    Ref<Object> EnemyRobots, EnemyCars;
    Ref<Animator> EnemyBoss, MurderWitchRobot, AuroraZetaRobot, EnemyHenchman;
    std::vector<Ref<Animator>> Gangsters;
    Ref<Object> EnemyBossCamera, EnemyCarsCamera, EnemyRobotACam, EnemyRobotBCam, EnemyHenchmanCamera,
        EnemyHenchmanCameraB, EnemyHenchmanCameraC;
    bool Mutex = false;  ///< it has been started once
    std::vector<std::string> Dialogues;
    ObjectList DialogueClips;  ///< each speaks its line when switched on
    Ref<Object> DialogBox;
    Ref<ui::Text> DialogText;
    Ref<Object> Scene1Characters, Scene2Characters;
    ObjectList ResetterTransforms;
    Ref<Object> CellPhone, HenchmanCellphone;

private:
    void OnStart() override;
    void OnSwitchOn() override;
    void OnSwitchOff() override { ResetScene(); }
    void Say(int line, Object& from, Object& to);
    void TurnOnEnemyRobots();
    void SwitchToBossCamera();
    void SwitchToEnemyRobotACam();
    void SwitchToBossCamera2();
    void SwitchToEnemyRobotBCam();
    void SwitchToBossCamera3();
    void SwitchToHenchmanCamera();
    void DismissFirstCast() { Scene1Characters->SetActive(false); }
    void SwitchToHenchmanCameraB();
    void ActivateLastCamera();
    void ResetScene();
};

}  // namespace game
