// One game to a data folder: two that wrote the same progress would overwrite each other's coins.
#pragma once

#include <filesystem>
#include <utility>

namespace engine {

/// Holds an advisory lock on a file in the folder for as long as it lives; the system lets go of it when the
/// process ends, however it ends.
class FolderLock {
public:
    FolderLock() = default;
    /// Makes the folder if need be. Throws when another process holds it; a folder that cannot even be opened
    /// stays unlocked, since nothing can be written there either.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(FolderLock&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();
    /// Locks the folder again when the lock file that this one holds is no longer the one in it, as after the
    /// folder was removed and made again. False while another process holds the new one.
    bool Renew(const std::filesystem::path& folder);

private:
    /// Opens and locks; the error of the lock when another holds it, 0 otherwise.
    int Take(const std::filesystem::path& folder);
    int fd = -1;
};

}  // namespace engine
