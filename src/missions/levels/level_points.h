// The places that move a scripted level on when the player reaches them.
#pragma once

#include "missions/levels/quest_manager.h"

namespace kits {
class IndicatorTarget;
}

namespace game {

/// Starts one step of the level, the first time that the player enters.
class LevelPoint : public Component {
public:
    bool hitOnce = false;
    void OnTriggerEnter(Collider& other) override;

protected:
    explicit LevelPoint(void (QuestManager::*step)()) : step(step) {}

private:
    void (QuestManager::*step)();
};

struct AgentPoint : LevelPoint {
    AgentPoint() : LevelPoint(&QuestManager::AgentReached) {}
};

struct gangsterLocation : LevelPoint {
    gangsterLocation() : LevelPoint(&QuestManager::GangstersReached) {}
};

struct PickVehicle : LevelPoint {
    PickVehicle() : LevelPoint(&QuestManager::VehicleReached) {}
};

struct DropPoint : LevelPoint {
    DropPoint() : LevelPoint(&QuestManager::PlayEndCutScene) {}
};

/// A point that only the robot completes; the flying form is held there and asked to change.
class QuestPointTrigger : public Component {
public:
    bool IsAgent = false, IsPlayerFrontCam = false;
    Ref<Object> AgentCam;
    Event<> WhenTriggerComplete;

    void Triggered();
    void OnTriggerEnter(Collider& other) override;

private:
    void ShowCamera();
};

/// Holds the off-screen marker of its object.
class NotifyDistance : public Component {
public:
    Ref<kits::IndicatorTarget> trgt;

private:
    void OnSwitchOn() override;
};

}  // namespace game
