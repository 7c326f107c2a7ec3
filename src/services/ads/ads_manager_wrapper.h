#pragma once

#include "services/analytics/byte_brew_manager.h"

namespace game {

/// The game's one door to the ad service. It shows rewarded videos and the app-open ad, and no other kind.
class AdsManagerWrapper : public Component {
public:
    static inline Ref<AdsManagerWrapper> Instance;
    static inline Event<> onInitializeEvent;
    std::string SdkKey, RewardedID, AppOpenID;
    std::vector<std::string> TestDevices;
    std::function<void()> RewardHandle;
    bool isRewarded = false, InitSucceded = false, logNoInternetOnceOnly = false;
    Ref<Object> DummyBlackScreen;
    bool waitforappOpen = false;  ///< the app-open ad is out of the way

    bool IsRewardedVideoAvailable();
    /// `onReward` runs in the frame after the reward, and never for a video that is closed early.
    void ShowRewardedVideo(std::function<void()> onReward);
    /// Always true.
    bool isInternetAvailable();

    bool IsInterstitialAvailable() const { return false; }
    void InterstitialHandler(const std::function<void()>& = {}) {}
    void ShowAppOpen() {}
    void ShowSmartBanner() {}
    void HideBanner() {}
    void ShowRectBanner(Vec2) {}
    void HideRectBanner() {}

    void OnAdRevenuePaidEvent(const std::string& adUnitId, const platform::AdInfo& ad);
    static ByteBrewAdTypes GetAdType(const std::string& format);
    void OnInterstitialPaidEventByteBrew(const platform::AdInfo& ad) { PassToOlder(ByteBrewAdTypes::Interstitial, ad); }
    void OnBannerPaidEventByteBrew(const platform::AdInfo& ad) { PassToOlder(ByteBrewAdTypes::Banner, ad); }
    void OnRewardedPaidEventByteBrew(const platform::AdInfo& ad) { PassToOlder(ByteBrewAdTypes::Reward, ad); }

private:
    void OnCreate() override { KeepFirstCopy(*this); }
    void OnStart() override;
    void OnFrame() override;
    void OnInitialized();
    void OnAppOpenLoaded();
    Routine CoverScreen();
    static void PassToOlder(ByteBrewAdTypes type, const platform::AdInfo& ad);
};

/// The wrapper exists and has a video.
bool IsVideoAvailable();
/// Shows a video if there is one, and says whether there was. `onReward` is dropped if `owner` is gone by then.
bool OfferVideo(Component& owner, std::function<void()> onReward);

}  // namespace game
