/*
 * Turns lists of tones and written-out songs into samples. Effect and Music work out a clip's
 * length and give the AudioClip a function that renders it. Both renderers lay their voices into
 * one track through Mix and then set the loudness with Match. Mix treats the track as a ring, so a
 * song's last notes ring on over its first ones and it can loop without a gap. Each render has its
 * own track and noise stream, so renders share no state.
 */
#include "content/sounds/synth.h"

#include "engine/core.h"

namespace content::synth {
using namespace engine;

namespace {

constexpr int kRate = 22050;
constexpr float kLoopJoin = 0.06f, kEchoDelay = 0.11f, kEchoTail = 0.45f;
using Track = std::vector<float>;

size_t SamplesIn(float seconds) { return static_cast<size_t>(std::max(seconds, 0.f) * kRate); }
float SineOf(float turns) { return std::sin(2 * kPi * (turns - std::floor(turns))); }
// The share of the gap to its input that a filter closes at each sample; 700 Hz gives about 0.22.
// At 0 Hz it is 0, so an unused high-pass removes nothing, and the cap at 1 stops a high cutoff
// from overshooting.
float FilterStep(float hz) { return std::min(2 * kPi * hz / (kRate + 2 * kPi * hz) * 1.3f, 1.f); }

/// Rounds off a wave's jump, which would otherwise alias into a whine.
float Edge(float phase, float step) {
    // Just after the wrap this is -1 and just before it 1. A saw has those same values there, so
    // subtracting them makes both sides meet at 0.
    if (phase < step) return -(phase / step - 1) * (phase / step - 1);
    return phase > 1 - step ? ((phase - 1) / step + 1) * ((phase - 1) / step + 1) : 0;
}

float Sample(Wave wave, float phase, float step, RandomStream& noise) {
    switch (wave) {
        case Sine: return SineOf(phase);
        case Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Saw: return 2 * phase - 1 - Edge(phase, step);
        case Square: return 0.7f * ((phase < 0.5f ? 1 : -1) + Edge(phase, step) - Edge(Repeat(phase + 0.5f, 1), step));
        case Noise: return noise.Range(-1.f, 1.f);
    }
    return 0;
}

/// What runs past the end of the track comes round to its start.
void Mix(Track& track, const Tone& tone, RandomStream& noise, bool fades = true) {
    constexpr size_t kBlock = 16;
    size_t count = SamplesIn(tone.length), first = SamplesIn(tone.start);
    // With lowStep at 1 each low-pass stage copies its input, which is how a tone without a
    // low-pass gets through unchanged.
    float phase = 0, low1 = 0, low2 = 0, rumble = 0, step = 0, lowStep = 1, level = 0,
          highStep = FilterStep(tone.highpass);
    for (size_t i = 0; i < count; ++i) {
        float time = static_cast<float>(i) / kRate;
        // Pitch, filter and level need costly powers, so they are renewed only every 16 samples,
        // about 0.7 ms.
        if (i % kBlock == 0) {
            float t = time / tone.length, wobble = SineOf(time * tone.wobbleRate);
            // Sweeps by ratio, as pitch is heard: 140 to 38 Hz passes 73 Hz halfway.
            auto sweep = [t](float from, float to) { return to > 0 ? from * std::pow(to / from, t) : from; };
            // The cap keeps the pitch below half the sample rate, and means that one subtraction
            // is enough to wrap the phase below.
            step = std::min(sweep(tone.from, tone.to) * (1 + tone.vibrato * wobble) / kRate, 0.45f);
            if (tone.lowpass > 0) lowStep = FilterStep(sweep(tone.lowpass, tone.lowpassTo));
            level = tone.volume * std::pow(1 - t, tone.decay) * (1 - tone.tremolo * (0.5f + 0.5f * wobble));
            // Filtering takes most of noise's power away; give it back.
            if (tone.wave == Noise) level /= std::sqrt(lowStep);
        }
        phase += step - (phase + step >= 1);
        low1 += (Sample(tone.wave, phase, step, noise) - low1) * lowStep;
        low2 += (low1 - low2) * lowStep;
        rumble += (low2 - rumble) * highStep;
        // Drive comes before the level, so a tone stays equally distorted as it dies away.
        float value = tone.drive > 0 ? std::tanh((low2 - rumble) * (1 + tone.drive)) : low2 - rumble;
        // Even an attack of 0 takes a millisecond, and the last 12 ms fade out, because a sudden
        // start or stop clicks.
        float fade = fades ? std::min({time / std::max(tone.attack, 0.001f), (tone.length - time) / 0.012f, 1.f}) : 1;
        track[(first + i) % track.size()] += value * level * fade;
    }
}

void AddEcho(Track& track, float delay, float amount) {
    // Reads samples that already hold echoes, so each repeat feeds the next. An amount of 0.5
    // gives 0.5, 0.25, 0.125 and 0.0625, the last after 0.44 s, just inside kEchoTail.
    for (size_t gap = SamplesIn(delay), i = gap; i < track.size(); ++i) track[i] += track[i - gap] * amount;
}

/// Brings the loudest stretch to one level, as far as the peak allows.
void Match(Track& track, float level, float window) {
    size_t span = std::min(SamplesIn(window), track.size());
    double power = 0, loudest = 1e-9;
    float peak = 1e-6f;
    for (size_t i = 0; i < track.size(); ++i) {
        // A running sum: the newest square comes in and the one leaving the window goes out, so
        // one pass is enough.
        power += track[i] * track[i] - (i >= span ? track[i - span] * track[i - span] : 0);
        loudest = std::max(loudest, power);
        peak = std::max(peak, std::abs(track[i]));
    }
    // With a loudest RMS of 0.12, a peak of 0.5 and a level of 0.24, the gain is 1.8 and not 2, as
    // the peak may only reach 0.9. The tiny starting values above keep a silent track from
    // dividing by zero.
    float gain = std::min(level / static_cast<float>(std::sqrt(loudest / span)), 0.9f / peak);
    for (float& value : track) value *= gain;
}

Track RenderEffect(std::vector<Tone> tones, Finish finish, float length) {
    Track track(SamplesIn(length) + (finish.loop ? SamplesIn(kLoopJoin) : 0) + 1);
    RandomStream noise;
    for (Tone& tone : tones) {
        // A tone that sounds through the whole loop runs on past its end without fades, to give
        // the join below something to blend.
        bool held = finish.loop && tone.start == 0 && tone.length >= length && tone.decay == 0;
        if (held) tone.length += kLoopJoin;
        Mix(track, tone, noise, !held);
    }
    if (finish.echo > 0) AddEcho(track, kEchoDelay, 0.5f * finish.echo);
    size_t end = SamplesIn(length), join = std::min(SamplesIn(kLoopJoin), end);
    for (size_t i = 0; i < join; ++i) {
        float t = static_cast<float>(i) / join;
        // The first sample becomes the one that would have followed the last, then the start
        // slides back to its own sound over 0.06 s, so the seam has no jump.
        if (finish.loop) track[i] = Lerp(track[end + i], track[i], t);
        if (!finish.loop && finish.echo > 0) track[end - 1 - i] *= t;
    }
    track.resize(end);
    // Comes after the trim, so that the overrun is not measured.
    Match(track, 0.24f * finish.loudness, 0.1f);
    return track;
}

float KeyOf(const Song& song, int degree) {
    // Semitones of the minor scale. In key 45, degree 9 is an octave and two steps up: 45 + 12 + 3
    // = 60. Degrees must not be negative, as the remainder is an index.
    constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
    return static_cast<float>(song.key + 12 * (degree / 7) + kMinor[degree % 7]);
}

/// Calls `play(symbol, start, length)` for each note of a pattern.
template <class Play>
void ForNotes(const std::string& pattern, float stepLength, Play play) {
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '.' || pattern[i] == '-') continue;
        // "x--.x" gives a note of three steps at 0 and one of a single step at 4.
        size_t end = std::min(pattern.find_first_not_of('-', i + 1), pattern.size());
        play(pattern[i], static_cast<float>(i) * stepLength, static_cast<float>(end - i) * stepLength);
    }
}

Track RenderSong(Song song, float length) {
    Track track(SamplesIn(length)), lead(track.size());
    RandomStream noise;
    // Four beats, so 2 s at 120 beats per minute. Music uses the same sum for the clip's length;
    // change them together.
    float bar = 240 / song.beatsPerMinute;
    for (size_t index = 0; index < 2 * song.chords.size(); ++index) {
        bool full = index >= song.chords.size();
        int chord = song.chords[index % song.chords.size()];
        auto pitch = [&](char note, float octaves) {
            constexpr int kChord[] = {0, 2, 4, 7, 9, 11};
            return Hz(KeyOf(song, chord + kChord[(note - '0') % 6]) + 12 * octaves);
        };
        auto play = [&](const std::string& pattern, auto voice) {
            ForNotes(pattern, bar / 16, [&](char note, float start, float held) {
                Tone tone = voice(note, held);
                tone.start = static_cast<float>(index) * bar + start;
                Mix(track, tone, noise);
            });
        };
        play(song.kick, [](char, float) { return Tone{.from = 140, .to = 38, .length = 0.2f, .volume = 1.1f}; });
        play(song.snare, [](char, float) {
            return Tone{.wave = Noise, .length = 0.17f, .volume = 0.5f, .decay = 3, .highpass = 700};
        });
        play(song.snare, [](char, float) {
            return Tone{.wave = Triangle, .from = 220, .to = 150, .length = 0.09f, .volume = 0.4f};
        });
        play(song.hat,
             [](char, float) { return Tone{.wave = Noise, .length = 0.05f, .volume = 0.4f, .highpass = 5000}; });
        // Chords above degree 3 drop an octave, which keeps the bass line low.
        play(song.bass, [&](char note, float held) {
            return Tone{.wave = Saw,
                        .from = pitch(note, chord > 3 ? -1 : 0),
                        .length = held,
                        .volume = 0.55f,
                        .decay = 0.5f,
                        .lowpass = song.bassBite,
                        .lowpassTo = 250};
        });
        play(full ? song.arpeggio : "", [&](char note, float held) {
            return Tone{.wave = Triangle, .from = pitch(note, 2), .length = held * 1.6f, .volume = 0.16f};
        });
        // The chord's three notes, held a little over a bar so that neighbouring chords overlap.
        // The 'x' only sets the time; the pitch comes from this loop.
        for (char note : {'0', '1', '2'}) {
            play("x---------------", [&](char, float held) {
                return Tone{.wave = Saw,
                            .from = pitch(note, 1),
                            .length = held * 1.1f,
                            .volume = 0.1f,
                            .attack = 0.25f,
                            .decay = 0.4f,
                            .lowpass = full ? 1500.f : 900.f,
                            .vibrato = 0.003f,
                            .wobbleRate = 4};
            });
        }
    }
    std::erase(song.melody, ' ');
    // Eight characters a bar over both passes: four chords need 64. If the melody's length does
    // not divide that, the surplus notes wrap round onto the start.
    std::string melody;
    while (melody.size() < 16 * song.chords.size()) melody += song.melody;
    ForNotes(melody, bar / 8, [&](char note, float start, float held) {
        float key = KeyOf(song, note <= '9' ? note - '0' : note - 'a' + 10) + 24;
        Mix(lead,
            {.wave = song.lead,
             .from = Hz(key),
             .start = start,
             .length = held,
             .volume = 0.27f,
             .attack = 0.01f,
             .decay = 0.6f,
             .lowpass = 2800,
             .vibrato = 0.005f,
             .wobbleRate = 5.5f},
            noise);
    });
    // The lead has its own track so that it alone gets this single echo, three sixteenths late.
    // The index wraps, so the song's end echoes into its start.
    for (size_t i = 0, gap = SamplesIn(bar * 3 / 16); i < track.size(); ++i) {
        track[i] += lead[i] + 0.3f * lead[(i + track.size() - gap) % track.size()];
    }
    Match(track, 0.2f, 2);
    return track;
}

}  // namespace

float Hz(float key) { return 440 * std::exp2((key - 69) / 12); }

// Only `from` and `start` change, so a voice with `to` set sweeps every key to that same pitch.
std::vector<Tone> Arpeggio(std::initializer_list<float> keys, float interval, Tone voice) {
    std::vector<Tone> tones;
    for (float key : keys) {
        voice.from = Hz(key);
        tones.push_back(voice);
        voice.start += interval;
    }
    return tones;
}

AudioClipPtr Effect(const std::string& name, std::vector<Tone> tones, Finish finish) {
    return Cached(name, [&] {
        float length = 0.01f;
        for (const Tone& tone : tones) length = std::max(length, tone.start + tone.length);
        if (finish.echo > 0 && !finish.loop) length += kEchoTail;
        // Captures copies, so the function does not depend on this call's arguments still existing
        // when it runs.
        auto make = [=] { return AudioClip::Samples{RenderEffect(tones, finish, length), kRate}; };
        return std::make_shared<AudioClip>(name, make, length);
    });
}

AudioClipPtr Music(const std::string& name, Song song) {
    return Cached(name, [&] {
        float length = 2 * static_cast<float>(song.chords.size()) * 240 / song.beatsPerMinute;
        return std::make_shared<AudioClip>(
            name,
            [=] {
                return AudioClip::Samples{RenderSong(song, length), kRate};
            },
            length);
    });
}

}  // namespace content::synth
