#pragma once

#include "core/prelude.h"

namespace content {

/// The fortune wheel's screen, which starts off. With `next`, a Next button shows after a spin.
engine::Object& BuildFortuneWheel(engine::Object& parent, engine::Action back, engine::Action next = {});

}  // namespace content
