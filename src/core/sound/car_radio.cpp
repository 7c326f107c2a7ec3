/*
 * Steps a wrapping index through a list of songs and hands the chosen clip to SoundManager, which
 * plays it on the scene's music source until switch-off puts BGMusic back.
 */
#include "core/sound/car_radio.h"

#include "core/sound/sound_manager.h"

namespace game {

void CarRadioScript::OnStart() {
    totalSongs = static_cast<int>(clipsToPlay.size());
    std::array buttons{changeMusicButton, leftMusicButton, rightMusicButton};
    for (int type = 0; type < 3; ++type) {
        if (buttons[type]) buttons[type]->onClick.Subscribe(*this, [this, type] { ButtonClicked(type); });
    }
}

void CarRadioScript::ButtonClicked(int type) {
    if (totalSongs == 0 || type < 0 || type > 2) return;
    // Adding totalSongs - 1 steps back without going negative: with 4 songs, left from 0 gives (0
    // + 3) % 4 = 3, and right from 3 gives 0.
    currentAudioClipIndex = (currentAudioClipIndex + (type == 1 ? totalSongs - 1 : 1)) % totalSongs;
    PlaySong();
}

void CarRadioScript::PlaySong() {
    auto song = static_cast<size_t>(currentAudioClipIndex);
    if (useTextSwitching && songText && song < songNames.size() && !songNames[song].empty())
        songText->text = songNames[song];
    if (useImageSwitching && songImage && song < songSprites.size() && songSprites[song])
        songImage->sprite = songSprites[song];
    if (SoundManager::Instance && song < clipsToPlay.size()) SoundManager::Instance->ChangeBGMusic(clipsToPlay[song]);
}

void CarRadioScript::OnSwitchOn() {
    // The index outlives a switch-off, so the radio comes back with the song it last chose.
    PlaySong();
    if (SoundManager::Instance) SoundManager::Instance->SetMusicVolume(0.5f);
}

void CarRadioScript::OnSwitchOff() {
    auto sound = SoundManager::Instance;
    if (!sound) return;
    sound->ChangeBGMusic(sound->BGMusic);
    sound->SetMusicVolume(0.1f);
}

}  // namespace game
