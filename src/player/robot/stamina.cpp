/*
 * Spends stamina while the robot sprints, refills it after a rest and offers a rewarded video when
 * it runs out. The movement ability's sprint event drives this: each call drains or refills the
 * value and redraws the bar, while OnFrame only sets the tired pose. The value is read from the
 * preferences at the start and written back at switch-off. The two sprint add-ons at the end are
 * separate and turn held buttons into speed and screen effects.
 */
#include "player/robot/stamina.h"

#include "core/config/byte_brew_config.h"
#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/scene/tween.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "player/robot/movement.h"
#include "services/ads/ads_manager_wrapper.h"
#include "services/analytics/byte_brew_manager.h"

namespace game {

namespace {

constexpr const char* kStaminaKey = "CurrentStamina";
constexpr float kFull = 100, kExhausted = 5;

// Without a game manager the robot form is assumed, so stamina also works in a scene that has
// none.
bool IsRobotForm() { return !GameManager::Instance || GameManager::Instance->currentPlayerMode == PlayerMode::Robot; }

void ShowGameInterface() {
    if (GameManager::Instance) GameManager::Instance->UserInterface->SetActive(true);
}

}  // namespace

void PlayerStamina::OnCreate() {
    if (!Instance) Instance = this;
}

void PlayerStamina::OnStart() {
    movementAbility->isSprintingEvent.Subscribe(*this, &PlayerStamina::IsSprinting);
    auto& remote = Config().stamina_Data;
    maxStamina = remote.maxStamina;
    staminaReductionRate = remote.staminaReductionRate;
    staminaRefillRate = remote.staminaRefillRate;
    totalTriesBeforeShowingStaminaPopup = remote.totalTriesBeforeShowingStaminaPopup;
    // A stored value from elsewhere must not leave the robot out of breath for good.
    currentStamina = std::clamp(static_cast<float>(prefs::GetInt(kStaminaKey, kFull)), 0.f, kFull);
    // Until this is set OnSwitchOff stores nothing, so a switch-off before the start cannot
    // overwrite the saved stamina with a default.
    loaded = true;
}

void PlayerStamina::OnSwitchOff() {
    if (loaded) prefs::SetInt(kStaminaKey, static_cast<int>(currentStamina));
}

// Each call accounts for one frame's time, so the event has to come once a frame, also while the
// robot is not sprinting, or nothing refills.
void PlayerStamina::IsSprinting(bool isSprinting) {
    if (!IsRobotForm()) return;
    // Noted before Drain takes anything off, so that Drain can later tell that the bar had been
    // full.
    if (currentStamina >= kFull) staminaFull = true;
    sprinting = isSprinting;
    if (sprinting) {
        Drain();
    } else if (StartRefillingStamina && currentStamina < kFull) {
        Refill();
    }
    staminaImage->SetFill(currentStamina / kFull);
    LowStaminaBlinker->SetActive(currentStamina < lowStaminaThreshold);
}

void PlayerStamina::Drain() {
    if (currentStamina > kExhausted) {
        // Each drain restarts the rest that Refill waits for.
        elapsedTime = 0;
        currentStamina -= timing::Delta() * staminaReductionRate;
        return;
    }
    // The breathing sound and the count below happen once per exhaustion, until Refill or
    // RestoreStamina clears the flag.
    if (std::exchange(isStaminaDown, true)) return;
    heavyBreathingSoundAudioSrc->Play();
    // Running out after a full bar leads straight to the prompt. Otherwise exhaustions are
    // counted, and the prompt waits until the count reaches a number drawn anew each time.
    if (!std::exchange(staminaFull, false)) {
        int tries = Random().Range(totalTriesBeforeShowingStaminaPopup, totalTriesBeforeShowingStaminaPopup + 2);
        if (++aboveLowThresholdStaminaCount < tries) return;
        aboveLowThresholdStaminaCount = 0;
    }
    TweenDelay(
        *this, 2, [this] { ShowWatchRewardedPrompt(); }, true);
}

void PlayerStamina::Refill() {
    elapsedTime += timing::Delta();
    if (elapsedTime <= timeBeforeStartingRefill) return;
    currentStamina +=
        timing::Delta() * (currentStamina < lowStaminaThreshold ? lowStaminaRefillMultiplier : staminaRefillRate);
    if (canSprint() || currentStamina >= lowStaminaThreshold) isStaminaDown = false;
}

void PlayerStamina::OnFrame() {
    if (!IsRobotForm()) return;
    bool resting = input::Axis("Horizontal") < 0.2f && input::Axis("Vertical") < 0.2f && !sprinting;
    playerAnimator->SetBool("staminaDown", currentStamina <= lowStaminaThreshold && resting);
}

void PlayerStamina::ShowStaminaPromptIfLowOnStaminaForQuest() {
    // At 49 refilling stops and the prompt opens, at 50 neither happens. ClosePopup switches
    // refilling on again.
    StartRefillingStamina = currentStamina >= kFull / 2;
    if (!StartRefillingStamina) ShowWatchRewardedPrompt();
}

void PlayerStamina::ShowWatchRewardedPrompt() {
    if (ByteBrewManager::Instance) ByteBrewManager::Instance->AnalyticEvent("RESTORE_STAMINA_POPUP_SHOWN");
    // Game time stands still from here until RestoreStamina or ClosePopup sets the scale back to
    // 1, so another way out of the popup would have to do the same.
    timing::SetScale(0);
    StaminaDownPopup->SetActive(true);
    ShowGameInterface();
}

void PlayerStamina::WatchAdToRestoreStamina() {
    Ref<AdsManagerWrapper> ads = AdsManagerWrapper::Instance;
    if (!ads || !ads->IsRewardedVideoAvailable()) {
        NoVideoAvailable->SetActive(true);
        return;
    }
    // The video can outlast this component, so the callback checks that it still exists before
    // restoring anything.
    ads->ShowRewardedVideo([self = Ref(*this)] {
        if (self) self->RestoreStamina();
    });
}

void PlayerStamina::RestoreStamina() {
    staminaRefilledParticles->SetActive(true);
    LowStaminaBlinker->SetActive(false);
    timing::SetScale(1);
    elapsedTime = 0;
    isStaminaDown = false;
    currentStamina = maxStamina;
    StaminaDownPopup->SetActive(false);
    // Makes the next exhaustion open the prompt directly instead of only being counted.
    staminaFull = true;
}

void PlayerStamina::ClosePopup() {
    timing::SetScale(1);
    StartRefillingStamina = true;
    ShowGameInterface();
}

void SprintAddOn::OnFrame() {
    if (input::ButtonDown("Sprint")) SetSprinting(true);
    if (input::Button("Sprint")) {
        // Repeated each frame while the button is held: the stick is pushed fully forward and its
        // sideways value is kept, so the player can still steer.
        JoystickInput->Lean({JoystickInput->Value().x, 1});
        Log("Sprint Button Pressed");
    }
    if (input::ButtonUp("Sprint")) {
        SetSprinting(false);
        JoystickInput->Lean({JoystickInput->Value().x, 0});
        Log("Sprint Button Retreated");
    }
}

void SprintAddOn::SetSprinting(bool on) {
    // The stick takes no touches during a sprint, so a finger on it does not compete with the
    // forced lean.
    JoyStickImage->catchesTouches = !on;
    // Both multipliers change together, so the animated steps keep pace with the movement.
    CharacterController->moveSpeedMultiplier = CharacterController->animSpeedMultiplier = on ? SprintSpeed : 1;
    if (UseBlurryTrails) BlurryTrails->SetActive(on);
    if (UseWarp) Warp->SetActive(on);
}

void SprintAddOnVariant::OnFrame() { BlurryComicStrip->SetActive(input::Button("Run")); }

}  // namespace game
