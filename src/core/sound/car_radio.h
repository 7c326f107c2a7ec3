#pragma once

#include "core/prelude.h"
#include "engine/audio/audio.h"
#include "engine/ui/widgets.h"

namespace game {

/// Plays its songs in place of the city's music for as long as it is on.
class CarRadioScript : public Component {
public:
    bool useImageSwitching = false, useTextSwitching = true;
    Ref<ui::Text> songText;
    Ref<ui::Image> songImage;
    std::vector<ui::Sprite> songSprites;
    std::vector<std::string> songNames;
    Ref<Object> musicUIParent;
    std::vector<AudioClipPtr> clipsToPlay;
    Ref<ui::Button> changeMusicButton, leftMusicButton, rightMusicButton;
    int totalSongs = 0, currentAudioClipIndex = 0;

    /// 0 is the change button, 1 the left and 2 the right.
    void ButtonClicked(int type);
    void StopCarMusic() { musicUIParent->SetActive(false); }

private:
    void OnStart() override;
    void OnSwitchOn() override;
    void OnSwitchOff() override;
    void PlaySong();
};

}  // namespace game
