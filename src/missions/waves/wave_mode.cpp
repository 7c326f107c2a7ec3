/*
 * Runs a wave fight from entry to its end. The scene's controller hides the enemy groups, plays
 * the intro or skips it, then switches on one group. The wave system starts its first wave at once
 * and takes each death off the current wave's list; a cleared wave turns its area's collider into
 * the trigger for the next. After the last wave the screen fades, and either a scene is loaded or
 * the completion pop-up appears. The player's own death leads to the revive panel, and a revive
 * puts in a new fighter at which the enemies are then pointed.
 */
#include "missions/waves/wave_mode.h"

#include "core/config/byte_brew_config.h"
#include "core/global_timer.h"
#include "core/skin_swap.h"
#include "engine/render/camera.h"
#include "engine/sequencer/cutscene.h"
#include "engine/storage/prefs.h"
#include "kits/brawler/fighter.h"
#include "services/analytics/byte_brew_manager.h"

namespace game {
using namespace kits::brawler;

namespace {

// Returns an index into EnemiesToEnable: 0 or 1 for a level of size 2, 2 or 3 for size 4, and 4
// for everything else.
int ChooseGroup() {
    constexpr int kDefaultGroup = 4;
    auto& rules = Config().secretMode_Data;
    // Reading callComingFromGameplay also clears it, so it forces the default group once. With
    // SMOldImplementation at 1 the flag is not reached and stays as it was.
    if (rules.SMOldImplementation == 1 || std::exchange(GlobalTimer::Instance->callComingFromGameplay, false))
        return kDefaultGroup;
    int level = prefs::GetInt("CurrentSMLevel");
    int size = level >= 0 && level < std::ssize(rules.SecretModeLevelEnemies) ? rules.SecretModeLevelEnemies[level] : 0;
    if (size != 2 && size != 4) return kDefaultGroup;
    const char* key = size == 2 ? "TwoEnmiesType1" : "FourEnmiesType1";
    bool second = prefs::GetInt(key) != 0;
    // Storing the opposite makes the two alternatives take turns. For size 4 with 0 stored, this
    // call returns 4 - 2 + 0 = 2 and stores 1; the next returns 3 and stores 0.
    prefs::SetInt(key, !second);
    return size - 2 + second;
}

}  // namespace

void LevelInit::OnStart() {
    Open();
    auto analytics = ByteBrewManager::Instance;
    // The level is already open by now, so a scene without the analytics manager still plays.
    if (!analytics) return;
    DataSetter::SetLevel(sm_lvl);
    SendEvent("SM_Start");
    DataSetter::SetMode(ModeType::CombatMode);
    analytics->LevelStartEvent();
    analytics->ProgressionEventLevelStart();
}

void EnableItemsAfterCutScene::OnSwitchOn() {
    Instance = this;
    IntroCutscene->stopped.Subscribe(*this, &EnableItemsAfterCutScene::IntroCutsceneStopped);
    BossCutscene->stopped.Subscribe(*this, &EnableItemsAfterCutScene::BossCutsceneStopped);
    BossCutscene->played.Subscribe(*this, &EnableItemsAfterCutScene::BossCutscenePlayed);
    // The groups must be hidden before StartSecretMode, which may run just below and switches one
    // of them on again.
    SetAllActive(EnemiesToEnable, false);
    // The intro plays only at level 0 and not after a revive; otherwise the fight starts straight
    // away.
    if (prefs::GetInt("CurrentSMLevel") != 0 || prefs::GetInt("RevivedPlayer") != 0) {
        StartSecretMode();
    } else {
        IntroCutscene->Self().SetActive(true);
    }
    // Cleared once it has been read, so that one revive skips the intro for one entry only.
    prefs::SetInt("RevivedPlayer", 0);
}

void EnableItemsAfterCutScene::OnSwitchOff() {
    for (auto* event : {&IntroCutscene->stopped, &BossCutscene->stopped, &BossCutscene->played})
        event->Unsubscribe(*this);
}

void EnableItemsAfterCutScene::OnStart() {
    const std::string place = ByteBrewEventTags::CombatFight_Scene;
    SetAdContext(ByteBrewEventTags::CombatFight_AD_DETAIL, place, place);
    SendEvent(place, {{place, place}});
}

void EnableItemsAfterCutScene::IntroCutsceneStopped() {
    IntroCutscene->Self().SetActive(false);
    StartSecretMode();
}

void EnableItemsAfterCutScene::BossCutsceneStopped() {
    SetAllActive({Player, UI}, true);
    BossCutscene->Self().SetActive(false);
}

void EnableItemsAfterCutScene::StartSecretMode() {
    SetAllActive(EnableStartItems, true);
    EnemiesToEnable.at(ChooseGroup())->SetActive(true);
    StartRoutine(FindTaggedObjects());
}

// Looks again each frame until both objects exist, and keeps a reference that is already set. If
// both are there at the start, it ends without waiting.
Routine EnableItemsAfterCutScene::FindTaggedObjects() {
    while (true) {
        if (!UI) UI = FindTagged(UItag);
        if (!Player) Player = FindTagged(PlayerTag);
        if (UI && Player) break;
        co_await NextFrame();
    }
}

void EnableItemsAfterCutScene::loadPlayer(const Template& player) {
    Player->Destroy();
    Player = Instantiate(player, Player->Position(), Player->Rotation());
    // The camera's first target is still the old fighter, so it has to be moved to the new one.
    _LevelInit->GameCamera->Get<FollowCamera>()->targets.at(0) = Player;
    CallAfter(3, &EnableItemsAfterCutScene::Delay);
}

// Second half of the revive: each enemy gets the new fighter as its target before its AI is
// switched on, and then the level is opened again.
void EnableItemsAfterCutScene::Delay() {
    for (auto& enemy : FindAllTagged(tags::Enemy)) {
        auto brain = enemy->Get<FighterAI>();
        brain->target = Player;
        brain->enableAI = true;
    }
    _LevelInit->enableAfterRevive();
}

void EnemyWaveSystem::OnCreate() {
    if (!IsEnabled()) return;
    for (auto& wave : EnemyWaves) {
        SetAllActive(wave.EnemyList, false);
        // A null entry could never be matched by a death, so it would stay in the list for good.
        std::erase(wave.EnemyList, nullptr);
    }
}

void EnemyWaveSystem::OnSwitchOn() { Fighter::onUnitDestroy.Subscribe(*this, &EnemyWaveSystem::onUnitDestroy); }
void EnemyWaveSystem::OnSwitchOff() { Fighter::onUnitDestroy.Unsubscribe(*this); }

// The first wave needs no trigger: its area is set up and its enemies appear in the same call.
// Later waves wait for the player to enter the passed area's collider.
void EnemyWaveSystem::OnStart() {
    currentWave = 0;
    UpdateAreaColliders();
    StartNewWave();
}

// Expects currentWave to be the wave about to start. When it becomes 1, the collider of area 0
// turns into the trigger and area 1 becomes the camera's bounds. The hand pointer shows from here
// until StartNewWave hides it.
void EnemyWaveSystem::UpdateAreaColliders() {
    if (currentWave > 0) {
        BoxCollider& passed = *EnemyWaves.at(currentWave - 1).AreaCollider;
        passed.SetTrigger().SetEnabled(true);
        passed.Self().Add<AreaTrigger>().onEnter.Subscribe(*this, &EnemyWaveSystem::StartNewWave);
    }
    auto area = EnemyWaves.at(currentWave).AreaCollider;
    area->Self().SetActive(true);
    if (FollowCamera::Instance) FollowCamera::Instance->area = area;
    if (HandPointer::Instance) HandPointer::Instance->Activate();
}

void EnemyWaveSystem::StartNewWave() {
    SetAllActive(EnemyWaves.at(currentWave).EnemyList, true);
    if (HandPointer::Instance) HandPointer::Instance->Deactivate();
    SendEvent(fmt::format("SM_{}Wave_Start", currentWave + 1));
}

void EnemyWaveSystem::onUnitDestroy(Object& enemy) {
    // After the last wave currentWave equals the number of waves, and units may still be
    // destroyed.
    if (currentWave >= std::ssize(EnemyWaves)) return;
    EnemyWave& wave = EnemyWaves[currentWave];
    // The event reports every fighter, so a unit that is not in the current wave erases nothing
    // and is ignored.
    if (std::erase(wave.EnemyList, Ref(enemy)) == 0 || !wave.IsComplete()) return;
    // The increment moves on to the next wave and also gives the number counted from one: clearing
    // wave 0 sends SM_1Wave_End, which pairs with SM_1Wave_Start.
    SendEvent(fmt::format("SM_{}Wave_End", ++currentWave));
    if (std::ranges::all_of(EnemyWaves, &EnemyWave::IsComplete)) {
        StartRoutine(CompleteLevel());
    } else {
        UpdateAreaColliders();
    }
}

// Ends the level in timed steps: optional slow motion, the sound, four seconds' pause, a fade,
// then the players' removal. Without a UIManager there is no fade and no completion pop-up, though
// a new level can still load.
Routine EnemyWaveSystem::CompleteLevel() {
    auto camera = Camera::Current();
    if (auto slow = camera ? camera->Self().Get<SlowMotion>() : nullptr; slow && activateSlowMotionOnLastHit) {
        slow->Begin(effectDuration);
        co_await Seconds(effectDuration);
    }
    GlobalTimer::Instance->secretModeCompleteSound->SetActive(true);
    co_await Seconds(4);
    if (UIManager::Instance) {
        UIManager::Instance->FadeTo(1, 2);
        // Waits as long as the fade takes, so that the players vanish behind it.
        co_await Seconds(2);
    }
    for (auto& player : FindAllTagged(tags::Player)) player->Destroy();
    if (loadNewLevel) {
        if (!levelName.empty()) LoadScene(levelName);
    } else if (UIManager::Instance) {
        UIManager::Instance->DisableAllScreens();
        co_await ShowCompletion();
    }
}

Routine EnemyWaveSystem::ShowCompletion() {
    GlobalTimer& timer = *GlobalTimer::Instance;
    timer.isSecretModeCompleted = true;
    timer.DisableAllSounds();
    timer.completePopUp->SetActive(true);
    timer.StartTime();
    prefs::SetInt("smc", 1);
    SendEvent("SM_Boss_Died");
    co_await Seconds(1);
    SendEvent("SM_Complete_Popup");
    SM_CompleteEvent();
}

void EnemyWaveSystem::SM_CompleteEvent() {
    auto analytics = ByteBrewManager::Instance;
    if (!analytics) return;
    analytics->LevelCompleteEvent();
    analytics->ProgressionEventLevelComplete();
    analytics->LogTotalAdsEventGamePlay();
}

void EnemyWaveSystem::MusicState(bool on) {
    // Looked up on first use and kept; the search is repeated only while the reference is empty.
    if (!MusicObject) MusicObject = FindObject("Music");
    SetAllActive({MusicObject}, on);
}

// Called every frame, so a changed MaxAttackers takes effect without a restart.
void EnemyWaveSystem::SetEnemyTactics() { FighterAI::SetTactics(MaxAttackers); }

void FighterRestart::OnStart() {
    // The scene begins in black, and a death has left it so.
    if (UIManager::Instance) UIManager::Instance->FadeTo(0, 0.8f);
    Self().Get<Fighter>()->onDeath.Subscribe(*this, [this] { StartRoutine(Restart()); });
}

// The bar appears 2 + 1.3 + 1 = 4.3 seconds after the death and gives way to the revive panel 3
// seconds later. All waits but the first are in real time.
Routine FighterRestart::Restart() {
    co_await Seconds(2);
    if (!UIManager::Instance) co_return;
    UIManager::Instance->FadeTo(1, 1.3f);
    co_await RealSeconds(1.3f);
    UIManager::Instance->DisableAllScreens();
    co_await RealSeconds(1);
    GlobalTimer::Instance->playerDiedBar->SetActive(true);
    co_await RealSeconds(3);
    GlobalTimer::Instance->playerDiedBar->SetActive(false);
    GlobalTimer::Instance->RevivePlayerPanal->SetActive(true);
}

void SecretModeInterface::PauseSecretMode() { GlobalTimer::Instance->PauseGame(); }

void SecretModePlayerUpdater::OnSwitchOn() {
    for (auto& robot : robotUpdaters) {
        // There is no early exit, so of several entries with the same ID the last one wins; with
        // no match the materials keep their textures.
        if (robot.ID != prefs::GetString("CurrentRobot")) continue;
        SwapTextures({RobotBodyMaterial, RobotHeadMaterial}, {robot.RobotBodyTexture, robot.RobotHeadTexture});
    }
}

void UnlockedSMPanal::ShowNotice(bool shown) {
    if (prefs::GetInt("isSecretModeUnlocked") == 1 && GlobalTimer::Instance)
        GlobalTimer::Instance->SMunlockedMethod(shown);
}

Routine CutsceneProjectileFiring::KeepFiring() {
    while (true) {
        if (fire) {
            Object& shot = Instantiate(projectileToSpawn, Self().Position(), Self().Rotation());
            shot.Get<Body>()->AddForce(shot.Forward() * static_cast<float>(speed));
        }
        // The wait stands outside the test of fire, so the loop still yields while firing is off,
        // and firing can resume later.
        co_await Seconds(fireDelay);
    }
}

}  // namespace game
