// The parts that maps are made of.
#pragma once

#include "engine/render/camera.h"
#include "engine/ui/controls.h"

namespace kits {

using namespace engine;

/// A marker that stays just above the player, whatever body that is at the moment.
class MapPointer : public Component {
public:
    std::function<Ref<Object>()> player;
    float height = 1.5f;

private:
    void OnFrame() override;
};

/// Lies on the map plane under its parent, upright and of one size in whichever map camera is on.
class MapIcon : public Component {
public:
    float height = 0;     ///< the world height to lie at
    float size = 0.1f;    ///< the length of one of its units, as a share of the small map's height
    bool turns = true;    ///< to stay upright
    bool pinned = false;  ///< waits at the small map's rim when its place is beyond it

private:
    void OnLateFrame() override;
};

/// The scene's two map cameras, for the icons.
class MapCameras : public Component {
public:
    static inline Ref<MapCameras> Instance;
    Ref<Camera> small, full;
    float fullIconScale = 0.3f;

private:
    void OnCreate() override { Instance = this; }
};

/// Moves and zooms a camera that looks down on the map. Each time it is enabled it starts from the whole map.
class MapPanZoom : public Component {
public:
    Ref<Camera> camera;
    float reach = 300;                    ///< metres from the origin
    float nearest = 200, farthest = 800;  ///< half heights of the view
    float startSize = 340;
    Vec3 startCenter;

    /// Drags the map by that many pixels.
    void Pan(Vec2 pixels);
    /// Above 1 moves in.
    void Zoom(float factor);

private:
    void OnSwitchOn() override;
};

/// One finger drags the map and two pinch it.
class MapTouchPad : public ui::Control {
public:
    Ref<MapPanZoom> map;

    void OnPointerDown(const ui::Pointer& pointer) override { fingers.push_back(pointer); }
    void OnPointerDrag(const ui::Pointer& pointer) override;
    void OnPointerUp(const ui::Pointer& pointer) override;

private:
    std::vector<ui::Pointer> fingers;
};

}  // namespace kits
