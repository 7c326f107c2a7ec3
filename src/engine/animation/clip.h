// Poses of named joints, and the clips made of them.
//
//     Pose raised = {{"ArmR", {0, 0, 150}}, {"Hips", {}, {0, -.1f, 0}}};
//     ClipPtr wave = Clip("Wave", 1.2f).Key(0, {}).Key(.4f, raised).Key(1, {}).Event(.4f, "Waved");
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// A joint's change from its rest. The joint "" is the animator's own object.
struct JointPose {
    std::string joint;
    Vec3 angles;  ///< Euler degrees, which may run past a full turn
    Vec3 offset;
    Vec3 scale{1};
};

/// Joints whose names end in L and R are each other's mirror images.
struct Pose {
    Pose() = default;
    Pose(std::initializer_list<JointPose> joints) : joints(joints) {}

    /// This pose with the other's joints in place of its own.
    Pose operator|(const Pose& other) const;
    /// This pose with the other's angles and offsets added.
    Pose operator+(const Pose& other) const;
    Pose operator*(float factor) const;
    Pose Flipped() const;
    /// With its one-sided joints repeated on the other side.
    Pose Mirrored() const { return Flipped() | *this; }

    std::vector<JointPose> joints;
};

/// A joint's change from its rest, ready to blend.
struct JointChange {
    Quat rotation;
    Vec3 offset;
    Vec3 scale{1};
};

class Clip;
using ClipPtr = std::shared_ptr<const Clip>;

/// Key poses joined by smooth curves that never overshoot. Times are normalised: 0 is its start and 1 its end.
class Clip {
public:
    struct Marker {
        float time;
        std::string name;
    };

    Clip(std::string name, float seconds) : name(std::move(name)), seconds(seconds) {}
    /// A looping clip of one pose.
    static Clip Still(std::string name, const Pose& pose);
    /// A looping clip of `keys` evenly spaced poses, from a function of the time.
    static Clip Cycle(std::string name, float seconds, int keys, const std::function<Pose(float)>& poseAt);

    /// Keys come in order of time. A joint that other keys name and this one does not is at rest.
    Clip& Key(float time, Pose pose);
    /// Without a key at 1, it runs from its last key back to its first.
    Clip& Loop();
    /// At a steady rate between keys, as for something that spins.
    Clip& Linear();
    Clip& Event(float time, std::string event);
    /// Root motion in the object's own space, in metres a second, over that part of the clip.
    Clip& Moving(Vec3 velocity, float from = 0, float to = 1);
    Clip& Lasting(float newSeconds);
    Clip Flipped() const;
    /// With those joints held that way throughout.
    Clip With(const Pose& held) const;
    operator ClipPtr() const;

    const std::string& Name() const { return name; }
    float Seconds() const { return seconds; }
    bool Loops() const { return loops; }
    Vec3 Velocity() const { return velocity; }
    Vec3 VelocityAt(float time) const;
    const std::vector<Marker>& Events() const { return events; }

    /// These two work on a ClipPtr. Joint i goes to `pose[targets[i]]`.
    const std::vector<std::string>& Joints() const { return joints; }
    void Sample(float time, const std::vector<int>& targets, std::vector<JointChange>& pose) const;

private:
    /// Angles, offset and scale.
    using Values = std::array<float, 9>;
    void Compile();
    float Wrapped(float time) const { return loops ? Repeat(time, 1) : Clamp01(time); }

    std::string name;
    float seconds;
    bool loops = false, linear = false;
    Vec3 velocity;
    float movesFrom = 0, movesTo = 1;
    std::vector<Marker> events;
    std::vector<std::pair<float, Pose>> keys;

    std::vector<std::string> joints;
    std::vector<float> times;
    std::vector<Values> values, slopes;  ///< a row of joints for each time
};

}  // namespace engine
