// Where analytics events and ad revenue go.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

using Parameters = std::vector<std::pair<std::string, std::variant<std::string, double>>>;

/// Takes events and never reports back.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// `ready` runs on a later frame.
    virtual void Initialize(std::function<void()> ready) = 0;
    virtual void Send(const std::string& name, const Parameters& parameters = {}) = 0;
};

/// The local form of each writes to `analytics.jsonl` in the data folder, as "game", "marketing" and "attribution".
AnalyticsService& GameAnalytics();
AnalyticsService& MarketingAnalytics();
AnalyticsService& AttributionAnalytics();

/// Hands `listener` every line from now on, as it goes into the file.
void WatchAnalytics(std::function<void(const std::string& line)> listener);

}  // namespace platform
