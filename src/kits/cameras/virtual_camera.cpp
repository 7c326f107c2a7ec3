/*
 * Keeps a per-game list of the viewpoints that are on, and drives a camera from it. Each late
 * frame the rig asks for the live viewpoint; when that differs from the last one, it stores the
 * camera's present pose and field of view and blends from there. A rig not yet placed snaps
 * instead, as its progress rests at 1.
 */
#include "kits/cameras/virtual_camera.h"

#include "engine/core.h"
#include "engine/render/camera.h"

namespace kits {
using namespace engine;

namespace {
std::vector<VirtualCamera*>& Viewpoints() { return PerGame<std::vector<VirtualCamera*>>(); }
}  // namespace

void VirtualCamera::OnSwitchOn() { Viewpoints().push_back(this); }
void VirtualCamera::OnSwitchOff() { std::erase(Viewpoints(), this); }

Ref<VirtualCamera> VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* viewpoint : Viewpoints()) {
        // Equal priorities go to the later entry, and the list is in the order of switching on.
        if (!best || viewpoint->priority >= best->priority) best = viewpoint;
    }
    return best;
}

Quat VirtualCamera::Aim() const {
    return lookAt ? LookRotation(lookAt->Position() + lookOffset - Self().Position()) : Self().Rotation();
}

void CameraRig::OnSwitchOff() {
    live = nullptr;
    placed = false;
    progress = 1;
}

void CameraRig::OnLateFrame() {
    auto wanted = VirtualCamera::Live();
    if (!wanted) return OnSwitchOff();
    auto camera = Self().Get<Camera>();
    if (std::exchange(live, wanted) != wanted && placed) {
        fromPosition = Self().Position();
        fromRotation = Self().Rotation();
        fromFieldOfView = camera->fieldOfView;
        progress = 0;
    }
    placed = true;
    progress = blendTime > 0 ? std::min(progress + timing::Delta() / blendTime, 1.f) : 1;
    float t = SmoothStep(progress);
    Vec3 to = live->Self().Position();
    // The parabola is 0 at both ends and 1 halfway: an arc of 0.25 over 40 m lifts the middle by
    // 10 m.
    float rise = arc * Distance(fromPosition, to) * 4 * progress * (1 - progress);
    Self().SetPose(Lerp(fromPosition, to, t) + kUp * rise, Slerp(fromRotation, live->Aim(), t));
    camera->fieldOfView = Lerp(fromFieldOfView, live->fieldOfView, t);
}

}  // namespace kits
