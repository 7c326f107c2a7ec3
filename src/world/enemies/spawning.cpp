/*
 * Fills and refills the open world with robots near the player, and wakes or aims enemies placed
 * elsewhere. EnemiesSpawnScript creates robots at points from RandomPointOnNavMesh until the
 * maximum is reached, and from then on reuses the switched-off children of its container. Its
 * count must match the robots in play: both a death and DespawnAIIfOutOfRange lower it, and that
 * is what lets the next pass wake a robot. Quest enemies wait for one shared event instead.
 */
#include "world/enemies/spawning.h"

#include "core/game_manager.h"
#include "core/global_timer.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "kits/agent/agent_brain.h"
#include "player/robot/movement.h"
#include "world/enemies/career_fighter.h"
#include "world/enemies/shooters.h"
#include "world/health/enemy_health.h"

namespace game {

namespace {

bool PlayerIsOnTheGround() {
    const Ref<Object> player = ActivePlayerBody();
    if (!player || PlayerIsWinged() || GameManager::Instance->currentPlayerMode == PlayerMode::Helicopter) return false;
    const auto check = player->GetInChildren<checkIsGrounded>();
    return check && check->isGrounded;
}

bool FindSpawnPoint(Vec3& point) {
    return RandomPointOnNavMesh::Instance && RandomPointOnNavMesh::Instance->RandomPoint(point);
}

}  // namespace

void EnemiesSpawnScript::OnStart() {
    Instance = this;
    CallEvery(2.5f, aiSpawningRepeatRate, &EnemiesSpawnScript::Tick);
}

void EnemiesSpawnScript::Check() {
    if (ActivePlayerBody()) StartRoutine(SpawnPass());
}

// With a maximum of 1, the first pass creates one robot and sets allEnemiesSpawned, which stays
// set. When that robot is gone the count drops to 0, and a later pass skips the loop and wakes it
// through Refill.
Routine EnemiesSpawnScript::SpawnPass() {
    co_await Seconds(0.1f);
    while (PlayerIsOnTheGround() && !allEnemiesSpawned) {
        Vec3 point;
        // A fill that finds no point goes on with the next pass.
        if (!FindSpawnPoint(point)) co_return;
        Instantiate(Random().Pick(EnemiesPrefabs), point, {}, Container);
        allEnemiesSpawned = ++currentSpawnedAICount >= maximumAIToSpawn;
    }
    if (PlayerIsOnTheGround()) Refill();
}

void EnemiesSpawnScript::Refill() {
    for (Object* robot : Container->Children()) {
        Vec3 point;
        // The count is tested first, so no point is searched for once the maximum is reached. A
        // robot without a point stays off until a later pass.
        if (currentSpawnedAICount >= maximumAIToSpawn || robot->IsOn() || !FindSpawnPoint(point)) continue;
        robot->SetPosition(point).SetActive(true);
        if (auto despawner = robot->Get<DespawnAIIfOutOfRange>()) despawner->despawned = false;
        ++currentSpawnedAICount;
    }
}

void RandomPointOnNavMesh::OnSwitchOn() {
    Instance = this;
    CallAfter(2, &RandomPointOnNavMesh::SetActivePlayer);
}

void RandomPointOnNavMesh::SetActivePlayer() {
    const Ref<Object> player = ActivePlayerBody();
    if (!player) return;
    const PlayerMode form = GameManager::Instance->currentPlayerMode;
    const bool driving =
        form == PlayerMode::Vehicle || form == PlayerMode::AtvBike || form == PlayerMode::EnviromentCar;
    // As a child of the player's body it moves along with it, so sampling is centred near the
    // player. A new body needs this call again. The career offset wins over the driving one.
    Self().SetParent(player);
    Self().SetLocalPosition(InCareerMode() ? CareerModeSpawningOffset
                            : driving      ? carSpawningOffset
                                           : robotSpawningOffset);
}

std::optional<Vec3> RandomPointOnNavMesh::Sample(float radius) const {
    for (float tries = 0; tries < maximumTriesToFindPoint; ++tries) {
        // The sphere and the snap to the mesh each allow one radius, so with 20 a point may lie up
        // to 40 from this object. A limit of 5 gives five tries.
        if (auto point = navigation::NearestPoint(Self().Position() + Random().InsideSphere() * radius, radius))
            return point;
    }
    return {};
}

bool RandomPointOnNavMesh::RandomPoint(Vec3& point) const {
    const std::optional<Vec3> found = Sample(range);
    // The zero vector is also a valid place, so callers must go by the returned flag.
    point = found.value_or(Vec3());
    return found.has_value();
}

void DespawnAIIfOutOfRange::OnSwitchOff() {
    despawned = false;
    CancelAllCalls();
}

void DespawnAIIfOutOfRange::Check() {
    const Ref<Object> player = ActivePlayerBody();
    if (!player || despawned || Distance(player->Position(), Self().Position()) <= despawnDistance) return;
    // Its death has already taken it off the count.
    if (auto health = Self().Get<EnemyHealth>(); health && health->Dead) return;
    if (auto fighter = Self().Get<CareerModeEnemyAI>(); fighter && !fighter->isAlive()) return;
    // Frees a place in the count, so that Refill may wake a robot near the player.
    if (EnemiesSpawnScript::Instance) EnemiesSpawnScript::Instance->ReduceSpawnAICount();
    despawned = true;
    Self().SetActive(false);
}

void ActivateEnemyAI::ActivateAI(bool state) {
    if (state) animator->SetTrigger("Run");
    enemyAI->PatrolMode = !state;
    Switch(CrossHair, state);
}

void HoldUntilWoken::OnSwitchOn() {
    // Put to sleep before subscribing, so each switch-on begins at its post whatever the last
    // event said.
    SetAwake(false);
    ActivateEnemyAI::OnActivateEnemyAI.Subscribe(*this, &HoldUntilWoken::SetAwake);
}

void HoldUntilWoken::SetAwake(bool awake) {
    Self().Get<NavAgent>()->stopped = !awake;
    Switch(CrossHair, awake);
}

void ChangeEmeraldTarget::OnSwitchOn() {
    // Changes announced while this was off were missed, so the target is read afresh first.
    ChangeTarget();
    OnEemraldTargetChange.Subscribe(*this, &ChangeEmeraldTarget::ChangeTarget);
}

void ChangeEmeraldTarget::ChangeTarget() { Self().Get<kits::AgentBrain>()->target = ActivePlayerBody(); }

void FlyingTankSquadron::OnFrame() {
    // The exchange stores the new state and tests the old one, so the tanks are sent up only on
    // the frame the player turns winged. One that goes down stays down until the next time.
    if (std::exchange(launched, PlayerIsWinged()) || !launched) return;
    for (Object* tank : Self().Children()) tank->SetActive(true);
}

void EnemyPoolManager::OnStart() {
    const Bounds area = spawnArea->Get<BoxCollider>()->WorldBounds();
    for (int i = 0; i < totalEnemiesToSpawn; ++i) {
        // Points are spread over the box's width and depth, always at height 0, wherever the box
        // itself stands.
        const Vec3 point{Random().Range(area.min.x, area.max.x), 0, Random().Range(area.min.z, area.max.z)};
        Instantiate(civilianPrefabs.at(0), point, {}, spawnArea);
    }
}

}  // namespace game
