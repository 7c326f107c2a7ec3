// Coins, health and energy, the pause screen and the ways out of the scene.
#include "core/game_manager_common.h"
#include "engine/animation/animator.h"

namespace game {
namespace {
constexpr int kMostEnergy = 1000;

void ShowSecretModeNotice(bool shown) {
    if (prefs::GetInt("isSecretModeUnlocked") == 1 && GlobalTimer::Instance)
        GlobalTimer::Instance->SMunlockedMethod(shown);
}
}  // namespace

// The saved value and the text come from the same total, so they agree after each call.
void GameManager::UpdateCoinsUI() {
    prefs::SetInt("Coins", *ApplicationManager::Coins);
    CoinsText->text = std::to_string(*ApplicationManager::Coins);
}

// The earning methods below go through here, so that no reward changes the total without saving
// and showing it.
void GameManager::Pay(int coins) {
    ApplicationManager::AddCoins(coins);
    UpdateCoinsUI();
}

void GameManager::AddCoins(int) { Pay(2500); }

// KillPoints keeps the value of the latest kill, not a sum. The coins are a fixed 20 whatever the
// value.
void GameManager::RegisterEnemyKill(int value) {
    KillPoints = value;
    ++EnemyKillCount;
    Pay(20);
    SetAllActive({CoinsFlashText, XPFlashText}, true);
}

void GameManager::AddCoinsByATM() {
    Pay(20);
    CoinsFlashText->SetActive(true);
}

void GameManager::AddCoinsByVideo(int reward) {
    RewardedVideoQuestionWindow->SetActive(false);
    Pay(reward);
}

void GameManager::AddCoinsByVideo() {
    AddCoinsByVideo(1000);
    RewardedVideoSuccessWindow->SetActive(true);
}

// The reward is handed over as a callback, so the coins are paid when OfferVideo calls it and not
// when the player says yes. Without an ads wrapper the failure window replaces the question.
void GameManager::YesToRewardedVideo() {
    if (AdsManagerWrapper::Instance) return void(OfferVideo(*this, [this] { AddCoinsByVideo(); }));
    RewardedVideoFailureWindow->SetActive(true);
    RewardedVideoQuestionWindow->SetActive(false);
}

void GameManager::EnableParticlesOnKillingTrafficCars(const Object& place) {
    if (nextDestructionEffect >= EffectOnDestroyTraFficCars.size()) {
        nextDestructionEffect = 0;
        return;
    }
    // Switching the effect off, moving it and switching it on again lets one that is still active
    // start afresh at the new place.
    EffectOnDestroyTraFficCars[nextDestructionEffect++]->SetActive(false).SetPosition(place.Position()).SetActive(true);
}

// The saturating sum can't overflow, and the cap then applies. With a limit of 100, health 90 plus
// 20 gives 100.
void GameManager::AddHealth(int healthPoints) {
    Health = std::min(SaturatingAdd(Health, healthPoints), Config().generic_Data.PlayerHealth);
    UpdateHealthFiller(healthPoints, true);
    HealthUpTextFlash->SetActive(true);
}

// HealthUnit is the share of the bar for one point: at 0.01, 20 points move the fill by 0.2.
void GameManager::UpdateHealthFiller(int value, bool positive) {
    HealthFiller->SetFill(HealthFiller->fillAmount + (positive ? HealthUnit : -HealthUnit) * static_cast<float>(value));
}

void GameManager::AddEnergy(int energyPoints) {
    Energy = std::min(SaturatingAdd(Energy, energyPoints), kMostEnergy);
    SetAllActive({EnergyUpTextFlash, EnergyShield}, true);
}

// Energy stops at zero: 30 less 50 leaves 0, and a call at zero changes nothing.
void GameManager::ConsumeEnergy(int energyPoints) {
    if (Energy > 0) Energy = std::max(Energy - energyPoints, 0);
}

// Either of the two power buttons may be missing, but the jump button and its sprite must exist.
// Red marks the disabled state, and the tutorial box explains it.
void GameManager::ToggleEnergyFunctions(bool state) {
    Color color = state ? kWhite : Color(1, 0, 0, 1);
    for (auto& button : {GroundSmashButton, EnergyLightningButton}) {
        if (!button) continue;
        button->Self().Get<ui::Image>()->color = color;
        button->interactable = state;
    }
    auto jump = JumpButtonSprite->Get<ui::Image>();
    jump->catchesTouches = state;
    jump->color = color;
    JumpButton->Get<ui::TouchButton>()->SetEnabled(state);
    if (!state) ShowInteractableTutorialBox(4);
}

// The flag lets one pickup stand at a time. Further calls are ignored until it is cleared, so a
// waiting pickup is not moved.
void GameManager::ActivateHealthPickUp(const Object& place) {
    if (!std::exchange(HealthPickUpActive, true)) HealthPickUpObject->SetPose(place.Position(), {}).SetActive(true);
}

// Being hurt again while the screen is up starts the count over at 90.
void GameManager::ActivateHurtScreen() {
    HurtScreenTimer = 90;
    HurtScreen->SetActive(true);
}

// Counts calls, not seconds: from 90, the ninetieth call reaches 0 and hides the screen. While the
// screen is off the counter stands still.
void GameManager::CheckHurtScreenTimer() {
    if (HurtScreen->IsOn() && --HurtScreenTimer <= 0) HurtScreen->SetActive(false);
}

void GameManager::CheckDeath() {
    if (Health <= 0) Die();
}

// CheckDeath can find health at zero many times, so the flag lets the first call through alone.
// Time keeps running for the five seconds before the failed screen, which leaves room for the
// robot's death animation.
void GameManager::Die() {
    if (std::exchange(Dead, true)) return;
    DeathScreen->SetActive(true);
    if (currentPlayerMode == PlayerMode::Robot) ActivePlayer->Get<Animator>()->SetTrigger("Dead");
    SetAllActive({ActivePlayerControls, CallScreen}, false);
    audio::SetListenerVolume(0);
    SoundManager::Instance->PlaySadBGM();
    UserInterface->SetActive(true);
    MapUI->ShowBigMap(false);
    CallAfter(5, &GameManager::ActivateFailedScreen);
}

void GameManager::ActivateFailedScreen() {
    timing::SetScale(0);
    FailedScreen->SetActive(true);
}

void GameManager::Pause() {
    CustomeAdCaller::Instance->BonusTimerStop = true;
    SetAllActive({IndicatorCanvas, AllControls, NavigationInterface}, false);
    PauseScreen->SetActive(true);
    timing::SetScale(0);
    ShowSecretModeNotice(false);
}

// Undoes Pause, except that navigation stays hidden during a ring fight. The robot is also turned
// back to its current goal.
void GameManager::Resume() {
    CustomeAdCaller::Instance->BonusTimerStop = false;
    PauseScreen->SetActive(false);
    SetAllActive({IndicatorCanvas, AllControls}, true);
    if (!isInRingFight) NavigationInterface->SetActive(true);
    ResetCamera();
    timing::SetScale(1);
    ShowSecretModeNotice(true);
    if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowSmartBanner();
}

void GameManager::Home() { RouteTo(ApplicationManager::mainMenuSceneIndex); }
void GameManager::Restart() { RouteTo(ApplicationManager::GameplaySceneIndex); }

void GameManager::MoveOnFromTutorial() {
    RouteTo(prefs::GetInt("IsCareer") == 1 ? ApplicationManager::SceretModeSceneIndex
                                           : ApplicationManager::GameplaySceneIndex);
}

// Unlike RouteTo it names no destination, so the one stored earlier stays in force.
void GameManager::LoadLoadingScene() { LoadSceneAsync(ApplicationManager::splashLoadingSceneIndex); }

}  // namespace game
