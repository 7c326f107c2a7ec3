/*
 * Checks that the data folder follows an absolute XDG_DATA_HOME and otherwise falls back to a path
 * under HOME.
 */
#include "engine/storage/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

/// Sets an environment variable for as long as it lives.
class Environment {
public:
    Environment(const char* name, const char* value) : name(name) {
        // The old value is copied, since the pointer from getenv may not outlive a later setenv.
        if (const char* old = std::getenv(name)) before = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Environment() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    // Empty if the variable was unset, so that the destructor unsets it again and doesn't leave an
    // empty string.
    std::optional<std::string> before;
};

}  // namespace

TEST(DataFolder, IsTheUsersOwnAndNeverRelativeToWhereTheGameStarted) {
    Environment home("HOME", "/home/player");
    const std::pair<const char*, const char*> cases[] = {
        {"/data/elsewhere", "/data/elsewhere/alloy-city"},
        {"relative/share", "/home/player/.local/share/alloy-city"},
        {"", "/home/player/.local/share/alloy-city"},
        {nullptr, "/home/player/.local/share/alloy-city"},
    };
    for (auto [base, folder] : cases) {
        Environment xdg("XDG_DATA_HOME", base);
        EXPECT_EQ(engine::UserDataFolder("alloy-city"), folder) << (base ? base : "unset");
    }
}
