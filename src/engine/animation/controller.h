// Which clip plays when: states, blends and transitions, shared by every animator that uses them.
//
//     auto controller = std::make_shared<AnimationController>();
//     controller->State("Move").Blend("speed", {{0, idle}, {2, walk}});
//     controller->State("Punch", punch).Behaviour<PunchWindow>().Then("Move");
//     controller->FromAny("Punch").On("punch").If("grounded");
#pragma once

#include <deque>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"

namespace engine {

/// A change of state, taken when all its conditions hold.
struct Transition {
    enum class Test { Trigger, Equals, Differs, Above, Below };
    struct Condition {
        std::string parameter;
        Test test;
        float value = 0;
    };

    Transition& On(std::string trigger) { return Needs({std::move(trigger), Test::Trigger}); }
    Transition& If(std::string flag) { return Needs({std::move(flag), Test::Differs}); }
    Transition& IfNot(std::string flag) { return Needs({std::move(flag), Test::Equals}); }
    Transition& IfEquals(std::string number, int value) {
        return Needs({std::move(number), Test::Equals, 1.f * value});
    }
    Transition& IfDiffers(std::string number, int value) {
        return Needs({std::move(number), Test::Differs, 1.f * value});
    }
    Transition& IfAbove(std::string number, float value) { return Needs({std::move(number), Test::Above, value}); }
    Transition& IfBelow(std::string number, float value) { return Needs({std::move(number), Test::Below, value}); }
    /// Not before this normalised time of the state that it leaves.
    Transition& After(float time) { return exitTime = time, *this; }
    Transition& Needs(Condition condition) { return conditions.push_back(std::move(condition)), *this; }

    std::string target;
    float seconds = 0;
    std::optional<float> exitTime;
    std::vector<Condition> conditions;
};

inline constexpr float kUsualFade = 0.15f;

/// A clip, or a blend of clips. With neither, the layers below show through.
struct AnimationState {
    struct Motion {
        Vec2 at;
        ClipPtr clip;
    };

    /// Clips that have root motion keep in step, at the pace that holds their feet still; the others run freely.
    /// The points of a blend over one parameter come in rising order.
    AnimationState& Blend(std::string parameter, const std::vector<std::pair<float, ClipPtr>>& points);
    AnimationState& Blend(std::string x, std::string y, std::vector<Motion> points);
    AnimationState& Speed(float factor) { return speed = factor, *this; }
    /// Each animator gets its own copy of `behaviour`.
    template <std::derived_from<StateBehaviour> T>
    AnimationState& Behaviour(T behaviour = {}) {
        behaviours.push_back([behaviour] { return std::make_unique<T>(behaviour); });
        return *this;
    }
    Transition& To(std::string target, float seconds = kUsualFade);
    /// Goes on to `target` when it has played.
    Transition& Then(std::string target, float seconds = kUsualFade) { return To(std::move(target), seconds).After(1); }

    std::string name;
    int layer = 0;
    float speed = 1;
    std::string parameterX, parameterY;
    std::vector<Motion> motions;
    std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours;
    std::deque<Transition> transitions;
};

/// A state is left, and the next entered, as the fade between them begins. Only a transition from any state, Play and
/// CrossFade cut into a fade. It does not change once an animator has run it.
class AnimationController {
public:
    /// Adds a state to the newest layer, whose first state is its default; or finds the one that has that name.
    AnimationState& State(const std::string& name, ClipPtr clip = {});
    /// On the newest layer. It restarts its own target only by a trigger.
    Transition& FromAny(std::string target, float seconds = kUsualFade);
    /// Later states lie over the earlier ones, in the joints that their clips name. A mask narrows that to the
    /// listed joints and all below them.
    void AddLayer(std::vector<std::string> mask = {}, float weight = 1);

private:
    friend class Animator;
    struct Layer {
        std::vector<std::string> mask;
        float weight = 1;
        std::deque<Transition> fromAny;
    };
    /// The joints of all its clips, and where each motion of each state finds its own among them.
    struct JointTable {
        std::vector<std::string> names;
        std::vector<std::vector<std::vector<int>>> targets;
    };
    const JointTable& Joints() const;
    /// Prefers the given layer; -1 when no layer has it.
    int IndexOf(std::string_view state, int layer) const;

    std::deque<AnimationState> states;
    std::deque<Layer> layers{1};
    mutable std::optional<JointTable> joints;
};
using ControllerPtr = std::shared_ptr<const AnimationController>;

/// A controller with a state for each clip, named after it, and no transitions.
ControllerPtr ControllerOf(const std::vector<ClipPtr>& clips);

}  // namespace engine
