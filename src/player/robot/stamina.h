// Sprint stamina, and the small add-ons of sprinting and jumping.
#pragma once

#include "core/prelude.h"

namespace engine {
class Animator;
class AudioSource;
namespace ui {
class Image;
class Stick;
}  // namespace ui
}  // namespace engine

namespace game {

namespace Ostrel {
class FreeMovementAbility;
}

/// Drains while the robot sprints, refills at rest, and offers a video when it runs out.
class PlayerStamina : public Component {
public:
    static inline Ref<PlayerStamina> Instance;

    Ref<Animator> playerAnimator;
    Ref<Ostrel::FreeMovementAbility> movementAbility;
    Ref<ui::Image> staminaImage;
    Ref<Object> LowStaminaBlinker, StaminaDownPopup, staminaRefilledParticles, NoVideoAvailable;
    Ref<AudioSource> heavyBreathingSoundAudioSrc;

    float currentStamina = 100, maxStamina = 100;
    float lowStaminaThreshold = 25, minimumStaminaForSprinting = 20;
    /// A second: the drain, the refill below the low mark, and the refill above it.
    float staminaReductionRate = 5, lowStaminaRefillMultiplier = 5, staminaRefillRate = 0.5f;
    float timeBeforeStartingRefill = 0.5f;
    int totalTriesBeforeShowingStaminaPopup = 6;
    bool StartRefillingStamina = true;

    bool canSprint() const { return currentStamina >= minimumStaminaForSprinting; }
    /// Once a physics step, with the state of the sprint button.
    void IsSprinting(bool isSprinting);
    void ShowStaminaPromptIfLowOnStaminaForQuest();
    void ShowWatchRewardedPrompt();
    void WatchAdToRestoreStamina();
    void RestoreStamina();
    void ClosePopup();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnSwitchOff() override;
    void OnFrame() override;
    void Drain();
    void Refill();

    float elapsedTime = 0;                  ///< since the last drain
    int aboveLowThresholdStaminaCount = 0;  ///< exhaustions since the last prompt
    bool isStaminaDown = false, sprinting = false, loaded = false;
    bool staminaFull = false;  ///< the bar was full since the last prompt
};

/// The two paces that a SprintAddOn raises on a character.
class SprintableCharacter : public Component {
public:
    float moveSpeedMultiplier = 1, animSpeedMultiplier = 1;
};

/// Makes a stick-driven character run straight ahead while "Sprint" is held.
class SprintAddOn : public Component {
public:
    Ref<ui::Stick> JoystickInput;
    Ref<ui::Image> JoyStickImage;
    Ref<SprintableCharacter> CharacterController;
    Ref<Object> BlurryTrails, Warp;
    bool UseBlurryTrails = false, UseWarp = false;
    float SprintSpeed = 2;

private:
    void OnFrame() override;
    void SetSprinting(bool on);
};

/// Shows its speed lines while "Run" is held.
class SprintAddOnVariant : public Component {
public:
    Ref<Object> BlurryComicStrip;

private:
    void OnFrame() override;
};

/// Marks a robot that can sprint.
class RobotSprint : public Component {};

/// Hears of a landing.
class JumpAddOn : public Component {
public:
    void Land() { Log("Landed"); }
};

}  // namespace game
