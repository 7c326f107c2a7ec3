/*
 * Runs three timed cycles: rain and fair weather, props that are knocked down and stand up again,
 * and robot debris that goes back to its robot. Each half of the weather schedules the other, so
 * one call to either keeps it going. A prop goes from hit to fallen to a wait for the player's
 * distance, with Once and Hit marking the stage. Debris saves its layout when first switched on
 * and restores it before it is switched off.
 */
#include "world/effects/world_effects.h"

#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_view.h"
#include "world/enemies/enemy_traits.h"

namespace game {

void WeatherSystem::ShowRain(bool raining) {
    DayLight->SetActive(!raining);
    RainLight->SetActive(raining);
    lighting::SetAmbient(raining ? AmbientColor : kWhite);
    SetAllActive(Rain, raining);
}

void WeatherSystem::EnableRain() {
    ShowRain(true);
    CallEvery(5, 10, &WeatherSystem::EnableRainThunder);
    CallAfter(RainTime, &WeatherSystem::DisableRain);
}

void WeatherSystem::DisableRain() {
    ShowRain(false);
    // The thunder call repeats, so it would go on into the fair spell if it were not cancelled
    // here.
    CancelCall(&WeatherSystem::EnableRainThunder);
    CallAfter(StartRainAfterMinutes, &WeatherSystem::EnableRain);
}

void TreePhysics::OnCreate() { Self().Get<Body>()->Sleep(); }

void TreePhysics::OnStart() {
    // ReactivateTree puts this pose back, and the player's distance is measured from here, not
    // from where the prop ended up.
    position = Self().Position();
    rotation = Self().Rotation();
}

void TreePhysics::OnCollisionEnter(const Collision& collision) {
    // Once lets a single hit count until the prop stands again, so later bumps neither sound nor
    // start a second timer.
    if (Once || !collision.Other().HasTag(tags::Player)) return;
    Once = true;
    if (SoundManager::Instance) SoundManager::Instance->PlayMetalHitSound(Self().Position());
    CallAfter(3, &TreePhysics::InactiveTree);
}

void TreePhysics::InactiveTree() {
    SetStanding(false);
    Hit = true;
    // A routine and not a frame step, which every one of the city's many props would pay for.
    StartRoutine(WaitForPlayerToLeave());
}

Routine TreePhysics::WaitForPlayerToLeave() {
    // ReactivateTree clears both flags, which ends the loop.
    while (Once && Hit) {
        co_await NextFrame();
        if (!GameManager::Instance || !Hit) continue;
        Self().Get<Body>()->WakeUp();
        const Ref<Object> player = GameManager::Instance->ActivePlayer;
        if (player && Distance(player->Position(), position) > CullDistance) ReactivateTree();
    }
}

void TreePhysics::ReactivateTree() {
    Self().SetPose(position, rotation);
    SetStanding(true);
    Self().Get<Body>()->Sleep();
    Once = Hit = false;
}

void TreePhysics::SetStanding(bool standing) {
    Self().Get<BoxCollider>()->SetEnabled(standing);
    if (!isStall) Self().Get<MeshView>()->SetEnabled(standing);
    // Without its collider it would fall through the ground.
    Self().Get<Body>()->SetKinematic(!standing);
}

void DestroyByTimeExtended::OnSwitchOn() {
    if (isBot) {
        Changematerial();
        SetAllActive({OrignalMesh}, false);
    }
    GetRobotPartsTransform();
    CallAfter(lifeTime, &DestroyByTimeExtended::DisableDestrucableRobot);
}

void DestroyByTimeExtended::Changematerial() {
    const MaterialPtr material = myParent->Get<ChangeBotTexture>()->CurrentMaterial;
    for (auto& mesh : meshes) mesh->material = material;
}

void DestroyByTimeExtended::GetRobotPartsTransform() {
    // Saved only once, so that a later switch-on cannot take scattered pieces for the proper
    // layout.
    if (!robotPartsPosition.empty()) return;
    for (const Object* piece : Self().Children()) {
        robotPartsPosition.push_back(piece->LocalPosition());
        robotPartsRotation.push_back(piece->LocalRotation());
    }
}

void DestroyByTimeExtended::RestRobotPartsTransform() {
    // Pieces that outlived their robot have nowhere to go back to.
    if (!myParent) return Self().Destroy();
    Self().SetParent(myParent);
    // Cleared after the parent is set, because a local pose is measured from the current parent.
    Self().SetLocalPose({}, {});
    SetAllActive({OrignalMesh}, true);
    // Pieces and saved poses are matched by child index, so the order and number of the children
    // must not change after the first switch-on.
    for (size_t i = 0; i < robotPartsPosition.size(); ++i) {
        Self().Child(static_cast<int>(i)).SetLocalPose(robotPartsPosition[i], robotPartsRotation[i]);
    }
}

void DestroyByTimeExtended::DisableDestrucableRobot() {
    RestRobotPartsTransform();
    Self().SetActive(false);
}

}  // namespace game
