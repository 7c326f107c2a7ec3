/*
 * Holds the shared ad context, the ad counts and the level clock behind the game's analytics
 * events. Code sets the context first, and each later impression picks up whatever is current, so
 * a context set too late labels the ad with the previous screen. SetScreenType does this for a
 * screen object, and the free functions do it for code that may run without a manager.
 */
#pragma once

#include <map>

#include "core/cross_scene.h"
#include "services/analytics/event_tags.h"

namespace platform {
// The header uses the type only by reference, so the full definition is needed only where the
// fields are read.
struct AdInfo;
}

namespace game {

// NameOf uses these values as positions in its list of names, so the order must match there.
enum class ByteBrewAdTypes { Interstitial, Reward, Banner };
using EventParameters = std::map<std::string, std::string>;

/// The front end of the analytics service. It adds the ambient ad context to every report of an ad.
class ByteBrewManager : public Component {
public:
    static inline Ref<ByteBrewManager> Instance;
    // Counted since the last reset. Banners are not included.
    int interstialAds = 0, rewardedAds = 0;
    float levelTime = 0;  ///< game time at the last level start
    std::string currentLocation, SubCurrentLocation, currentEnvironment, currentAdDetail;

    void AnalyticEvent(const std::string& name) { byteBrewEvent(name, {}); }
    // Sends at once without looking at serviceInitialized, which holds back only the ad reports.
    void byteBrewEvent(const std::string& name, const EventParameters& parameters);

    void SetNewAdDetailInfo(std::string adDetail, std::string environment, std::string location,
                            std::string subLocation = {});
    // Replaces all four context strings and keeps the ad counts, unlike SetNewAdDetailInfo.
    void SetByteBrewData(std::string adDetail, std::string environment, std::string location, std::string subLocation);
    void SetCurrentAdDetail(std::string value) { currentAdDetail = std::move(value); }
    void SetCurrentEnvironment(std::string value) { currentEnvironment = std::move(value); }
    void SetCurrentLocation(std::string value) { currentLocation = std::move(value); }
    void SetSubCurrentLocation(std::string value) { SubCurrentLocation = std::move(value); }
    const std::string& GetCurrentLocation() const { return currentLocation; }
    const std::string& GetSubCurrentLocation() const { return SubCurrentLocation; }
    void ResetAds() { interstialAds = rewardedAds = 0; }
    void AdWatched(ByteBrewAdTypes type);

    void LevelStartEvent();
    // Complete and failed differ only in the event name; both measure from the last
    // LevelStartEvent, so that has to come first.
    void LevelCompleteEvent() { LevelEndEvent(ByteBrewEventTags::LEVEL_COMPLETE_KEY); }
    void LevelFailedEvent() { LevelEndEvent(ByteBrewEventTags::LEVEL_FAILED_KEY); }
    void ProgressionEventLevelStart() { ProgressionEvent("Started"); }
    void ProgressionEventLevelComplete() { ProgressionEvent("Completed"); }
    void ProgressionEventLevelFailed() { ProgressionEvent("Failed"); }
    void MainCS_CompleteEvent();

    void LogTotalAdsEventGamePlay();
    void LogTotalAdsEventMainMenu();
    /// The two reports of a paid impression.
    void LogAdsAnaytics(ByteBrewAdTypes type, const platform::AdInfo& ad);
    // Does not count the ad, so calling it after LogAdsAnaytics leaves the totals right.
    void LogAdsType(ByteBrewAdTypes type, const platform::AdInfo& ad);

    void debubBb(const EventParameters& parameters) const;
    void DebugByteBrew() const {}

private:
    void OnSwitchOn() override { KeepFirstCopy(*this); }
    void OnStart() override;
    void LevelEndEvent(const char* name);
    void ProgressionEvent(const char* status);
    EventParameters AdTotals() const;
    bool ReportsAds() const;
    void SendAdEvent(ByteBrewAdTypes type, const platform::AdInfo& ad) const;
    EventParameters Impression(ByteBrewAdTypes type, const platform::AdInfo& ad) const;

    // Turns true when the service answers the Initialize call made in OnStart.
    bool serviceInitialized = false;
};

/// These do nothing without the front end.
void SendEvent(const std::string& name, const EventParameters& parameters = {});
void SetAdSubLocation(std::string subLocation);
void SetAdContext(std::string adDetail, std::string environment, std::string location);

/// Makes its screen the ad location while it shows.
class SetScreenType : public Component {
public:
    // myScreen goes to DataSetter as the current screen, while myLocation supplies the ad
    // location, so the two may differ.
    allScreens myScreen{}, myLocation{};
    float timee = 0;  ///< seconds after switch-on
    // The first sends the menu totals at switch-off, which also resets the counts. The second puts
    // the mode in front of the location name.
    bool isOnDisableEvent = true, isConcatinate = false;
    Event<> justBeforeSettingCurrentState, AfterDisable;
    std::string concatinateString;

    void SetCurrentLocation();
    void LogTotalAdsGP();
    void logtotalAdsMainmenu();
    // The sponsor steps set their screen at once, without the delay, the events or the mode prefix
    // of SetCurrentLocation.
    void SetSponserScreenOne() { SetSponsorScreen(allScreens::pre_gameplay_adOne); }
    void SetSponserScreenTwo() { SetSponsorScreen(allScreens::pre_gameplay_adTwo); }

private:
    void OnSwitchOn() override { CallAfter(timee, &SetScreenType::SetCurrentLocation); }
    void OnSwitchOff() override;
    void SetSponsorScreen(allScreens screen);
};

}  // namespace game
