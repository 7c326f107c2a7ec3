/*
 * Builds the states, layers and transitions of a controller and works out which joints its clips
 * move. The building calls return references for chaining, which stay valid as more is added
 * because the elements live in deques. Joints makes its table on the first call and keeps it, so
 * states and clips must be complete by then.
 */
#include "engine/animation/controller.h"

namespace engine {

AnimationState& AnimationState::Blend(std::string parameter, const std::vector<std::pair<float, ClipPtr>>& points) {
    parameterX = std::move(parameter);
    // Adds to the motions the state already has, where the two-parameter form replaces them.
    for (const auto& [at, clip] : points) motions.push_back({{at, 0}, clip});
    return *this;
}

AnimationState& AnimationState::Blend(std::string x, std::string y, std::vector<Motion> points) {
    parameterX = std::move(x), parameterY = std::move(y), motions = std::move(points);
    return *this;
}

Transition& AnimationState::To(std::string target, float seconds) {
    return transitions.emplace_back(Transition{std::move(target), seconds});
}

AnimationState& AnimationController::State(const std::string& name, ClipPtr clip) {
    const int layer = static_cast<int>(layers.size()) - 1, found = IndexOf(name, layer);
    // IndexOf may fall back to a state of that name on another layer, so the layer is checked too.
    // One name can thus stand once on each layer.
    AnimationState& state = found >= 0 && states[found].layer == layer
                                ? states[found]
                                : states.emplace_back(AnimationState{.name = name, .layer = layer});
    if (clip) state.motions = {{{}, std::move(clip)}};
    return state;
}

Transition& AnimationController::FromAny(std::string target, float seconds) {
    return layers.back().fromAny.emplace_back(Transition{std::move(target), seconds});
}

void AnimationController::AddLayer(std::vector<std::string> mask, float weight) {
    layers.push_back({std::move(mask), weight});
}

int AnimationController::IndexOf(std::string_view state, int layer) const {
    int found = -1;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == state && (found < 0 || states[i].layer == layer)) found = static_cast<int>(i);
    }
    return found;
}

const AnimationController::JointTable& AnimationController::Joints() const {
    if (joints) return *joints;
    auto& [names, targets] = joints.emplace();
    for (const AnimationState& state : states) {
        targets.emplace_back();
        for (const auto& motion : state.motions) {
            std::vector<int>& indices = targets.back().emplace_back();
            for (const std::string& joint : motion.clip->Joints()) {
                // A new name is found at the end, which is the index that push_back then gives it:
                // after two names, the third gets 2.
                indices.push_back(static_cast<int>(std::ranges::find(names, joint) - names.begin()));
                if (indices.back() == std::ssize(names)) names.push_back(joint);
            }
        }
    }
    return *joints;
}

ControllerPtr ControllerOf(const std::vector<ClipPtr>& clips) {
    auto controller = std::make_shared<AnimationController>();
    // Clips that share a name share a state, which keeps the last of them.
    for (const ClipPtr& clip : clips) controller->State(clip->Name(), clip);
    return controller;
}

}  // namespace engine
