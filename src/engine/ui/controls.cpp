/*
 * Carries pointer events and frame ticks into the controls' values, their child objects and their
 * listeners. Drags, keys and outside calls meet in one setter for each value, such as SetValue,
 * ScrollBy or Lean, which limits it and moves what shows it. Buttons, toggles and sliders raise
 * events; Feed writes touch buttons and sticks to the input table.
 */
#include "engine/ui/controls.h"

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/scene/timing.h"
#include "engine/ui/placement.h"

namespace engine::ui {

Button& Button::Bind(Action action) {
    if (!named && !action.name.empty()) {
        Self().name = std::move(action.name);
        named = true;
    }
    if (action.run) onClick.Subscribe(*this, std::move(action.run));
    return *this;
}

void Button::OnClick(const Pointer&) {
    if (clickSound) audio::Play(clickSound);
    onClick.Raise();
}

void Toggle::Set(bool value, bool notify) {
    bool changed = std::exchange(on, value) != value;
    if (onMark) onMark->SetActive(on);
    if (offMark) offMark->SetActive(!on);
    if (changed && notify) onChanged.Raise(on);
}

// The state flips before the button's own part, so a listener of onClick already reads the new
// state.
void Toggle::OnClick(const Pointer& pointer) {
    Set(!on);
    Button::OnClick(pointer);
}

void Slider::SetValue(float newValue, bool notify) {
    newValue = Clamp(newValue, minValue, maxValue);
    bool changed = std::exchange(value, newValue) != newValue;
    float fraction = InverseLerp(minValue, maxValue, value);
    if (fill) fill->fillAmount = fraction;
    if (handle) handle->anchorMin[vertical] = handle->anchorMax[vertical] = fraction;
    if (changed && notify) onChanged.Raise(value);
}

void Slider::OnPointerDrag(const Pointer& pointer) {
    Placement placement = PlacementOf(Self());
    // Dividing by the size gives -0.5 to 0.5 about the centre, and the half makes it 0 to 1: 50
    // units above the middle of a 200 unit slider is 0.75.
    SetValue(Lerp(minValue, maxValue, placement.ToLocal(pointer.point)[vertical] / placement.size[vertical] + 0.5f));
}

void Slider::OnFrame() {
    if (stepKeys[0].empty()) return;
    int direction = input::Key(stepKeys[1]) - input::Key(stepKeys[0]);
    if (direction != 0 && IsUsable()) SetValue(value + direction * (maxValue - minValue) * timing::RealDelta());
}

float ScrollView::Range() const { return std::max(0.f, (SizeOf(content->Self()) - SizeOf(Self()))[vertical]); }
float ScrollView::Offset() const { return vertical ? content->position.y : -content->position.x; }

float ScrollView::Progress() const { return InverseLerp(0, Range(), Offset()); }

void ScrollView::SetProgress(float progress) {
    speed = 0;
    ScrollBy(progress * Range() - Offset());
}

void ScrollView::ScrollBy(float units) {
    // A growing offset moves the content up or to the left, hence the sign: offset 280 plus 50 in
    // a range of 300 is stored as y = 300, or as x = -300.
    content->position[vertical] = Clamp(Offset() + units, 0, Range()) * (vertical ? 1 : -1);
}

void ScrollView::ScrollTo(const Object& element) {
    Vec2 offset = ScreenToLocal(Self(), ScreenRect(element).Center());
    speed = 0;
    ScrollBy(vertical ? -offset.y : offset.x);
}

void ScrollView::OnPointerDrag(const Pointer& pointer) {
    float units = (vertical ? pointer.delta.y : -pointer.delta.x) / ScreenScale();
    dragged += units;
    ScrollBy(units);
}

void ScrollView::OnFrame() {
    float delta = timing::RealDelta();
    if (IsPressed() && delta > 0) {
        // Emptying dragged makes each frame count only its own movement; the blended speed is what
        // the view coasts with after release.
        speed = Lerp(speed, std::exchange(dragged, 0) / delta, delta * 20);
    } else if (std::abs(speed) > 10) {
        ScrollBy(speed * delta);
        speed *= std::exp(-4 * delta);
    }
}

void TouchButton::Feed() {
    if (!button.empty()) input::HoldButton(button);
    if (!axis.empty()) input::PushAxis(axis, axisValue);
}

void Stick::Lean(Vec2 deflection) {
    // Only a deflection longer than 1 is shortened: (3, 4) becomes (0.6, 0.8), while (0.3, 0)
    // stays.
    value = deflection / std::max(1.f, Length(deflection));
    if (knob) knob->position = value * reach;
}

void Stick::OnPointerDrag(const Pointer& pointer) { Lean(ScreenToLocal(Self(), pointer.point) / reach); }

void Stick::Feed() {
    input::PushAxis(xAxis, value.x);
    input::PushAxis(yAxis, value.y);
    // In the order of FourKeys: up, left, down, right. A lean of (0.7, 0.7) passes 0.4 twice and
    // holds up and right together.
    const float leans[] = {value.y, -value.x, -value.y, value.x};
    for (int i = 0; i < 4; ++i) {
        if (leans[i] > 0.4f && !virtualKeys[i].empty()) input::HoldButton(virtualKeys[i]);
    }
}

void LookPad::Swipe(Vec2 units) {
    input::SweepAxis(xAxis, units.x * sensitivity / kUnitSpeed);
    input::SweepAxis(yAxis, units.y * sensitivity / kUnitSpeed);
}

}  // namespace engine::ui
