#pragma once

#include "core/prelude.h"
#include "engine/audio/audio.h"

namespace game {

/// Plays the clip once when it is set and the source exists, is enabled and is active; says whether it did.
/// A sound of the world passes its place, so that it is heard from there.
bool PlayOnce(const Ref<AudioSource>& source, const AudioClipPtr& clip, std::optional<Vec3> from = {});

/// A scene's shared effects, voice lines and music. Whatever is missing stays silent.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> Instance;
    Ref<AudioSource> AudioPlayer, CiviliansSound, TransformationPlayer;
    AudioClipPtr BGMusic, SoundDuringQuestFight, SadBGMusic;
    AudioClipPtr DieSound, FemaleDieSound, ShootSound, EnemyShootSound, MetalHitSound, CarHorn, EnemyLaserShootSound,
        PoliceRadioChatter;
    std::vector<AudioClipPtr> FemaleDialogs, MaleDialogs;
    AudioClipPtr PickupSound, HealthPickUpSound, MetalClankSound, ATMSound, EnergyChargerSound, AmmoReloadSound,
        QuestCompleteSound, PopupSound;
    Ref<AudioSource> CareerModeAudioSource;
    AudioClipPtr LevelStartingSound, LevelObjectiveSound, EnemySpottedSound, GetReadySound;
    AudioClipPtr TigerDeathSound, LionDeathSound, HippoDeathSound, GorillaDeathSound;
    Ref<Object> BGM, SadBGM;

    void PlayDieSound(std::optional<Vec3> from = {}) { PlayOnce(AudioPlayer, DieSound, from); }
    void PlayFemaleDieSound(std::optional<Vec3> from = {}) { PlayOnce(AudioPlayer, FemaleDieSound, from); }
    void PlayShootSound() { PlayOnce(AudioPlayer, ShootSound); }
    void PlayEnemyShootSound(std::optional<Vec3> from = {}) { PlayOnce(AudioPlayer, EnemyShootSound, from); }
    void PlayMetalHitSound(std::optional<Vec3> from = {}) { PlayOnce(AudioPlayer, MetalHitSound, from); }
    void PlayCarHornSound() { PlayOnce(AudioPlayer, CarHorn); }
    void PlayPoliceRadioChatter() { PlayOnce(AudioPlayer, PoliceRadioChatter); }
    void PlayEnemyLaserShootSound(std::optional<Vec3> from = {}) { PlayOnce(AudioPlayer, EnemyLaserShootSound, from); }
    void PlayPickupSound() { PlayOnce(AudioPlayer, PickupSound); }
    void PlayHealthPickUpSound() { PlayOnce(AudioPlayer, HealthPickUpSound); }
    void PlayMetalClankSound() { PlayOnce(AudioPlayer, MetalClankSound); }
    void PlayATMSound() { PlayOnce(AudioPlayer, ATMSound); }
    void PlayEnergyChargerSound() { PlayOnce(AudioPlayer, EnergyChargerSound); }
    void PlayAmmoReloadSound() { PlayOnce(AudioPlayer, AmmoReloadSound); }
    void PlayQuestCompleteSound() { PlayOnce(AudioPlayer, QuestCompleteSound); }
    void PlayMaleDialog(std::optional<Vec3> from = {});
    void PlayFemaleDialog(std::optional<Vec3> from = {});

    /// Silences music and effects until UpBGVolume.
    void SlowDownBGVolume();
    void UpBGVolume();
    void PlayVoiceOver(const AudioClipPtr& clip);
    void PlayDeathSound(const std::string& name);
    void ChangeBGMusic(const AudioClipPtr& clip);
    void SetMusicVolume(float volume);
    void PlaySadBGM();

private:
    void OnCreate() override;
    Ref<AudioSource> Music() const { return BGM ? BGM->Get<AudioSource>() : nullptr; }
};

/// The two attack sounds of the second character rig.
class SFXPlayer : public Component {
public:
    static inline Ref<SFXPlayer> Instance;
    Ref<AudioSource> AudioPlayer;
    AudioClipPtr LightningAttackSound, GroundSmashSound;

    void PlayLightningAttackSound() { PlayOnce(AudioPlayer, LightningAttackSound); }
    void PlayGroundSmashSound() { PlayOnce(AudioPlayer, GroundSmashSound); }

private:
    void OnCreate() override { Instance = this; }
};

/// The score of the menus.
class BGMPlayer : public Component {
public:
    static inline Ref<BGMPlayer> Instance;
    Ref<AudioSource> AudioPlayer;
    void ToggleListenerEffects(bool state);

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override { AudioPlayer = Self().Get<AudioSource>(); }
};

/// Mutes everything but the score for as long as it is on.
class BgScoreOverride : public Component {
    void OnSwitchOn() override { Override(true); }
    void OnSwitchOff() override { Override(false); }
    static void Override(bool on);
};

/// Makes its object's source ignore the listener's volume from its creation.
class MasterSound : public Component {
    void OnCreate() override { Self().Get<AudioSource>()->ignoreListenerVolume = true; }
};

/// The same from its start.
class AudioSourcePriority : public Component {
public:
    Ref<AudioSource> AudioPlayer;

private:
    void OnStart() override { (AudioPlayer = Self().Get<AudioSource>())->ignoreListenerVolume = true; }
};

/// Carries the splash music across scenes.
class SplashBGM : public Component {
    void OnStart() override { Self().KeepAcrossScenes(); }
};

/// Disables the run's SplashBGM, when there is one.
class DisableSplashBGM : public Component {
    void OnSwitchOn() override;
};

/// Footsteps, each at a slightly different pitch.
class CharacterSoundController : public Component {
public:
    Ref<AudioSource> AudioPlayer;
    AudioClipPtr FootSound;
    void PlayFootSound();
};

}  // namespace game
