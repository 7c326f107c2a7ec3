// The look of the tutorials' mask.
#pragma once

#include "content/ui/theme.h"

namespace content {

/// The scene's one mask. Returns a switch above the overlay, which starts on.
engine::Object& BuildTutorialMask(engine::Object& parent);
/// A child of the button that starts off; while it is on, the mask leaves only that button open.
engine::Object& AddMaskTarget(engine::ui::Button& button, std::string message = {});
/// As theme::Pointer, but its arrow lies above the mask.
engine::Object& AddMaskPointer(theme::Node target, engine::Vec2 from);

}  // namespace content
