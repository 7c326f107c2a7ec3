/*
 * Offers a parked vehicle to the player's robot. Walking into the trigger hides the marker,
 * records this vehicle in the game manager and shows the pick button of its kind; walking out
 * reverses the marker and the buttons. PickableCarState then switches the whole point on or off
 * and moves the player to the vehicle's form.
 */
#include "world/vehicles/pickable_car.h"

#include "core/game_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_view.h"
#include "menus/locks/lock_managers.h"
#include "player/camera/aim_lock.h"

namespace game {
namespace {

GameManager& Game() { return *GameManager::Instance; }

// A player in another form is ignored, on the way out as well as in: one who changes form inside
// the trigger leaves the marker and buttons untouched by the exit.
bool IsRobot(const Collider& other) {
    return other.HasTag(tags::Player) && Game().currentPlayerMode == PlayerMode::Robot;
}

void ShowPickButtons(bool shown) {
    SetAllActive({Game().PickCarButton, Game().PickHelicopterButton, Game().PickAtvButton, Game().SkateBoardButton},
                 shown);
}

}  // namespace

// The order matches the branches of OnTriggerEnter, and must, or the button shown and the form
// taken could differ.
std::optional<PlayerMode> PickableCar::Form() const {
    if (isCar) return PlayerMode::EnviromentCar;
    if (isHelicopter) return PlayerMode::Helicopter;
    if (IsAtvBike) return PlayerMode::AtvBike;
    if (isSkateBoard) return PlayerMode::skateBoard;
    return {};
}

void PickableCar::OnSwitchOn() {
    PickableCollider->SetEnabled(true);
    Particle->SetActive(true);
}

void PickableCar::OnTriggerEnter(Collider& other) {
    if (!IsRobot(other)) return;
    Particle->SetActive(false);
    Game().CurrentPickableCar = this;
    if (isCar) {
        carLocks->CheckStatusOfCarOntrigger(CarName);
        Game().PickCarButton->SetActive(true);
    } else if (isHelicopter) {
        helicopterLocks->CheckStatusOfCarOntrigger(CarName);
        Game().PickHelicopterButton->SetActive(true);
    } else if (IsAtvBike) {
        atvLocks->CheckStatusOfCarOntrigger(CarName);
        Game().PickAtvButton->SetActive(true);
    } else if (isSkateBoard) {
        // A skateboard has no lock manager to ask.
        Game().SkateBoardButton->SetActive(true);
    }
}

void PickableCar::OnTriggerExit(Collider& other) {
    if (!IsRobot(other)) return;
    Particle->SetActive(true);
    ShowPickButtons(false);
}

void PickableCar::SetPickableCarMaterial(const MaterialPtr& scanMaterial) {
    for (auto& mesh : CarMeshes) mesh->material = scanMaterial;
}

void PickableCar::PickableCarState(bool state) {
    PickableCollider->SetEnabled(state);
    SetAllActive({Self(), Particle}, state);
    ShowPickButtons(state);
    // Puts back the ordinary look after a scan material.
    SetPickableCarMaterial(MainMaterial);
    auto form = Form();
    if (!form) return;
    if (AimLockController::instance) AimLockController::instance->ChangePlayerStats(*form, true);
    Game().currentPlayerMode = *form;
}

}  // namespace game
