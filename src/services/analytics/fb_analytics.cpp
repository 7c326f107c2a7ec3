/*
 * Starts the marketing analytics in two steps. The service's callback only raises
 * FirebaseLoadedSuccessfully, and the next OnFrame takes that flag, sends the login event and
 * opens LogEvent for everyone else.
 */
#include "services/analytics/fb_analytics.h"

namespace game {

void FbAnalytics::OnStart() {
    FirebaseLoaded = false;
    platform::MarketingAnalytics().Initialize([self = Ref(*this)] {
        if (!self) return;
        self->dependencyStatus = DependencyStatus::Available;
        self->FirebaseLoadedSuccessfully = true;
    });
}

void FbAnalytics::OnFrame() {
    // The exchange lets the steps below run once for each time the flag is raised.
    if (!std::exchange(FirebaseLoadedSuccessfully, false)) return;
    DebugLog("Enabling data collection.");
    DebugLog("Set user properties.");
    firebaseInitialized = true;
    DebugLog("Logging a login event.");
    platform::MarketingAnalytics().Send("login");
    FirebaseLoaded = true;
}

void FbAnalytics::LogEvent(const std::string& name, const platform::Parameters& parameters) {
    // Events that come too early are dropped, not kept for later.
    if (!firebaseInitialized) return;
    platform::MarketingAnalytics().Send(name, parameters);
    DebugLog(name);
}

void FbAnalytics::LogEvent(const std::string& name, const std::string& parameter, int value) {
    LogEvent(name, {{parameter, static_cast<double>(value)}});
}

void FbAnalytics::DebugLog(std::string_view text) const {
    if (IsLogEnabled) Log(text);
}

}  // namespace game
