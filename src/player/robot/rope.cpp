/*
 * Draws the rope as a line in the space of its own object, whose z axis Aim keeps turned toward
 * the target. The Shoot methods choose the target and end in Launch, which builds the spiral and
 * starts the clock. OnLateFrame then moves from state to state by the time elapsed.
 */
#include "player/robot/rope.h"

#include "engine/render/lines.h"

namespace game::Ostrel {

std::vector<Vec3> RopePointsMaker::CreateCurve(float distance) {
    // The radius shrinks in proportion to the length left. With the defaults the slope is about
    // 0.0075, so a rope of length 10 starts about 0.075 wide and a rope of 30 or more starts at
    // about maxR.
    float slope = std::tan(maxR / maxL), length = std::min(maxL, distance);
    curve.assign(1, {});
    for (int i = 1; i <= static_cast<int>(length / dz); ++i) {
        CPoint point{0, phiSpeed * i, dz * i};
        point.SetR(slope * (length - point.z));
        curve.push_back(point);
    }
    // The end lies at the full distance even beyond maxL: for a target 40 away the coils stop near
    // 30 and one straight segment covers the rest.
    curve.push_back({0, 0, distance});
    return straighteningPoints(0);
}

// Works from the stored curve, so calls do not add up: 0 gives the full spiral and 1 a straight
// line.
std::vector<Vec3> RopePointsMaker::straighteningPoints(float progress) const {
    std::vector<Vec3> points;
    for (const CPoint& point : curve) points.push_back(point.decreaseR(progress).ToVector3());
    return points;
}

void Rope::OnStart() {
    lr = Self().Get<LineView>();
    mat = lr->material;
    Disable();
}

void Rope::ShootTarget(Vec3 point, float incTime, float strTime, bool) {
    // Within a distance of 1 nothing changes, so a rope already launched keeps its old target.
    if (Distance(HookPlaceholder->Position(), point) <= 1) return;
    movingTarget = nullptr;
    staticTarget = point;
    Launch(incTime, strTime, false);
}

void Rope::ShootMovingTarget(Object& object, Vec3 targetOffset, float incTime, float strTime, bool) {
    movingTarget = object;
    offset = targetOffset;
    // Keeps the place as of the shot, which target() falls back on once movingTarget is empty.
    staticTarget = target();
    Launch(incTime, strTime, false);
}

void Rope::ShootFail(Vec3 direction, float maxDistance, float incTime, float strTime, bool) {
    movingTarget = nullptr;
    staticTarget = HookPlaceholder->Position() + direction * maxDistance;
    Launch(incTime, strTime, true);
}

void Rope::Launch(float incTime, float strTime, bool fails) {
    // The object must stand at the hook before the distance is measured from it below.
    Aim();
    failShoot = fails;
    increasingTime = incTime;
    straighteningTime = strTime;
    startTime = timing::Now();
    state = State::increasing;
    lr->points = maker.CreateCurve(Distance(Self().Position(), target()));
    lr->SetEnabled(true);
    ResetBeforeShooting();
}

void Rope::Disable() {
    state = State::disabled;
    lr->SetEnabled(false);
}

void Rope::Decrease() {
    startTime = timing::Now();
    state = State::dragDecreasing;
}

void Rope::SetRopeExpandProgress(float n) { mat->SetFloat(slots::Progress, n); }

void Rope::OnLateFrame() {
    if (state == State::disabled) return;
    Aim();
    float elapsed = timing::Now() - startTime;
    if (state == State::increasing) {
        float t = Clamp01(elapsed / increasingTime);
        SetRopeExpandProgress(t);
        if (t == 1) state = State::straightening;
    } else if (state == State::straightening) {
        // The clock still runs from the launch: with times of 0.25 and 0.15, t is 0 at 0.25
        // seconds and 1 at 0.4.
        float t = Clamp01((elapsed - increasingTime) / straighteningTime);
        lr->points = maker.straighteningPoints(t);
        if (t < 1) return;
        // The decreasing state writes to the second point each frame, so both must exist from here
        // on.
        lr->points = {{}, Self().ToLocal(target())};
        state = failShoot ? State::dragDecreasing : State::decreasing;
    } else if (state == State::decreasing) {
        lr->points[1] = Self().ToLocal(target());
    } else if (state == State::dragDecreasing) {
        float t = Clamp01(elapsed / dragDecreasingTime);
        SetRopeExpandProgress(1 - t);
        if (t == 1) Disable();
    }
}

}  // namespace game::Ostrel
