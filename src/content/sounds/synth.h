// The synthesiser behind every effect and song.
#pragma once

#include "engine/audio/audio.h"

namespace content::synth {

enum Wave { Sine, Triangle, Saw, Square, Noise };

/// One voice of a sound: a wave that sweeps in pitch under an envelope and through filters.
struct Tone {
    Wave wave = Sine;
    float from = 440, to = 0;  ///< Hz; `to` 0 holds the pitch. Noise has no pitch: shape it with the filters
    float start = 0, length = 0.2f;
    float volume = 1;
    float attack = 0.004f;                           ///< seconds
    float decay = 2;                                 ///< 0 holds to the end; higher dies sooner
    float lowpass = 0, lowpassTo = 0, highpass = 0;  ///< Hz; 0 is off
    float vibrato = 0, tremolo = 0;                  ///< depths from 0 to 1
    float wobbleRate = 7;                            ///< Hz, of both
    float drive = 0;                                 ///< distortion; 3 is harsh
};

struct Finish {
    float loudness = 1;  ///< against other effects, which are all matched
    bool loop = false;   ///< joins its end to its start; give the tones decay 0
    float echo = 0;      ///< from 0 to 1
};

/// The game's one clip of that name.
engine::AudioClipPtr Effect(const std::string& name, std::vector<Tone> tones, Finish finish = {});

/// The pitch of a key; 69 is the A of 440 Hz.
float Hz(float key);
/// The keys one after another, each a copy of `voice`.
std::vector<Tone> Arpeggio(std::initializer_list<float> keys, float interval, Tone voice);

/// Patterns have a character for each sixteenth of a bar: 'x' strikes, a digit plays that note of the bar's chord
/// (0 the root, 3 its octave), '-' holds and '.' rests.
struct Song {
    float beatsPerMinute = 120;
    int key = 45;             ///< the bass's root in a minor scale
    std::vector<int> chords;  ///< a scale degree for each bar
    std::string kick, snare, hat, bass, arpeggio;
    /// Eighths: '0' to '9' and 'a' to 'e' are scale degrees. It is repeated to fill the song; spaces are skipped.
    std::string melody;
    Wave lead = Square;
    float bassBite = 700;  ///< Hz of its filter
};

/// A loop that goes twice through the chords, the second time fuller.
engine::AudioClipPtr Music(const std::string& name, Song song);

}  // namespace content::synth
