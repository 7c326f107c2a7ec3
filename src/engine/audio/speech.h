#pragma once

#include "engine/audio/audio.h"

namespace engine {

struct Voice {
    enum class Speaker { Woman, Man, Scot, Machine };
    Speaker speaker = Speaker::Woman;
    float pitch = 1;  ///< 0.8 is a giant, 1.2 a child
    float pace = 1;
    float metallic = 0;  ///< from 0 to 1
};

/// Speaks a text. Slow, and safe to call from any thread.
AudioClip::Samples Speak(const std::string& text, Voice voice);

}  // namespace engine
