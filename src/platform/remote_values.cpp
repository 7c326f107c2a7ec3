#include "platform/remote_values.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/game.h"
#include "engine/scene/fault.h"
#include "engine/scene/per_game.h"

namespace platform {

namespace {

constexpr int kDeepestNesting = 16;
// The shipped values take 12 kB; a file far larger is a mistake, and would be held in memory many times over.
constexpr std::uintmax_t kLargestFile = 4 << 20;

class FileValues : public RemoteValueService {
public:
    void Fetch(std::function<void(bool)> done) override {
        engine::PostToNextFrame([this, done = std::move(done)] { done(Read()); });
    }

    std::string Get(const std::string& key, const std::string& fallback) const override {
        auto found = values.find(key);
        return found == values.end() ? fallback : found->is_string() ? found->get<std::string>() : found->dump();
    }

private:
    bool Read() {
        std::filesystem::path file = engine::DataDir() / "remote-config.json";
        std::error_code error;
        if (engine::DataDir().empty() || !std::filesystem::is_regular_file(file, error)) return false;
        if (auto size = std::filesystem::file_size(file, error); error || size > kLargestFile) {
            engine::Warn(fmt::format("{} is over {} MB; the shipped values stay", file.string(), kLargestFile >> 20));
            return false;
        }
        // Writing a value out again recurses, so what lies absurdly deep is dropped.
        auto shallow = [](int depth, auto, auto&) { return depth <= kDeepestNesting; };
        auto read = nlohmann::json::parse(std::ifstream(file), shallow, false);
        if (!read.is_object()) {
            engine::Warn(file.string() + " is not a JSON object; the shipped values stay");
            return false;
        }
        values = std::move(read);
        return true;
    }

    nlohmann::json values;
};

}  // namespace

RemoteValueService& RemoteValues() { return engine::PerGame<FileValues>(); }

}  // namespace platform
