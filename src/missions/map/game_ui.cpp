/*
 * Keeps the minimap over whoever is being played and swaps it for the full map on request. While
 * the full map is closed, each frame places the icon and the minimap camera from player and
 * camera, which UpdateCameraAndPlayer replaces; while it is open, each frame only limits the zoom.
 */
#include "missions/map/game_ui.h"

#include "core/game_manager.h"
#include "kits/map/map_kit.h"

namespace game {

void GameUI::OnCreate() {
    if (Instance) return Self().Destroy();
    Instance = this;
}

void GameUI::OnStart() {
    if (useDummyPlayerAndCamera) {
        player = dummyPlayer;
        camera = dummyCamera;
    }
    playerOutline = instPlayerIcon->Child(0);
}

void GameUI::OnFrame() {
    if (!panels.bigMap->IsOn()) return ShowMiniMapUI();
    float& size = mapUI.bigMapView->orthographicSize;
    // The size is negative: from -230, MapSize(50) gives -180, and this brings it back to -200,
    // the closest view.
    size = Clamp(size, -800, -200);
}

void GameUI::ShowMiniMapUI() {
    if (!player || !camera) return;
    const Vec3 onPlane = Flat(player->Position()) + kUp * mapUI.mapPlane->Position().y;
    instPlayerIcon->SetPose(onPlane + kUp * 5.f, Euler(90, player->Yaw(), 0));
    mapUI.miniMapView->Self().SetPose(onPlane + kUp * miniMapCamHeight, Euler(90, camera->Yaw() + 180, 0));
}

void GameUI::ShowBigMap(bool active) {
    if (Ref<GameManager> game = GameManager::Instance) {
        if (!game->OnQuest && !game->isOnMapQuest) game->ShowIncomingQuestTime = !active;
        if (!active) game->ResetCamera();
        // Opening hides the controls whatever picked says; closing brings them back only when no
        // icon is picked.
        if (active || !picked) SetAllActive({game->IndicatorCanvas, game->PlayerInterface, game->AllControls}, !active);
    }
    for (auto& group : canvasesToDisable) group->alpha = active ? 0 : 1;
    if (auto panZoom = mapUI.mapPlane->Get<kits::MapPanZoom>()) panZoom->SetEnabled(active);
    panels.bigMap->SetActive(active);
    panels.miniMap->SetActive(!active);
    if (!dontSetTimeScaleToZero) timing::SetScale(active ? 0 : 1);
    // Null until OnStart has run, and DeactiveMapWhenActive may close the map before that.
    if (playerOutline) playerOutline->SetActive(active);
}

void GameUI::UpdateCameraAndPlayer(Ref<Camera> newCam, Ref<Object> newPlayerTransform) {
    player = newPlayerTransform;
    camera = newCam->Self();
}

void GameUI::MapSize(float value) { mapUI.bigMapView->orthographicSize += value; }

}  // namespace game
