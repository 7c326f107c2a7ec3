// The ad service, and the house clips that stand behind it offline.
#pragma once

#include <optional>

#include "engine/scene/event.h"

namespace platform {

enum class AdFormat { Rewarded, AppOpen };

struct AdInfo {
    std::string networkName, adUnitId;
    std::string format;  ///< "REWARDED", "APPOPEN", "INTER", "BANNER" or "MREC"
    double revenue = 0;  ///< US dollars
};

/// Every request is answered on a later frame, through the events.
class AdService {
public:
    virtual ~AdService() = default;

    struct Account {
        bool userConsent = false;
        std::string key;
        std::vector<std::string> testDevices;
    };
    virtual void Initialize(const Account& account) = 0;
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    virtual void Show(AdFormat format) = 0;

    engine::Event<> onInitialized, onReward;
    engine::Event<AdFormat> onLoaded, onLoadFailed, onHidden;
    engine::Event<const AdInfo&> onRevenuePaid;
};
AdService& Ads();

/// Shows the game's own clip, and holds the game still and silent under it.
class HouseAds : public AdService {
public:
    static constexpr float kClipSeconds = 5;
    bool fill = true;
    /// For the screen that draws the clip. It calls Close.
    engine::Event<AdFormat> onPresent;

    void Initialize(const Account& account) override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format) const override { return loadedUnits[static_cast<int>(format)].has_value(); }
    void Show(AdFormat format) override;
    /// Gives the reward when the clip ran to its end.
    void Close(bool watchedToEnd);

private:
    std::optional<std::string> loadedUnits[2];
    std::optional<AdFormat> showing;
    float timeScaleBefore = 1, volumeBefore = 1;
};
HouseAds& LocalAds();

}  // namespace platform
