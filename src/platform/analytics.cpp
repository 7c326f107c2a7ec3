/*
 * Turns events into single JSON lines and appends them to one journal shared by the three
 * services. Each service differs only in the name it writes into its events. The journal hands a
 * line to its listeners first, then rolls the file over if it has grown too large, and writes.
 */
#include "platform/analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
        // Listeners come before the checks below, so they still receive events when there is no
        // data folder or writing has failed.
        for (auto& listener : listeners) listener(line);
        if (engine::DataDir().empty() || failed) return;
        std::filesystem::path file = engine::DataDir() / "analytics.jsonl";
        std::error_code error;
        // The size is checked before writing, so the file may pass 4 MB (4,194,304 bytes) by one
        // line; the next event then moves it aside, replacing the earlier old file.
        if (auto size = std::filesystem::file_size(file, error); !error && size > kRollOverBytes) {
            std::filesystem::rename(file, engine::DataDir() / "analytics.old.jsonl", error);
        }
        // A FIFO or device in the file's place would block the game for good, so only a plain file is written.
        int fd = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
        struct stat info {};
        std::string text = line + "\n";
        // A partial write counts as a failure too. Once set, the flag stops further attempts, so
        // the message is logged only once.
        failed = fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
                 write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size());
        if (fd >= 0) close(fd);
        if (failed) engine::Log("analytics.jsonl cannot be written as a plain file; events are dropped");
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
            // The visit keeps each value's own type, so numbers are written as JSON numbers and
            // not as strings.
            std::visit([&](auto& value) { event["parameters"][parameter.first] = value; }, parameter.second);
        }
        // Invalid UTF-8 is replaced, because the default handler would throw; the indent of -1
        // keeps the event on one line.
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
