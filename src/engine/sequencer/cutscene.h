// The cutscene player and its tracks. Times are seconds from the cutscene's start.
#pragma once

#include <span>

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace engine {

class Animator;
class AudioClip;
class AudioSource;

/// When a clip plays. Its weight rises from 0 to 1 and falls again over the two fades.
struct ClipSpan {
    float start = 0, duration = 0;
    float fadeIn = 0, fadeOut = 0;
    float End() const { return start + duration; }
    float WeightAt(float time) const;
};

/// What one clip of a custom track holds while it plays.
class Playable {
public:
    virtual ~Playable() = default;
};

/// A clip of a custom track.
class TrackClip {
public:
    virtual ~TrackClip() = default;
    virtual std::unique_ptr<Playable> CreatePlayable() const = 0;
};

/// Turns the weighted clips of a custom track into one effect on the track's bound component.
class TrackMixer {
public:
    struct Input {
        std::unique_ptr<Playable> playable;
        float weight = 0;
    };
    virtual ~TrackMixer() = default;
    /// Every frame of play, and once with no weights when the cutscene stops.
    virtual void ProcessFrame(std::span<const Input> inputs, Component* bound) = 0;
};

/// A track with a mixer of its own.
class Track {
public:
    virtual ~Track() = default;
    virtual std::unique_ptr<TrackMixer> CreateTrackMixer(int inputCount) const = 0;
    void AddClip(ClipSpan span, std::unique_ptr<TrackClip> clip) { clips.emplace_back(span, std::move(clip)); }

    Ref<Component> bound;

private:
    friend class CutscenePlayer;
    std::vector<std::pair<ClipSpan, std::unique_ptr<TrackClip>>> clips;
    std::unique_ptr<TrackMixer> mixer;
    std::vector<TrackMixer::Input> inputs;
};

/// Where something stands and what it faces, in its parent's space.
struct Placement {
    Vec3 position, target;
};

/// Plays a timetable. Switching its object off stops it.
class CutscenePlayer : public Component {
public:
    bool playOnSwitchOn = true;
    bool realTime = false;
    bool loop = false;
    /// `stopped` is raised at the end, and also when it is stopped by hand.
    Event<> played, stopped;

    /// The object is on during its clips and off between them. It stays as it is when the cutscene stops.
    CutscenePlayer& Activate(Object& object, float start, float duration);
    /// A camera move or an actor's path. An eased one starts and ends gently.
    CutscenePlayer& Move(Object& object, float start, float duration, Placement from, Placement to, bool eased = true);
    CutscenePlayer& Animate(Animator& animator, float start, std::string state, float fade = 0.2f);
    /// The source falls silent when the cutscene is stopped before the clip is over.
    CutscenePlayer& Sound(AudioSource& source, float start, std::shared_ptr<AudioClip> clip);
    CutscenePlayer& Signal(float time, std::function<void()> call);
    template <std::derived_from<Track> T>
    T& AddTrack(Ref<Component> bound) {
        tracks.push_back(std::make_unique<T>());
        tracks.back()->bound = std::move(bound);
        return static_cast<T&>(*tracks.back());
    }
    /// Makes it last at least this long; otherwise it ends with its last clip.
    CutscenePlayer& RunUntil(float time);

    /// From the start, or on from a pause.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return phase == Phase::Playing; }
    float Time() const { return time; }
    float Duration() const;

    /// Runs every playing cutscene for one frame.
    static void RunAll();

private:
    enum class Phase { Stopped, Playing, Paused };
    /// A built-in clip. `step` runs from its start through its end, with how far it has come; never less than once.
    struct Cue {
        ClipSpan span;
        std::function<void(float)> step;
        bool done = false;
    };
    struct Activation {
        Ref<Object> object;
        std::vector<ClipSpan> spans;
    };
    void OnSwitchOn() override;
    void OnSwitchOff() override { Stop(); }
    void Run();
    void Rewind();
    void MixTracks(bool weighted);

    Phase phase = Phase::Stopped;
    float time = 0, leastDuration = 0;
    bool fresh = true;
    std::vector<Cue> cues;
    std::vector<Activation> activations;
    std::vector<std::unique_ptr<Track>> tracks;
    std::vector<Ref<AudioSource>> sounding;
};

}  // namespace engine
