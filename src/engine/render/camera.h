#pragma once

#include <array>

#include "engine/render/resources.h"
#include "engine/scene/object.h"

namespace engine {

/// Looks along its object's forward axis. Of the active screen cameras, the one of highest priority draws.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< vertical
    float nearClip = 0.3f, farClip = 600;
    bool orthographic = false;
    float orthographicSize = 5;  ///< half the height; a negative size turns the picture half round
    int priority = 0;            ///< of equals, the one switched on last draws
    LayerMask layers = kAllLayers;
    std::array<float, 32> cullDistances{};  ///< by layer; 0 is the far clip
    TexturePtr target;                      ///< draws here instead of on the screen
    bool drawsSky = true;       ///< without it, a texture camera lights its subject from the front, whatever the hour
    Color background = kBlack;  ///< without a sky; kClear gives a portrait with no backdrop
    int frameInterval = 1;      ///< a texture camera draws every Nth frame; at 0, once each time it is switched on
    /// What it follows. Labels in the world that face it give way when they stand between it and its subject, and
    /// so do the parts of meshes near it that may be left out (MeshView::hiddenNear): the subject's own meshes tell
    /// where it is.
    Ref<Object> subject;

    /// The screen camera that draws; empty when there is none.
    static Ref<Camera> Current();

    /// Every camera that is on, in the order they were switched on.
    static const std::vector<Camera*>& All();

    /// Has a texture camera draw at the next chance, whatever its interval.
    void Redraw() { drawnFrame = -1; }
    enum class Turn {
        None,
        Wanted,   ///< switched on, or asked to redraw: the picture is shown in the frame it is drawn
        Renewal,  ///< its interval is up: the picture may be shown from the next frame
    };
    /// For the renderer: whether a texture camera is due, in which case it counts as drawn.
    Turn TakeTurn();

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    float Aspect() const;
    /// x and y from 0 to 1 from the bottom left; z is the distance in front, negative behind.
    Vec3 WorldToViewport(Vec3 point) const;
    /// The same in pixels.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 pixel) const;

private:
    void OnSwitchOn() override;
    void OnSwitchOff() override;
    /// Half the picture's size: at distance 1, or at any distance when orthographic.
    Vec2 HalfExtent() const;

    int drawnFrame = -1;
};

}  // namespace engine
