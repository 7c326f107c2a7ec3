// The carousels. The menu's stand on the stage at their parent's origin.
#pragma once

#include "content/ui/theme.h"

namespace game {
class MainMenu;
}

namespace content {

struct ShowroomWiring {
    game::MainMenu& menu;
    engine::Object& nextButton;  ///< hidden while a locked entry shows
    engine::Object& noCashWindow;
};
engine::Object& BuildRobotShowroom(engine::Object& parent, const ShowroomWiring& wiring);
engine::Object& BuildAnimalShowroom(engine::Object& parent, const ShowroomWiring& wiring);
engine::Object& BuildCarShowroom(engine::Object& parent, const ShowroomWiring& wiring);

/// The weapon carousel and the list of owned looks, in one dialog that starts off.
engine::Object& BuildWeaponInventory(engine::Object& parent);

}  // namespace content
