// The fortune wheel: its sectors, lights and pegs, its spins and its prizes.
#pragma once

#include <chrono>

#include "core/prelude.h"
#include "core/skin_swap.h"
#include "engine/audio/audio.h"
#include "engine/ui/widgets.h"

namespace game::Brindmoor {

class FortuneWheelConfig : public Component {
public:
    static Ref<FortuneWheelConfig> Instance();

    std::vector<int> prizes = std::vector<int>(8);
    AudioClipPtr tingSound;
    int speedMultiplier = 5;                     ///< whole turns added to every spin
    int duration = 5;                            ///< seconds
    std::array<ui::Sprite, 2> illuminatiDots;    ///< off, on
    std::function<float(float)> animationCurve;  ///< the turn's progress over its time

    static std::string GetValueFormated(int value);
};

/// A bulb of the light ring.
class DotLight : public Component {
public:
    Ref<ui::Image> spRend;
};

/// A peg, which ticks when the pointer meets it.
class DotForSound : public Component {
public:
    void OnPointerContact() const;
};

/// A sector. They lie clockwise from the top in the order of their objects.
class WheelPart : public Component {
public:
    std::string CurrentReward;
    Ref<Object> CurrentRewardImage;
    Ref<DotForSound> pointCollider;  ///< the peg on its leading edge

    void OnPointerContact() const;
};

/// Turns the wheel slowly between spins, a sector at a time, so that the pointer rests inside one and not on a peg.
class WheelIdleRotation : public Component {
public:
    float degreesPerSecond = 8;  ///< on average
    float sectorDegrees = 45;

private:
    void OnSwitchOn() override;
    void OnFrame() override;
    float from = 0, to = 0, clock = 0;
};

class FortuneWheel : public Component {
public:
    static Ref<FortuneWheel> Instance();

    Ref<Object> RewardPanal, NextButton, SpinButtonHandPointer, RewardedButtonHandPointer, Stage, winParticles;
    Ref<ui::Button> RewardedVideoButton, spinButton, backButton;
    Ref<ui::Text> selectedText;
    Ref<ui::Image> ShowImage;
    ObjectList AllRewardImages;
    Ref<Object> wheelToRotate, wheelPartsParent, lightsParent;
    bool isTesting = false;

    void onClickSpinNow();
    void StartSpin();
    void GivePrize();
    /// True for the show at rest, false for the chase of a spin. It stops every routine of the wheel first.
    void AnimateWheel(bool playAnim);
    void PlayHitClip();
    void HitStart(const ui::Image&) { PlayHitClip(); }
    void DisableAllImages() { SetAllActive(AllRewardImages, false); }
    int SelectedReward() const { return _selectReward; }
    void SetSelectedReward(int index);
    int rewardCount() const;
    int lightCount() const { return static_cast<int>(lightObjs.size()); }
    int targetToStopOn() const { return Random().Range(0, 12); }

private:
    void OnCreate() override;
    void OnSwitchOn() override;
    void OnFrame() override { FollowPointer(); }
    float Angle() const { return EulerAngles(wheelToRotate->LocalRotation()).z; }
    void TurnTo(float angle);
    void FollowPointer();
    void Light(int index, bool on);
    Routine RotateWheel(float time, float maxAngle);
    Routine ShowHideParticles();
    /// A pause that follows every spin.
    Routine IncrementCoroutine() { co_await Seconds(1.5f); }
    Routine PlayAnimationWhenStationary();
    Routine SymetricLightMovement(int index);
    Routine LightAnimDuringSpinning(int index);

    int _selectReward = 0, partUnderPointer = -1;
    bool spinning = false;
    bool holdsPrize = false;  ///< from a prize until the next spin, the sectors that pass the pointer select nothing
    float anglePerReward = 0;
    std::vector<Ref<AudioSource>> audSource;
    std::vector<Ref<DotLight>> lightObjs;
    std::array<ui::Sprite, 2> dots;
};

/// The spins that the player holds.
class CheckAvailbilityOfSpin : public Component {
public:
    static inline Ref<CheckAvailbilityOfSpin> instance;
    Ref<ui::Text> Amount;
    int SpinsAmount = 0;
    Ref<Object> videoNotAvailablePanal;
    std::string FirebaseEvent;

    void ShowVideoAd();
    void OnClaimRewardedVideo();
    /// Shows and stores it.
    void SetSpins(int spins);

private:
    void OnSwitchOn() override;
    void OfferSpin(bool available);
};

/// A countdown of half an hour, which adds no spin when it ends.
class TimerForSpin : public Component {
public:
    static constexpr std::chrono::minutes nextFreeTurn{30};
    static constexpr const char* TIMER_KEY = "TIMER_KEY";
    Ref<ui::Text> timerText;

    void ActivateFreeSpin();

private:
    void OnCreate() override;
    void OnSwitchOn() override;
    void OnFrame() override;
    int64_t timeStamp = 0;  ///< calendar seconds
};

/// Pays the selected prize when its panel is switched on.
class RewardScript : public Component, public FourSkins {
public:
    Ref<Object> Coins, CoinParticle, AmountMoving;
    Ref<ui::Text> RewardText, CoinsText;
    int currentRewardindex = 0, CurrentCoins = 0;

    void MoveCoin() { StartRoutine(startEffect()); }

private:
    void OnSwitchOn() override;
    void OnSwitchOff() override;
    void PayCoins(int amount);
    Routine startEffect();
};

}  // namespace game::Brindmoor
