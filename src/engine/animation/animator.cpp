/*
 * Steps every listed animator once a frame: each layer chooses a state and advances its clock, the
 * joints are posed, and then state callbacks, clip events, root motion and goals follow. Setters
 * and play calls merely store parameters and requests, which the next ChooseState reads. Callbacks
 * may switch the object off and so reset the runtime in mid-frame; the reset count is therefore
 * compared after them, and the rest of the work is dropped if it has changed.
 */
#include "engine/animation/runtime.h"
#include "engine/core.h"

namespace engine {

namespace {

struct RunningAnimators {
    std::vector<Ref<Animator>> list;
};

/// Each point's weight falls to nothing at every other point.
void Weigh(const AnimationState& state, Vec2 at, std::vector<float>& weights) {
    weights.assign(state.motions.size(), 1);
    float total = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        for (const auto& other : state.motions) {
            const Vec2 toOther = other.at - state.motions[i].at;
            // Skips the point itself and others at the same place, which would divide by zero.
            // Points that coincide end up with equal weights.
            if (toOther == Vec2()) continue;
            // With points at 0, 1 and 2 on a line and `at` 0.5, the first gets min(0.5, 0.75), the
            // second min(0.5, 1) and the third min(0.25, 0), so the weights are 0.5, 0.5 and 0.
            const float share = 1 - glm::dot(at - state.motions[i].at, toOther) / glm::dot(toOther, toOther);
            weights[i] = std::min(weights[i], Clamp01(share));
        }
        total += weights[i];
    }
    for (float& weight : weights) weight /= std::max(total, 1e-6f);
}

/// Of a blend that travels: the time in which its blended stride covers its blended speed.
float DurationOf(const AnimationState& state, const std::vector<float>& weights) {
    float plain = 0, stride = 0, pace = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        const Clip& clip = *state.motions[i].clip;
        const float clipPace = weights[i] * Length(clip.Velocity());
        plain += weights[i] * clip.Seconds();
        stride += clipPace * clip.Seconds();
        pace += clipPace;
    }
    // Half of a 1 s clip at speed 2 and half of a 0.5 s clip at speed 6 give a pace of 4 and a
    // stride of 2.5, so 0.625 s rather than the plain mean of 0.75 s. Without travel the plain
    // mean serves, and 1 stands in for zero because Advance divides by the result.
    return pace > 1e-4f ? stride / pace : plain > 0 ? plain : 1;
}

bool Holds(const Transition::Condition& condition, float value) {
    switch (condition.test) {
        case Transition::Test::Equals: return value == condition.value;
        case Transition::Test::Above: return value > condition.value;
        case Transition::Test::Below: return value < condition.value;
        // Triggers have no case of their own and land here too.
        default: return value != condition.value;
    }
}

bool IsTrigger(const Transition::Condition& condition) { return condition.test == Transition::Test::Trigger; }

}  // namespace

Animator::Runtime::Parameter& Animator::Runtime::operator[](std::string_view name) {
    auto found = parameters.find(name);
    return (found != parameters.end() ? found : parameters.emplace(name, Parameter()).first)->second;
}

float Animator::Runtime::Value(std::string_view name) const {
    auto found = parameters.find(name);
    return found != parameters.end() ? found->second.value : 0;
}

Animator::Animator(std::shared_ptr<const AnimationController> controller)
    : controller(std::move(controller)), runtime(std::make_unique<Runtime>()) {
    // The constructor's parameter has been moved from by now, hence `this->`. Reset walks the
    // layers, so they must be sized first.
    runtime->layers.resize(this->controller->layers.size());
    Reset();
}

Animator::~Animator() = default;

// Replaces the whole parameter, so the velocity left by a damped set does not carry over.
void Animator::SetFloat(std::string_view name, float value) { (*runtime)[name] = {value}; }

void Animator::SetFloat(std::string_view name, float value, float dampTime, float delta) {
    if (dampTime <= 0) return SetFloat(name, value);
    auto& parameter = (*runtime)[name];
    if (delta > 0) parameter.value = SmoothDamp(parameter.value, value, parameter.velocity, dampTime, delta);
}

// All kinds of parameter share one float store, so whole numbers are exact only up to 2^24, and
// GetInt cuts off any fraction.
void Animator::SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
void Animator::SetBool(std::string_view name, bool value) { SetFloat(name, value); }
void Animator::SetTrigger(std::string_view name) { SetFloat(name, 1); }
void Animator::ResetTrigger(std::string_view name) { SetFloat(name, 0); }
float Animator::GetFloat(std::string_view name) const { return runtime->Value(name); }
int Animator::GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0; }

void Animator::Play(std::string_view state, float normalizedTime) { Request(state, 0, normalizedTime); }
void Animator::CrossFade(std::string_view state, float seconds) { Request(state, seconds, 0); }
bool Animator::HasState(std::string_view state) const { return controller->IndexOf(state, 0) >= 0; }

void Animator::Request(std::string_view state, float seconds, float normalizedTime) {
    const int index = controller->IndexOf(state, 0);
    if (index < 0) return ReportFault("Animator of " + Self().name, fmt::format("no state named {}", state));
    // A layer holds one request: the last call before the layer's ChooseState wins, even over the
    // starting state that Reset asks for.
    runtime->layers[controller->states[index].layer].request = {index, seconds, normalizedTime};
}

bool Animator::IsInState(std::string_view state, int layer) const {
    const LayerRun& run = runtime->layers.at(layer);
    // A pending request already counts as the state, so a caller sees the effect of Play at once.
    // NormalizedTime follows the same rule.
    const int index = run.request ? run.request->state : run.current.state;
    return index >= 0 && controller->states[index].name == state;
}

bool Animator::IsInTransition(int layer) const { return runtime->layers.at(layer).IsFading(); }

float Animator::NormalizedTime(int layer) const {
    const LayerRun& run = runtime->layers.at(layer);
    return run.request ? run.request->time : run.current.time;
}

void Animator::SetLayerWeight(int layer, float weight) { runtime->layers.at(layer).weight = Clamp01(weight); }
Vec3 Animator::DeltaPosition() const { return runtime->rootMotion; }
Event<>& Animator::ClipEvent(const std::string& name) { return runtime->events[name]; }

void Animator::OnSwitchOn() {
    // The flag prevents a second entry when the animator goes off and on again before RunAll has
    // dropped the first.
    if (!std::exchange(runtime->listed, true)) PerGame<RunningAnimators>().list.emplace_back(this);
}

void Animator::OnSwitchOff() {
    if (IsEnabled()) Reset();
}

void Animator::Reset() {
    ++runtime->resets;
    runtime->parameters.clear();
    runtime->rootMotion = {};
    for (size_t i = 0; i < runtime->layers.size(); ++i) {
        LayerRun& run = runtime->layers[i];
        run.current = run.fading = {};
        run.fadeSeconds = 0;
        run.weight = controller->layers[i].weight;
        // The layer's first state in the controller's order is its starting state. It goes in as a
        // request, so that the next Run enters it through Enter and its callbacks fire.
        const auto first = std::ranges::find(controller->states, static_cast<int>(i), &AnimationState::layer);
        run.request.reset();
        if (first != controller->states.end()) run.request = {static_cast<int>(first - controller->states.begin())};
    }
}

void Animator::RunAll() {
    auto& list = PerGame<RunningAnimators>().list;
    std::erase_if(list, [](const Ref<Animator>& animator) {
        // The assignment inside the test is deliberate: it clears the flag of an animator being
        // dropped, so that OnSwitchOn can list it again.
        return !animator || !(animator->runtime->listed = animator->IsActiveAndEnabled());
    });
    // Callbacks may add to the list.
    for (size_t i = 0; i < list.size(); ++i) {
        // Fetched by index and checked again, because an earlier animator's callbacks may have
        // grown the list, or destroyed this one or switched it off. Those added meanwhile still
        // run this frame.
        Animator* animator = list[i].Get();
        if (animator && animator->IsActiveAndEnabled()) Guarded(*animator, "Run", [&] { animator->Run(); });
    }
}

void Animator::Run() {
    // Must precede any posing, because it records the joints' present pose as their rest.
    if (!runtime->bound) BindJoints();
    const float delta = (realTime ? timing::RealDelta() : timing::Delta()) * speed;
    const int resets = runtime->resets;
    const auto cutShort = [&] { return runtime->resets != resets; };
    runtime->rootMotion = {};
    runtime->dueEvents.clear();

    for (int layer = 0; layer < std::ssize(runtime->layers); ++layer) {
        LayerRun& run = runtime->layers[layer];
        ChooseState(layer);
        if (cutShort()) return;
        // The absolute value lets a fade finish under negative speed as well.
        run.fadeElapsed += std::abs(delta);
        // Only the first layer moves the object. During a fade the two shares add up to 1.
        const float moves = layer == 0 ? 1 : 0;
        if (run.IsFading()) Advance(run.fading, delta, moves * (1 - run.Arrived()));
        Advance(run.current, delta, moves * run.Arrived());
    }
    // Comes before the callbacks, so that they see this frame's pose. Goals are solved after root
    // motion, since moving the object later would carry the hands off their world positions.
    PoseJoints();

    for (LayerRun& run : runtime->layers) Notify(run.current, &StateBehaviour::OnStateUpdate);
    for (const std::string* name : runtime->dueEvents) {
        if (auto found = runtime->events.find(*name); found != runtime->events.end() && !cutShort()) {
            found->second.Raise();
        }
    }
    if (!cutShort()) PassRootMotion();
    if (!cutShort()) SolveGoals();
}

void Animator::ChooseState(int layer) {
    LayerRun& run = runtime->layers[layer];
    // The slot is emptied before Enter runs callbacks, so a request made by one of them survives
    // until the next frame.
    if (auto request = std::exchange(run.request, std::nullopt)) {
        return Enter(layer, request->state, request->seconds, request->time);
    }
    if (run.current.state < 0) return;

    const auto take = [&](const Transition& transition) {
        // Time keeps growing past 1 as a state loops, so an exit time of 0.9 stays satisfied from
        // then on, not just near the end of each loop.
        if (transition.exitTime && run.current.time < *transition.exitTime) return false;
        for (const auto& condition : transition.conditions) {
            if (!Holds(condition, GetFloat(condition.parameter))) return false;
        }
        const int target = controller->IndexOf(transition.target, layer);
        if (target < 0) throw std::logic_error("no state named " + transition.target);
        // Triggers are used up only once the whole transition is certain, so a failed one leaves
        // them set. This happens before Enter, so that a callback can set them anew.
        for (const auto& condition : transition.conditions) {
            if (IsTrigger(condition)) ResetTrigger(condition.parameter);
        }
        Enter(layer, target, transition.seconds, 0);
        // Enter silences the outgoing state; one left by exit time goes on raising its clip events
        // while it fades.
        run.fading.raisesEvents = transition.exitTime.has_value();
        return true;
    };
    const AnimationState& state = controller->states[run.current.state];
    for (const Transition& transition : controller->layers[layer].fromAny) {
        // Without a trigger to use up, a transition into the current state would restart it every
        // frame while its conditions held.
        if (transition.target == state.name && std::ranges::none_of(transition.conditions, IsTrigger)) continue;
        if (take(transition)) return;
    }
    // Requests and the transitions from any state can interrupt a fade, but the state's own wait
    // for it to end.
    if (run.IsFading()) return;
    for (const Transition& transition : state.transitions) {
        if (take(transition)) return;
    }
}

void Animator::Enter(int layer, int state, float seconds, float normalizedTime) {
    LayerRun& run = runtime->layers[layer];
    const int resets = runtime->resets;
    Notify(run.current, &StateBehaviour::OnStateExit);
    // The exit callback caused a reset, which has already requested the starting state; going on
    // would enter a stale one.
    if (runtime->resets != resets) return;

    // A fade keeps only two playbacks. When one is interrupted, the source is left empty and
    // PoseJoints fades from the frozen last pose instead.
    run.fading = run.IsFading() ? Playback() : run.current;
    run.fading.raisesEvents = false;
    run.frozen = run.shown;
    // With no state to leave, as after a reset, the new one shows at once.
    run.fadeSeconds = run.current.state < 0 ? 0 : seconds;
    run.fadeElapsed = 0;
    run.current = {.state = state, .time = normalizedTime};
    Notify(run.current, &StateBehaviour::OnStateEnter);
}

void Animator::Advance(Playback& playback, float delta, float weight) {
    if (playback.state < 0) return;
    const AnimationState& state = controller->states[playback.state];
    Weigh(state, {GetFloat(state.parameterX), GetFloat(state.parameterY)}, playback.weights);
    delta *= state.speed;
    const float before = playback.time;
    playback.time += delta / DurationOf(state, playback.weights);
    // Kept beside the normalised time for standing clips in a travelling blend, which PoseJoints
    // plays at their own rate.
    playback.seconds += delta;
    // The search for the strongest clip below needs at least one.
    if (state.motions.empty()) return;

    Vec3 velocity;
    for (size_t i = 0; i < state.motions.size(); ++i) {
        velocity += state.motions[i].clip->VelocityAt(before) * playback.weights[i];
    }
    if (velocity != Vec3()) runtime->rootMotion += Self().Rotation() * (velocity * Self().Scale()) * (delta * weight);

    // Of a blend, only the strongest clip raises its events.
    const Clip& strongest = *state.motions[std::ranges::max_element(playback.weights) - playback.weights.begin()].clip;
    // The test below leaves out its lower bound, so a fresh playback starts slightly earlier to
    // catch an event at its very first moment.
    const float from = std::exchange(playback.fresh, false) ? before - 1e-5f : before;
    if (!playback.raisesEvents) return;
    for (const Clip::Marker& event : strongest.Events()) {
        // Finds the latest occurrence up to now. For an event at 0.2 and time going from 2.9 to
        // 3.25, it is 0.2 + floor(3.05) = 3.2, which is due. An event is raised at most once a
        // frame, even if several loops pass.
        const float due = strongest.Loops() ? event.time + std::floor(playback.time - event.time) : event.time;
        if (due > from && due <= playback.time) runtime->dueEvents.push_back(&event.name);
    }
}

void Animator::Notify(const Playback& playback, void (StateBehaviour::*step)(Animator&, float)) {
    if (playback.state < 0 || controller->states[playback.state].behaviours.empty()) return;
    auto& behaviours = runtime->behaviours[playback.state];
    // Made on first use and kept through Reset, so their own fields outlive a switch-off.
    if (behaviours.empty()) {
        for (const auto& make : controller->states[playback.state].behaviours) behaviours.push_back(make());
    }
    const int resets = runtime->resets;
    for (auto& behaviour : behaviours) {
        if (runtime->resets != resets) return;
        Guarded(*behaviour, "StateCallback", [&] { ((*behaviour).*step)(*this, playback.time); });
    }
}

void Animator::PassRootMotion() {
    if (runtime->rootReceiver) {
        // A receiver takes over entirely, and `appliesRootMotion` is then not consulted.
        runtime->rootReceiver->OnRootMotion();
    } else if (appliesRootMotion && runtime->rootMotion != Vec3()) {
        Self().SetPosition(Self().Position() + runtime->rootMotion);
    }
    for (LayerRun& run : runtime->layers) Notify(run.current, &StateBehaviour::OnStateMove);
}

}  // namespace engine
