#pragma once

#include "content/ui/theme.h"

namespace content {

/// The calendar, whose panel opens by itself when a reward is due, and the button at `place` that opens it.
engine::Object& BuildDailyRewards(engine::Object& parent, engine::ui::Place place);

}  // namespace content
