/*
 * Carries the game from boot to its first menu and runs the loading screens. LoadingController
 * loads the consent scene, UserConsentManager waits for the ads and loads the loading scene, and
 * SplashScript takes its target from GlobalTimer, applies skins, shows tips and loads that target.
 * HeldLoad keeps a loaded scene back for a set real time, and WaitForAds gives up after a limit.
 * The progress bars run on elapsed time and do not measure the load.
 */
#include "core/startup/startup.h"

#include "core/config/byte_brew_config.h"
#include "core/global_timer.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "services/ads/ads_manager_wrapper.h"

namespace game {

namespace {

constexpr float kAdServicePatience = 10;  ///< real seconds
constexpr const char* kTips[] = {"TIP: ROBOTS READY TO FIGHT", "TIP: ARE YOU READY?", "TIP: WAR HAS BEEN BEGUN",
                                 "TIP: You can Also Select Mission From Map"};

// Polls one flag of the wrapper, passed as a member pointer, once a frame. It ends at once when
// there is no wrapper, and the deadline keeps a silent ad service from blocking startup.
Routine WaitForAds(bool AdsManagerWrapper::*flag) {
    double giveUpAt = timing::RealNow() + kAdServicePatience;
    while (AdsManagerWrapper::Instance && !(*AdsManagerWrapper::Instance.*flag) && timing::RealNow() < giveUpAt) {
        co_await NextFrame();
    }
}

Routine HeldLoad(int scene, float realSeconds) {
    co_await NextFrame();
    auto load = LoadSceneAsync(scene);
    // Activation is held from before the first progress check until realSeconds after progress
    // reaches 0.9, so the new scene cannot cut that wait short.
    load->allowActivation = false;
    while (load->progress < 0.9f) co_await NextFrame();
    co_await RealSeconds(realSeconds);
    load->allowActivation = true;
}

}  // namespace

std::string RunningVersion() { return ALLOY_VERSION; }

void DeletePreviousData::OnSwitchOn() {
    if (prefs::GetString(kVersionKey) == ALLOY_VERSION) return;
    // The wipe must come before the version is written; in the other order it would erase the new
    // entry, and the next switch-on would wipe again.
    prefs::DeleteAll();
    prefs::SetString(kVersionKey, ALLOY_VERSION);
}

void LoadingController::OnCreate() { StartRoutine(HeldLoad(ApplicationManager::userConsentSceneIndex, 0.1f)); }

void UserConsentManager::OnStart() {
    timing::SetScale(1);
    prefs::SetInt("userConsent", 1);
    prefs::SetInt("TermsShown", 1);
    *ApplicationManager::Coins = std::max(prefs::GetInt("Coins"), 0);
    StartRoutine(GoOn());
}

Routine UserConsentManager::GoOn() {
    co_await WaitForAds(&AdsManagerWrapper::InitSucceded);
    co_await HeldLoad(ApplicationManager::splashLoadingSceneIndex, 5);
}

void ProgressScreen::ShowProgress(float amount) {
    fillBar->SetFill(amount);
    if (fillBarCircle) fillBarCircle->SetFill(amount);
    // Rounds up, so a fill of 0.415 reads 42%.
    percentLoadedText->text = fmt::format("{}%", static_cast<int>(std::ceil(fillBar->fillAmount * 100)));
}

void SplashScript::OnSwitchOn() {
    timing::SetScale(1);
    allPanels->SetActive(false);
    ShowProgress(0);
    // Must run before Load, which receives DefaultSceneIndex by value and tests showAD before its
    // first wait.
    ReadRoute();
    ApplySkins();
    StartRoutine(Load(DefaultSceneIndex));
}

void SplashScript::ReadRoute() {
    Ref<GlobalTimer> timer = GlobalTimer::Instance;
    if (!timer) return;
    showAD = timer->isShowAdOnLoading;
    DefaultSceneIndex = timer->NextSceneToLoad;
    timer->EnableDisableTimerImage(false);
    // Each flag is cleared as it is read, so its notice shows once. If both are set, the cutscene
    // notice wins and the tutorial flag stays set for the next loading screen.
    if (std::exchange(timer->isCutSceneSkipThroughVideo, false)) {
        NotificationBarText->text = "Cutscene Skipped Successfully!";
    } else if (std::exchange(timer->isTutorialSkipThroughVideo, false)) {
        NotificationBarText->text = "Tutorial Skipped Successfully!";
    } else {
        return;
    }
    NotificationBar->SetActive(true);
}

void SplashScript::ApplySkins() {
    if (prefs::GetInt("FirstTimeRun") == 0) {
        ChangeRobotSkin();
        ChangeTigerSkin();
        ChangeGunSkin();
        ChangeCarSkin();
        prefs::SetInt("FirstTimeRun", 1);
    }
    // Runs after the first-run skins, so an equipped item that shares a material with them wins.
    for (const ShopItemSkin& skin : shopSkins) {
        if (prefs::GetInt("CurrentEquipped" + skin.ItemID) == 1) SwapTextures(skin.materials, skin.textures);
    }
}

Routine SplashScript::Load(int target) {
    if (showAD && Config().tutorial_Data.ShowAdAtEndTutorial == 1 && AdsManagerWrapper::Instance) {
        AdsManagerWrapper::Instance->InterstitialHandler();
        co_await RealSeconds(1);
    }
    allPanels->SetActive(true);
    showAD = false;
    if (GlobalTimer::Instance) GlobalTimer::Instance->isShowAdOnLoading = false;
    timepassStrings->text = "TIP: RESOURCES ARE BEING LOADED";
    co_await Seconds(1);

    // The key that hurries the screen may be down already.
    if (!input::Key("F")) timing::SetScale(1);
    if (robot) {
        robot->Play("Smash");
        particles->SetActive(true);
        if (auto sound = particles->Get<AudioSource>()) sound->Play();
    }
    // Four waits of 5 game seconds make 20, the span the constructor gives the bar; a time scale
    // of 5 shortens them to 4 real seconds.
    for (const char* tip : kTips) {
        co_await Seconds(5);
        timepassStrings->text = tip;
    }

    // Until MainCutScene is set, this replaces the target that came from GlobalTimer. Without a
    // byteBrewConfig the key stays unset, so a later loading screen decides again.
    if (prefs::GetInt("MainCutScene") == 0 && byteBrewConfig::Instance) {
        target = Config().mainCutscene_Data.ShowMainCutscene == 1 ? ApplicationManager::CutsceneSceneIndex
                                                                  : ApplicationManager::mainMenuSceneIndex;
        prefs::SetInt("MainCutScene", 1);
        co_await WaitForAds(&AdsManagerWrapper::waitforappOpen);
    }
    LoadSceneAsync(target);
}

void dummyLoading::OnSwitchOn() {
    ShowProgress(0);
    ShowTimerBadge(false);
    StartRoutine(ShowTips());
}

// The text changes 1, 2 and 4 seconds in, within the 5 seconds given to the bar.
Routine dummyLoading::ShowTips() {
    timepassStrings->text = kTips[0];
    co_await Seconds(1);
    timing::SetScale(1);
    timepassStrings->text = kTips[1];
    co_await Seconds(1);
    timepassStrings->text = kTips[2];
    co_await Seconds(2);
    timepassStrings->text = kTips[3];
}

void Loading::LoadNow() {
    if (LoadDefaultScene) InitiateLoading();
}

void Loading::InitiateLoading() {
    LoaderSync = LoadSceneAsync(DefaultSceneIndex);
    LoaderSync->allowActivation = false;
}

// The int only selects this overload: the scene still comes from DefaultSceneIndex, and activation
// is not held back.
void Loading::InitiateLoading(int) { LoaderSync = LoadSceneAsync(DefaultSceneIndex); }

void Loading::OnFrame() {
    // LoaderSync is null until a load begins, so earlier frames do nothing.
    if (LoaderSync && LoaderSync->progress > 0.8f) LoaderSync->allowActivation = true;
}

void SplashLoader::OnStart() {
    // The index is set before the object is switched on, because Loading reads it when its load
    // begins.
    Loader->DefaultSceneIndex = ApplicationManager::splashLoadingSceneIndex;
    Loader->Self().SetActive(true);
}

}  // namespace game
