/*
 * Combines poses, gathers them as the keys of a clip, and turns those keys into curves. The
 * chained calls edit only a Clip's keys and settings. Converting it to a ClipPtr copies it and
 * runs Compile, which lays the keys out as rows of nine numbers a joint, each with a slope. Sample
 * reads those tables and not the keys, so later edits to the Clip do not reach a ClipPtr already
 * made.
 */
#include "engine/animation/clip.h"

namespace engine {

namespace {

// Adds a missing joint at rest. Adding another may move the vector, so use the reference before
// then.
JointPose& Entry(Pose& pose, const std::string& joint) {
    auto found = std::ranges::find(pose.joints, joint, &JointPose::joint);
    return found != pose.joints.end() ? *found : pose.joints.emplace_back(JointPose{joint});
}

/// Flat at a peak, so that a curve stays between its keys.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

}  // namespace

Pose Pose::operator|(const Pose& other) const {
    Pose merged = *this;
    for (const JointPose& joint : other.joints) Entry(merged, joint.joint) = joint;
    return merged;
}

Pose Pose::operator+(const Pose& other) const {
    Pose sum = *this;
    for (const JointPose& joint : other.joints) {
        JointPose& entry = Entry(sum, joint.joint);
        entry.angles += joint.angles;
        entry.offset += joint.offset;
        // Scales are factors, so they multiply: 2 and 1.5 make 3. A joint new to this pose starts
        // from 1.
        entry.scale *= joint.scale;
    }
    return sum;
}

Pose Pose::operator*(float factor) const {
    Pose scaled = *this;
    for (JointPose& joint : scaled.joints) {
        joint.angles *= factor;
        joint.offset *= factor;
        // Scale rests at 1, so only its distance from 1 shrinks: 1.5 at factor 0.5 becomes 1.25.
        joint.scale = 1.f + (joint.scale - 1.f) * factor;
    }
    return scaled;
}

Pose Pose::Flipped() const {
    Pose flipped = *this;
    for (JointPose& joint : flipped.joints) {
        if (joint.joint.ends_with('L') || joint.joint.ends_with('R')) {
            joint.joint.back() = joint.joint.back() == 'L' ? 'R' : 'L';
        }
        // Mirroring across x reverses turns about y and z but keeps those about x.
        joint.angles *= Vec3(1, -1, -1);
        joint.offset.x *= -1;
    }
    return flipped;
}

Clip Clip::Still(std::string name, const Pose& pose) { return Clip(std::move(name), 1).Key(0, pose).Loop(); }

Clip Clip::Cycle(std::string name, float seconds, int keys, const std::function<Pose(float)>& poseAt) {
    Clip clip(std::move(name), seconds);
    for (int i = 0; i < keys; ++i) clip.Key(static_cast<float>(i) / keys, poseAt(static_cast<float>(i) / keys));
    return clip.Loop();
}

Clip& Clip::Key(float time, Pose pose) {
    // Compile and Sample divide by the time between neighbouring rows, so two keys may not share a
    // time.
    if (!keys.empty() && time <= keys.back().first) throw std::invalid_argument(name + " has keys out of order");
    keys.emplace_back(time, std::move(pose));
    return *this;
}

Clip& Clip::Loop() { return loops = true, *this; }
Clip& Clip::Linear() { return linear = true, *this; }
Clip& Clip::Lasting(float newSeconds) { return seconds = newSeconds, *this; }

Clip& Clip::Event(float time, std::string event) {
    events.push_back({time, std::move(event)});
    return *this;
}

Clip& Clip::Moving(Vec3 rootVelocity, float from, float to) {
    velocity = rootVelocity, movesFrom = from, movesTo = to;
    return *this;
}

Clip Clip::Flipped() const {
    Clip flipped = *this;
    for (auto& key : flipped.keys) key.second = key.second.Flipped();
    flipped.velocity.x *= -1;
    return flipped;
}

Clip Clip::With(const Pose& held) const {
    Clip changed = *this;
    for (auto& key : changed.keys) key.second = key.second | held;
    return changed;
}

Clip::operator ClipPtr() const {
    auto clip = std::make_shared<Clip>(*this);
    clip->Compile();
    return clip;
}

Vec3 Clip::VelocityAt(float time) const {
    if (loops) time = Repeat(time, 1);
    return time >= movesFrom && time < movesTo ? velocity : Vec3();
}

void Clip::Compile() {
    std::vector<std::pair<float, Pose>> rows = keys;
    if (rows.empty()) rows.emplace_back(0, Pose());
    if (rows.front().first > 0) rows.insert(rows.begin(), {0, rows.front().second});
    const bool closes = loops && rows.back().first < 1;
    // A loop comes back to its first pose, while other clips hold their last. Together with the
    // row at 0 this leaves at least two rows, so Sample has a span to work in.
    if (rows.back().first < 1) rows.emplace_back(1, closes ? rows.front().second : rows.back().second);

    Pose all;
    for (auto& row : rows) all = all | row.second;
    joints.clear(), times.clear(), values.clear();
    for (const JointPose& joint : all.joints) joints.push_back(joint.joint);
    for (auto& [time, pose] : rows) {
        times.push_back(time);
        for (const std::string& joint : joints) {
            // Entry fills in the joints that this row lacks, so that all rows have the same width
            // and order.
            const auto& [ignored, a, o, s] = Entry(pose, joint);
            values.push_back({a.x, a.y, a.z, o.x, o.y, o.z, s.x, s.y, s.z});
        }
    }

    const size_t width = joints.size(), last = times.size() - 1;
    slopes.assign(values.size(), {});
    // End rows stay flat unless the loop closes itself. Then rows 0 and last both use the final
    // and the first segment, so that speed carries over the seam: with five rows last is 4, and
    // both take segments 3 and 0.
    for (size_t row = closes ? 0 : 1; row < last + closes; ++row) {
        for (size_t joint = 0; joint < width; ++joint) {
            for (size_t i = 0; i < Values().size(); ++i) {
                const auto rise = [&](size_t from) {
                    return (values[(from + 1) * width + joint][i] - values[from * width + joint][i]) /
                           (times[from + 1] - times[from]);
                };
                slopes[row * width + joint][i] = SlopeBetween(rise((row + last - 1) % last), rise(row % last));
            }
        }
    }
}

void Clip::Sample(float time, const std::vector<int>& targets, std::vector<JointChange>& pose) const {
    time = Wrapped(time);
    size_t row = 0;
    while (row + 2 < times.size() && times[row + 1] <= time) ++row;
    const float span = times[row + 1] - times[row], t = (time - times[row]) / span;
    const float arrived = linear ? t : t * t * (3 - 2 * t);
    // Hermite weights for the slopes at either end, times span because slopes are per unit of clip
    // time. Both are 0 at t = 0 and t = 1, so each key is met exactly.
    const float leaving = linear ? 0 : span * t * (1 - t) * (1 - t), nearing = linear ? 0 : span * t * t * (t - 1);

    for (size_t joint = 0; joint < joints.size(); ++joint) {
        const size_t from = row * joints.size() + joint, to = from + joints.size();
        Values v;
        for (size_t i = 0; i < v.size(); ++i) {
            v[i] = values[from][i] + (values[to][i] - values[from][i]) * arrived + slopes[from][i] * leaving +
                   slopes[to][i] * nearing;
        }
        // Angles are blended as plain degrees and only then made a rotation, so keys at 0 and 360
        // give a full turn.
        pose[targets[joint]] = {Euler(v[0], v[1], v[2]), {v[3], v[4], v[5]}, {v[6], v[7], v[8]}};
    }
}

}  // namespace engine
