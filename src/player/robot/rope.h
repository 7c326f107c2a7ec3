// The rope as it is drawn.
#pragma once

#include "core/prelude.h"

namespace engine {
class LineView;
struct Material;
}  // namespace engine

namespace game::Ostrel {

/// A point in cylinder coordinates about the z axis.
struct CPoint {
    float r = 0, phi = 0, z = 0;

    float x() const { return r * std::cos(phi); }
    float y() const { return r * std::sin(phi); }
    void SetR(float radius) { r = std::max(radius, 0.f); }
    CPoint decreaseR(float progress) const { return {(1 - progress) * r, phi, z}; }
    Vec3 ToVector3() const { return {x(), y(), z}; }
};

/// A spiral that narrows toward its far end.
class RopePointsMaker {
public:
    float phiSpeed = 2 * kPi / 10;  ///< radians a point
    float maxR = 0.225f, maxL = 30, dz = 0.1f;

    std::vector<Vec3> CreateCurve(float distance);
    std::vector<Vec3> straighteningPoints(float progress) const;

private:
    std::vector<CPoint> curve;
};

/// Grows as a spiral, straightens, and then follows its target or fades. Its object carries a LineView.
class Rope : public Component {
public:
    enum class State { disabled, increasing, straightening, decreasing, dragDecreasing, fail };

    Ref<Object> HookPlaceholder;  ///< where it leaves the robot
    State state = State::disabled;
    float dragDecreasingTime = 0.1f;

    void ShootTarget(Vec3 point, float incTime, float strTime, bool useDelay = false);
    void ShootMovingTarget(Object& object, Vec3 targetOffset, float incTime, float strTime, bool useDelay = false);
    void ShootFail(Vec3 direction, float maxDistance, float incTime, float strTime, bool useDelay = false);
    void Disable();
    /// Starts to fade.
    void Decrease();
    void ResetBeforeShooting() { SetRopeExpandProgress(0); }
    void SetRopeExpandProgress(float n);
    Vec3 target() const { return movingTarget ? movingTarget->Position() + offset : staticTarget; }
    bool RopeEnabled() const { return state != State::disabled; }

private:
    void OnStart() override;
    // After the animation, so that it never trails behind the hand.
    void OnLateFrame() override;
    void Launch(float incTime, float strTime, bool fails);
    void Aim() { Self().SetPosition(HookPlaceholder->Position()).LookAt(target()); }

    float increasingTime = 0.5f, straighteningTime = 0.5f, startTime = 0;
    bool failShoot = false;
    Vec3 staticTarget, offset;
    Ref<Object> movingTarget;
    std::shared_ptr<Material> mat;
    Ref<LineView> lr;
    RopePointsMaker maker;
};

}  // namespace game::Ostrel
