/*
 * Offers two forms of LogEvent, and the one with a single number passes through the general one,
 * so both obey firebaseInitialized. The ads wrapper reports its impressions here.
 */
#pragma once

#include "core/utility/singleton.h"
#include "platform/analytics.h"

namespace game {

/// Starts the marketing analytics, which take ad impressions only once that is done.
class FbAnalytics : public Telvo::Singleton<FbAnalytics> {
public:
    // Stays at UnavailableOther until the service's callback arrives.
    enum class DependencyStatus { Available, UnavailableOther } dependencyStatus = DependencyStatus::UnavailableOther;
    bool IsLogEnabled = true;
    // FirebaseLoadedSuccessfully is a signal that OnFrame clears; the other two stay set
    // afterwards.
    bool firebaseInitialized = false, FirebaseLoaded = false, FirebaseLoadedSuccessfully = false;

    void LogEvent(const std::string& name, const platform::Parameters& parameters = {});
    void LogEvent(const std::string& name, const std::string& parameter, int value);
    // Closes LogEvent again, and events are dropped until OnFrame sees a new success signal.
    void FirebaseNotIntiCallBack() { firebaseInitialized = false; }
    void DebugLog(std::string_view text) const;
    void ResetAnalyticsData() { LogEvent("reset_analytics_data"); }
    /// Fixed samples, for trying the connection.
    void AnalyticsProgress() { LogEvent("progress", "percent", 50); }
    void AnalyticsScore() { LogEvent("post_score", "score", 1000); }
    void AnalyticsGroupJoin() { LogEvent("join_group", {{"group_id", "robots"}}); }
    void AnalyticsLevelUp() { LogEvent("level_up", "level", 2); }

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace game
