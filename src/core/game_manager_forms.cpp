// Changes of the player's form.
#include "core/game_manager_common.h"
#include "engine/physics/physics.h"
#include "kits/map/indicators.h"
#include "missions/quests/quest_starter.h"
#include "player/camera/aim_lock.h"
#include "player/camera/robot_camera.h"
#include "player/forms/form_change.h"
#include "player/robot/robot_controller.h"
#include "world/enemies/spawning.h"
#include "world/vehicles/pickable_car.h"

namespace game {

// An unknown name, or a robot in the middle of its customAction, leaves the player exactly as they
// were. Otherwise the interface goes dark here and comes back near the end of SwitchForm, so a
// change that starts has to reach that routine.
void GameManager::TransformPlayer(const std::string& playerName) {
    auto form = FormNamed(playerName);
    if (!form || (currentPlayerMode == PlayerMode::Robot && ActivePlayer->Get<Ostrel::RobotController>()->customAction))
        return;
    priviousPlayer = ActivePlayer;
    MasterUserInterface->SetActive(false);
    StartRoutine(Transform(*form));
}

// The old form folds away before anything is swapped. SwitchForm is started but not awaited, so
// its waits run alongside the unfolding of the new form.
Routine GameManager::Transform(PlayerMode form) {
    co_await FoldAway(playerTransformationAnimations, currentPlayerMode);
    StartRoutine(SwitchForm(form));
    co_await Unfold(playerTransformationAnimations, form);
}

// Walks all the records, switching off the forms that don't match and making the matching one
// current. The robot path of PickableCarToRobot ends here too, so both ways share the same
// hand-over.
Routine GameManager::SwitchForm(PlayerMode form) {
    // A call that rang during the change has frozen the car, and would release only the new form.
    EnableVehicleKinematic(false);
    for (auto& record : playerTransformations) {
        if (record.PlayerMode != form) {
            SetAllActive({record.Player, record.PlayerCamera, record.PlayerCanvas, record.TransformationButtons},
                         false);
            continue;
        }
        currentPlayerMode = form;
        // Reads ActivePlayer, which must still be the body being left. Once ActivePlayer is
        // reassigned below, the new form would be placed on itself and appear wherever it last
        // stood.
        TransformedPlayerPositionRotation(*record.Player);
        SetAllActive({record.Player, record.PlayerCamera, record.PlayerCanvas}, true);
        StartRoutine(ShowFormButtons(record.TransformationButtons));
        ActivePlayerTransformationButton = record.TransformationButtons;
        ActivePlayer = record.Player;
        activeCamera = record.PlayerCamera;
        ActivePlayerControls = record.PlayerCanvas;
        // These two cameras are optional: a form without one keeps the camera set by an earlier
        // form.
        if (record.PlayerTransitionCamera) ActiveTransitionCamera = record.PlayerTransitionCamera;
        if (record.PlayerFrontCamera) ActivePlayerFrontCamera = record.PlayerFrontCamera;
        // Needs the new camera and body, so it has to follow the assignments above.
        SetMapNavigation(*activeCamera, *ActivePlayer);
        SetEmeraldAITarget();
    }
    if (form == PlayerMode::Robot) {
        ActivateGun(CurrentGun);
        SetAllActive({PickCarButton, PickHelicopterButton, PickAtvButton, SkateBoardButton}, false);
    }
    // The interface returns after two seconds, while the form's own buttons follow at about four,
    // from ShowFormButtons.
    co_await Seconds(2);
    MasterUserInterface->SetActive(true);
    if (AimLockController::instance) AimLockController::instance->ChangePlayerStats(form, false);
}

// Shared by SwitchForm and the car scan. The particles go off after one second and the buttons
// come on three seconds later, four in all.
Routine GameManager::ShowFormButtons(Ref<Object> buttons) {
    co_await Seconds(1);
    SetAllActive({TransformationParticles}, false);
    co_await Seconds(3);
    SetAllActive({buttons}, true);
}

// Begins a three-second scan that ends in ScanPickableCarRoutine. The pending check makes a second
// press during those seconds do nothing, so the hand-over can't be queued twice.
void GameManager::ScanPickableCar() {
    if (!CurrentPickableCar || IsCallPending(&GameManager::ScanPickableCarRoutine)) return;
    RotateRobotTowards(CurrentPickableCar->Self());
    MasterUserInterface->SetActive(false);
    RobotScaningParticle->SetActive(true);
    CurrentPickableCar->SetPickableCarMaterial(ScanMaterial);
    CallAfter(3, &GameManager::ScanPickableCarRoutine);
}

// Does for a parked car what SwitchForm does for a listed form, in the same order: the old body
// goes off, the car takes its place, and then the current pointers move over.
void GameManager::ScanPickableCarRoutine() {
    PickableCar& point = *CurrentPickableCar;
    SetAllActive({RobotScaningParticle, point.Self(), ActivePlayer, ActivePlayerControls, activeCamera}, false);
    currentPlayerMode = PlayerMode::Vehicle;
    // ActivePlayer is still the old body here, which is what puts the driveable car where the
    // player stood.
    TransformedPlayerPositionRotation(*point.DriveableCar);
    SetAllActive({point.CarModel, point.DriveableCar, point.CarCanvas, point.CarCamera}, true);
    StartRoutine(ShowFormButtons(point.TransformationButtons));
    ActivePlayer = point.DriveableCar;
    activeCamera = point.CarCamera;
    ActivePlayerControls = point.CarCanvas;
    if (point.CarTransitionCamera) ActiveTransitionCamera = point.CarTransitionCamera;
    if (point.CarFrontCamera) ActivePlayerFrontCamera = point.CarFrontCamera;
    SetMapNavigation(*activeCamera, *ActivePlayer);
    SetEmeraldAITarget();
    MasterUserInterface->SetActive(true);
    point.PickableCarState(false);
}

// Leaves the scanned car and returns to the robot. ActivePlayer is switched off but not cleared,
// because SwitchForm still needs its position for the robot.
void GameManager::PickableCarToRobot() {
    if (!CurrentPickableCar) return;
    PickableCar& point = *CurrentPickableCar;
    SetAllActive(
        {MasterUserInterface, point.DriveableCar, point.CarModel, point.CarCanvas, point.TransformationButtons}, false);
    if (currentPlayerMode == PlayerMode::Vehicle) SetAllActive({ActivePlayer, activeCamera}, false);
    point.CarCamera->SetActive(false);
    CurrentPickableCar = nullptr;
    StartRoutine(SwitchForm(PlayerMode::Robot));
    for (auto& parked : PickableCars) parked->Self().SetActive(true);
    ActivateGun(CurrentGun);
}

void GameManager::TransformedPlayerPositionRotation(Object& body) { TakePlaceOf(body, *ActivePlayer); }

// Other forms are ignored, so callers can ask for a turn without checking the mode first.
void GameManager::RotateRobotTowards(const Object& target) {
    if (currentPlayerMode != PlayerMode::Robot) return;
    ActivePlayer->LookAt(target.Position());
    activeCamera->GetInChildren<Ostrel::RobotCameraController>(true)->ZizirResetCamera();
}

// On a quest the robot faces the first active goal in the order fight marker, quest starter,
// delivery point. If the marker is off and the starter is on, it faces the starter. With no active
// goal, or off a quest, just the camera is reset.
void GameManager::ResetCamera() {
    if (currentPlayerMode != PlayerMode::Robot) return;
    for (auto& goal : ObjectList{QuestObject, QuestStarterObject->Self(), QuestDeliveryObject}) {
        if (OnQuest && goal->IsActive()) return RotateRobotTowards(*goal);
    }
    activeCamera->GetInChildren<Ostrel::RobotCameraController>(true)->ZizirResetCamera();
}

// Acts on the current vehicle alone, so it must be called before currentPlayerMode changes. The
// engine sounds are silent while the body is held.
void GameManager::EnableVehicleKinematic(bool state) {
    if (currentPlayerMode != PlayerMode::Vehicle) return;
    ActivePlayer->Get<Body>()->SetKinematic(state);
    if (!CarAudioSources) CarAudioSources = ActivePlayer->Find("All Audio Sources");
    if (!CarAudioSources) return Log("The car has no group of sound sources");
    CarAudioSources->SetActive(!state);
}

void GameManager::SetMapNavigation(Object& camera, Object& body) {
    auto view = camera.GetInChildren<Camera>(true);
    MapUI->UpdateCameraAndPlayer(view, body);
    MapUI->ShowMiniMapUI();
    TargetIndicator->camera = view;
}

void GameManager::SetEmeraldAITarget() {
    ChangeEmeraldTarget::OnEemraldTargetChange.Raise();
    if (RandomPointOnNavMesh::Instance) RandomPointOnNavMesh::Instance->SetActivePlayer();
}

}  // namespace game
