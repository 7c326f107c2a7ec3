// What the builders of the main menu's screens share.
#pragma once

#include "content/menus/stage.h"
#include "core/cross_scene.h"
#include "menus/main_menu.h"

namespace content {

/// A screen that starts off, and is the ad location while it shows.
Object& AddMenuScreen(Object& parent, std::string name, allScreens location);
/// In the bottom right corner, on Enter.
ui::Button& AddNextButton(theme::Node parent, Action action);
/// The day or night choice, the modes, and their level lists.
void BuildModeScreens(MainMenu& menu, Object& root);

}  // namespace content
