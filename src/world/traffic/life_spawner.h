// What fills a district's streets, and brings them back to life.
#pragma once

#include "core/prelude.h"

namespace game {

/// Makes cars or civilians on the waypoints that are its children, shows them while the player is near, and brings
/// them all back once all are lost.
class LifeSpawner : public Component {
public:
    std::vector<Template> Traffic;  ///< one for each object
    ObjectList PoolContainerList;   ///< the lost, in order of loss
    int NumberToSpawn = 0;
    float SpawnTime = 9;  ///< seconds
    float SpawnerDistance = 100;
    Ref<Object> SpawnerObject, GangMobObject, AdditionalObjects;

    void RegisterTrafficLoss(Object& LostObject);

private:
    void OnStart() override;
    void OnFrame() override;
    void SwitchGang(bool near);
    Object& DrawFreeWayPoint();
    Routine Spawn();
    void StartRespawn() { StartRoutine(Respawn()); }
    Routine Respawn();

    int TrafficLoss = 0;
    std::vector<int> NumberList;  ///< the waypoints taken in this round
};

/// Names the spawner that owns its object.
class LifeParent : public Component {
public:
    Ref<Object> MyParent;
};

/// Restores a lost civilian or car.
class Resetter : public Component {
public:
    void ResetToOriginalState();
};

}  // namespace game
