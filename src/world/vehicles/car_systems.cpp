/*
 * Adds a boost and stunts to a vehicle and sets its throttle. The boost polls its button each
 * frame, easing the camera and switching an effect object whose on state also records whether the
 * boost is running. Stunts are looked up by name and started on request.
 */
#include "world/vehicles/car_systems.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "kits/vehicle/chase_camera.h"
#include "kits/vehicle/drive.h"

namespace game {

void CarNosSystem::OnCreate() {
    // The effect is switched off before the prefab fills it, so it is built dark.
    boost = Instantiate([this](Object& effect) { CarNosPrefab(effect.SetActive(false)); }, {}, {}, LocalCarTransform);
    boost->SetLocalPose({}, {});
    drive = Self().Get<kits::Drive>();
}

void CarNosSystem::OnStart() { restingDistance = CarCamera->distance; }

void CarNosSystem::OnFrame() {
    const bool held = input::Button("CarNos");
    CarCamera->distance =
        Lerp(CarCamera->distance, held ? MaxCameraMovement : restingDistance, timing::Delta() * MovementSpeed);
    held ? ActivateCarNos() : DeactivateCarNos();
}

void CarNosSystem::ActivateCarNos() {
    // Torque is written on a change of state, not on each held frame.
    if (boost->IsOn()) return;
    boost->SetActive(true);
    drive->engineTorque = 10000;
}

void CarNosSystem::DeactivateCarNos() {
    if (!boost || !boost->IsOn()) return;
    boost->SetActive(false);
    drive->engineTorque = 300;
}

void CarInputDisable::InputActive(int inp) { Self().Get<kits::Drive>()->throttleInput = static_cast<float>(inp); }

void BikeStunts::PerformStunt(const std::string& name) {
    if (!animator->IsInState("Riding")) return;
    for (auto& stunt : stunts) {
        if (stunt.ParticleName != name) continue;
        animator->CrossFade(name, 0.05f);
        // Off and on again restarts particles still on from an earlier stunt.
        SetAllActive(stunt.Particles, false);
        SetAllActive(stunt.Particles, true);
        audio::Play(stunt.StuntAudioClip, 0.8f);
    }
}

}  // namespace game
