/*
 * Drives a career level from countdown to completion through a chain of delayed calls, routines
 * and one per-frame timer. Switching on copies the published level table, so that table must be
 * ready by then; the saved level is then looked up and the countdown begins. When it runs out, the
 * objective panel is shown and the first batch of fighters is scheduled. Each reported kill counts
 * toward the target, and either the batch runs out and another is ordered, or the level completes
 * and pays out. Moving on and restarting both reload the level's record and lead back to the
 * countdown.
 */
#include "missions/career/mode_manager.h"

#include "core/game_manager_common.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/sequencer/cutscene.h"
#include "missions/career/career_table.h"
#include "player/camera/robot_camera.h"
#include "world/enemies/career_fighter.h"
#include "world/enemies/spawning.h"

namespace game {
namespace {

// Does not test for null: the game manager must exist before the methods that use this run.
GameManager& Game() { return *GameManager::Instance; }

// Takes a member pointer, so that the clip is looked up only once the sound manager is known to
// exist. Without one, nothing plays.
void Announce(AudioClipPtr SoundManager::*line) {
    if (auto sound = SoundManager::Instance) sound->PlayVoiceOver((*sound).*line);
}

// Falls back to `point` itself when the mesh has no place within `radius` of the random spot.
Vec3 RandomNavMeshPositionAwayFrom(Vec3 point, float radius) {
    return navigation::NearestPoint(point + Random().InsideSphere() * radius, radius).value_or(point);
}

}  // namespace

void ModeManager::OnCreate() {
    if (!Instance) Instance = this;
    if (!LevelCutscene) return;
    LevelCutscene->played.Subscribe(*this, [this] { OnLevelCutscene(true); });
    LevelCutscene->stopped.Subscribe(*this, [this] { OnLevelCutscene(false); });
}

void ModeManager::OnSwitchOff() {
    // Only the manager that holds the slot empties it, so a second one going off leaves the first
    // in place.
    if (Instance.Get() == this) Instance = nullptr;
}

void ModeManager::OnSwitchOn() {
    // Testing forces career mode and keeps the component's own table instead of the published one.
    GameMode = isTesting || InCareerMode() ? GameModes::Career : GameModes::OpenWorld;
    if (GameMode == GameModes::Career) {
        if (!isTesting) ModeLevelData = *ModeDataManager::CareerModeData;
        CallAfter(4, &ModeManager::LetsStart);
    }
    SetAllActive({Game().QuestInstructionBox, MaplevelsButton, MaplevelsPanal}, false);
}

void ModeManager::SendLevelEvent(std::string_view suffix, int offset) const {
    // Level 3 with "_ST" sends KOR_CM_L3_ST. Outside career mode nothing is sent.
    if (GameMode == GameModes::Career) SendEvent(fmt::format("KOR_CM_L{}{}", CurrentLevel + offset, suffix));
}

void ModeManager::LetsStart() {
    // In a table of 10, a stored 14 becomes 10 and a stored 0 becomes 1. The inner max keeps the
    // upper bound from falling below 1 when the table is empty, which std::clamp does not allow.
    auto withinTable = [&](int level) { return std::clamp(level, 1, std::max(1, LevelCount())); };
    TotalUnlockedLevels = withinTable(prefs::GetInt(kCareerUnlockedKey, 1));
    CurrentLevel = withinTable(isTesting ? TestLevelNo : prefs::GetInt(kCareerLevelKey, 1));
    GetCurrentModeLevelInfo();
    StartCountdown();
}

// Matches by LevelNo and not by position. If two records share a number the later one wins, and if
// none matches the previous level's values stay.
void ModeManager::GetCurrentModeLevelInfo() {
    if (CurrentLevel > LevelCount()) return;
    for (const ModeLevel& level : ModeLevelData.ModeLevels) {
        if (level.LevelNo != CurrentLevel) continue;
        CurrentModeLevelInfo = level;
        LevelType = level.LevelType;
        MaxEnemiesToSpawn = level.MaxEnemies;
    }
}

void ModeManager::StartCountdown() {
    TimeCounter = LevelStartTime;
    isLevelTimerStart = true;
    SetAllActive({LevelIncomingObj, LevelIncomingTimeText->Self()}, true);
    LevelIncomingText->text = LevelStartInstruction;
    LevelObjectiveText->text = "";
    Announce(&SoundManager::GetReadySound);
}

void ModeManager::OnFrame() {
    if (!isLevelTimerStart) return;
    TimeCounter -= timing::Delta();
    // Rounds to the nearest second, so 9.6 shows as 10.
    LevelIncomingTimeText->text = std::to_string(std::lrint(TimeCounter));
    if (TimeCounter >= 0) return;
    // Cleared before the level starts, so that each countdown starts it once.
    isLevelTimerStart = false;
    TimeCounter = LevelStartTime;
    StartModeLevel();
}

void ModeManager::StartModeLevel() {
    isOnModeLevel = Game().isOnModeLevel = true;
    // Must be cleared before fighters are due, since SpawnEnemies and RegisterModeEnemyKill do
    // nothing while it is set.
    isModeLevelComplete = false;
    LevelIncomingObj->SetActive(false);
    StartRoutine(ModeLevelStartPanel());
    // Runs beside the panel routine: with the default times of 10 and 10 seconds, EnablePlayerUI
    // follows 20 seconds later.
    EnableLevelStuff();
    SendLevelEvent("_ST");
    Announce(&SoundManager::LevelStartingSound);
}

Routine ModeManager::ModeLevelStartPanel() {
    const int points = CurrentModeLevelInfo.LevelPoints;
    Game().MasterUserInterface->SetActive(false);
    objectiveText->text = fmt::format("GET {} POINTS TO COMPLETE LEVEL", points);
    objectivePanal->SetActive(true);
    // Real time: a pause in the countdown's last frame is hidden with the interface, and could never be ended.
    co_await RealSeconds(4);
    objectivePanal->SetActive(false);
    Game().MasterUserInterface->SetActive(true);
    Announce(&SoundManager::LevelObjectiveSound);
    SetAllActive({LevelIncomingObj, LevelIncomingTimeText->Self()}, true);
    LevelIncomingTimeText->text = LevelIncomingText->text = "";
    LevelObjectiveText->text = fmt::format("DESTROY ENEMIES TO GET {} POINTS", points);
    GetLevelEnemies();
    LevelKillPointUIState(true);
}

void ModeManager::EnablePlayerUI() {
    // A quick win gets here first, and the next countdown may already be running.
    if (isOnModeLevel) {
        LevelKillPointUIState(true);
        for (auto& text : {Game().QuestIncomingText, LevelIncomingTimeText}) {
            text->text = "";
            text->Self().SetActive(false);
        }
    }
    // Done even when the level is already won, unlike the interface changes above.
    Game().EnableVehicleKinematic(false);
    SendLevelEvent("_JYS");
}

void ModeManager::OnLevelCutscene(bool playing) {
    SetAllActive({Game().ActivePlayer, Game().activeCamera}, !playing);
    SendLevelEvent(playing ? "CS_ST" : "CS_ED");
}

// Touches only the counter of the current LevelType, so a finished level's counter must be hidden
// before the next level's record is loaded.
void ModeManager::LevelKillPointUIState(bool state) {
    if (LevelType == LevelTypes::Kills) {
        MaxmiumKillsText->text = std::to_string(CurrentModeLevelInfo.LevelKills);
        LevelKillsObject->SetActive(state);
    } else if (LevelType == LevelTypes::Points) {
        MaximumPointsText->text = std::to_string(CurrentModeLevelInfo.LevelPoints);
        LevelPointsObject->SetActive(state);
    }
}

// Expects one entry for each kind: a second match would replace the first and schedule another
// batch from the same pool.
void ModeManager::GetLevelEnemies() {
    for (const Enemy& enemy : Enemies) {
        if (enemy.EnemyType != CurrentModeLevelInfo.EnemyType) continue;
        CurrenLevelEnemy = enemy;
        CallAfter(WaitBeforeSpawnEnemies, &ModeManager::SpawnRandomPointEnemiesDelay);
    }
}

void ModeManager::SpawnEnemies(const ObjectList& pool) {
    // A batch ordered before the win may fall due after it.
    if (isModeLevelComplete) return;
    Vec3 point = RandomPointOnNavMesh::Instance->RandomPointCareerMode();
    // At least 1 but no more than the pool holds: a maximum of 5 with a pool of 3 gives 3, and an
    // empty pool gives 0.
    const int batch = std::min(std::max(MaxEnemiesToSpawn, 1), static_cast<int>(pool.size()));
    for (int i = 0; i < batch; ++i) {
        pool[i]->SetPose(point, {}).SetActive(true);
        ++CurrentSpawnedEnemiesCount;
        // Each fighter is placed near the one before, so the batch spreads out from its first
        // point.
        point = RandomNavMeshPositionAwayFrom(point, spawnDistance);
    }
    CallAfter(1, &ModeManager::PlayEnemySpottedSound);
}

void ModeManager::DeSpawnEnemies(const ObjectList& pool) {
    for (auto& fighter : pool) {
        if (!fighter->IsActive()) continue;
        // Reset is called while the fighter is still active, then it is switched off.
        fighter->Get<CareerModeEnemyAI>()->Reset();
        fighter->SetActive(false);
    }
    CurrentSpawnedEnemiesCount = 0;
}

void ModeManager::PlayEnemySpottedSound() { Announce(&SoundManager::EnemySpottedSound); }

void ModeManager::ShowCounts() {
    CurrentKilssText->text = std::to_string(KillCount);
    CurrentPointsText->text = std::to_string(PointsCount);
}

void ModeManager::RegisterModeEnemyKill() {
    if (isModeLevelComplete || (LevelType != LevelTypes::Kills && LevelType != LevelTypes::Points)) return;
    // Only the counter of the level's type moves. At the default 500 points a kill and a target of
    // 1000, the second kill completes the level.
    const bool reached = LevelType == LevelTypes::Kills
                             ? ++KillCount >= CurrentModeLevelInfo.LevelKills
                             : (PointsCount += EnemyKillPoints) >= CurrentModeLevelInfo.LevelPoints;
    // Off and on again, so that a kill during the last one's animation starts it afresh.
    EnemyKilledTextAnimation->SetActive(false).SetActive(true);
    ShowCounts();
    if (reached) {
        SendLevelEvent("_TGT_SUC");
        StartRoutine(CompleteModeLevel());
        return;
    }
    // Stops at 0, so the count cannot go negative. The kill that empties the batch orders the next
    // one, 5 seconds later.
    if (CurrentSpawnedEnemiesCount > 0) --CurrentSpawnedEnemiesCount;
    if (CurrentSpawnedEnemiesCount == 0) CallAfter(5, &ModeManager::SpawnRandomPointEnemiesDelay);
}

Routine ModeManager::CompleteModeLevel() {
    GameManager& game = Game();
    // The flags change before the first wait, so that further kills and batches are ignored during
    // the fanfare.
    isOnModeLevel = false;
    isModeLevelComplete = true;
    SetAllActive({LevelIncomingObj, game.QuestInstructionBox}, false);
    game.PowerUpWindow->SetActive(true);
    LevelKillPointUIState(false);
    game.QuestInstructionText->text = "";
    KillCount = PointsCount = 0;
    ShowCounts();
    SendLevelEvent("_SUC");

    const Ref<SoundManager> sound = SoundManager::Instance;
    if (sound) {
        // The last fighter's cry has just silenced the effects, and would swallow the fanfare.
        sound->UpBGVolume();
        sound->PlayQuestCompleteSound();
        co_await Seconds(sound->QuestCompleteSound->Length());
        if (game.MissionAccomplishedClip) {
            sound->PlayVoiceOver(game.MissionAccomplishedClip);
            co_await Seconds(game.MissionAccomplishedClip->Length());
        }
        sound->UpBGVolume();
    }
    game.PowerUpWindow->SetActive(false);
    co_await Seconds(1);

    DeSpawnEnemies(CurrenLevelEnemy.EnemyPool);
    SendLevelEvent("_CMP_ST");
    ShowTimerBadge(false);
    if (sound) sound->UpBGVolume();
    // Advances only from the newest unlocked level, and not past the table's end. With 10 levels,
    // winning 3 when 3 are unlocked moves both numbers to 4; winning 2 when 5 are unlocked changes
    // neither.
    completionAdvanced = CurrentLevel < LevelCount() && CurrentLevel == TotalUnlockedLevels;
    if (completionAdvanced) {
        TotalUnlockedLevels = ++CurrentLevel;
        prefs::SetInt(kCareerLevelKey, CurrentLevel);
        prefs::SetInt(kCareerUnlockedKey, TotalUnlockedLevels);
    }
    game.AddCoins(1000);
    game.CallAd();
}

void ModeManager::StartNextLevel() {
    // After a win that advanced, the two are already equal and nothing moves. After a replay of
    // level 2 with 5 unlocked, this steps to 3.
    if (CurrentLevel < TotalUnlockedLevels) ++CurrentLevel;
    SendLevelEvent("_NXT", -1);
    GetCurrentModeLevelInfo();
    EnableLevelLoading();
    SetPlayerTransform();
    Game().QuestIncomingText->text = LevelStartInstruction;
    SetAllActive({Game().MasterUserInterface, Game().QuestIncomingText->Self(), LevelIncomingTimeText->Self()}, true);
    CallAfter(4.5f, &ModeManager::DisableLevelLoading);
}

void ModeManager::RestartThisModeLevel() {
    // Steps back to the level just won, whose completion had moved on. The exchange clears the
    // flag, so a second restart does not step back again. The stored progress keeps the advance.
    if (std::exchange(completionAdvanced, false)) TotalUnlockedLevels = --CurrentLevel;
    SendLevelEvent("_RST");
    GetCurrentModeLevelInfo();
    EnableLevelLoading();
    SetPlayerTransform();
    CallAfter(3, &ModeManager::DisableLevelLoading);
}

void ModeManager::DisableLevelLoading() {
    LevelLoading->SetActive(false);
    ShowTimerBadge(true);
    StartCountdown();
    TransformIntoRobot();
}

void ModeManager::SetPlayerTransform() {
    // Other forms are turned back into the robot later, in DisableLevelLoading.
    if (Game().currentPlayerMode != PlayerMode::Robot) return;
    Game().activeCamera->GetInChildren<Ostrel::RobotCameraController>(true)->ZizirResetCamera();
}

void ModeManager::TransformIntoRobot() {
    const PlayerMode form = Game().currentPlayerMode;
    if (form == PlayerMode::Robot) return;
    // Relies on the order of PlayerMode: the forms from AtvBike to skateBoard take the pickable
    // route back.
    const bool picked = form >= PlayerMode::AtvBike && form <= PlayerMode::skateBoard;
    picked ? Game().PickableCarToRobot() : Game().TransformPlayer("Robot");
}

// Undoes what OnTriggerEnter changed on the zone, so it can be reached again each time it is
// switched on.
void CareerModeLocation::OnSwitchOn() {
    Self().Get<Collider>()->SetEnabled(true);
    NormalZone->SetActive(true);
    EngagedZone->SetActive(false);
}

void CareerModeLocation::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(tags::Player)) return;
    OnEnemyLocationReached.Raise();
    SetAllActive({Game().DirectionArrow, Game().EagleDirectionArrow, NormalZone}, false);
    // With the collider off, the event is raised once until the zone is next switched on.
    Self().Get<Collider>()->SetEnabled(false);
    Game().MapPath->HideLine();
}

}  // namespace game
