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
    bool drawsSky = true;
    Color background = kBlack;  ///< without a sky

    /// The screen camera that draws; empty when there is none.
    static Ref<Camera> Current();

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
};

}  // namespace engine
