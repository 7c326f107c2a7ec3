// Routes fingers and keys to the controls under them.
#include <set>

#include "engine/game.h"
#include "engine/input/devices.h"
#include "engine/input/input.h"
#include "engine/scene/fault.h"
#include "engine/scene/per_game.h"
#include "engine/scene/timing.h"
#include "engine/stages.h"
#include "engine/ui/controls.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui.h"

namespace engine::ui {

namespace {

constexpr float kDragThreshold = 18;    ///< units before a scroll view takes over
constexpr float kScrollPerNotch = 140;  ///< units
constexpr float kKeyLookSpeed = 550;    ///< units a second

using Controls = std::vector<Ref<Control>>;

Controls ControlsOn(const Object& object) {
    Controls controls;
    if (!object.Get<Control>()) return controls;
    for (auto& component : object.Components()) {
        auto* control = dynamic_cast<Control*>(component.get());
        if (control && control->IsEnabled()) controls.emplace_back(control);
    }
    return controls;
}

bool CanWork(const Ref<Control>& control) { return control && control->IsActiveAndEnabled() && control->interactable; }

// A named list of the same type lets the conditional in the walk yield a reference; a list of
// unique_ptr could not be copied.
const std::vector<std::unique_ptr<Component>> kNone;

/// The screen as it is now, flattened for hit tests.
class Snapshot {
public:
    // Entries are stored in drawing order, so the last ones lie on top. The press scale that
    // Painter applies is absent here, so a pressed button keeps its full area for touches.
    Snapshot() {
        for (const Canvas* canvas : ActiveCanvases()) {
            if (canvas->inWorld) continue;
            Walk(*canvas, [&](Shown& element) {
                // Most elements have no control, which one remembered lookup says.
                for (auto& component : element.object->Get<Control>() ? element.object->Components() : kNone) {
                    auto* control = dynamic_cast<Control*>(component.get());
                    if (!control) continue;
                    if (control->keyCap) capped.emplace_back(control);
                    if (control->IsEnabled() && element.alpha > 0) controls.emplace_back(control, element);
                }
                Ref<Graphic> graphic = element.object->Get<Graphic>();
                // What a group has faded away is not in a finger's way.
                if (graphic && graphic->IsEnabled() && graphic->catchesTouches && element.catchesTouches &&
                    element.alpha > 0) {
                    auto* image = dynamic_cast<Image*>(graphic.Get());
                    catchers.push_back({element, image && image->round});
                }
                return true;
            });
        }
    }

    /// The object whose controls a finger there would work.
    const Object* TargetAt(Vec2 pixel) const {
        if (!Rect{{}, ScreenSize()}.Contains(pixel)) return nullptr;
        for (auto catcher = catchers.rbegin(); catcher != catchers.rend(); ++catcher) {
            const Shown& shown = catcher->shown;
            // Dividing by the size gives fractions from the centre, where the edge is at 0.5. In a
            // 200x100 element the point (80, 40) becomes (0.4, 0.4): inside the rectangle, but
            // outside the round shape, as its length is 0.57.
            Vec2 offset = glm::abs(shown.placement.ToLocal(pixel) / shown.placement.size);
            bool inside = (catcher->round ? Length(offset) : std::max(offset.x, offset.y)) <= 0.5f;
            if (!inside || (shown.clipped && !shown.clip.Contains(pixel))) continue;
            // Climbs to the nearest object with an enabled control, so a label works the button
            // around it. A locked group stops it at once, and the canvas is the last object asked.
            for (const Object* object = shown.object; object && shown.interactable; object = object->Parent().Get()) {
                if (!ControlsOn(*object).empty()) return object;
                if (object->Get<Canvas>()) break;
            }
            // The topmost catcher decides alone. A panel without controls thus blocks what lies
            // beneath it.
            break;
        }
        return nullptr;
    }

    bool Usable(const Ref<Control>& control) const {
        if (!CanWork(control)) return false;
        const Object& object = control->Self();
        const Object* target = TargetAt(PlacementOf(object).center);
        // The centre of a scroll view can be covered by its own content, so a target inside it
        // counts too.
        return target == &object || (target && dynamic_cast<ScrollView*>(control.Get()) && target->IsInside(object));
    }

    /// From the bottom to the top.
    std::vector<std::pair<Ref<Control>, Shown>> controls;
    /// Those that show a key, on or off.
    Controls capped;

private:
    struct Catcher {
        Shown shown;
        bool round;
    };
    std::vector<Catcher> catchers;
};

// The keys run up, left, down, right, and opposite ones cancel.
Vec2 Steering(const FourKeys& keys) {
    return {input::Key(keys[3]) - input::Key(keys[1]), input::Key(keys[0]) - input::Key(keys[2])};
}

}  // namespace

class Touches {
public:
    void RunFrame() {
        for (const input::DeviceEvent& event : input::BeginFrame()) Handle(event);
        // While a stick is steered this runs once more after the last key is up, or the stick
        // would stay leaning.
        if (input::AnyKeyHeld() || !steered.empty()) FollowKeys();
        // Held returns a copy, so Release can change the presses during the loop. Controls that
        // stopped working are let go before any are fed.
        for (Ref<Control>& control : Held()) {
            if (!CanWork(control)) Release(control);
        }
        for (Ref<Control>& control : Held()) {
            if (control) control->Feed();
        }
        for (Ref<Stick>& stick : steered) {
            if (stick) stick->Feed();
        }
    }

    // All presses are cleared of the control before a callback runs, since OnPointerUp may itself
    // change the presses. The press stays, so its finger is still known until it lifts. The
    // argument must not refer into a press, because erasing there would change it midway.
    void Release(const Ref<Control>& control) {
        std::vector<Pointer> lifted;
        for (Press& press : presses) {
            if (std::erase(press.controls, control) > 0) lifted.push_back(press.pointer);
        }
        for (const Pointer& pointer : lifted) Lift(control, pointer);
    }

    void ReleaseAll() {
        for (Ref<Control>& control : Held()) Release(control);
        // Fingers that are still down are forgotten: their later moves and lifts find no press.
        presses.clear();
    }

private:
    /// A finger, or a key when `key` is set.
    struct Press {
        int finger = 0;
        std::string key;
        Pointer pointer;
        Controls controls;
        Ref<ScrollView> scrollView;  ///< takes over once the finger has moved
    };

    void Handle(const input::DeviceEvent& event) {
        using Kind = input::DeviceEvent::Kind;
        auto press = std::ranges::find_if(
            presses, [&](const Press& other) { return other.finger == event.finger && other.key == event.key; });
        switch (event.kind) {
            case Kind::FingerDown:
                if (press != presses.end()) End(press, false);
                if (const Object* target = Snapshot().TargetAt(event.point)) Begin(event, *target, event.point);
                break;
            case Kind::FingerMove:
                if (press != presses.end()) Drag(*press, event.point);
                break;
            case Kind::FingerUp:
            case Kind::KeyUp:
                // A key has already clicked on its way down, so only a finger may click here.
                if (press != presses.end()) End(press, event.kind == Kind::FingerUp);
                break;
            case Kind::KeyDown: PressKey(event); break;
            case Kind::Scroll:
                if (const Object* target = Snapshot().TargetAt(event.point)) {
                    if (auto view = target->GetInParents<ScrollView>())
                        view->ScrollBy(-event.notches * kScrollPerNotch);
                }
                break;
            case Kind::LoseFocus:
                input::ReleaseAll();
                input::OnFocusLost.Raise();
                break;
        }
    }

    void Begin(const input::DeviceEvent& event, const Object& target, Vec2 point) {
        Press press{event.finger, event.key, {point, {}, point}, ControlsOn(target)};
        std::erase_if(press.controls, [](auto& control) { return !CanWork(control); });
        // A slider uses the drag itself, so no scroll view may take the finger from it.
        if (!target.Get<ScrollView>() && !target.Get<Slider>()) press.scrollView = target.GetInParents<ScrollView>();
        // The press is stored and counted before the callbacks, so a control that releases itself
        // in OnPointerDown is found. They get the local copy, as the stored one may move or vanish
        // under them.
        presses.push_back(press);
        for (Ref<Control>& control : press.controls) ++control->presses;
        Tell(press.controls, "OnPointerDown", &Control::OnPointerDown, press.pointer);
    }

    void Drag(Press& press, Vec2 point) {
        press.pointer.delta = point - std::exchange(press.pointer.point, point);
        // A copy, because callbacks may change the list of presses and leave the reference
        // dangling. The members of the press are updated before the first callback for the same
        // reason.
        Press was = press;
        if (CanWork(press.scrollView) && Length(point - press.pointer.start) > kDragThreshold * ScreenScale()) {
            Ref<Control> view = std::exchange(press.scrollView, nullptr);
            press.controls = {view};
            ++view->presses;
            view->OnPointerDown(was.pointer);
            // The former controls get their pointer up and have left the press, so they cannot
            // click later. The copy now holds the view, which receives the drag below.
            for (Ref<Control>& control : std::exchange(was.controls, {view})) Lift(control, was.pointer);
        }
        Tell(was.controls, "OnPointerDrag", &Control::OnPointerDrag, was.pointer);
    }

    void End(std::vector<Press>::iterator where, bool mayClick) {
        Press press = std::move(*where);
        presses.erase(where);
        // Looked up before the lifts, so what OnPointerUp hides or moves does not change the
        // answer. The click needs the finger to be over the object that holds the control.
        const Object* under = mayClick ? Snapshot().TargetAt(press.pointer.point) : nullptr;
        for (Ref<Control>& control : press.controls) Lift(control, press.pointer);
        std::erase_if(press.controls, [&](auto& control) { return !control || &control->Self() != under; });
        Tell(press.controls, "OnClick", &Control::OnClick, press.pointer);
    }

    /// A key clicks as it goes down.
    void PressKey(const input::DeviceEvent& event) {
        Snapshot screen;
        for (auto entry = screen.controls.rbegin(); entry != screen.controls.rend(); ++entry) {
            auto& [control, shown] = *entry;
            if (std::ranges::count(control->keys, event.key) == 0 || !screen.Usable(control)) continue;
            Vec2 center = shown.placement.center;
            Controls pressed = ControlsOn(control->Self());
            Begin(event, control->Self(), center);
            return Tell(pressed, "OnClick", &Control::OnClick, {center, {}, center});
        }
    }

    void FollowKeys() {
        Snapshot screen;
        Controls covered;
        for (const Press& press : presses) {
            // Only presses made by keys end when something covers their control; a finger keeps
            // its hold. The release waits until the loops over the presses and the snapshot are
            // done, as its callbacks may change the presses.
            if (press.key.empty()) continue;
            std::ranges::copy_if(press.controls, std::back_inserter(covered),
                                 [&](auto& control) { return !screen.Usable(control); });
        }
        // Last frame's sticks go back to the middle first, and those with keys still held lean
        // again below. One that a finger holds is left to the finger.
        for (Ref<Stick>& stick : std::exchange(steered, {})) {
            if (stick && !stick->IsPressed()) stick->Lean({});
        }
        for (auto& [control, shown] : screen.controls) {
            if (auto* stick = dynamic_cast<Stick*>(control.Get())) {
                Vec2 lean = Steering(stick->steerKeys);
                if (lean == Vec2() || stick->IsPressed() || !screen.Usable(control)) continue;
                stick->Lean(lean);
                steered.emplace_back(stick);
            } else if (auto* pad = dynamic_cast<LookPad*>(control.Get())) {
                Vec2 swipe = Steering(pad->steerKeys) * kKeyLookSpeed * timing::RealDelta();
                if (swipe != Vec2() && screen.Usable(control)) pad->Swipe(swipe);
            }
        }
        for (Ref<Control>& control : covered) Release(control);
    }

    Controls Held() const {
        Controls held;
        for (const Press& press : presses) held.insert(held.end(), press.controls.begin(), press.controls.end());
        return held;
    }

    static void Lift(const Ref<Control>& control, const Pointer& pointer) {
        // With two fingers on a control the count goes from 2 to 1 and then 0, and only the last
        // lift calls OnPointerUp. CanWork is not asked, so a control that was switched off while
        // pressed still hears of the lift.
        if (!control || --control->presses > 0) return;
        Guarded(*control, "OnPointerUp", [&] { control->OnPointerUp(pointer); });
    }

    static void Tell(const Controls& controls, const char* step, void (Control::*callback)(const Pointer&),
                     const Pointer& pointer) {
        for (const Ref<Control>& control : controls) {
            // Asked anew for each control, as an earlier callback may have locked or destroyed
            // this one.
            if (CanWork(control)) Guarded(*control, step, [&] { (*control.*callback)(pointer); });
        }
    }

    std::vector<Press> presses;
    std::vector<Ref<Stick>> steered;
};

bool Control::IsUsable() const { return Snapshot().Usable(const_cast<Control*>(this)); }
void Control::Release() { PerGame<Touches>().Release(this); }

std::vector<ControlInfo> VisibleControls() {
    Snapshot screen;
    std::vector<ControlInfo> found;
    for (auto& [control, shown] : screen.controls) {
        Placement placement = shown.placement;
        if (shown.clipped && !shown.clip.Contains(placement.center)) continue;
        auto* slider = dynamic_cast<Slider*>(control.Get());
        if (slider && !slider->interactable && !slider->handle) continue;
        // Controls of one object follow one another in the snapshot, so comparing with the last
        // entry is enough to join them.
        if (found.empty() || found.back().object.Get() != shown.object) {
            found.push_back({control->Self(), placement.Bounds()});
        }
        ControlInfo& info = found.back();
        info.usable |= screen.Usable(control);
        info.swiped |= !slider && !dynamic_cast<Stick*>(control.Get()) && !dynamic_cast<Button*>(control.Get()) &&
                       !dynamic_cast<TouchButton*>(control.Get());
        Vec2 reach;
        if (auto* stick = dynamic_cast<Stick*>(control.Get())) reach = Vec2(stick->reach);
        // A slider 300 wide has a reach of 150, so a deflection of (1, 0) gives its right end. The
        // function below keeps copies, and so answers for the layout of this moment.
        if (slider) reach[slider->vertical] = placement.size[slider->vertical] / 2;
        if (reach != Vec2()) info.pointFor = [=](Vec2 deflection) { return placement.ToScreen(deflection * reach); };
    }
    return found;
}

}  // namespace engine::ui

void engine::input::ReleaseAll() {
    PerGame<ui::Touches>().ReleaseAll();
    OnReleaseAll.Raise();
}

void engine::stages::RunInput() { PerGame<ui::Touches>().RunFrame(); }

namespace engine::ui {
namespace {

// Edges that merely touch do not count.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Tries the control's places for its key cap in order. A look pad or a scroll view lies under everything else, and
/// is in no cap's way; nor is a control that a finger could not reach.
void SettleKeyCap(const Control& control, const Snapshot& screen) {
    constexpr float kClearance = 5;  ///< pixels
    Box& box = *control.keyCap->Get<Box>();
    const Rect edges{Vec2(0), ScreenSize()};
    const auto inTheWay = [&](const Rect& room, const std::pair<Ref<Control>, Shown>& entry) {
        const auto& [other, shown] = entry;
        if (!Overlap(room, shown.placement.Bounds()) || !CanWork(other) || dynamic_cast<LookPad*>(other.Get()) ||
            dynamic_cast<ScrollView*>(other.Get()))
            return false;
        // A cap may lie over its own control and whatever contains it.
        for (const Object* at = &control.Self(); at; at = at->Parent().Get())
            if (at == shown.object) return false;
        // One that a dialog covers is out of the way too.
        return screen.TargetAt(shown.placement.center) == shown.object;
    };
    for (const Place& place : control.keyCapPlaces) {
        // The place is written into the cap's box so that ScreenRect can measure it. If none of
        // them fits, the cap stays at the last.
        static_cast<Place&>(box) = place;
        const Rect cap = ScreenRect(*control.keyCap);
        if (cap.min.x < edges.min.x || cap.min.y < edges.min.y || cap.max.x > edges.max.x || cap.max.y > edges.max.y)
            continue;
        const Rect room{cap.min - kClearance, cap.max + kClearance};
        if (std::ranges::none_of(screen.controls, [&](const auto& entry) { return inTheWay(room, entry); })) return;
    }
}

}  // namespace
}  // namespace engine::ui

void engine::stages::ShowKeyCaps() {
    ui::Snapshot screen;
    std::set<const Object*> working;
    for (auto& [control, shown] : screen.controls) {
        // As Usable, with the place that the walk has already found.
        if (!control->keys.empty() && ui::CanWork(control) && screen.TargetAt(shown.placement.center) == shown.object)
            working.insert(shown.object);
    }
    for (const Ref<ui::Control>& control : screen.capped) {
        // A disabled or fully faded control is missing from the entries above, so its cap is
        // switched off. The cap is switched on before it is settled, because Arrange passes over
        // children that are off.
        const bool shown = working.contains(&control->Self());
        control->keyCap->SetActive(shown);
        if (shown && !control->keyCapPlaces.empty()) ui::SettleKeyCap(*control, screen);
    }
}
