// Where a user's own data lies when no folder is given.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// `$XDG_DATA_HOME/name`, or `~/.local/share/name` when that is unset, empty or relative, as the base directory
/// rules say. Empty when not even a home folder is known.
std::filesystem::path UserDataFolder(const std::string& name);

}  // namespace engine
