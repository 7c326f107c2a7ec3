// Sound clips, their sources and the listener. Playing is timed by the game's clock, with or without a sound card.
#pragma once

#include "engine/scene/object.h"

namespace engine {

/// One channel of sound, made when first needed.
class AudioClip {
public:
    struct Samples {
        std::vector<float> values;  ///< from -1 to 1
        int rate = 22050;
    };
    /// `make` may run on another thread, so it must not touch the game. A known length spares making it in silence.
    /// Spoken clips are made apart from the rest, in the order in which they are declared.
    AudioClip(std::string name, std::function<Samples()> make, float knownLength = 0, bool spoken = false);
    ~AudioClip();

    const std::string name;
    float Length();
    const Samples& Data();

private:
    friend class Mixer;
    struct State;
    std::shared_ptr<State> state;
};
using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioSource : public Component {
public:
    explicit AudioSource(AudioClipPtr clip = {}) : clip(std::move(clip)) {}

    AudioClipPtr clip;
    float volume = 1;  ///< heard clamped to [0, 1]
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnSwitchOn = false;
    bool spatial = false;  ///< heard from its object's place, fading between the two distances
    float minDistance = 6, maxDistance = 70;
    bool ignoreListenerVolume = false;

    /// Nothing plays on a source that is off or disabled, or without a clip.
    void Play();
    void PlayOneShot(const AudioClipPtr& shot, float volumeScale = 1);
    /// The same, heard from that place with this source's distances, as a shared source plays a sound of the world.
    void PlayOneShotAt(const AudioClipPtr& shot, Vec3 position, float volumeScale = 1);
    void Stop();
    void Pause();
    void Resume();
    /// One-shots count.
    bool IsPlaying() const;

private:
    void OnSwitchOn() override;
    void OnSwitchOff() override { Stop(); }
};

/// Sound is heard from the camera that draws. A scene that places listeners is silent while it disables them all.
class AudioListener : public Component {
private:
    void OnCreate() override;
};

namespace audio {
float ListenerVolume();
void SetListenerVolume(float volume);
/// A sound at a place, which outlives whatever made it.
void PlayAt(const AudioClipPtr& clip, Vec3 position, float volume = 1);
/// A sound without a place, such as a button's click.
void Play(const AudioClipPtr& clip, float volume = 1);
}  // namespace audio

}  // namespace engine
