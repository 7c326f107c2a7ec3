// Small components that cutscenes are dressed with.
#pragma once

#include "core/prelude.h"
#include "engine/audio/audio.h"
#include "engine/sequencer/cutscene.h"
#include "engine/ui/graphics.h"

namespace game {

/// An extra who talks, stands or walks.
class TalkType : public Component {
public:
    /// Each is named after the state that it plays.
    enum class talkType { ONE_HAND, BOTH_HANDS, WALK, Rifle_ShootOnce, Rifle_Hit, idle_short, Idle, Talking };

    talkType HandType = talkType::Idle;
    float speed = 1.4f;  ///< metres a second
    bool walk = false, IsPrePlay = false;
    Ref<Object> pos;  ///< whose local pose it starts from

    void startAnimByName(int type);
    void StateCheck(int type) { walk = type == static_cast<int>(talkType::WALK); }

private:
    void OnSwitchOn() override;
    void OnFrame() override;
};

/// Takes an actor in under its own object when switched on.
class timelineCharacterPosSet : public Component {
public:
    Ref<Object> objTrans;

private:
    void OnSwitchOn() override;
};

/// Gives a material a texture when switched on.
class timelineCharacterTextureSet : public Component {
public:
    MaterialPtr mat;
    TexturePtr tex;

private:
    void OnSwitchOn() override;
};

class StartTimeLineNow : public Component {
public:
    Ref<CutscenePlayer> _directr;
    void StartNow() { _directr->Play(); }
};

class ShowCutScene : public Component {
public:
    Template CutScenePrefab;
    Ref<Object> g;
    void ShowCS() { g = Instantiate(CutScenePrefab).SetActive(true); }
};

/// Two buttons that toggle a cutscene's sound and subtitles.
class CutsceneInteractable : public Component {
public:
    Ref<Object> Subtitle, Audio;
    Ref<ui::Image> SubtitleImage, AudioImage;
    ui::Sprite EnableSubtitleSprite, DisableSubtitleSprite, EnableAudioSprite, DisableAudioSprite;
    Ref<AudioSource> ButtonSound;

    void EnableDisableAudio() { AudioImage->sprite = Toggle(*Audio) ? EnableAudioSprite : DisableAudioSprite; }
    void EnableDisableSubtitle() {
        SubtitleImage->sprite = Toggle(*Subtitle) ? EnableSubtitleSprite : DisableSubtitleSprite;
    }

private:
    bool Toggle(Object& object);
};

/// The same with a button for each state.
class DisableSoundsAndContant : public Component {
public:
    ObjectList Assets;
    Ref<AudioListener> camera;
    Ref<AudioSource> audioS;
    Ref<Object> soundOnButton, soundOffButton, CaptionOnButton, CaptionOffButton;

    void EnableAssets(bool on);
    void Audio(bool on);

private:
    void OnStart() override;
    void OnSwitchOff() override { EnableAssets(true); }
};

class AfterCutScene : public Component {
public:
    Ref<Object> cutscne;
};

/// Takes the events of the robot's clips where an actor has no abilities to answer them.
class CutSceneFix : public Component {
public:
    void ShootDuringAnimation() {}
    void DisableFireBallShooting() {}
};

}  // namespace game
