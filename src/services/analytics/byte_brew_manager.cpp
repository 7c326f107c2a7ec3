/*
 * Sends level, progression and ad events to the analytics service, filling in the level and mode
 * from DataSetter and the ad context from the manager's own fields. A paid impression passes
 * through LogAdsAnaytics, which counts it, and LogAdsType, which does not; the counts later go out
 * as totals. SetScreenType feeds the context as screens come and go. The free functions at the end
 * let other code report without testing for the manager itself.
 */
#include "services/analytics/byte_brew_manager.h"

#include "core/config/byte_brew_config.h"
#include "platform/ads.h"
#include "platform/analytics.h"

namespace game {

namespace {

using Tags = ByteBrewEventTags;

// Without a DataSetter the level is reported as 0 and the mode as an empty string.
std::string Level() { return std::to_string(DataSetter::Instance ? DataSetter::Instance->CurrentLevel : 0); }
std::string Mode() { return DataSetter::Instance ? DataSetter::Instance->CurrentMode : ""; }
std::string NameOf(ByteBrewAdTypes type) {
    // The names stand in the order of the enumerators, so a new type needs its name at the same
    // position. A value past the end makes at() throw.
    return std::array{"Interstitial", "Reward", "Banner"}.at(static_cast<size_t>(type));
}
bool InMainMenu() { return CurrentSceneIndex() == ApplicationManager::mainMenuSceneIndex; }

EventParameters LevelParameters() {
    return {{Tags::LEVEL_ID, Level()}, {Tags::MODE, Mode()}, {Tags::ENVIRONMENT, Tags::GAME_PLAY}};
}

}  // namespace

void ByteBrewManager::OnStart() {
    platform::GameAnalytics().Initialize([self = Ref(*this)] {
        // The answer may come after the manager is gone, so the captured Ref is tested first. The
        // config step below runs either way.
        if (self) self->serviceInitialized = true;
        Log("ByteBrewSDKInitialized");
        if (byteBrewConfig::Instance) byteBrewConfig::Instance->SetConfigData();
    });
}

void ByteBrewManager::byteBrewEvent(const std::string& name, const EventParameters& parameters) {
    platform::GameAnalytics().Send(name, {parameters.begin(), parameters.end()});
}

void ByteBrewManager::SetNewAdDetailInfo(std::string adDetail, std::string environment, std::string location,
                                         std::string subLocation) {
    // The counts restart with the new context, so the next totals cover only ads seen under it.
    // Totals for the old context have to be sent before this call.
    ResetAds();
    SetByteBrewData(std::move(adDetail), std::move(environment), std::move(location), std::move(subLocation));
}

void ByteBrewManager::SetByteBrewData(std::string adDetail, std::string environment, std::string location,
                                      std::string subLocation) {
    currentAdDetail = std::move(adDetail);
    currentEnvironment = std::move(environment);
    currentLocation = std::move(location);
    SubCurrentLocation = std::move(subLocation);
}

void ByteBrewManager::AdWatched(ByteBrewAdTypes type) {
    // Each comparison adds 1 or 0, so a banner changes neither count.
    rewardedAds += type == ByteBrewAdTypes::Reward;
    interstialAds += type == ByteBrewAdTypes::Interstitial;
}

void ByteBrewManager::LevelStartEvent() {
    // Ads counted before the level, for example in the menu, are dropped here and do not enter the
    // level's totals.
    ResetAds();
    levelTime = timing::Now();
    byteBrewEvent(Tags::LEVEL_START_KEY, LevelParameters());
}

void ByteBrewManager::LevelEndEvent(const char* name) {
    EventParameters parameters = LevelParameters();
    // A level started at 10 and ended at 72.5 lasts 62.5 seconds and is reported as 62.
    parameters[Tags::time] = std::to_string(std::lrint(timing::Now() - levelTime));  // halves go to the even neighbour
    byteBrewEvent(name, parameters);
}

void ByteBrewManager::ProgressionEvent(const char* status) {
    // Here the environment is the current mode, whereas the level events send the fixed game_play
    // and put the mode under its own key.
    byteBrewEvent("progression", {{"status", status}, {Tags::ENVIRONMENT, Mode()}, {"stage", Level()}});
}

void ByteBrewManager::MainCS_CompleteEvent() {
    byteBrewEvent(Tags::Main_Cutscene, {{Tags::ENVIRONMENT, Tags::Main_Cutscene}});
}

EventParameters ByteBrewManager::AdTotals() const {
    return {{"total_ads", std::to_string(interstialAds + rewardedAds)},
            {"rewarded", std::to_string(rewardedAds)},
            {"interstitial", std::to_string(interstialAds)},
            {Tags::ENVIRONMENT, currentEnvironment}};
}

// The counts are kept, so a second call reports the same ads again. They return to zero at the
// next level start, new ad context or menu total.
void ByteBrewManager::LogTotalAdsEventGamePlay() {
    EventParameters parameters = AdTotals();
    parameters[Tags::LEVEL_ID] = Level();
    parameters["location"] = currentLocation;
    byteBrewEvent(Tags::LEVEL_AD, parameters);
}

void ByteBrewManager::LogTotalAdsEventMainMenu() {
    // The location itself is the event name here, not a parameter. The totals are read before
    // ResetAds clears them.
    byteBrewEvent(currentLocation, AdTotals());
    ResetAds();
}

// Both ends of the scene range are included. Outside it, or before the service has answered, an
// impression is neither sent nor counted.
bool ByteBrewManager::ReportsAds() const {
    return serviceInitialized && CurrentSceneIndex() >= ApplicationManager::mainMenuSceneIndex &&
           CurrentSceneIndex() <= ApplicationManager::SceretModeSceneIndex;
}

void ByteBrewManager::SendAdEvent(ByteBrewAdTypes type, const platform::AdInfo& ad) const {
    // This goes straight to the service because the revenue is passed on as it is, while
    // EventParameters holds only strings.
    platform::GameAnalytics().Send("ad_event", {{"type", NameOf(type)},
                                                {"provider", ad.networkName},
                                                {"ad_unit_name", ad.adUnitId},
                                                {"location", currentLocation},
                                                {"revenue", ad.revenue}});
}

EventParameters ByteBrewManager::Impression(ByteBrewAdTypes type, const platform::AdInfo& ad) const {
    EventParameters parameters{{"ad_type", NameOf(type)},     {"network_name", ad.networkName},
                               {"ad_unit_name", ad.adUnitId}, {"sublocation", SubCurrentLocation},
                               {"location", currentLocation}, {Tags::ENVIRONMENT, currentEnvironment}};
    // In the main menu no level is being played, so the id is left out.
    if (!InMainMenu()) parameters[Tags::LEVEL_ID] = Level();
    return parameters;
}

void ByteBrewManager::LogAdsAnaytics(ByteBrewAdTypes type, const platform::AdInfo& ad) {
    if (!ReportsAds()) return;
    AdWatched(type);
    SendAdEvent(type, ad);
    // The ad detail set by the current context names this event. Banners stop at the general ad
    // event.
    if (type != ByteBrewAdTypes::Banner) byteBrewEvent(currentAdDetail, Impression(type, ad));
}

void ByteBrewManager::LogAdsType(ByteBrewAdTypes type, const platform::AdInfo& ad) {
    if (!ReportsAds()) return;
    SendAdEvent(type, ad);
    if (type == ByteBrewAdTypes::Banner) return;
    EventParameters parameters = Impression(type, ad);
    // Only an interstitial in the main menu loses its sublocation; a rewarded ad there keeps it.
    if (type == ByteBrewAdTypes::Interstitial && InMainMenu()) parameters.erase("sublocation");
    byteBrewEvent(type == ByteBrewAdTypes::Reward ? Tags::REWARDEDAD : Tags::INTERSTIALAD, parameters);
}

void ByteBrewManager::debubBb(const EventParameters& parameters) const {
    for (auto& [key, value] : parameters) Log(key + ": " + value);
}

void SendEvent(const std::string& name, const EventParameters& parameters) {
    if (ByteBrewManager::Instance) ByteBrewManager::Instance->byteBrewEvent(name, parameters);
}

void SetAdSubLocation(std::string subLocation) {
    if (ByteBrewManager::Instance) ByteBrewManager::Instance->SubCurrentLocation = std::move(subLocation);
}

void SetAdContext(std::string adDetail, std::string environment, std::string location) {
    if (!ByteBrewManager::Instance) return;
    // The sublocation is not passed and falls back to empty, so SetAdSubLocation has to be called
    // after this, not before.
    ByteBrewManager::Instance->SetNewAdDetailInfo(std::move(adDetail), std::move(environment), std::move(location));
}

void SetScreenType::SetCurrentLocation() {
    // Listeners run first and may set a whole new ad context; the location written below then
    // replaces theirs.
    justBeforeSettingCurrentState.Raise();
    if (DataSetter::Instance) DataSetter::Instance->currentScreen = myScreen;
    // Mode "Race" and location "pause" give "Race_pause". Without a DataSetter the result begins
    // with the underscore.
    if (isConcatinate) concatinateString = Mode() + "_" + NameOf(myLocation);
    if (ByteBrewManager::Instance) {
        ByteBrewManager::Instance->currentLocation = isConcatinate ? concatinateString : NameOf(myLocation);
    }
}

void SetScreenType::OnSwitchOff() {
    // The totals go out under the current location, so they are sent before the AfterDisable
    // listeners can change it.
    if (isOnDisableEvent) logtotalAdsMainmenu();
    AfterDisable.Raise();
}

void SetScreenType::LogTotalAdsGP() {
    if (ByteBrewManager::Instance) ByteBrewManager::Instance->LogTotalAdsEventGamePlay();
}

void SetScreenType::logtotalAdsMainmenu() {
    if (ByteBrewManager::Instance) ByteBrewManager::Instance->LogTotalAdsEventMainMenu();
}

void SetScreenType::SetSponsorScreen(allScreens screen) {
    // A sublocation left from the previous screen would otherwise be attached to the sponsor
    // screen's ads.
    SetAdSubLocation({});
    if (DataSetter::Instance) DataSetter::Instance->currentScreen = screen;
    if (ByteBrewManager::Instance) ByteBrewManager::Instance->currentLocation = NameOf(screen);
}

}  // namespace game
