// Where the game's sound goes. Without one of these it runs silent, with the same timing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::audio {

/// False when there is no sound card.
bool OpenSoundCard();

inline constexpr int kRecordingRate = 44100;
/// Mixes to memory instead, in step with the game's clock.
bool StartRecording();
/// What was mixed since the last call: left and right in turn.
std::vector<float> TakeRecording();

/// Makes clips on a thread of their own as they are declared, so that their first use does not stall a frame.
void PrepareClipsAhead();

/// The names of the clips started since the last call; only the latest few thousand are kept.
std::vector<std::string> TakeStartedClips();

}  // namespace engine::audio
