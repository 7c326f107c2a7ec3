// Where the game's sound goes. Without one of these it runs silent, with the same timing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::audio {

/// False when there is no sound card.
bool OpenSoundCard();
/// A paused card is silent, and the sounds take up again where they stood.
void PauseSoundCard(bool paused);

inline constexpr int kRecordingRate = 44100;
/// The mix as a whole: loud enough for a phone's speaker at about -18 LUFS, its peaks held under -1 dBFS even between
/// samples.
inline constexpr float kMasterGain = 1.84f, kMasterCeiling = 0.84f;
/// Mixes to memory instead, in step with the game's clock.
bool StartRecording();
/// What was mixed since the last call: left and right in turn.
std::vector<float> TakeRecording();

/// Makes clips on a thread of their own as they are declared, so that their first use does not stall a frame.
void PrepareClipsAhead();

/// The names of the clips started since the last call; only the latest few thousand are kept.
std::vector<std::string> TakeStartedClips();

}  // namespace engine::audio
