/*
 * Plays clips through OpenAL, which mixes to memory, and passes the mix through a master bus to
 * the sound card or a recording. Sources and the free functions only add, drop or flag voices in
 * the Mixer. Once a frame Step moves each voice on by the clock, drops those that have ended, and
 * gives an OpenAL source to those that can be heard. The card's thread calls only Render, which
 * touches the device and the bus but not the voices. Clips make their samples once, either ahead
 * on a worker thread or when first needed.
 */
#include "engine/audio/audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>

#include <array>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/audio/master_bus.h"
#include "engine/audio/output.h"
#include "engine/core.h"
#include "engine/render/camera.h"
#include "engine/stages.h"

namespace engine {

struct AudioClip::State {
    std::function<Samples()> make;
    float knownLength;
    std::once_flag made;
    Samples samples;

    const Samples& Get() {
        // A worker and the game may both ask for the samples. The first makes them and the other
        // waits, so they are never made twice or read half made.
        std::call_once(made, [this] { samples = make(); });
        return samples;
    }
};

/// Keeps every playing sound's place by the clock, and mirrors the audible ones to OpenAL.
class Mixer {
public:
    struct Voice {
        AudioClipPtr clip;
        Ref<AudioSource> source;
        // hasSource tells a voice that never had a source, which plays on, from one whose source
        // is gone, which Advance ends.
        bool hasSource = false, oneShot = true, paused = false, spatial = false;
        float volume = 1, pitch = 1, time = 0;
        Vec3 position;
        // 0 while OpenAL has no source for this voice, as when it is paused, too far away or not
        // yet sounded.
        ALuint channel = 0;
    };

    ~Mixer() {
        // The card's callback uses the device and the bus, so it has to end before either goes.
        CloseOutput();
        if (!context) return;
        // Sources go before the buffers, since OpenAL refuses to delete a buffer that a source
        // still uses.
        StopIf([](const Voice&) { return true; });
        for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    /// Everything is mixed to memory; the master bus then takes it to the sound card or to a recording.
    bool Open() {
        if (context) return true;
        // The bus limits, so the mix reaches it whole: OpenAL's own limiter would clip it first.
        const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,           ALC_FREQUENCY,   audio::kRecordingRate,
                                 ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
        ALCdevice* opened = alcLoopbackOpenDeviceSOFT(nullptr);
        if (!opened) return false;
        context = alcCreateContext(opened, format);
        // The device member is set only once there is a context too, so a failed call leaves
        // nothing behind and Open can be tried again.
        if (!context) return alcCloseDevice(opened), false;
        device = opened;
        alcMakeContextCurrent(context);
        // Sound works out the fall-off with distance itself and puts it in the gain, so OpenAL
        // must not add its own.
        alDistanceModel(AL_NONE);
        bus.emplace(audio::kRecordingRate, audio::kMasterGain, audio::kMasterCeiling);
        return true;
    }

    bool OpenOutput() {
        if (output) return true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        // Comes before the card is opened, as its callback needs the device and the bus at once.
        // Each failure from here on gives back the SDL subsystem taken above.
        if (!Open()) return SDL_QuitSubSystem(SDL_INIT_AUDIO), false;
        SDL_AudioSpec wanted{};
        wanted.freq = audio::kRecordingRate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 2;
        wanted.samples = 1024;
        wanted.userdata = this;
        wanted.callback = [](void* mixer, Uint8* stream, int bytes) {
            // A frame is two floats, or 8 bytes: a stream of 8192 bytes holds 1024 frames.
            static_cast<Mixer*>(mixer)->Render(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / 8);
        };
        output = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (!output) return SDL_QuitSubSystem(SDL_INIT_AUDIO), false;
        // SDL opens a device paused, so the callback does not run until this call.
        SDL_PauseAudioDevice(output, 0);
        return true;
    }

    void CloseOutput() {
        if (!output) return;
        // No callback runs once this returns, so the caller may then render or tear down. The
        // context and the voices stay as they are.
        SDL_CloseAudioDevice(output);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        output = 0;
    }

    /// Only one of the sound card's thread and the game's recording renders at a time.
    void Render(float* samples, size_t frames) {
        alcRenderSamplesSOFT(device, samples, static_cast<ALCsizei>(frames));
        bus->Process(samples, frames);
    }

    void Start(Voice voice) {
        if (!voice.clip) return;
        // Bounds the list when nobody collects it; the oldest names go first.
        if (started.size() >= 4096) started.pop_front();
        started.push_back(voice.clip->name);
        if (!Loops(voice)) {
            // Copies of one clip started together add up in phase: a blast that fells three cars would clip. So the
            // n-th copy of a frame adds only as much as keeps the sum at the root of n.
            if (timing::Frame() != startsFrame) startsFrame = timing::Frame(), startsThisFrame.clear();
            // The first copy keeps its full volume, the second gets 0.41 of it and the third 0.32,
            // which add up to 1.73, the root of 3.
            auto copies = static_cast<float>(++startsThisFrame[voice.clip.get()]);
            voice.volume *= std::sqrt(copies) - std::sqrt(copies - 1);
        }
        // Only queues the voice. It gets its OpenAL source in the next Step, if it can be heard
        // then.
        voices.push_back(std::move(voice));
    }

    // Voices have to be dropped through here: a Voice does not free its OpenAL source when it is
    // destroyed.
    template <class Matches>
    void StopIf(Matches matches) {
        std::erase_if(voices, [&](Voice& voice) {
            if (!matches(voice)) return false;
            Silence(voice);
            return true;
        });
    }

    void Step() {
        float delta = timing::RealDelta();
        // Runs even with no context, so that sounds end on time and IsPlaying holds without a
        // sound card. If one is opened later, they join in at the right place.
        StopIf([&](Voice& voice) { return !Advance(voice, delta); });
        if (!context) return;
        std::erase_if(listeners, [](auto& listener) { return !listener; });
        // With no listener at all everything is heard; once there are some, at least one must be
        // enabled.
        bool heard =
            listeners.empty() || std::ranges::any_of(listeners, [](auto& l) { return l->IsActiveAndEnabled(); });
        // With no current camera the ear stays where it last was.
        if (auto camera = Camera::Current()) ear = {camera->Self().Position(), camera->Self().Rotation()};
        for (Voice& voice : voices) Sound(voice, heard, delta);
        if (!recording) return;
        // The recording gets as much sound as the frame took: at a rate of 48000, a sixtieth of a
        // second is 800 frames, or 1600 floats. It is rendered last, so that it has this frame's
        // gains and new voices.
        auto frames = static_cast<size_t>(std::lround(delta * audio::kRecordingRate));
        recorded.resize(recorded.size() + 2 * frames);
        Render(recorded.data() + recorded.size() - 2 * frames, frames);
    }

    void Declared(AudioClip& clip, bool spoken) {
        Hand& hand = hands[spoken ? 0 : 1];
        // Until PrepareAhead has started the workers nothing is queued, and a clip is made when it
        // is first needed.
        if (!hand.worker.joinable()) return;
        std::lock_guard lock(hand.mutex);
        hand.queue.push_back(clip.state);
        hand.queued.notify_one();
    }

    /// A scene declares its songs, sounds and lines at once. Lines have a hand of their own, so that the first line
    /// is made first and not behind a long song, which the frame that plays it would otherwise have to wait for.
    void PrepareAhead() {
        for (Hand& hand : hands) {
            hand.worker = std::jthread([&hand](std::stop_token stop) {
                std::unique_lock lock(hand.mutex);
                // When asked to stop, the wait still returns true if clips are queued, so the
                // second test is what keeps the worker from going through them all first.
                while (hand.queued.wait(lock, stop, [&hand] { return !hand.queue.empty(); }) &&
                       !stop.stop_requested()) {
                    // The queue does not keep clips alive: one that was destroyed before its turn
                    // gives null and is skipped.
                    auto state = hand.queue.front().lock();
                    hand.queue.pop_front();
                    // Making a clip can take long, and Declared needs this lock, so it is let go
                    // meanwhile.
                    lock.unlock();
                    if (state) state->Get();
                    lock.lock();
                }
            });
        }
    }

    std::vector<Voice> voices;
    std::vector<Ref<AudioListener>> listeners;
    std::deque<std::string> started;
    std::vector<float> recorded;
    float listenerVolume = 1;
    bool recording = false;
    SDL_AudioDeviceID output = 0;

private:
    // The oneShot test comes first because a voice without a source is always a one-shot.
    static bool Loops(const Voice& voice) { return !voice.oneShot && voice.source->loop; }

    static bool Advance(Voice& voice, float delta) {
        // Has to come before the source is read below.
        if (voice.hasSource && !voice.source) return false;
        // The main voice follows its source's pitch as it changes, while a one-shot keeps the
        // pitch it started with.
        if (!voice.oneShot) voice.pitch = voice.source->pitch;
        if (!voice.paused) voice.time += delta * std::abs(voice.pitch);
        if (Loops(voice)) return true;
        return voice.time < voice.clip->Length();
    }

    void Sound(Voice& voice, bool heard, float delta) {
        const AudioSource* source = voice.source.Get();
        float gain = voice.volume * (source && source->ignoreListenerVolume ? 1 : listenerVolume);
        if (source) gain *= source->mute ? 0 : Clamp01(source->volume);
        Vec3 direction;
        if (voice.spatial || (source && source->spatial)) {
            // A placed one-shot stays where it was made, though its source may lie elsewhere.
            Vec3 from = voice.spatial ? voice.position : source->Self().Position();
            Vec3 offset = Inverse(ear.rotation) * (from - ear.position);
            float near = source ? source->minDistance : 10, far = source ? source->maxDistance : 110;
            // Squared below, so sound falls off quickly at first: with the limits 10 and 110, a
            // distance of 60 gives a closeness of 0.5 and a quarter of the gain.
            float closeness = 1 - InverseLerp(near, far, Length(offset));
            gain *= closeness * closeness;
            // OpenAL is right-handed. Leaning forward keeps a sound at the side from leaving one ear.
            direction = Normalize(offset) * Vec3(1, 1, -1) + Vec3(0, 0, -0.6f);
        }
        // Gives up only the OpenAL source. The voice stays and Advance still keeps its time, so it
        // can come back in the right place.
        if (!heard || voice.paused || gain <= 0) return Silence(voice);
        bool fresh = voice.channel == 0;
        if (fresh) alGenSources(1, &voice.channel);
        // OpenAL has run out of sources. The voice stays silent and tries again in the next Step.
        if (voice.channel == 0) return;
        alSourcef(voice.channel, AL_GAIN, Clamp01(gain));
        alSourcef(voice.channel, AL_PITCH, Clamp(std::abs(voice.pitch), 0.05f, 8));
        alSourcei(voice.channel, AL_LOOPING, Loops(voice));
        alSource3f(voice.channel, AL_POSITION, direction.x, direction.y, direction.z);
        if (!fresh) return;
        alSourcei(voice.channel, AL_BUFFER, static_cast<ALint>(BufferOf(voice.clip)));
        // Step has already moved the voice on by this frame, so that is taken back; a new sound
        // thus starts at 0 and loses nothing of its attack.
        float played = std::max(voice.time - delta * std::abs(voice.pitch), 0.f);
        // A looping voice's time runs on past the end: 5 seconds into a clip of 2 starts at 1.
        alSourcef(voice.channel, AL_SEC_OFFSET, Repeat(played, voice.clip->Length()));
        alSourcePlay(voice.channel);
    }

    static void Silence(Voice& voice) {
        if (voice.channel != 0) alDeleteSources(1, &voice.channel);
        voice.channel = 0;
    }

    ALuint BufferOf(const AudioClipPtr& clip) {
        // A clip not seen before is entered as 0, which the test below takes to mean that it has
        // no buffer yet. All voices of a clip share the one buffer.
        ALuint& buffer = buffers[clip];
        if (buffer == 0) {
            auto& data = clip->Data();
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, data.values.data(),
                         static_cast<ALsizei>(data.values.size() * sizeof(float)), data.rate);
        }
        return buffer;
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::optional<audio::MasterBus> bus;
    std::map<AudioClipPtr, ALuint> buffers;
    std::map<const AudioClip*, int> startsThisFrame;
    int startsFrame = -1;
    struct {
        Vec3 position;
        Quat rotation;
    } ear;
    struct Hand {
        std::mutex mutex;
        std::condition_variable_any queued;
        std::deque<std::weak_ptr<AudioClip::State>> queue;
        std::jthread worker;  ///< last, so that it ends before its queue does
    };
    std::array<Hand, 2> hands;  ///< for lines, and for everything else
};

namespace {
Mixer& TheMixer() { return PerGame<Mixer>(); }
}  // namespace

AudioClip::AudioClip(std::string name, std::function<Samples()> make, float knownLength, bool spoken)
    : name(std::move(name)), state(new State{std::move(make), knownLength}) {
    // The state has to exist by now, as a worker may start on it at once.
    TheMixer().Declared(*this, spoken);
}

AudioClip::~AudioClip() = default;
const AudioClip::Samples& AudioClip::Data() { return state->Get(); }

float AudioClip::Length() {
    // A length of 0 or less means unknown, and finding it makes the samples, or waits for them.
    // There is one channel, so 96000 values at a rate of 48000 last 2 seconds.
    if (state->knownLength <= 0) state->knownLength = static_cast<float>(Data().values.size()) / Data().rate;
    return state->knownLength;
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    // Restarts the source's main voice but lets its one-shots ring out. With no clip set, the old
    // voice still stops and nothing follows it.
    TheMixer().StopIf([this](auto& voice) { return voice.source.Get() == this && !voice.oneShot; });
    TheMixer().Start({.clip = clip, .source = this, .hasSource = true, .oneShot = false});
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot, float volumeScale) {
    if (!IsActiveAndEnabled()) return;
    // Pitch is copied here, but Sound goes on reading the source's own volume and mute, which
    // multiply volumeScale.
    TheMixer().Start({.clip = shot, .source = this, .hasSource = true, .volume = volumeScale, .pitch = pitch});
}

void AudioSource::PlayOneShotAt(const AudioClipPtr& shot, Vec3 position, float volumeScale) {
    if (!IsActiveAndEnabled()) return;
    TheMixer().Start({.clip = shot,
                      .source = this,
                      .hasSource = true,
                      .spatial = true,
                      .volume = volumeScale,
                      .pitch = pitch,
                      .position = position});
}

void AudioSource::Stop() {
    // Unlike Play, this ends the one-shots as well.
    TheMixer().StopIf([this](auto& voice) { return voice.source.Get() == this; });
}

void AudioSource::Pause() {
    // Marks only the voices there are now; one started later plays.
    for (auto& voice : TheMixer().voices) voice.paused |= voice.source.Get() == this;
}

void AudioSource::Resume() {
    for (auto& voice : TheMixer().voices) voice.paused &= voice.source.Get() != this;
}

bool AudioSource::IsPlaying() const {
    // One-shots count too, and so do voices too far away to be heard.
    return std::ranges::any_of(TheMixer().voices,
                               [this](auto& voice) { return voice.source.Get() == this && !voice.paused; });
}

void AudioSource::OnSwitchOn() {
    if (playOnSwitchOn) Play();
}

void AudioListener::OnCreate() { TheMixer().listeners.emplace_back(this); }

void stages::MixSound() { TheMixer().Step(); }

namespace audio {

float ListenerVolume() { return TheMixer().listenerVolume; }
void SetListenerVolume(float volume) { TheMixer().listenerVolume = Clamp01(volume); }

void PlayAt(const AudioClipPtr& clip, Vec3 position, float volume) {
    // With no source there is nothing to stop or pause it by, and Sound uses its own distance
    // limits of 10 and 110.
    TheMixer().Start({.clip = clip, .spatial = true, .volume = volume, .position = position});
}

void Play(const AudioClipPtr& clip, float volume) { TheMixer().Start({.clip = clip, .volume = volume}); }

bool OpenSoundCard() {
    if (TheMixer().recording) return false;
    // OpenAL's own switch for a silent card still holds, though the card is reached through SDL.
    if (const char* drivers = std::getenv("ALSOFT_DRIVERS"); drivers && std::string_view(drivers) == "null")
        return TheMixer().Open();
    // With the null driver above, the voices reach OpenAL but no card is opened to render them.
    return TheMixer().OpenOutput();
}

void PauseSoundCard(bool paused) {
    if (TheMixer().output) SDL_PauseAudioDevice(TheMixer().output, paused ? 1 : 0);
}

bool StartRecording() {
    // A recording takes the mix from the sound card, so that the two never render it at once.
    TheMixer().CloseOutput();
    // If OpenAL cannot be opened, recording stays false and the card stays closed, but
    // OpenSoundCard may be called again.
    return TheMixer().recording = TheMixer().Open();
}

// Leaves an empty buffer behind, so each call returns only what was recorded since the one before.
std::vector<float> TakeRecording() { return std::exchange(TheMixer().recorded, {}); }
void PrepareClipsAhead() { TheMixer().PrepareAhead(); }

std::vector<std::string> TakeStartedClips() {
    auto started = std::exchange(TheMixer().started, {});
    return {started.begin(), started.end()};
}

}  // namespace audio
}  // namespace engine
