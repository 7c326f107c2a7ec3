/*
 * Holds the less trivial helpers for angles, easing, vectors and rotations, all of them free of
 * stored state. Angles in degrees are wrapped through Repeat, and directions pass through
 * Normalize, whose zero result for very short vectors is what the rotation builders test to catch
 * degenerate input. SmoothDamp leaves its velocity with the caller, who must pass the same
 * variable back on each call.
 */
#include "engine/math/math.h"

namespace engine {

Color Rgb(uint32_t hex, float alpha) {
    return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
}

float Repeat(float value, float length) {
    float wrapped = value - std::floor(value / length) * length;
    // Rounding can land exactly on length, as when -1e-8 wrapped by 360 gives 360; that becomes 0,
    // as does the NaN from a zero length.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// From 350 to 10 the sum is -160, which wraps to 200 and gives a turn of 20. A half turn comes out
// as -180.
float DeltaAngle(float from, float to) { return Repeat(to - from + 180, 360) - 180; }

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so b's sign is flipped when needed to
    // blend along the shorter way.
    return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }

float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    float distance = Distance(from, to);
    // The test for zero matters when maxStep is negative, where the division would otherwise be by
    // zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

namespace {
// Solves the spring's motion exactly instead of stepping it, so long frames stay stable. From rest
// at offset 1, with smoothTime 0.5 and delta 0.1, omega is 4, push 0.4 and decay 0.67, which
// leaves an offset of 0.94.
template <class T>
T Spring(T from, T to, T& velocity, float smoothTime, float delta) {
    float omega = 2 / std::max(smoothTime, 1e-4f);
    float decay = std::exp(-omega * delta);
    T offset = from - to;
    T push = (velocity + offset * omega) * delta;
    velocity = (velocity - push * omega) * decay;
    return to + (offset + push) * decay;
}
}  // namespace

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float delta) {
    return Spring(from, to, velocity, smoothTime, delta);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float delta) {
    return Spring(from, to, velocity, smoothTime, delta);
}

Vec3 Normalize(Vec3 v) {
    float length = Length(v);
    return length > 1e-5f ? v / length : Vec3(0);
}

Vec3 ClampLength(Vec3 v, float max) { return Length(v) > max ? Normalize(v) * max : v; }

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    normal = Normalize(normal);
    return v - normal * Dot(v, normal);
}

// atan2 needs no unit vectors and stays accurate near 0 and 180 degrees, where an arccosine loses
// precision.
float Angle(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b))); }

float Angle(Quat a, Quat b) {
    Quat turn = Inverse(a) * b;
    // Dropping the sign of w treats a quaternion and its negative alike, so the angle is at most
    // 180.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * (Dot(Cross(from, to), axis) < 0 ? -1 : 1); }

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalize(axis);
    return axis == Vec3(0) ? Quat() : glm::angleAxis(Radians(degrees), axis);
}

Quat Euler(float pitch, float yaw, float roll) {
    return glm::angleAxis(Radians(yaw), Vec3(0, 1, 0)) * glm::angleAxis(Radians(pitch), Vec3(1, 0, 0)) *
           glm::angleAxis(Radians(roll), Vec3(0, 0, 1));
}

Vec3 EulerAngles(Quat rotation) {
    glm::mat3 axes = glm::mat3_cast(rotation);
    Vec3 right = axes[0], up = axes[1], forward = axes[2];
    // This is the cosine of the pitch. It also scales right.y and up.y, so their ratio gives the
    // roll until it nears zero.
    float level = Length(Flat(forward));
    Vec3 angles{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    // Straight up or down, yaw and roll are the same turn: call it yaw.
    if (level < 1e-4f) angles = {angles.x, std::atan2(-right.z, right.x), 0};
    // Tiny angles are set to 0 first, since one just below zero would wrap to almost 360.
    for (int i = 0; i < 3; ++i) angles[i] = std::abs(angles[i]) < 1e-6f ? 0 : Repeat(Degrees(angles[i]), 360);
    return angles;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalize(forward);
    if (forward == Vec3(0)) return {};
    Vec3 right = Normalize(Cross(up, forward));
    // With forward along up no sideways axis can be had, so the shortest turn from +Z is used and
    // up is ignored.
    if (right == Vec3(0)) return FromToRotation({0, 0, 1}, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalize(from), to = Normalize(to);
    Vec3 axis = Cross(from, to);
    // Opposite directions have no cross product to turn about, so a perpendicular axis is made
    // from world up, or from X when `from` is itself nearly vertical.
    if (Length(axis) <= 1e-5f && Dot(from, to) < 0) {
        axis = ProjectOnPlane(std::abs(from.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0), from);
    }
    return AngleAxis(Angle(from, to), axis);
}

// With x before z, +Z is 0 and +X is 90; -X gives -90, which wraps to 270.
float YawOf(Vec3 direction) { return Repeat(Degrees(std::atan2(direction.x, direction.z)), 360); }

}  // namespace engine
