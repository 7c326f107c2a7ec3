/*
 * Turns the music down while lines are spoken, and shows captions for them or for a cutscene's
 * subtitle track. Single lines from Speak and whole sequences from SpeakAll both go through the
 * one manager in Instance, so they share its music volume and its listeners. A sequence signals
 * its background through voiceBg. The subtitle classes work apart from all that, carrying text
 * from clip to playable to mixer.
 */
#include "missions/story/voice_lines.h"

namespace game {

void voiceOverManager::OnCreate() {
    if (!Instance) Instance = this;
}

void voiceOverManager::OnStart() {
    My_AudioSource = Self().Get<AudioSource>();
    if (auto music = MainAudioSource ? nullptr : FindObject(MainAudioSourceName))
        MainAudioSource = music->Get<AudioSource>();
}

void voiceOverManager::DuckMusic(bool ducked) {
    if (MainAudioSource) MainAudioSource->volume = ducked ? duplorEffect : normalMusice;
}

void voiceOverManager::TakeOverListening(bool own) {
    for (auto& listener : AllAudiosWantToStop) {
        if (listener) listener->SetEnabled(!own);
    }
    if (auto listener = Self().Get<AudioListener>()) listener->SetEnabled(own);
}

Routine voiceOverManager::Speak(int index) {
    auto source = Self().Get<AudioSource>();
    // at() throws on a bad index before the music or the listeners are touched.
    source->clip = AllClip.at(index).clip;
    DuckMusic(true);
    TakeOverListening(true);
    source->Play();
    co_await Seconds(AllClip[index].length);
    DuckMusic(false);
    TakeOverListening(false);
}

Routine voiceOver::SpeakAll() {
    co_await Seconds(startTime);
    voiceOverManager& manager = *voiceOverManager::Instance;
    for (index = 0; index < std::ssize(Voices); ++index) {
        // A copy, so the line keeps its values across the waits below.
        const voiceAndDelay line = Voices[index];
        if (isBgOnOff) voiceBg.Raise(true);
        vcAudioSource->clip = line.clip;
        vcAudioSource->Play();
        textHolder->text = line.name;
        manager.TakeOverListening(true);
        manager.DuckMusic(true);
        co_await Seconds(line.delay);
        if (isBgOnOff) {
            voiceBg.Raise(false);
            co_await Seconds(line.waitTime);
        }
        // Without this flag the music stays down from line to line, until OnSwitchOff brings it
        // back.
        if (IsWithDuplor) {
            manager.DuckMusic(false);
            co_await Seconds(line.waitTime);
        }
    }
    // A sequence that runs out and one that is switched off early share one cleanup.
    OnSwitchOff();
}

void voiceOver::OnSwitchOff() {
    StopRoutine(sequence);
    index = 0;
    if (!voiceOverManager::Instance) return;
    voiceOverManager::Instance->DuckMusic(false);
    voiceOverManager::Instance->TakeOverListening(false);
}

void IsBgOnOff_voiceOver::OnStart() {
    myVoiceOver->isBgOnOff = true;
    myVoiceOver->voiceBg.Subscribe(*this, &IsBgOnOff_voiceOver::bgImageOnOff);
    bgImageOnOff(false);
}

std::unique_ptr<Playable> SubtitleClip::CreatePlayable() const {
    auto playable = std::make_unique<SubtitleBehaviour>();
    playable->subtitleText = subtitleText;
    return playable;
}

void SubtitleTrackMixer::ProcessFrame(std::span<const Input> inputs, Component* bound) {
    auto* text = dynamic_cast<ui::Text*>(bound);
    if (!text) return;
    const Input* shown = nullptr;
    // The last input with weight wins: of weights 0.7 and 0.3 the second one's text shows, at
    // alpha 0.3.
    for (const Input& input : inputs) {
        if (input.weight > 0) shown = &input;
    }
    text->text = shown ? static_cast<SubtitleBehaviour&>(*shown->playable).subtitleText : "";
    text->color = WithAlpha(kWhite, shown ? shown->weight : 0);
}

}  // namespace game
