#include "engine/storage/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {

namespace {

std::filesystem::path Absolute(const char* path) {
    return path && std::filesystem::path(path).is_absolute() ? std::filesystem::path(path) : std::filesystem::path();
}

}  // namespace

std::filesystem::path UserDataFolder(const std::string& name) {
    // A relative base would be taken from wherever the game happened to be started.
    if (auto base = Absolute(std::getenv("XDG_DATA_HOME")); !base.empty()) return base / name;
    auto home = Absolute(std::getenv("HOME"));
    if (home.empty()) {
        if (const passwd* user = getpwuid(getuid())) home = Absolute(user->pw_dir);
    }
    return home.empty() ? home : home / ".local" / "share" / name;
}

}  // namespace engine
