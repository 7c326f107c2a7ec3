/*
 * Connects the ad service to the game: it loads ads, shows them, hands out rewards and passes paid
 * impressions to the analytics. OnStart initializes the service, and the rest of the subscriptions
 * and the first loads wait for OnInitialized. A reward travels through two steps: the service
 * callback only sets isRewarded, and the next OnFrame runs the stored RewardHandle. Callers
 * normally go through OfferVideo, which adds a check that the asking component still exists.
 */
#include "services/ads/ads_manager_wrapper.h"

#include "core/config/byte_brew_config.h"
#include "platform/ads.h"
#include "platform/device.h"
#include "services/analytics/byte_brew_controller.h"
#include "services/analytics/fb_analytics.h"

namespace game {

using platform::AdFormat;
using platform::Ads;

void AdsManagerWrapper::OnStart() {
    // Subscribing comes before Initialize, so the handler is in place however early the service
    // reports that it is ready.
    Ads().onInitialized.Subscribe(*this, &AdsManagerWrapper::OnInitialized);
    Ads().Initialize({true, SdkKey, TestDevices});
}

void AdsManagerWrapper::OnInitialized() {
    InitSucceded = true;
    Ads().Load(AdFormat::Rewarded, RewardedID);
    Ads().Load(AdFormat::AppOpen, AppOpenID);
    Ads().onRevenuePaid.Subscribe(*this, [this](const platform::AdInfo& ad) { OnAdRevenuePaidEvent(ad.adUnitId, ad); });
    // Only a flag is set here; the game's own callback runs from OnFrame, not from inside the ad
    // service's event.
    Ads().onReward.Subscribe(*this, [this] { isRewarded = true; });
    // The |= keeps a value that is already true when it is the rewarded ad that fails to load.
    Ads().onLoadFailed.Subscribe(*this, [this](AdFormat format) { waitforappOpen |= format == AdFormat::AppOpen; });
    Ads().onLoaded.Subscribe(*this, [this](AdFormat format) {
        if (format == AdFormat::AppOpen) OnAppOpenLoaded();
    });
    Ads().onHidden.Subscribe(*this, [this](AdFormat format) {
        if (format == AdFormat::AppOpen) waitforappOpen = true;
        // A shown video is used up, so the next one is requested as soon as this one closes. The
        // app-open ad is not requested again here.
        if (format == AdFormat::Rewarded) Ads().Load(format, RewardedID);
    });
}

// With the app-open ad turned off in the config, the loaded ad is not shown and waitforappOpen is
// set at once. Otherwise the flag stays false while the ad shows, and the onHidden handler sets
// it.
void AdsManagerWrapper::OnAppOpenLoaded() {
    if (!Config().mainCutscene_Data.OpenAd) {
        waitforappOpen = true;
    } else if (Ads().IsReady(AdFormat::AppOpen)) {
        waitforappOpen = false;
        StartRoutine(CoverScreen());
        Ads().Show(AdFormat::AppOpen);
        SendEvent("SHOW_APPOPEN");
    }
}

bool AdsManagerWrapper::IsRewardedVideoAvailable() {
    // The order matters: before initialization the network is not looked at, so nothing is logged.
    // The middle check does not reject a call, but it does write the log and may send the
    // no-connection event.
    return InitSucceded && isInternetAvailable() && Ads().IsReady(AdFormat::Rewarded);
}

void AdsManagerWrapper::ShowRewardedVideo(std::function<void()> onReward) {
    if (!InitSucceded) return;
    // Without a ready video the call turns into a load request, and the previous RewardHandle
    // stays as it was.
    if (!IsRewardedVideoAvailable()) return Ads().Load(AdFormat::Rewarded, RewardedID);
    RewardHandle = std::move(onReward);
    StartRoutine(CoverScreen());
    Ads().Show(AdFormat::Rewarded);
}

Routine AdsManagerWrapper::CoverScreen() {
    if (!DummyBlackScreen) co_return;
    DummyBlackScreen->SetActive(true);
    // The cover comes down by itself after 0.8 seconds, whether or not the ad has closed by then.
    co_await RealSeconds(0.8f);
    DummyBlackScreen->SetActive(false);
}

void AdsManagerWrapper::OnFrame() {
    // A copy runs, because a reward may show the next video.
    if (std::exchange(isRewarded, false) && RewardHandle) std::function<void()>{RewardHandle}();
}

bool AdsManagerWrapper::isInternetAvailable() {
    if (platform::IsNetworkReachable()) {
        Log("Network Aavailable.");
    } else {
        // The exchange clears the flag, so one true value gives at most one event however often
        // the check runs.
        if (std::exchange(logNoInternetOnceOnly, false)) SendEvent("NoInternetConnection");
        Log("There is No Network Connection.");
    }
    return true;
}

void AdsManagerWrapper::OnAdRevenuePaidEvent(const std::string& adUnitId, const platform::AdInfo& ad) {
    FbAnalytics::Instance()->LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                                        {"ad_source", ad.networkName},
                                                        {"ad_unit_name", adUnitId},
                                                        {"ad_format", ad.format},
                                                        {"value", ad.revenue},
                                                        {"currency", "USD"}});
    platform::AttributionAnalytics().Send("ad_revenue", {{"network", ad.networkName},
                                                         {"mediation_network", "AppLovin"},
                                                         {"revenue", ad.revenue},
                                                         {"currency", "USD"},
                                                         {"ad_unit", adUnitId},
                                                         {"ad_type", ad.format}});
    // The two calls above do not depend on the ByteBrew front end, so they come before this test.
    if (!ByteBrewManager::Instance) return;
    ByteBrewManager::Instance->LogAdsAnaytics(GetAdType(ad.format), ad);
    ByteBrewManager::Instance->LogAdsType(GetAdType(ad.format), ad);
}

// Any format other than INTER and REWARDED counts as a banner, the app-open ad included.
ByteBrewAdTypes AdsManagerWrapper::GetAdType(const std::string& format) {
    if (format == "INTER") return ByteBrewAdTypes::Interstitial;
    return format == "REWARDED" ? ByteBrewAdTypes::Reward : ByteBrewAdTypes::Banner;
}

void AdsManagerWrapper::PassToOlder(ByteBrewAdTypes type, const platform::AdInfo& ad) {
    if (ByteBrewController::Instance) ByteBrewController::Instance->AdPaid(type, ad);
    Log("Paid ad: " + ad.format);
}

bool IsVideoAvailable() {
    return AdsManagerWrapper::Instance && AdsManagerWrapper::Instance->IsRewardedVideoAvailable();
}

bool OfferVideo(Component& owner, std::function<void()> onReward) {
    if (!IsVideoAvailable()) return false;
    // The Ref is tested when the reward arrives, so a component destroyed during the video is not
    // called back.
    AdsManagerWrapper::Instance->ShowRewardedVideo([owner = Ref(owner), onReward = std::move(onReward)] {
        if (owner) onReward();
    });
    return true;
}

}  // namespace game
