#include "missions/rings/ring_fight_manager.h"

#include "core/game_manager_common.h"
#include "engine/physics/physics.h"
#include "engine/sequencer/cutscene.h"
#include "menus/locks/lock_managers.h"
#include "player/camera/robot_camera.h"
#include "player/robot/robot_controller.h"
#include "world/enemies/fighting_enemy.h"

namespace game {
namespace {
constexpr int kSwordSlot = 4;
}

void GameManager::StartRingFightOnButtonClick() {
    // As with a change of form, a special attack is played to its end first.
    auto robot = ActivePlayer->Get<Ostrel::RobotController>();
    if (RingFight && !isInRingFight && robot && !robot->customAction) RingFight->PlayFightCutscene();
}

void RingFightManager::OnTriggerEnter(Collider& other) {
    GameManager& game = *GameManager::Instance;
    if (!other.HasTag(tags::Player) || game.currentPlayerMode != PlayerMode::Robot) return;
    visitor = other.Self();
    game.RingFight = this;
    game.RingFightButton->SetActive(true);
    _RingFightLockingManager->CheckStatusOfRingOnTrigger(RingFightName);
}

void RingFightManager::OnTriggerExit(Collider& other) {
    if (other.HasTag(tags::Player) && !running) WithdrawOffer();
}

void RingFightManager::WithdrawOffer() {
    visitor = nullptr;
    Particle->SetActive(true);
    GameManager::Instance->RingFight = nullptr;
    GameManager::Instance->RingFightButton->SetActive(false);
}

void RingFightManager::OnLateFrame() {
    // A body that is switched off, as by a change of form, leaves without an exit.
    if (visitor && !visitor->IsActive()) WithdrawOffer();
    if (!running) return;
    // The end of a quest hands these back, and they would let the robot fly out of the ring.
    GameManager& game = *GameManager::Instance;
    SetAllActive({game.ActivePlayerControls, game.NavigationInterface}, false);
}

void RingFightManager::PlayFightCutscene() {
    GameManager& game = *GameManager::Instance;
    visitor = nullptr;
    // From here, so that no call or tutorial cuts into the intro either.
    running = game.isInRingFight = true;
    if (!game.OnQuest) game.ShowIncomingQuestTime = false;
    Self().Get<Collider>()->SetEnabled(false);
    SetAllActive({game.MasterUserInterface, game.RingFightButton, game.ActivePlayer, game.activeCamera, Ring, Enemy,
                  Particle, Agent},
                 false);
    SetAllActive({Spectators, FightStartCutscene->Self()}, true);
    CallAfter(StartCutsceneTime, &RingFightManager::StartRingFight);
    SendEvent("RingFight_Cutscene");
}

void RingFightManager::StartRingFight() {
    if (!GameManager::Instance) return;
    GameManager& game = *GameManager::Instance;
    game.ActivePlayer->TakePoseOf(*PlayerRingPosition).SetActive(true);
    game.activeCamera->SetActive(true).GetInChildren<Ostrel::RobotCameraController>(true)->ZizirResetCamera();
    SetAllActive({game.QuestInstructionBox, game.ActivePlayerControls, game.NavigationInterface}, false);
    SetAllActive({game.PlayerRingControlls, game.MasterUserInterface}, true);
    game.ActivateGun(kSwordSlot);
    game.isInRingFight = true;
    SetAllActive({Ring, Enemy}, true);
    game.MapPath->TogglePathAssist();
    FightStartCutscene->Self().SetActive(false);
    Enemy->Get<FightingEnemy>()->SetTarget();
    game.CallResumeButton->SetLocalScale(Vec3(0));
    SendEvent("RingFight_Start");
}

Routine RingFightManager::Finish() {
    GameManager& game = *GameManager::Instance;
    Celebrations->SetActive(true);
    game.PlayerRingControlls->SetActive(false);
    co_await Seconds(5);
    running = false;
    Celebrations->SetActive(false);
    SetAllActive({Particle, game.ActivePlayerControls, game.NavigationInterface}, true);
    if (!game.CallResumeButton->IsActive()) game.QuestInstructionBox->SetActive(true);
    game.ActivePlayer->SetPosition(PlayerOutsidePosition->Position());
    game.ActivateGun(0);
    game.MapPath->TogglePathAssist();
    if (!game.OnQuest) game.ShowIncomingQuestTime = true;
    if (!game.OnQuest && !game.isOnMapQuest) game.MapPath->HideLine();
    game.AddCoins(1000);
    // Being switched on heals it for the next fight.
    Enemy->SetActive(true).SetActive(false);
    CallAfter(CoolDownTime, &RingFightManager::CoolDown);
    Agent->SetActive(true);
    Spectators->SetActive(false);
    game.isInRingFight = false;
    game.CallResumeButton->SetLocalScale(Vec3(1));
    // Once the marker is gone, the route that the toggle brought back leads to the item or its delivery.
    if (game.isOnMapQuest && game.QuestObject->IsOn()) game.MapPath->endTransform = game.QuestObject;
    SendEvent("RingFight_End");
}

void RingFightManager::CoolDown() { Self().Get<Collider>()->SetEnabled(true); }

}  // namespace game
