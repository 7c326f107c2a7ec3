// The waves of enemies in a scripted level.
#pragma once

#include "core/prelude.h"

namespace engine::ui {
class Text;
}

namespace game {

class enemyInstantiate;

/// Spawns a level's waves one after another, and counts their enemies down.
class downCounter : public Component {
public:
    struct Waves {
        ObjectList _Wave;  ///< its spawners
    };
    static inline Ref<downCounter> instance;

    int TotalEnemies = 0, downCount = 0;
    bool isObjForSpawn = false;  ///< the last kill brings `ObjForSpawn` instead of the ending
    Ref<Object> ObjForSpawn, wareHousePosition;
    Ref<ui::Text> totalEnemiesText, remainingEnemiesText;
    std::vector<Waves> _Waves;
    int _WaveNumber = 0;
    int offset = 0;  ///< the kills of earlier waves
    std::vector<Ref<enemyInstantiate>> enemyInsten;
    Event<> whenAllDie, whenDistroyedEnable;
    bool generateNextWave = false;

    void SpawnWave();
    void CountKill() { StartRoutine(Count()); }

private:
    void OnCreate() override;
    Routine Count();
    void Finish();
};

/// Makes one enemy where it stands, and no other until it is re-armed.
class enemyInstantiate : public Component {
public:
    Template myEnemy;  ///< carries an IamTarget
    Ref<downCounter> DownCounter;
    bool isEnemySpawned = false;
    Event<> AllEnemiesDeadEvent, WhenInstentiate;

    void Spawn();
    void AllEnemiesDead() { isEnemySpawned = false; }

private:
    void OnCreate() override { AllEnemiesDeadEvent.Subscribe(*this, &enemyInstantiate::AllEnemiesDead); }
};

/// Reports its enemy's switching off as a kill.
class IamTarget : public Component {
public:
    Ref<downCounter> DownCounter;

private:
    void OnSwitchOff() override;
};

}  // namespace game
