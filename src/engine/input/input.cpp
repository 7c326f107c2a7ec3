/*
 * Queues raw device events and turns them, once a frame, into the state that the query functions
 * read. BeginFrame ages last frame's state, applies the queue to keys and fingers, and empties
 * buttons and axes, which the controls must then fill again through HoldButton, PushAxis and
 * SweepAxis. Swipes are kept twice, once for readers in the frame and once as a store that
 * ShareOutSwipes deals out to physics steps.
 */
#include "engine/input/input.h"

#include "engine/input/devices.h"
#include "engine/scene/per_game.h"
#include "engine/scene/timing.h"
#include "engine/stages.h"

namespace engine::input {

namespace {

using Kind = DeviceEvent::Kind;

struct Switches {
    std::set<std::string, std::less<>> now, before;

    bool Held(std::string_view name) const { return now.contains(name); }
    bool WentDown(std::string_view name) const { return now.contains(name) && !before.contains(name); }
    bool WentUp(std::string_view name) const { return !now.contains(name) && before.contains(name); }
};

struct AxisState {
    float pushed = 0;
    float sweptThisFrame = 0, sweptThisStep = 0;
    float unspent = 0;  ///< swept, and not yet handed to a physics step
};

struct State {
    std::deque<DeviceEvent> queue;
    Switches buttons, keys;
    std::map<std::string, AxisState, std::less<>> axes;
    // Game time that frames have added and physics steps have not yet used up; it decides how
    // large a share of a swipe the next step gets.
    float unspentTime = 0;
    std::set<int> fingers;
    bool wasTouching = false;
    Vec2 touchPoint;
};

AxisState& AxisNamed(std::string_view name) { return PerGame<State>().axes[std::string(name)]; }
void Post(DeviceEvent event) { PerGame<State>().queue.push_back(std::move(event)); }

}  // namespace

bool Button(std::string_view name) { return PerGame<State>().buttons.Held(name); }
bool ButtonDown(std::string_view name) { return PerGame<State>().buttons.WentDown(name); }
bool ButtonUp(std::string_view name) { return PerGame<State>().buttons.WentUp(name); }
bool Key(std::string_view name) { return PerGame<State>().keys.Held(name); }
bool KeyDown(std::string_view name) { return PerGame<State>().keys.WentDown(name); }
bool KeyUp(std::string_view name) { return PerGame<State>().keys.WentUp(name); }
bool Touching() { return !PerGame<State>().fingers.empty(); }
// A second finger that lands while another is down begins nothing, and the touch ends when the
// last finger lifts.
bool TouchBegan() { return Touching() && !PerGame<State>().wasTouching; }
bool TouchEnded() { return !Touching() && PerGame<State>().wasTouching; }
Vec2 TouchPoint() { return PerGame<State>().touchPoint; }
bool AnyKeyHeld() { return !PerGame<State>().keys.now.empty(); }

float Axis(std::string_view name) {
    auto& axes = PerGame<State>().axes;
    auto found = axes.find(name);
    if (found == axes.end()) return 0;
    const AxisState& axis = found->second;
    // A sweep is stored in seconds at value 1, so dividing by the reader's own time step gives a
    // value that adds back up to it: 0.1 swept in a 0.02 s frame reads as 5, and 5 * 0.02 is 0.1.
    // This part is therefore not clamped as pushes are.
    float swept = timing::InPhysicsStep() ? axis.sweptThisStep / timing::kPhysicsStep
                                          : axis.sweptThisFrame / std::max(timing::RealDelta(), 1e-4f);
    return Clamp(axis.pushed, -1, 1) + swept;
}

void HoldButton(std::string_view name) { PerGame<State>().buttons.now.emplace(name); }
void PushAxis(std::string_view name, float value) { AxisNamed(name).pushed += value; }

void SweepAxis(std::string_view name, float seconds) {
    AxisState& axis = AxisNamed(name);
    axis.sweptThisFrame += seconds;
    // No physics steps come due while time stands still, so a swipe stored then would burst out
    // when the game resumes.
    if (timing::Scale() > 0) axis.unspent += seconds;
}

void FingerDown(int finger, Vec2 point) { Post({Kind::FingerDown, finger, point}); }
void FingerMove(int finger, Vec2 point) { Post({Kind::FingerMove, finger, point}); }
void FingerUp(int finger) { Post({Kind::FingerUp, finger}); }
void Scroll(Vec2 point, float notches) { Post({Kind::Scroll, 0, point, notches}); }
void SetKey(std::string_view name, bool down) {
    Post({down ? Kind::KeyDown : Kind::KeyUp, 0, {}, 0, std::string(name)});
}
void LoseFocus() { Post({Kind::LoseFocus}); }

std::vector<DeviceEvent> BeginFrame() {
    State& state = PerGame<State>();
    state.buttons.before = std::exchange(state.buttons.now, {});
    // Copied, not emptied as the buttons are: a key stays held until its KeyUp or a loss of focus.
    state.keys.before = state.keys.now;
    state.wasTouching = Touching();
    for (auto& [name, axis] : state.axes) axis.pushed = axis.sweptThisFrame = 0;
    // The old remainder is capped at one step, so stale time cannot thin out the shares of new
    // swipes.
    state.unspentTime = std::min(state.unspentTime, timing::kPhysicsStep) + timing::Delta();

    std::vector<DeviceEvent> events;
    for (; !state.queue.empty(); state.queue.pop_front()) {
        const DeviceEvent& event = state.queue.front();
        // A press lasts at least a frame, however quick it was.
        auto began = [&](const DeviceEvent& other) {
            return other.kind == Kind::FingerDown && other.finger == event.finger;
        };
        // Stopping here leaves the release and all that follows it queued in order for the next
        // frame, so a tap that goes down and up within one frame is still seen as held.
        if (event.kind == Kind::FingerUp && std::ranges::any_of(events, began)) break;
        if (event.kind == Kind::KeyUp && state.keys.WentDown(event.key)) break;
        // A key that is already held fails to insert, which drops the keyboard's automatic
        // repeats.
        if (event.kind == Kind::KeyDown && !state.keys.now.insert(event.key).second) continue;
        if (event.kind == Kind::KeyUp) state.keys.now.erase(event.key);
        if (event.kind == Kind::LoseFocus) state.keys.now.clear(), state.fingers.clear();
        if (event.kind == Kind::FingerDown) state.fingers.insert(event.finger);
        if (event.kind == Kind::FingerUp) state.fingers.erase(event.finger);
        if (event.kind == Kind::FingerDown || event.kind == Kind::FingerMove) state.touchPoint = event.point;
        events.push_back(event);
    }
    return events;
}

}  // namespace engine::input

void engine::stages::ShareOutSwipes() {
    auto& state = PerGame<input::State>();
    // Each step takes its part of the time left, which spreads a swipe evenly. With a step of 0.02
    // and 0.06 s unspent, three steps take 1/3, then 1/2, then all of what remains, so 0.3 swept
    // gives 0.1 to each.
    float share = timing::kPhysicsStep / std::max(state.unspentTime, timing::kPhysicsStep);
    state.unspentTime = std::max(0.f, state.unspentTime - timing::kPhysicsStep);
    for (auto& [name, axis] : state.axes) {
        axis.sweptThisStep = axis.unspent * share;
        axis.unspent -= axis.sweptThisStep;
    }
}
