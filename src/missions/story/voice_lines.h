// Spoken lines of cutscenes, and their captions.
#pragma once

#include "core/prelude.h"
#include "engine/audio/audio.h"
#include "engine/sequencer/cutscene.h"
#include "engine/ui/graphics.h"

namespace game {

/// Speaks numbered lines on the source beside it, with the music ducked.
class voiceOverManager : public Component {
public:
    struct ClipWithLength {
        std::string name;
        int index = 0;
        AudioClipPtr clip;
        float length = 0;  ///< seconds until the music comes back
    };
    static inline Ref<voiceOverManager> Instance;

    std::vector<ClipWithLength> AllClip;
    std::string MainAudioSourceName;
    Ref<AudioSource> MainAudioSource, My_AudioSource;
    float duplorEffect = 0.02f, normalMusice = 0.3f;  ///< the music's volume during a line, and otherwise
    std::vector<Ref<AudioListener>> AllAudiosWantToStop;

    void StartInstruction(int index) { StartRoutine(Speak(index)); }
    void DuckMusic(bool ducked);
    /// Hears through its own listener instead of the listed ones.
    void TakeOverListening(bool own);

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Speak(int index);
};

/// A timed sequence of captioned lines, which starts again at every switch-on.
class voiceOver : public Component {
public:
    struct voiceAndDelay {
        std::string name;               ///< the caption
        float delay = 0, waitTime = 0;  ///< seconds for the line, and of the pause after it
        AudioClipPtr clip;
    };

    Event<bool> voiceBg;
    bool isBgOnOff = false, IsWithDuplor = false;
    Ref<AudioSource> vcAudioSource;
    std::vector<voiceAndDelay> Voices;
    Ref<ui::Text> textHolder;
    int index = 0;
    float startTime = 0;

    void bgMusic(bool on) { voiceOverManager::Instance->MainAudioSource->SetEnabled(on); }

private:
    void OnSwitchOn() override { sequence = StartRoutine(SpeakAll()); }
    void OnSwitchOff() override;
    Routine SpeakAll();
    RoutineId sequence = 0;
};

/// Shows a caption's background only while a line is spoken.
class IsBgOnOff_voiceOver : public Component {
public:
    Ref<Object> bgImage;
    Ref<voiceOver> myVoiceOver;
    void bgImageOnOff(bool on) { bgImage->SetActive(on); }

private:
    void OnStart() override;
};

struct SubtitleBehaviour : Playable {
    std::string subtitleText;
};

class SubtitleClip : public TrackClip {
public:
    explicit SubtitleClip(std::string text) : subtitleText(std::move(text)) {}
    std::string subtitleText;
    std::unique_ptr<Playable> CreatePlayable() const override;
};

/// Shows the last subtitle that has weight, and fades it by that weight.
class SubtitleTrackMixer : public TrackMixer {
public:
    void ProcessFrame(std::span<const Input> inputs, Component* bound) override;
};

/// A cutscene's track of subtitles; bind it to a text.
class SubtitleTrack : public Track {
public:
    std::unique_ptr<TrackMixer> CreateTrackMixer(int) const override { return std::make_unique<SubtitleTrackMixer>(); }
};

}  // namespace game
