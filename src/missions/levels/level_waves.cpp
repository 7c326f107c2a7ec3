/*
 * Runs a level's fight: spawners put out one wave of enemies, and each enemy that switches off
 * adds a kill to a shared counter. The kill that clears a wave has the quest manager announce the
 * next one, then waits for the player's go-ahead; the kill that reaches the total ends the fight.
 * TotalEnemies has to match the waves' sizes added together.
 */
#include "missions/levels/level_waves.h"

#include "engine/ui/graphics.h"
#include "missions/levels/quest_manager.h"
#include "missions/map/route_guide.h"

namespace game {

void downCounter::OnCreate() {
    if (!instance) instance = this;
    totalEnemiesText->text = std::to_string(TotalEnemies);
    remainingEnemiesText->text = std::to_string(downCount);
}

void downCounter::SpawnWave() {
    for (auto& spawner : _Waves.at(_WaveNumber)._Wave) spawner->Get<enemyInstantiate>()->Spawn();
}

Routine downCounter::Count() {
    // The end of the scene switches enemies off too, and that must not win the level.
    co_await NextFrame();
    remainingEnemiesText->text = std::to_string(++downCount);
    // The total is tested first because the last wave's final kill passes both tests, and the
    // other branch would step past the last wave. With waves of 3 and 4 and a total of 7, kill 3
    // matches 0 + 3 and sets offset to 3; kill 7 ends the fight.
    if (downCount == TotalEnemies) {
        Finish();
    } else if (downCount == offset + std::ssize(_Waves.at(_WaveNumber)._Wave)) {
        offset = downCount;
        ++_WaveNumber;
        // Cleared before the wait, which would otherwise end at once on the true left by the
        // previous Continue.
        generateNextWave = false;
        QuestManager::instance->AfterFirstWave();
        co_await Until([this] { return generateNextWave; });
        SpawnWave();
    }
}

void downCounter::Finish() {
    QuestManager& manager = *QuestManager::instance;
    downCount = 0;
    manager.questUI.enemyCounterUIObj->SetActive(false);
    for (auto& spawner : enemyInsten) spawner->AllEnemiesDeadEvent.Raise();
    if (isObjForSpawn) {
        // The waves stay counted: only the ending starts them again from the first.
        manager.AfterFirstWave();
        ObjForSpawn->TakePoseOf(*wareHousePosition).SetActive(true);
        whenDistroyedEnable.Raise();
        mapPathCreator::Instance->SetTarget(ObjForSpawn);
    } else {
        _WaveNumber = offset = 0;
        manager.PlayEndCutScene();
        whenAllDie.Raise();
    }
}

void enemyInstantiate::Spawn() {
    if (std::exchange(isEnemySpawned, true)) return;
    Object& enemy = Instantiate(myEnemy, Self().Position(), Self().Rotation());
    enemy.Get<IamTarget>()->DownCounter = DownCounter;
    enemy.SetActive(true);
    WhenInstentiate.Raise();
}

void IamTarget::OnSwitchOff() {
    if (DownCounter) DownCounter->CountKill();
}

}  // namespace game
