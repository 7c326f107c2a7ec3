/*
 * Decides which camera draws and when, and turns its place and lens into matrices, viewport points
 * and rays. Cameras join a list kept per game as they switch on, and the screen camera is picked
 * from it by priority. HalfExtent feeds the projection, the point mapping and the rays alike, so
 * the three agree for both kinds of lens.
 */
#include "engine/render/camera.h"

#include "engine/game.h"
#include "engine/scene/per_game.h"
#include "engine/scene/timing.h"

namespace engine {
namespace {

struct Cameras {
    std::vector<Camera*> on;
};

Vec2 PictureSize(const Camera& camera) {
    return camera.target ? Vec2(camera.target->width, camera.target->height) : ScreenSize();
}

}  // namespace

const std::vector<Camera*>& Camera::All() { return PerGame<Cameras>().on; }

Ref<Camera> Camera::Current() {
    Camera* best = nullptr;
    for (Camera* camera : All()) {
        // The >= lets the later of two equals win, so the order of the list matters.
        if (!camera->target && (!best || camera->priority >= best->priority)) best = camera;
    }
    return best;
}

void Camera::OnSwitchOn() {
    PerGame<Cameras>().on.push_back(this);
    Redraw();
}

void Camera::OnSwitchOff() { std::erase(PerGame<Cameras>().on, this); }

Camera::Turn Camera::TakeTurn() {
    Turn turn = Turn::None;
    // Tested before the interval, so a requested redraw works even at interval 0, where no renewal
    // falls due.
    if (drawnFrame < 0) {
        turn = Turn::Wanted;
    } else if (frameInterval > 0 && timing::Frame() - drawnFrame >= frameInterval) {
        turn = Turn::Renewal;
    }
    if (turn != Turn::None) drawnFrame = timing::Frame();
    return turn;
}

float Camera::Aspect() const {
    const Vec2 size = PictureSize(*this);
    return size.x / std::max(size.y, 1.f);
}

Vec2 Camera::HalfExtent() const {
    return Vec2(Aspect(), 1) * (orthographic ? orthographicSize : std::tan(Radians(fieldOfView) / 2));
}

Mat4 Camera::ViewMatrix() const {
    const Quat turn = Inverse(Self().Rotation());
    Mat4 view = glm::mat4_cast(turn);
    view[3] = Vec4(turn * -Self().Position(), 1);
    return view;
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtent();
    const float depth = farClip - nearClip;
    Mat4 projection(0);
    projection[0][0] = 1 / half.x;
    projection[1][1] = 1 / half.y;
    if (orthographic) {
        projection[2][2] = 2 / depth;
        projection[3] = {0, 0, -(farClip + nearClip) / depth, 1};
    } else {
        // Clip w is the view depth. With near 1 and far 3, depth 1 gives (2 - 3) / 1 = -1 and
        // depth 3 gives (6 - 3) / 3 = 1.
        projection[2] = {0, 0, (farClip + nearClip) / depth, 1};
        projection[3][2] = -2 * farClip * nearClip / depth;
    }
    return projection;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = Inverse(Self().Rotation()) * (point - Self().Position());
    // Keeps the division finite level with the camera. Behind it the negative divisor mirrors x
    // and y, so callers must check z.
    const float divisor = orthographic ? 1 : std::abs(local.z) < 1e-6f ? 1e-6f : local.z;
    return {Vec2(local) / (HalfExtent() * divisor) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PictureSize(*this), 1); }

Ray Camera::ViewportRay(Vec2 point) const {
    const Vec2 offset = (point * 2.f - 1.f) * HalfExtent();
    const Quat turn = Self().Rotation();
    if (orthographic) return {Self().Position() + turn * Vec3(offset, nearClip), turn * kForward};
    const Vec3 direction = turn * Vec3(offset, 1);
    // Before normalising, the direction has depth 1, so this multiple lands exactly on the near
    // plane.
    return {Self().Position() + direction * nearClip, Normalize(direction)};
}

Ray Camera::ScreenRay(Vec2 pixel) const { return ViewportRay(pixel / PictureSize(*this)); }

}  // namespace engine
