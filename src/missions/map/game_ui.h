#pragma once

#include "core/prelude.h"

namespace engine {
class Camera;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

namespace game {

/// The minimap that follows the player, and the full map that pauses the game.
class GameUI : public Component {
public:
    struct Panels {
        Ref<Object> miniMap, bigMap;
    };
    struct MapUI {
        Ref<Object> playerIcon;
        Ref<Camera> miniMapView, bigMapView;
        Ref<Object> mapPlane;
    };
    /// Empty: a vehicle shows the same maps as the robot.
    struct VehicleUI {};

    static inline Ref<GameUI> Instance;

    bool dontSetTimeScaleToZero = false;
    bool useDummyPlayerAndCamera = false;
    Ref<Object> dummyPlayer, dummyCamera;
    bool picked = false;  ///< an icon on the full map is picked, so closing it leaves the controls hidden
    Ref<Object> instPlayerIcon, playerOutline;
    Panels panels;
    MapUI mapUI;
    VehicleUI vehicleUI;
    std::vector<Ref<ui::CanvasGroup>> canvasesToDisable;
    Ref<Object> player, camera;  ///< what the map follows
    float miniMapCamHeight = 50;

    void ShowBigMap(bool active);
    void UpdateCameraAndPlayer(Ref<Camera> newCam, Ref<Object> newPlayerTransform);
    /// The full map's size is negative, so a positive value moves in.
    void MapSize(float value);
    void pickedSet(bool active) { picked = active; }
    void ShowMiniMapUI();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
};

/// Closes the full map when it starts.
class DeactiveMapWhenActive : public Component {
public:
    Ref<GameUI> MapForceOff;

private:
    void OnStart() override { MapForceOff->ShowBigMap(false); }
};

}  // namespace game
