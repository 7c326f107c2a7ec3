// "Zozoz Ivarir": a beat-'em-up of waves, one to an area, in a scene of its own.
#pragma once

#include "core/prelude.h"
#include "engine/render/resources.h"
#include "kits/brawler/stage.h"

namespace engine {
class CutscenePlayer;
}

namespace game {

/// The level's set-up, with its analytics and its restart after a revive.
class LevelInit : public kits::brawler::LevelSetup {
public:
    int sm_lvl = 1;
    void enableAfterRevive() { Open(); }

private:
    void OnStart() override;
};

/// The scene's controller: its cutscenes, the choice of enemy group, and the revive.
class EnableItemsAfterCutScene : public Component {
public:
    static inline Ref<EnableItemsAfterCutScene> Instance;
    Ref<CutscenePlayer> IntroCutscene, BossCutscene;
    ObjectList EnableStartItems;
    std::string UItag = "UI", PlayerTag = "Player";
    /// Two alternatives for levels of two enemies a wave, two for levels of four, and the default.
    ObjectList EnemiesToEnable;
    Ref<Object> UI, Player;
    Ref<LevelInit> _LevelInit;
    Template defaultPlayerPrefab;

    void StartSecretMode();
    /// Revives the player, by replacing them.
    void DestroyObjects() { loadPlayer(defaultPlayerPrefab); }

private:
    void OnSwitchOn() override;
    void OnSwitchOff() override;
    void OnStart() override;
    void IntroCutsceneStopped();
    void BossCutscenePlayed() { SetAllActive({Player, UI}, false); }
    void BossCutsceneStopped();
    Routine FindTaggedObjects();
    void loadPlayer(const Template& player);
    void Delay();
};

/// Runs one enemy group's waves, and ends the level after the last.
class EnemyWaveSystem : public Component {
public:
    int MaxAttackers = 3;
    std::vector<kits::brawler::EnemyWave> EnemyWaves;
    int currentWave = 0;
    bool activateSlowMotionOnLastHit = true;
    float effectDuration = 1.5f;
    bool loadNewLevel = false;
    std::string levelName;
    Ref<Object> MusicObject;

    void StartNewWave();
    void onUnitDestroy(Object& enemy);
    void MusicState(bool on);
    void SetEnemyTactics();

private:
    void OnCreate() override;
    void OnSwitchOn() override;
    void OnSwitchOff() override;
    void OnStart() override;
    void OnFrame() override { SetEnemyTactics(); }
    void UpdateAreaColliders();
    Routine CompleteLevel();
    Routine ShowCompletion();
    static void SM_CompleteEvent();
};

/// What the game adds to the player's fighter: the way from its death to the revive offer.
class FighterRestart : public Component {
    void OnStart() override;
    Routine Restart();
};

/// The mode's screens, with the game's own pause.
class SecretModeInterface : public kits::brawler::UIManager {
public:
    void PauseSecretMode();
};

struct RobotUpdater {
    std::string ID;
    TexturePtr RobotBodyTexture, RobotHeadTexture;
};

/// Dresses the fighter as the robot that the player chose.
class SecretModePlayerUpdater : public Component {
public:
    std::vector<RobotUpdater> robotUpdaters;
    MaterialPtr RobotBodyMaterial, RobotHeadMaterial;

private:
    void OnSwitchOn() override;
};

/// Hides the notice that the mode is open for as long as its panel shows.
class UnlockedSMPanal : public Component {
    void OnSwitchOn() override { ShowNotice(false); }
    void OnSwitchOff() override { ShowNotice(true); }
    static void ShowNotice(bool shown);
};

/// A cutscene's prop that keeps firing.
class CutsceneProjectileFiring : public Component {
public:
    bool fire = true;
    Template projectileToSpawn;  ///< with a body
    int speed = 1000;            ///< a force
    float fireDelay = 0.5f;

private:
    void OnSwitchOn() override { StartRoutine(KeepFiring()); }
    Routine KeepFiring();
};

}  // namespace game
