// What the tray of forms looks like, in the city and in the tutorial.
#pragma once

#include "content/forms/forms.h"
#include "content/ui/theme.h"

namespace content {

inline constexpr float kFormTrayTop = 460;
/// A form's button in the tray, and the gap between two. Two rows of them end above the stick on a screen as wide as
/// 21:9, and a button is still 40 pixels across at 800x480.
inline constexpr float kFormCell = 110, kFormGap = 8;

/// In the order of their number keys.
struct FormChoice {
    PlayerMode mode;
    const char *name, *label;
};
inline constexpr FormChoice kFormChoices[] = {
    {PlayerMode::Vehicle, "Vehicle", "Car"},       {PlayerMode::StuntBike, "StuntBike", "Bike"},
    {PlayerMode::ScifiBike, "ScifiBike", "Hover"}, {PlayerMode::Eagle, "FlyingEagle", "Eagle"},
    {PlayerMode::Dragon, "Dragon", "Dragon"},      {PlayerMode::Tiger, "Tiger", "Tiger"},
    {PlayerMode::Snake, "Snake", "Snake"}};

inline theme::Face RobotButtonFace() {
    return {.label = "Robot", .key = "R", .color = theme::colors::Energy, .picture = FormPicture(PlayerMode::Robot)};
}

}  // namespace content
