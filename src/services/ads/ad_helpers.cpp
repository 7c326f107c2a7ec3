/*
 * Applies remote settings to panels and buttons, and runs the countdown before the robot
 * selection. The panel and button components read the settings at each switch-on, so a changed
 * value shows when they next appear. GamePlayAdManager reads its interval once, at start, and then
 * follows scene loads.
 */
#include "services/ads/ad_helpers.h"

#include "core/config/byte_brew_config.h"
#include "menus/main_menu.h"
#include "services/ads/ads_manager_wrapper.h"

namespace game {

namespace {

/// A number outside the list gives the first look.
template <class Look>
const Look& LookOf(const std::vector<Look>& looks, int number) {
    // An empty list still throws, since at() checks index 0 too.
    return looks.at(number >= 0 && number < std::ssize(looks) ? number : 0);
}

}  // namespace

void SponcerScreen::OnSwitchOn() {
    ShowProgress(0);
    StartRoutine(CountDown());
}

Routine SponcerScreen::CountDown() {
    for (int left = 3; left > 0; --left) {
        text->text = std::to_string(left);
        // The 3 and the 2 stay for a second each and the 1 for half a second, 2.5 seconds in all.
        co_await Seconds(left > 1 ? 1 : 0.5f);
    }
    ContinueToRobotSelection();
}

void SponcerScreen::ContinueToRobotSelection() {
    if (MainMenu::Instance) MainMenu::Instance->SponcerAdLoading->SetActive(false);
}

void SetPanelPositions_JOQ_MidRect::OnSwitchOn() {
    bool aside = Config().generic_Data.ShowMedRec;
    InnerPanel->position = aside ? Panel_Position_Left : Panel_Position_Middle;
    if (aside) HideBanner();
}

void SetPanelPositions_JOQ_MidRect::OnSwitchOff() {
    if (AdsManagerWrapper::Instance && Config().generic_Data.ShowMedRec) AdsManagerWrapper::Instance->HideRectBanner();
}

void SetPanelPositions_JOQ_MidRect::HideBanner() {
    if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->HideBanner();
}

void ChangeButtonColorText::OnSwitchOn() {
    int look =
        isShop ? Config().shop_Data.ShopRvButtonColor : Config().mainCutscene_Data.DirectADButtonColorInCutscenes;
    Button->sprite = LookOf(ColourSprites, look);
    icon->sprite = LookOf(IconSprites, look);
    // Looked up for the shop alone, so AdIconSprites may stay empty on other buttons.
    if (isShop) Adicon->sprite = LookOf(AdIconSprites, look);
    Header->color = contact->color = LookOf(TextColor, look);
}

void ExperimentOnButton::OnSwitchOn() {
    for (const Ref<Object>& button : SelectionButton) {
        button->Get<ui::Image>()->sprite = LookOf(ButtonImage, Config().mainCutscene_Data.WatchAdButtonColor);
    }
}

void GamePlayAdManager::OnCreate() {
    // A copy that is turned down does not subscribe, so it never reacts to scene loads.
    if (KeepFirstCopy(*this)) SceneLoaded.Subscribe(*this, &GamePlayAdManager::FollowScene);
}

void GamePlayAdManager::OnStart() {
    if (byteBrewConfig::Instance) TimeToDisplayAd = _TimeToDisplayAd = Config().generic_Data.TimeToForceDisplayAd;
    // The current scene may have loaded before the subscription, so its state is worked out
    // directly.
    FollowScene();
}

void GamePlayAdManager::FollowScene() {
    AdTimeStart = CurrentSceneName() == "GamePlayMain" || CurrentSceneName() == "SecretMode";
    // Outside the two play scenes the full interval is put back, ready for the next visit.
    if (!AdTimeStart) TimeToDisplayAd = _TimeToDisplayAd;
}

}  // namespace game
