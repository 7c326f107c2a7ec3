// The store review, links in texts, and the panel that offers a video.
#pragma once

#include "core/prelude.h"
#include "engine/ui/controls.h"
#include "platform/review.h"

namespace game {

/// Asks the store for its review flow, and remembers that the player was asked.
class RateUsNow : public Component {
public:
    void ShowGoogleReviewPanal();
    Routine Requestreviews();

private:
    platform::ReviewManager _reviewManager;
    std::shared_ptr<const platform::ReviewManager::Operation> _playReviewInfo;
};

struct HyperLinkDetails {
    std::string hyperlinkName, hyperlinkURL;
};

/// Opens the page behind a link word of the text on its object.
class HrefManager : public ui::Control {
public:
    std::vector<HyperLinkDetails> hyperLinkDetails;

    void OnHrefClick(const std::string& hrefName) const;
    void OnClick(const ui::Pointer& pointer) override;
};

/// Prepares a panel that offers a video, showing the one button that fits where the player is.
class EnableDisableGivenGameObjects : public Component {
public:
    ObjectList objectsList, GameplayPanals;
    Ref<Object> RewardedButtonForRobotSelection, RewardedButtonForCharacterSelection;

    void EnableObjects(bool on) { SetAllActive(objectsList, on); }
    void GpPanals(bool on) { SetAllActive(GameplayPanals, on); }

private:
    void OnSwitchOn() override;
    void ShowOffer(bool forRobot);
};

}  // namespace game
