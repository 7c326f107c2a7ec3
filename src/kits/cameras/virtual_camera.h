// Viewpoints that a real camera glides between.
#pragma once

#include "engine/scene/object.h"

namespace kits {

/// A viewpoint at its object. Of those that are on, the one of highest priority is live; of equals, the latest.
class VirtualCamera : public engine::Component {
public:
    int priority = 10;
    float fieldOfView = 55;
    engine::Ref<engine::Object> lookAt;  ///< without one it looks along its own forward axis
    engine::Vec3 lookOffset;

    static engine::Ref<VirtualCamera> Live();
    engine::Quat Aim() const;

private:
    void OnSwitchOn() override;
    void OnSwitchOff() override;
};

/// Moves the camera on its object to the live viewpoint, and blends when that changes.
/// With no viewpoint on, it leaves the camera alone.
class CameraRig : public engine::Component {
public:
    float blendTime = 2;  ///< seconds
    float arc = 0;        ///< how high a blend rises, as a fraction of its length: enough clears the roofs

    bool IsBlending() const { return progress < 1; }

private:
    void OnSwitchOff() override;
    void OnLateFrame() override;

    engine::Ref<VirtualCamera> live;
    engine::Vec3 fromPosition;
    engine::Quat fromRotation;
    float fromFieldOfView = 0, progress = 1;
    bool placed = false;
};

}  // namespace kits
