/*
 * Places markers and icons over the map plane, and moves the camera that looks down on it. Icons
 * read the shared map cameras and size themselves by the one in use; touches reach the camera
 * through the pan and zoom methods. The sign of the orthographic size is kept throughout, and its
 * absolute value is the half height.
 */
#include "kits/map/map_kit.h"

#include "engine/game.h"

namespace kits {

void MapPointer::OnFrame() {
    if (Ref<Object> body = player ? player() : nullptr) Self().SetPosition(body->Position() + kUp * height);
}

void MapIcon::OnLateFrame() {
    const Ref<MapCameras> cameras = MapCameras::Instance;
    if (!cameras) return;
    const bool full = cameras->full->IsActiveAndEnabled();
    const Camera& camera = full ? *cameras->full : *cameras->small;
    const float half = std::abs(camera.orthographicSize);
    const Object& owner = *Self().Parent();
    Vec3 place = Flat(owner.Position());
    if (pinned && !full) {
        const Vec3 center = Flat(camera.Self().Position());
        // The margin keeps the icon inside the rim: a size of 0.1 stops it at 0.88 of the half
        // height.
        place = center + ClampLength(place - center, half * (1 - size * 1.2f));
    }
    Self().SetPosition(place + kUp * height);
    if (turns) Self().SetRotation(camera.Self().Rotation() * Euler(0, 0, camera.orthographicSize < 0 ? 180 : 0));
    Self().SetLocalScale(Vec3(2 * half * size * (full ? cameras->fullIconScale : 1) / owner.Scale().x));
}

void MapPanZoom::OnSwitchOn() {
    camera->orthographicSize = std::copysign(startSize, camera->orthographicSize);
    camera->Self().SetPosition(startCenter + kUp * camera->Self().Position().y);
}

void MapPanZoom::Pan(Vec2 pixels) {
    if (!IsEnabled()) return;
    Object& eye = camera->Self();
    // The camera moves against the drag, by the metres that a pixel spans: a size of 340 on a
    // screen 1080 high gives about 0.63.
    const Vec3 moved =
        eye.Position() - eye.Rotation() * Vec3(pixels * (2 * camera->orthographicSize / ScreenSize().y), 0);
    eye.SetPosition({Clamp(moved.x, -reach, reach), eye.Position().y, Clamp(moved.z, -reach, reach)});
}

void MapPanZoom::Zoom(float factor) {
    if (!IsEnabled()) return;
    float& size = camera->orthographicSize;
    size = std::copysign(Clamp(std::abs(size) / factor, nearest, farthest), size);
}

// A finger is known by where it came down.
void MapTouchPad::OnPointerDrag(const ui::Pointer& pointer) {
    const auto gap = [&] {
        // The 1 when there are not two fingers makes the zoom ratio 1, and the least gap of 1
        // avoids dividing by 0.
        return fingers.size() == 2 ? std::max(Length(fingers[0].point - fingers[1].point), 1.f) : 1;
    };
    const float before = gap();
    for (ui::Pointer& finger : fingers) {
        if (finger.start == pointer.start) finger = pointer;
    }
    map->Zoom(gap() / before);
    // Each finger drags by itself, so two moving 10 pixels together pan 5 and 5.
    map->Pan(pointer.delta / std::max<float>(fingers.size(), 1));
}

void MapTouchPad::OnPointerUp(const ui::Pointer& pointer) {
    std::erase_if(fingers, [&](const ui::Pointer& finger) { return finger.start == pointer.start || !IsPressed(); });
}

}  // namespace kits
