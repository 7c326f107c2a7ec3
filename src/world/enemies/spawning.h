// Where enemies come from, and what wakes them.
#pragma once

#include <optional>

#include "core/prelude.h"

namespace engine {
class Animator;
}

namespace game {

namespace DrevinCode {
class EnemyAI;
}

/// Keeps a few enemy robots about the player in the open world.
class EnemiesSpawnScript : public Component {
public:
    static inline Ref<EnemiesSpawnScript> Instance;
    int maximumAIToSpawn = 1;
    Ref<Object> Container;           ///< its children are the pool
    float aiSpawningRepeatRate = 3;  ///< seconds
    std::vector<Template> EnemiesPrefabs;
    int currentSpawnedAICount = 0;
    bool allEnemiesSpawned = false;
    int i = 0;  ///< the next look that ChangeBotTexture hands out

    void EnableDisableDroid(bool enable) { Container->SetActive(enable); }
    void ReduceSpawnAICount() { --currentSpawnedAICount; }

private:
    void OnStart() override;
    void Tick() { CallAfter(5, &EnemiesSpawnScript::Check); }
    void Check();
    Routine SpawnPass();
    void Refill();
};

/// Rides with the player and finds places to stand nearby.
class RandomPointOnNavMesh : public Component {
public:
    static inline Ref<RandomPointOnNavMesh> Instance;
    Vec3 robotSpawningOffset, carSpawningOffset, CareerModeSpawningOffset;
    float range = 20, CareerModeRange = 20;
    float maximumTriesToFindPoint = 5;

    /// Both give the zero vector when they find nothing.
    bool RandomPoint(Vec3& point) const;
    Vec3 RandomPointCareerMode() const { return Sample(CareerModeRange).value_or(Vec3()); }
    void SetActivePlayer();

private:
    void OnSwitchOn() override;
    std::optional<Vec3> Sample(float radius) const;
};

/// Returns an open-world robot to its pool once the player has left it far behind.
class DespawnAIIfOutOfRange : public Component {
public:
    float despawnDistance = 100;
    bool despawned = false;

private:
    void OnSwitchOn() override { CallEvery(3, 3, &DespawnAIIfOutOfRange::Check); }
    void OnSwitchOff() override;
    void Check();
};

/// Wakes a quest's gunman when the player reaches the fight.
class ActivateEnemyAI : public Component {
public:
    using ActiveEnemyAIEvent = Event<bool>;
    static inline ActiveEnemyAIEvent OnActivateEnemyAI;
    Ref<Animator> animator;
    Ref<DrevinCode::EnemyAI> enemyAI;
    Ref<Object> CrossHair;

    void ActivateAI(bool state);

private:
    void OnSwitchOn() override { OnActivateEnemyAI.Subscribe(*this, &ActivateEnemyAI::ActivateAI); }
    void OnSwitchOff() override { OnActivateEnemyAI.Unsubscribe(*this); }
};

/// Keeps any other quest enemy at its post until the same event.
class HoldUntilWoken : public Component {
public:
    Ref<Object> CrossHair;

private:
    void OnSwitchOn() override;
    void OnSwitchOff() override { ActivateEnemyAI::OnActivateEnemyAI.Unsubscribe(*this); }
    void SetAwake(bool awake);
};

/// Keeps an AgentBrain after whichever body the player has.
class ChangeEmeraldTarget : public Component {
public:
    using EemraldTargetChange = Event<>;
    static inline EemraldTargetChange OnEemraldTargetChange;
    void ChangeTarget();

private:
    void OnSwitchOn() override;
    void OnSwitchOff() override { OnEemraldTargetChange.Unsubscribe(*this); }
};

/// Sends up its children, the flying tanks, each time the player takes wing.
class FlyingTankSquadron : public Component {
    void OnFrame() override;
    bool launched = false;
};

/// Scatters copies of one template over an area when it starts.
class EnemyPoolManager : public Component {
public:
    int totalEnemiesToSpawn = 10;
    Ref<Object> spawnArea;  ///< with a box collider
    std::vector<Template> civilianPrefabs;

private:
    void OnStart() override;
};

}  // namespace game
