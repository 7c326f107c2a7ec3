/*
 * Runs a prize wheel from the click to the moment it can be spun again. onClickSpinNow uses up a
 * spin, RotateWheel turns the wheel along a curve to its target, ShowHideParticles shows the
 * reward panel, and GivePrize opens the controls again. Ticks and the name of the passing prize
 * are worked out from the wheel's angle in FollowPointer. AnimateWheel ends every running routine
 * before it starts the lights, so a routine that has to survive must be started after it. Between
 * spins WheelIdleRotation turns the same object, and it is disabled while a spin runs.
 */
#include "menus/wheel/fortune_wheel.h"

namespace game::Brindmoor {

namespace {

constexpr int kTickSources = 5;

template <class T>
Ref<T> FoundOnce() {
    Ref<T>& found = PerGame<Ref<T>>();
    // A failed search leaves the reference empty, so the next call searches again.
    if (!found) found = FindComponent<T>();
    return found;
}

}  // namespace

Ref<FortuneWheelConfig> FortuneWheelConfig::Instance() { return FoundOnce<FortuneWheelConfig>(); }
Ref<FortuneWheel> FortuneWheel::Instance() { return FoundOnce<FortuneWheel>(); }

std::string FortuneWheelConfig::GetValueFormated(int value) {
    std::string digits = std::to_string(value);
    // Works from the right, so earlier insertions don't shift later positions: 1234567 becomes
    // 1234,567 and then 1,234,567. For negative numbers the limit is 1, which keeps a comma from
    // following the sign: -123456 becomes -123,456.
    for (auto at = std::ssize(digits) - 3; at > (value < 0); at -= 3) digits.insert(at, ",");
    return digits;
}

void WheelIdleRotation::OnSwitchOn() {
    // From wherever a closed panel left it, on to the middle of the next sector.
    from = EulerAngles(Self().LocalRotation()).z;
    // The small addition catches an angle just short of a boundary through rounding. With sectors
    // of 45 degrees, 44.99 leads to 90 and not to a hop of 0.01; 50 leads to 90 as well.
    to = (std::floor(from / sectorDegrees + 1e-3f) + 1) * sectorDegrees;
    clock = 0;
}

// The wheel rests for most of a period and glides at its end. With 45 degrees at 10 a second the
// period is 4.5 seconds: 3.3 at rest, then 1.2 of gliding. Taking at most half the period keeps
// the glide shorter than the period at high speeds.
void WheelIdleRotation::OnFrame() {
    const float period = sectorDegrees / degreesPerSecond, glide = std::min(1.2f, period / 2);
    clock += timing::Delta();
    Self().SetLocalRotation(Euler(0, 0, Lerp(from, to, SmoothStep(Clamp01((clock - period + glide) / glide)))));
    // The rotation is set before this check, so the last frame of a period lands exactly on the
    // target before the next sector begins.
    if (clock < period) return;
    clock = 0;
    from = std::exchange(to, to + sectorDegrees);
}

void DotForSound::OnPointerContact() const { FortuneWheel::Instance()->PlayHitClip(); }

void WheelPart::OnPointerContact() const {
    FortuneWheel& wheel = *FortuneWheel::Instance();
    // The part's place among its siblings serves as its prize index, so the parts must stand in
    // the order of the prizes. This call writes the text too, so CurrentReward has to be set after
    // it.
    wheel.SetSelectedReward(Self().SiblingIndex());
    wheel.selectedText->text = CurrentReward;
    wheel.DisableAllImages();
    if (wheel.ShowImage) CurrentRewardImage->SetActive(true);
}

void FortuneWheel::OnCreate() {
    dots = FortuneWheelConfig::Instance()->illuminatiDots;
    spinButton->onClick.Subscribe(*this, &FortuneWheel::onClickSpinNow);
    // Whole-number division, exact when the count divides 360: 8 prizes give 45 degrees. The check
    // keeps an empty list from dividing by zero.
    anglePerReward = rewardCount() > 0 ? static_cast<float>(360 / rewardCount()) : 0;
    lightObjs = lightsParent->GetAllInChildren<DotLight>();
    for (int i = 0; i < kTickSources; ++i) audSource.emplace_back(Self().Add<AudioSource>());
}

void FortuneWheel::OnSwitchOn() {
    // Closing the panel ended its routines, perhaps in the middle of a spin.
    spinning = false;
    RewardPanal->SetActive(false);
    RewardedVideoButton->interactable = backButton->interactable = true;
    SetAllActive({NextButton}, false);
    AnimateWheel(true);
}

int FortuneWheel::rewardCount() const { return static_cast<int>(FortuneWheelConfig::Instance()->prizes.size()); }

void FortuneWheel::SetSelectedReward(int index) {
    // Limits the index to the list: with 8 prizes, 9 becomes 7 and -1 becomes 0.
    _selectReward = std::max(0, std::min(index, rewardCount() - 1));
    auto& prizes = FortuneWheelConfig::Instance()->prizes;
    selectedText->text = spinning ? FortuneWheelConfig::GetValueFormated(prizes.at(_selectReward)) : "";
}

void FortuneWheel::onClickSpinNow() {
    CheckAvailbilityOfSpin& counter = *CheckAvailbilityOfSpin::instance;
    if (spinning || counter.SpinsAmount <= 0) return;
    StartSpin();
    counter.SetSpins(counter.SpinsAmount - 1);
    spinButton->interactable = RewardedVideoButton->interactable = backButton->interactable = false;
    SetAllActive({SpinButtonHandPointer, NextButton}, false);
    // The idle turn sets the same rotation and would fight the spin.
    wheelToRotate->Get<WheelIdleRotation>()->SetEnabled(false);
}

void FortuneWheel::StartSpin() {
    if (spinning) return;
    const FortuneWheelConfig& config = *FortuneWheelConfig::Instance();
    // Whole turns add distance without moving the stop. For sector 3 of 45 degrees and a
    // multiplier of 5 the target is 135 + 1800 = 1935, which comes to rest at 135.
    float target = targetToStopOn() * anglePerReward + config.speedMultiplier * 360.f;
    AnimateWheel(false);
    StartRoutine(RotateWheel(static_cast<float>(config.duration), target));
}

Routine FortuneWheel::RotateWheel(float time, float maxAngle) {
    spinning = true;
    holdsPrize = false;
    // Marks that no part has been passed yet, so the first one found sets the reward without a
    // tick.
    partUnderPointer = -1;
    const float start = Angle();
    for (float elapsed = 0; elapsed < time; elapsed += timing::Delta()) {
        TurnTo(start + (maxAngle - start) * FortuneWheelConfig::Instance()->animationCurve(elapsed / time));
        co_await NextFrame();
    }
    // The loop ends before the curve is read at its end, so this puts the wheel exactly on the
    // target. With a time of 0 the loop is skipped and nothing is divided by zero.
    TurnTo(maxAngle);
    StartRoutine(ShowHideParticles());
    StartRoutine(IncrementCoroutine());
}

void FortuneWheel::TurnTo(float angle) {
    wheelToRotate->SetLocalRotation(Euler(0, 0, angle));
    FollowPointer();
}

void FortuneWheel::FollowPointer() {
    const int parts = wheelPartsParent->ChildCount();
    // Rounds to the nearest part, and the remainder closes the circle: with 8 parts, 350 degrees
    // gives 7.78, rounded to 8 and brought back to 0.
    int index = static_cast<int>(std::lround(Angle() * parts / 360)) % parts;
    int before = std::exchange(partUnderPointer, index);
    if (index == before) return;
    const WheelPart& part = *wheelPartsParent->Child(index).Get<WheelPart>();
    if (before >= 0) part.pointCollider->OnPointerContact();
    // The idle turn goes on after a prize, whose name must stay in the frame.
    if (!holdsPrize || spinning) part.OnPointerContact();
}

// The flag spinning stays true while the panel is up, so a click can't start another spin before
// GivePrize.
Routine FortuneWheel::ShowHideParticles() {
    holdsPrize = true;
    SetAllActive({winParticles, RewardPanal}, true);
    co_await Seconds(4.5f);
    RewardPanal->SetActive(false);
    GivePrize();
    wheelToRotate->Get<WheelIdleRotation>()->SetEnabled(true);
    SetAllActive({NextButton}, true);
}

void FortuneWheel::GivePrize() {
    AnimateWheel(true);
    spinning = false;
    // As spinning is already false, this empties the text where it would otherwise show the first
    // prize's value.
    SetSelectedReward(0);
    if (CheckAvailbilityOfSpin::instance->SpinsAmount > 0) {
        spinButton->interactable = true;
        SetAllActive({SpinButtonHandPointer}, true);
    }
    RewardedVideoButton->interactable = backButton->interactable = true;
}

void FortuneWheel::PlayHitClip() {
    // Several sources let quick ticks overlap. When all of them are busy, the tick is dropped.
    auto idle = std::ranges::find_if(audSource, [](auto& source) { return !source->IsPlaying(); });
    if (idle != audSource.end()) (*idle)->PlayOneShot(FortuneWheelConfig::Instance()->tingSound);
}

// The flag is the index: dots[0] is the unlit sprite and dots[1] the lit one.
void FortuneWheel::Light(int index, bool on) { lightObjs.at(index)->spRend->sprite = dots[on]; }

void FortuneWheel::AnimateWheel(bool playAnim) {
    StopAllRoutines();
    for (int i = 0; i < lightCount(); ++i) Light(i, false);
    if (playAnim) {
        StartRoutine(PlayAnimationWhenStationary());
    } else if (lightCount() > 2) {
        for (int first : {0, 10, 20}) StartRoutine(LightAnimDuringSpinning(first));
    }
}

Routine FortuneWheel::PlayAnimationWhenStationary() {
    for (;;) {
        int count = 0;
        do {
            // The limit is drawn again after each blink, so this lasts at least 10 blinks and at
            // most 30, or about 2 to 6 seconds. Adding count swaps the even and odd lights each
            // time.
            co_await Seconds(0.2f);
            for (int i = 0; i < lightCount(); ++i) Light(i, (i + count) % 2 == 0);
        } while (++count < Random().Range(10, 30));
        co_await SymetricLightMovement(0);
    }
}

Routine FortuneWheel::SymetricLightMovement(int index) {
    // The blinking leaves some lights on, which would hide the single light that runs along next.
    for (int i = 0; i < lightCount(); ++i) Light(i, false);
    for (; index < lightCount(); ++index) {
        Light(index, true);
        co_await Seconds(0.05f);
        Light(index, false);
    }
}

Routine FortuneWheel::LightAnimDuringSpinning(int index) {
    for (;; index += 2) {
        // Leaves room for index + 1: with 24 lights, 22 goes back to 0, so the last pair lit is 20
        // and 21. A start beyond a short list also returns to 0.
        if (index >= lightCount() - 2) index = 0;
        co_await Seconds(0.05f);
        Light(index, true);
        Light(index + 1, true);
        co_await Seconds(0.1f);
        Light(index, false);
        Light(index + 1, false);
    }
}

}  // namespace game::Brindmoor
