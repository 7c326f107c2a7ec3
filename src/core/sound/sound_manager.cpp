/*
 * Plays effects and voice lines through PlayOnce, which skips unset clips and unusable sources,
 * and swaps or scales the scene's music. A voice-over first mutes music and effects, then plays on
 * its own source, and a delayed UpBGVolume sets fixed levels again. The score override pairs two
 * settings: the listener goes silent while the score's source ignores the listener's volume.
 */
#include "core/sound/sound_manager.h"

namespace game {
namespace {

bool IsUsable(const Ref<AudioSource>& source) { return source && source->IsActiveAndEnabled(); }

// A line is dropped, not queued, while the source reports that it is playing. Female lines share
// AudioPlayer with the effects, so they depend on that source being idle.
void SayOneOf(const std::vector<AudioClipPtr>& lines, const Ref<AudioSource>& source, std::optional<Vec3> from) {
    if (!lines.empty() && IsUsable(source) && !source->IsPlaying()) PlayOnce(source, Random().Pick(lines), from);
}

}  // namespace

bool PlayOnce(const Ref<AudioSource>& source, const AudioClipPtr& clip, std::optional<Vec3> from) {
    if (!clip || !IsUsable(source)) return false;
    if (from) {
        source->PlayOneShotAt(clip, *from);
    } else {
        source->PlayOneShot(clip);
    }
    return true;
}

void SoundManager::OnCreate() {
    // A second copy removes only this component and leaves its object in place; the first stays
    // the Instance.
    if (Instance) return DestroyComponent();
    Instance = this;
}

void SoundManager::PlayMaleDialog(std::optional<Vec3> from) { SayOneOf(MaleDialogs, CiviliansSound, from); }
void SoundManager::PlayFemaleDialog(std::optional<Vec3> from) { SayOneOf(FemaleDialogs, AudioPlayer, from); }

void SoundManager::SetMusicVolume(float volume) {
    if (auto music = Music()) music->volume = volume;
}

void SoundManager::SlowDownBGVolume() {
    if (!IsUsable(AudioPlayer)) return;
    SetMusicVolume(0);
    PlayOnce(AudioPlayer, PopupSound);
    AudioPlayer->volume = 0;
}

void SoundManager::UpBGVolume() {
    if (!IsUsable(AudioPlayer)) return;
    SetMusicVolume(0.3f);
    AudioPlayer->volume = 0.4f;
}

void SoundManager::PlayVoiceOver(const AudioClipPtr& clip) {
    SlowDownBGVolume();
    PlayOnce(CareerModeAudioSource, clip);
    // The delay is fixed and does not follow the clip's length.
    CallAfter(2.5f, &SoundManager::UpBGVolume);
}

void SoundManager::PlayDeathSound(const std::string& name) {
    std::map<std::string, AudioClipPtr> cries{{"Tiger", TigerDeathSound},
                                              {"Lion", LionDeathSound},
                                              {"Hippo", HippoDeathSound},
                                              {"Gorilla", GorillaDeathSound},
                                              {"SimpleEnemy", DieSound}};
    // A name outside the map makes operator[] insert a null clip. PlayOnce then skips it, but the
    // music still drops and returns.
    PlayVoiceOver(cries[name]);
}

void SoundManager::ChangeBGMusic(const AudioClipPtr& clip) {
    auto music = Music();
    // A null clip leaves the current music untouched.
    if (!music || !clip) return;
    music->clip = clip;
    music->Play();
}

void SoundManager::PlaySadBGM() {
    if (BGM) BGM->SetActive(false);
    if (SadBGM) SadBGM->SetActive(true);
}

void BGMPlayer::ToggleListenerEffects(bool state) {
    if (AudioPlayer) AudioPlayer->ignoreListenerVolume = state;
}

void BgScoreOverride::Override(bool on) {
    audio::SetListenerVolume(on ? 0 : 1);
    if (BGMPlayer::Instance) BGMPlayer::Instance->ToggleListenerEffects(on);
}

void DisableSplashBGM::OnSwitchOn() {
    if (auto splash = FindComponent<SplashBGM>()) splash->SetEnabled(false);
}

void CharacterSoundController::PlayFootSound() {
    if (!FootSound || !IsUsable(AudioPlayer)) return;
    AudioPlayer->pitch = Random().Range(0.8f, 1.2f);
    AudioPlayer->PlayOneShot(FootSound);
    AudioPlayer->pitch = 1;
}

}  // namespace game
