// What a finger, the mouse or a key can work. A control needs a graphic that catches touches on or below its object.
#pragma once

#include <array>

#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"

namespace engine {
class AudioClip;
}

namespace engine::ui {

/// A finger, in pixels from the bottom left. A key counts as a finger on its control's centre.
struct Pointer {
    Vec2 point, delta, start;
};

/// Base of whatever takes touches. Every control on the touched object hears of them.
class Control : public Component {
public:
    bool interactable = true;
    /// Keyboard keys that press it while it is on screen and usable.
    std::vector<std::string> keys;
    /// Shows a key; it is on only while a key would work a control on this object.
    Ref<Object> keyCap;
    /// Where the key cap may lie, in order of choice: it takes the first that keeps it on the screen and off every
    /// other working control. With none clear, the last.
    std::vector<Place> keyCapPlaces;
    float pressScale = 1;  ///< how it is drawn while held
    bool dimsWhenLocked = false;

    bool IsPressed() const { return presses > 0; }
    /// It is on screen, and a finger on its centre would work it.
    bool IsUsable() const;
    /// Lets go as if the finger had slid off and lifted.
    void Release();

    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerDrag(const Pointer&) {}
    /// Also when it is switched off, locked or made to let go.
    virtual void OnPointerUp(const Pointer&) {}
    /// After a finger lifts inside it.
    virtual void OnClick(const Pointer&) {}
    /// Every frame while held: the time to write to the table of named buttons and axes.
    virtual void Feed() {}

private:
    friend class Touches;
    int presses = 0;
};

class Button : public Control {
public:
    Event<> onClick;
    std::shared_ptr<AudioClip> clickSound;

    /// Adds the operation, and names the object after the first one that has a name.
    Button& Bind(Action action);
    void OnClick(const Pointer&) override;

private:
    bool named = false;
};

class Toggle : public Button {
public:
    Event<bool> onChanged;
    Ref<Object> onMark, offMark;  ///< each shown in its state

    bool IsOn() const { return on; }
    void Set(bool value, bool notify = true);
    void OnClick(const Pointer& pointer) override;

private:
    bool on = false;
};

/// A value between two ends; as a gauge it is simply not interactable.
class Slider : public Control {
public:
    float minValue = 0, maxValue = 1;
    bool vertical = false;
    Ref<Image> fill;
    Ref<Box> handle;
    Event<float> onChanged;
    std::array<std::string, 2> stepKeys;  ///< keyboard keys that lower and raise it while held

    float Value() const { return value; }
    void SetValue(float newValue, bool notify = true);
    void OnPointerDown(const Pointer& pointer) override { OnPointerDrag(pointer); }
    void OnPointerDrag(const Pointer& pointer) override;

private:
    void OnFrame() override;
    float value = 0;
};

/// Slides `content`, a child hung by its top left corner, inside a clipping rectangle. It takes over a drag that
/// began on a control inside it.
class ScrollView : public Control {
public:
    Ref<Box> content;
    bool vertical = true;

    /// 0 at the top or left, 1 at the far end.
    float Progress() const;
    void SetProgress(float progress);
    void ScrollBy(float units);
    /// Brings an element of the content as near to the middle as it can go.
    void ScrollTo(const Object& element);
    void OnPointerDown(const Pointer&) override { speed = 0; }
    void OnPointerDrag(const Pointer& pointer) override;

private:
    void OnFrame() override;
    float Range() const;
    float Offset() const;
    float speed = 0, dragged = 0;
};

/// Holds a named button or virtual key, and pushes a named axis, while it is pressed.
class TouchButton : public Control {
public:
    explicit TouchButton(std::string button = {}) : button(std::move(button)) {}

    std::string button;
    std::string axis;
    float axisValue = 1;
    Event<> onDown, onUp;

    void OnPointerDown(const Pointer&) override { onDown.Raise(); }
    void OnPointerUp(const Pointer&) override { onUp.Raise(); }
    void Feed() override;
};

/// Up, left, down, right.
using FourKeys = std::array<std::string, 4>;

/// A thumb stick that feeds two axes.
class Stick : public Control {
public:
    std::string xAxis = "Horizontal", yAxis = "Vertical";
    FourKeys virtualKeys;  ///< held while it leans well that way
    FourKeys steerKeys{"W", "A", "S", "D"};
    Ref<Box> knob;
    float reach = 110;  ///< units from the centre to full deflection

    Vec2 Value() const { return value; }
    void Lean(Vec2 deflection);
    void OnPointerDown(const Pointer& pointer) override { OnPointerDrag(pointer); }
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override { Lean({}); }
    void Feed() override;

private:
    Vec2 value;
};

/// An area whose axes give the speed of a swipe: 1 is 500 units a second. Added up over physics steps, or over
/// frames weighted by their time, a swipe comes to the same at any frame rate.
class LookPad : public Control {
public:
    std::string xAxis = "Mouse X", yAxis = "Mouse Y";
    FourKeys steerKeys{"Up", "Left", "Down", "Right"};
    float sensitivity = 1;
    static constexpr float kUnitSpeed = 500;

    void Swipe(Vec2 units);
    void OnPointerDrag(const Pointer& pointer) override { Swipe(pointer.delta / ScreenScale()); }
};

}  // namespace engine::ui
