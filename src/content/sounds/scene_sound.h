#pragma once

#include "core/sound/sound_manager.h"

namespace content {

/// The scene's sound manager with all its sources and clips, playing that music.
game::SoundManager& BuildSoundManager(engine::AudioClipPtr music);

}  // namespace content
