// The one table of named buttons, axes and virtual keys that the on-screen controls feed, and the raw devices.
#pragma once

#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/event.h"

namespace engine::input {

/// Named buttons and virtual keys. Down and Up hold for the one frame of the change.
bool Button(std::string_view name);
bool ButtonDown(std::string_view name);
bool ButtonUp(std::string_view name);
float Axis(std::string_view name);
/// Every control lets go.
void ReleaseAll();
/// The class-wide release event, which ReleaseAll raises for controls that latch a state of their own.
inline Event<> OnReleaseAll;
/// The window went to the background.
inline Event<> OnFocusLost;

/// What a control writes from its Feed step. It holds for this frame.
void HoldButton(std::string_view name);
void PushAxis(std::string_view name, float value);
/// Adds to an axis a movement that amounts to `seconds` at value 1, to be shared out among frames and physics steps.
void SweepAxis(std::string_view name, float seconds);

/// The real keyboard, by the key's name: "W", "Space", "Left Shift", "Escape".
bool Key(std::string_view name);
bool KeyDown(std::string_view name);
bool KeyUp(std::string_view name);

/// Whether any finger, or the mouse, presses the screen, and the pixel where one last was.
bool Touching();
bool TouchBegan();
bool TouchEnded();
Vec2 TouchPoint();

/// What the window or the driver feeds in; it takes effect at the start of the next frame.
/// Points are pixels from the bottom left. The mouse is one finger.
void FingerDown(int finger, Vec2 point);
void FingerMove(int finger, Vec2 point);
void FingerUp(int finger);
void Scroll(Vec2 point, float notches);
void SetKey(std::string_view name, bool down);
void LoseFocus();

}  // namespace engine::input
