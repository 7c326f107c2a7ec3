/*
 * Runs the store's review flow, opens links clicked in texts, and sets up the panel that offers a
 * video. The three parts are independent; the panel alone looks at other components, taking its
 * button from GameManager and MainMenu.
 */
#include "menus/rate_us.h"

#include "core/game_manager.h"
#include "engine/storage/prefs.h"
#include "menus/main_menu.h"
#include "platform/device.h"
#include "services/analytics/byte_brew_manager.h"

namespace game {

void RateUsNow::ShowGoogleReviewPanal() {
    // Stored before the request starts, so the player counts as asked even if the flow fails.
    prefs::SetInt("ShowGoogleRating", 1);
    StartRoutine(Requestreviews());
    SendEvent("GoogleRatingShow");
}

// Two steps, each polled once per frame: a ticket is requested, then launched. A failed request
// ends the routine before the launch. The ticket is held in _playReviewInfo until the launch is
// done.
Routine RateUsNow::Requestreviews() {
    auto request = _reviewManager.RequestTicket();
    while (!request->done) co_await NextFrame();
    if (request->failed) co_return;
    _playReviewInfo = request;
    auto launch = _reviewManager.Launch(*_playReviewInfo);
    while (!launch->done) co_await NextFrame();
    _playReviewInfo = nullptr;
    if (!launch->failed) prefs::SetInt("ShowGoogleRating", 1);
}

void HrefManager::OnHrefClick(const std::string& hrefName) const {
    // The first entry with this exact name wins, and an unknown name opens nothing.
    auto link = std::ranges::find(hyperLinkDetails, hrefName, &HyperLinkDetails::hyperlinkName);
    if (link != hyperLinkDetails.end()) platform::OpenLink(link->hyperlinkURL);
}

void HrefManager::OnClick(const ui::Pointer& pointer) {
    if (auto link = Self().Get<ui::Text>()->LinkAt(pointer.point)) OnHrefClick(*link);
}

void EnableDisableGivenGameObjects::ShowOffer(bool forRobot) {
    RewardedButtonForRobotSelection->SetActive(forRobot);
    RewardedButtonForCharacterSelection->SetActive(!forRobot);
}

void EnableDisableGivenGameObjects::OnSwitchOn() {
    EnableObjects(false);
    if (GameManager::Instance) {
        ShowOffer(GameManager::Instance->currentPlayerMode == PlayerMode::Robot);
        GpPanals(false);
    }
    // The menu's screen is applied after GameManager's mode and so overrides it. The constants
    // mirror CurrentSelectionScreen; a missing menu counts as 0, which leaves the earlier choice
    // standing.
    int screen = MainMenu::Instance ? static_cast<int>(MainMenu::Instance->currentSelectionScreen) : 0;
    constexpr int kRobotScreen = 1, kCharactersScreen = 2;
    if (screen == kRobotScreen || screen == kCharactersScreen) ShowOffer(screen == kRobotScreen);
}

}  // namespace game
