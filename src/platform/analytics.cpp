#include "platform/analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/game.h"
#include "engine/scene/fault.h"
#include "engine/scene/per_game.h"

namespace platform {

namespace {

constexpr std::uintmax_t kRollOverBytes = 4 << 20;

class Journal {
public:
    void Write(const std::string& line) {
        for (auto& listener : listeners) listener(line);
        if (engine::DataDir().empty() || failed) return;
        std::filesystem::path file = engine::DataDir() / "analytics.jsonl";
        std::error_code error;
        if (auto size = std::filesystem::file_size(file, error); !error && size > kRollOverBytes) {
            std::filesystem::rename(file, engine::DataDir() / "analytics.old.jsonl", error);
        }
        failed = !(std::ofstream(file, std::ios::app) << line << std::endl);
        if (failed) engine::Log("analytics.jsonl cannot be written; events are dropped");
    }

    std::vector<std::function<void(const std::string&)>> listeners;

private:
    bool failed = false;
};

class LocalAnalytics : public AnalyticsService {
public:
    explicit LocalAnalytics(const char* service) : service(service) {}

    void Initialize(std::function<void()> ready) override { engine::PostToNextFrame(std::move(ready)); }

    void Send(const std::string& name, const Parameters& parameters) override {
        using Json = nlohmann::ordered_json;
        Json event{{"service", service}, {"name", name}, {"parameters", Json::object()}};
        for (auto& parameter : parameters) {
            std::visit([&](auto& value) { event["parameters"][parameter.first] = value; }, parameter.second);
        }
        engine::PerGame<Journal>().Write(event.dump(-1, ' ', false, Json::error_handler_t::replace));
    }

private:
    const char* service;
};

LocalAnalytics game("game"), marketing("marketing"), attribution("attribution");

}  // namespace

AnalyticsService& GameAnalytics() { return game; }
AnalyticsService& MarketingAnalytics() { return marketing; }
AnalyticsService& AttributionAnalytics() { return attribution; }

void WatchAnalytics(std::function<void(const std::string&)> listener) {
    engine::PerGame<Journal>().listeners.push_back(std::move(listener));
}

}  // namespace platform
