#pragma once

#include "core/global_timer.h"
#include "missions/career/mode_level.h"

namespace engine {
class CutscenePlayer;
}

namespace game {

/// The fighters of one kind, which a level's batches are drawn from.
struct Enemy {
    EnemyTypes EnemyType = EnemyTypes::Shooter;
    ObjectList EnemyPool;
};

/// The layout of a level that is fought at a fixed place.
struct EnemyLocation {
    Ref<Object> LevelStartLocation;
    ObjectList Locations;
    Ref<CutscenePlayer> Cutscene;
    Ref<Object> Scene;
    bool isCutscene = false;
};

/// Runs the career's levels: countdown, objective, batches of fighters, completion, and the way to the next.
class ModeManager : public Component {
public:
    static inline Ref<ModeManager> Instance;

    float spawnDistance = 5;  ///< from one fighter of a batch to the next
    Ref<Object> MaplevelsButton, MaplevelsPanal;
    game::ModeLevelData ModeLevelData;
    bool isOnModeLevel = false, isModeLevelComplete = false;
    std::vector<Enemy> Enemies;
    float WaitBeforeSpawnEnemies = 5;  ///< seconds
    int EnemyKillPoints = 500;
    Template CoinForPickable;
    Ref<Object> LevelLoading, LevelKillsObject, LevelPointsObject, EnemyKilledTextAnimation;
    Ref<ui::Text> MaxmiumKillsText, CurrentKilssText, MaximumPointsText, CurrentPointsText;
    Ref<Object> objectivePanal, LevelIncomingObj;
    Ref<ui::Text> objectiveText, LevelIncomingTimeText, LevelIncomingText, LevelObjectiveText;
    std::string LevelStartInstruction;
    float LevelStartTime = 10, CameraStayTime = 10, EnableUIDelayTime = 10;  ///< seconds
    bool isTesting = false;                                                  ///< plays TestLevelNo of its own table
    int TestLevelNo = 1;

    float TimeCounter = 0;
    int TotalUnlockedLevels = 1, CurrentLevel = 1, KillCount = 0, PointsCount = 0;
    bool isLevelTimerStart = false;
    int MaxEnemiesToSpawn = 0, CurrentSpawnedEnemiesCount = 0;
    GameModes GameMode = GameModes::OpenWorld;
    ModeLevel CurrentModeLevelInfo;
    LevelTypes LevelType{};
    Enemy CurrenLevelEnemy;
    Ref<CutscenePlayer> LevelCutscene;  ///< optional; the player is hidden while it plays

    void RegisterModeEnemyKill();
    void StartNextLevel();
    void RestartThisModeLevel();
    int GetCurrentLevel() const { return CurrentLevel; }
    void SetCurrentLevel(int level) { CurrentLevel = level; }
    void StartCareerModeLevel() { EnableLevelStuff(); }
    void TransformIntoRobot();
    void EnableLevelLoading() { LevelLoading->SetActive(true); }
    void SetPlayerTransform();
    void LevelKillPointUIState(bool state);

private:
    void OnCreate() override;
    void OnSwitchOn() override;
    void OnSwitchOff() override;
    void OnFrame() override;
    int LevelCount() const { return static_cast<int>(ModeLevelData.ModeLevels.size()); }
    void SendLevelEvent(std::string_view suffix, int offset = 0) const;

    void LetsStart();
    void GetCurrentModeLevelInfo();
    void StartCountdown();
    void StartModeLevel();
    Routine ModeLevelStartPanel();
    void EnableLevelStuff() { CallAfter(CameraStayTime, &ModeManager::DisableLevelFocusCamera); }
    void DisableLevelFocusCamera() { CallAfter(EnableUIDelayTime, &ModeManager::EnablePlayerUI); }
    void EnablePlayerUI();
    void OnLevelCutscene(bool playing);

    void GetLevelEnemies();
    void SpawnRandomPointEnemiesDelay() { SpawnEnemies(CurrenLevelEnemy.EnemyPool); }
    void SpawnEnemies(const ObjectList& pool);
    void DeSpawnEnemies(const ObjectList& pool);
    void PlayEnemySpottedSound();
    void ShowCounts();
    Routine CompleteModeLevel();
    void DisableLevelLoading();

    bool completionAdvanced = false;
};

/// A zone that marks a level's place until the player walks into it.
class CareerModeLocation : public Component {
public:
    static inline Event<> OnEnemyLocationReached;
    Ref<Object> NormalZone, EngagedZone;

    void OnTriggerEnter(Collider& other) override;

private:
    void OnSwitchOn() override;
};

}  // namespace game
