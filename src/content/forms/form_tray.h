// What the tray of forms looks like, in the city and in the tutorial.
#pragma once

#include "content/forms/forms.h"
#include "content/ui/theme.h"

namespace content {

inline constexpr float kFormTrayTop = 460;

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
