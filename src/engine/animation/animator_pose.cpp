/*
 * Turns playbacks into joint poses, then bends arms, chest and head toward their goals. BindJoints
 * records each joint's rest once; PoseJoints stacks the layers' changes in `under` and writes them
 * on top of that rest, so neither clips nor goals build up from frame to frame. SolveGoals then
 * works in world space on the joints as posed.
 */
#include "engine/animation/runtime.h"

namespace engine {

namespace {

constexpr float kFarthestHeadTurn = 70;

void Mix(JointChange& into, const JointChange& other, float share) {
    // A quaternion and its negative are the same rotation; matching signs makes the blend take the
    // short way and keeps the sum from cancelling out.
    const float side = glm::dot(into.rotation, other.rotation) < 0 ? -1 : 1;
    into.rotation = glm::normalize(into.rotation * (1 - share) + other.rotation * (share * side));
    into.offset += (other.offset - into.offset) * share;
    into.scale += (other.scale - into.scale) * share;
}

void Mix(JointChanges& into, const JointChanges& other, float share) {
    for (size_t i = 0; i < into.size(); ++i) Mix(into[i], other[i], share);
}

void Swing(Object& joint, Vec3 from, Vec3 to) {
    joint.SetRotation(FromToRotation(Normalize(from), Normalize(to)) * joint.Rotation());
}

/// Bends two bones so that their end meets `goal`, with the middle joint toward `pole`.
void Reach(Object& upper, Object& lower, Object& end, Vec3 goal, Vec3 pole) {
    const Vec3 root = upper.Position(), along = Normalize(goal - root);
    const float a = Distance(root, lower.Position()), b = Distance(lower.Position(), end.Position());
    // Keeps the triangle solvable: two bones of 0.3 with a goal 1 away use a span of 0.599, so the
    // arm stops just short of straight.
    const float span = Clamp(Distance(root, goal), std::abs(a - b) + 1e-3f, a + b - 1e-3f);
    // By the law of cosines, bones of 3 and 4 over a span of 5 put the middle joint 1.8 along the
    // line and 2.4 aside from it.
    const float middle = (a * a - b * b + span * span) / (2 * span);
    const Vec3 aside = Normalize(ProjectOnPlane(pole, along)) * std::sqrt(std::max(0.f, a * a - middle * middle));
    Swing(upper, lower.Position() - root, along * middle + aside);
    // Reads the positions afresh, because the first swing has moved both lower joints.
    Swing(lower, end.Position() - lower.Position(), root + along * span - lower.Position());
}

void TurnToward(Object& joint, Vec3 facing, Vec3 direction, float weight) {
    const Quat turn = FromToRotation(facing, Normalize(direction));
    // The limit applies before the weight, so a weight of 0.5 turns the joint by at most 35
    // degrees.
    joint.SetRotation(Slerp({}, RotateTowards({}, turn, kFarthestHeadTurn), weight) * joint.Rotation());
}

}  // namespace

void Animator::BindJoints() {
    Runtime& r = *runtime;
    r.bound = true;
    r.rootReceiver = Self().Get<RootMotionReceiver>();
    r.ikReceiver = Self().Get<IkReceiver>();

    std::vector<std::string> names = controller->Joints().names;
    if (r.ikReceiver) {
        // Whatever a goal moves is put back every frame, whether a clip names it or not.
        const auto bind = [&](const std::string& name) {
            if (std::ranges::find(names, name) == names.end()) names.push_back(name);
            return Self().Find(name);
        };
        r.arms = {{{bind("ArmL"), bind("ForearmL"), bind("HandL")}, {bind("ArmR"), bind("ForearmR"), bind("HandR")}}};
        r.head = bind("Head"), r.chest = bind("Chest");
    }
    for (const std::string& name : names) {
        Runtime::Joint& joint = r.joints.emplace_back(Runtime::Joint{name.empty() ? Self() : Self().Find(name)});
        // A joint that was not found keeps its slot, so that indices still match the clip targets
        // and masks.
        if (!joint.object) continue;
        joint.rest = {joint.object->LocalRotation(), joint.object->LocalPosition(), joint.object->LocalScale()};
    }

    for (size_t layer = 0; layer < r.layers.size(); ++layer) {
        const auto& mask = controller->layers[layer].mask;
        for (const Runtime::Joint& joint : r.joints) {
            // True means that the layer leaves the joint alone: it has a mask, and the joint is
            // inside none of the objects named there. An empty mask covers every joint.
            r.layers[layer].masked.push_back(!mask.empty() && std::ranges::none_of(mask, [&](const std::string& name) {
                const Ref<Object> top = Self().Find(name);
                return top && joint.object && joint.object->IsInside(*top);
            }));
        }
    }
}

void Animator::PoseJoints() {
    Runtime& r = *runtime;
    const auto sample = [&](const Playback& playback, JointChanges& pose) {
        // Starting from the layers below lets joints that no clip touches keep their pose.
        pose = r.under;
        if (playback.state < 0) return;
        const auto& motions = controller->states[playback.state].motions;
        const auto moves = [](const auto& motion) { return motion.clip->Velocity() != Vec3(); };
        const bool travels = std::ranges::any_of(motions, moves);
        float total = 0;
        for (size_t i = 0; i < motions.size(); ++i) {
            const float weight = playback.weights[i];
            if (weight < 1e-3f) continue;
            const Clip& clip = *motions[i].clip;
            // Travelling clips share the normalised time, which keeps their strides in step; a
            // standing clip among them runs by its own length.
            const float time = travels && !moves(motions[i]) ? playback.seconds / clip.Seconds() : playback.time;
            const auto& targets = controller->Joints().targets[playback.state][i];
            if (total == 0) {
                clip.Sample(time, targets, pose);
            } else {
                clip.Sample(time, targets, r.clipPose = r.under);
                // A running mean: weights 0.5, 0.3 and 0.2 mix the second clip in by 0.3 / 0.8 =
                // 0.375 and the third by 0.2, which leaves each with its own share.
                Mix(pose, r.clipPose, weight / (total + weight));
            }
            total += weight;
        }
    };

    r.under.assign(r.joints.size(), {});
    for (LayerRun& run : r.layers) {
        sample(run.current, run.shown);
        if (run.IsFading()) {
            if (run.fading.state >= 0) sample(run.fading, r.fadePose);
            // The result stays in `shown`, which Enter freezes if this fade is interrupted.
            Mix(run.shown, run.fading.state >= 0 ? r.fadePose : run.frozen, 1 - run.Arrived());
        }
        for (size_t i = 0; i < r.joints.size(); ++i) {
            if (run.masked[i]) continue;
            if (run.weight >= 1) {
                r.under[i] = run.shown[i];
            } else {
                Mix(r.under[i], run.shown[i], run.weight);
            }
        }
    }

    for (size_t i = 0; i < r.joints.size(); ++i) {
        Object* object = r.joints[i].object.Get();
        if (!object) continue;
        const JointChange &rest = r.joints[i].rest, &change = r.under[i];
        object->SetLocalPose(rest.offset + change.offset, rest.rotation * change.rotation);
        if (const Vec3 scale = rest.scale * change.scale; scale != object->LocalScale()) object->SetLocalScale(scale);
    }
}

void Animator::SetHandGoal(Hand hand, Vec3 position, Quat rotation, float weight) {
    runtime->hands[static_cast<int>(hand)] = {position, rotation, Clamp01(weight)};
}

void Animator::SetLookAt(Vec3 point, float weight, float bodyWeight) {
    runtime->look = {point, {}, Clamp01(weight)};
    runtime->lookBodyWeight = Clamp01(bodyWeight);
}

void Animator::SolveGoals() {
    Runtime& r = *runtime;
    if (!r.ikReceiver) return;
    // Must come first, since it sets the goals that are taken and cleared below.
    r.ikReceiver->OnIk();

    if (const auto look = std::exchange(r.look, {}); look.weight > 0 && r.head) {
        const Vec3 direction = look.position - r.head->Position();
        // The chest goes before the head because it may carry it; the head's forward axis is read
        // only afterwards.
        if (r.chest) TurnToward(*r.chest, Self().Forward(), direction, look.weight * r.lookBodyWeight);
        TurnToward(*r.head, r.head->Forward(), direction, look.weight);
    }
    for (int side = 0; side < 2; ++side) {
        const auto goal = std::exchange(r.hands[side], {});
        const auto& [arm, forearm, hand] = r.arms[side];
        if (goal.weight <= 0 || !arm || !forearm || !hand) continue;
        // Taken before Reach, which turns the hand along with the arm.
        const Quat posed = hand->Rotation();
        // Points the elbow outward to its own side, down and slightly back. Blending from the
        // posed direction keeps a small weight from making the elbow jump.
        const Vec3 elbow = Self().Rotation() * Vec3(side ? 0.5f : -0.5f, -1, -0.3f);
        const Vec3 posedElbow = Normalize(forearm->Position() - (arm->Position() + hand->Position()) * 0.5f);
        Reach(*arm, *forearm, *hand, Lerp(hand->Position(), goal.position, goal.weight),
              Lerp(posedElbow, elbow, goal.weight));
        // The quarter turn brings the fingers of a hand that rests hanging down onto the goal's
        // forward axis.
        hand->SetRotation(Slerp(posed, goal.rotation * Euler(-90, 0, 0), goal.weight));
    }
}

}  // namespace engine
