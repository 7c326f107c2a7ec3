// What the controls need of the raw devices. The rules read input.h instead.
#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine::input {

struct DeviceEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, Scroll, KeyDown, KeyUp, LoseFocus };
    Kind kind;
    int finger = 0;
    Vec2 point;
    float notches = 0;
    std::string key;
};

/// Empties the table for the controls to fill, and hands over this frame's events.
std::vector<DeviceEvent> BeginFrame();
bool AnyKeyHeld();

}  // namespace engine::input
