/*
 * Fills the waypoints with traffic and refills them in rounds. Spawn makes one object a frame and
 * marks it with its LifeParent; the health code finds the spawner through that mark and calls
 * RegisterTrafficLoss. When the whole round is lost, Respawn puts the same objects back on newly
 * drawn waypoints. Independently of this, OnFrame shows or hides the district's objects by the
 * player's distance.
 */
#include "world/traffic/life_spawner.h"

#include "core/config/byte_brew_config.h"
#include "core/game_manager.h"
#include "core/global_timer.h"
#include "world/enemies/gangs.h"
#include "world/near_player.h"
#include "world/traffic/street_health.h"
#include "world/traffic/waypoints.h"

namespace game {

void LifeSpawner::OnStart() {
    const Generic_Data& data = Config().generic_Data;
    const int wanted = InCareerMode()                  ? data.NumberToSpawnTrafficCareerMode
                       : GameEconomy::IsLowEndDevice() ? data.NumberToSpawnTrafficInLowDevices
                                                       : data.NumberToSpawnTrafficInHighDevices;
    // Each object needs its own waypoint and template, and the last child is not used as a
    // waypoint. With 12 wanted, 9 children and 10 templates, 8 are made.
    NumberToSpawn = std::max(0, std::min({wanted, Self().ChildCount() - 1, static_cast<int>(Traffic.size())}));
    StartRoutine(Spawn());
}

// Needs at least one free waypoint. The cap on NumberToSpawn and the clearing of NumberList before
// each new round see to that.
Object& LifeSpawner::DrawFreeWayPoint() {
    std::vector<int> free;
    for (int i = 0; i < Self().ChildCount() - 1; ++i) {
        if (std::ranges::count(NumberList, i) == 0) free.push_back(i);
    }
    return Self().Child(NumberList.emplace_back(Random().Pick(free)));
}

Routine LifeSpawner::Spawn() {
    for (int i = 0; i < NumberToSpawn; ++i) {
        Object& start = DrawFreeWayPoint();
        const auto fill = [&](Object& object) {
            Traffic[i](object);
            object.Get<WayPointNavigator>()->CurrentWayPoint = start.Get<WayPoint>();
            object.Add<LifeParent>().MyParent = Self();
        };
        Instantiate(fill, start.Position(), start.Rotation(), SpawnerObject).SetActive(true);
        // One object a frame spreads the cost of making them.
        co_await EndOfFrame();
    }
}

void LifeSpawner::RegisterTrafficLoss(Object& LostObject) {
    PoolContainerList.push_back(LostObject);
    // The equality holds once a round: with NumberToSpawn at 3, two losses are only stored and the
    // third starts the wait.
    if (++TrafficLoss == NumberToSpawn) CallAfter(SpawnTime, &LifeSpawner::StartRespawn);
}

Routine LifeSpawner::Respawn() {
    NumberList.clear();
    // Taken first, so that one who is lost again before the last is back counts toward the next round.
    const ObjectList lost = std::exchange(PoolContainerList, {});
    TrafficLoss = 0;
    for (const Ref<Object>& object : lost) {
        const Object& start = DrawFreeWayPoint();
        object->Get<WayPointNavigator>()->CurrentWayPoint = start.Get<WayPoint>();
        object->Get<CharacterNavigationController>()->SetDestination(start.Position());
        object->TakePoseOf(start);
        // The tag must be right before the reset: a killed civilian was retagged by
        // CivilianHealth::Die, and Resetter chooses what to restore by the tag alone.
        if (object->Get<CivilianHealth>()) {
            object->SetTag(tags::NPC);
        } else if (object->Get<TrafficCarHealth>()) {
            object->SetTag(tags::TrafficCar);
        }
        object->Get<Resetter>()->ResetToOriginalState();
        object->SetActive(true);
        co_await EndOfFrame();
    }
}

void LifeSpawner::OnFrame() {
    const bool near = DistanceToPlayer(SpawnerObject->Position()) <= SpawnerDistance;
    SpawnerObject->SetActive(near);
    if (AdditionalObjects) AdditionalObjects->SetActive(near);
    if (GangMobObject) SwitchGang(near);
}

void LifeSpawner::SwitchGang(bool near) {
    MobInteractable& gang = *GangMobObject->Get<MobInteractable>();
    const bool engaged = GangMobObject->Get<MobTrigger>()->CurrentActiveMob;
    if (near) {
        // Near the player, a gang appears only on a rich device, and only if no mob is active or
        // this gang is itself engaged.
        if (GameEconomy::IsRichDevice()) GangMobObject->SetActive(!GameManager::Instance->MobActive || engaged);
        return;
    }
    // An emptied gang is refilled only while the player is far away. One that is engaged stays on
    // even then.
    if (gang.PoolEmpty) gang.RespawnGangsters();
    if (!engaged) GangMobObject->SetActive(false);
}

void Resetter::ResetToOriginalState() {
    if (HasTag(tags::NPC)) Self().Get<CivilianHealth>()->Reset();
    if (HasTag(tags::TrafficCar)) Self().Get<TrafficCarHealth>()->ResetCar();
}

}  // namespace game
