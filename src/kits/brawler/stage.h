// What stands round a beat-'em-up's fighters: its camera, areas, screens and music.
#pragma once

#include <map>

#include "engine/audio/audio.h"
#include "engine/core.h"
#include "engine/physics/physics.h"
#include "engine/ui/widgets.h"

namespace kits::brawler {
using namespace engine;

class Fighter;

/// One area's enemies. The area ends at its collider, a gate across the street.
struct EnemyWave {
    std::string WaveName;
    Ref<BoxCollider> AreaCollider;
    ObjectList EnemyList;
    bool IsComplete() const { return EnemyList.empty(); }
};

/// Follows its first target from the side, as far as the current area's gate.
class FollowCamera : public Component {
public:
    static inline Ref<FollowCamera> Instance;
    ObjectList targets;
    Ref<BoxCollider> area;
    Vec3 offset{0, 5.5f, -12};
    float leftEnd = 0;   ///< x of the start of the street
    float halfView = 7;  ///< how near the camera comes to either end
    float smoothTime = 0.25f;

    Vec3 KeptInArea(Vec3 position) const;
    void Shake(float metres) { shake = std::max(shake, metres); }

private:
    void OnCreate() override { Instance = this; }
    void OnLateFrame() override;
    std::optional<Vec3> focus;
    Vec3 velocity;
    float shake = 0;
};

/// Calls back when the player walks in, and then destroys its object.
class AreaTrigger : public Component {
public:
    Event<> onEnter;

private:
    void OnTriggerEnter(Collider& other) override;
    bool entered = false;
};

/// Shows its barrier for as long as the gate on its object is solid.
class Gate : public Component {
public:
    Ref<Object> barrier;

private:
    void OnFrame() override { barrier->SetActive(!Self().Get<Collider>()->IsTrigger()); }
};

/// Shows the way on, a moment after it is activated.
class HandPointer : public Component {
public:
    static inline Ref<HandPointer> Instance;
    Ref<Object> hand;
    float startDelay = 1;

    void Activate() { CallAfter(startDelay, &HandPointer::Show); }
    void Deactivate();

private:
    void OnCreate() override { Instance = this; }
    void Show() { hand->SetActive(true); }
};

class SlowMotion : public Component {
public:
    float scale = 0.25f;
    /// For that many real seconds.
    void Begin(float seconds);

private:
    void OnFrame() override;
    float left = 0;
};

/// The named menus and the fader.
class UIManager : public Component {
public:
    static inline Ref<UIManager> Instance;
    std::map<std::string, Ref<Object>> menus;
    Ref<ui::Image> fader;

    void ShowMenu(const std::string& name);
    void DisableAllScreens();
    /// In real time; 1 is black.
    void FadeTo(float alpha, float seconds);

private:
    void OnCreate() override { Instance = this; }
};

/// The player's health, and that of whoever they hit last.
class HealthBars : public Component {
public:
    Ref<ui::Image> player, enemy;
    Ref<Object> enemyPlate;
    Ref<ui::Text> enemyName;

private:
    void OnFrame() override;
};

/// Plays music by name on the source beside it.
class MusicPlayer : public Component {
public:
    std::map<std::string, AudioClipPtr> songs;
    void PlayMusic(const std::string& name);
};

/// Switches a level's parts on, shows its first menu and starts its music.
class LevelSetup : public Component {
public:
    std::string LevelMusic, showMenuAtStart;
    bool playMusic = true, createInputManager = true, createUI = true, createAudioPlayer = true,
         createGameCamera = true;
    Ref<MusicPlayer> audioplayer;
    Ref<Object> InputManager, UI, GameCamera;

protected:
    void OnCreate() override;
    void OnStart() override { Open(); }
    void Open();

private:
    void PlayMusic() { audioplayer->PlayMusic(LevelMusic); }
};

}  // namespace kits::brawler
