/*
 * Keeps a second process off a data folder by holding a `flock` on the open descriptor `fd`. Take
 * opens and locks for both the constructor and Renew, which answer a busy lock differently: the
 * constructor throws, Renew returns false.
 */
#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    if (Take(folder) == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format(
            "another copy of the game is using {}; close it, or give this one another data folder", folder.string()));
    }
}

int FolderLock::Take(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Never blocks: a FIFO or device put in the lock file's place is not waited on.
    int taken = open((folder / "game.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    // In a folder that is only readable, the folder itself takes the lock.
    if (taken < 0) taken = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (taken < 0) return 0;
    if (flock(taken, LOCK_EX | LOCK_NB) != 0) {
        // Kept before `close`, which may change errno; callers tell a busy lock from other
        // failures by this value.
        int error = errno;
        close(taken);
        return error;
    }
    // The old descriptor is closed only once the new lock is held, so a failed attempt leaves the
    // earlier lock in place.
    if (fd >= 0) close(fd);
    fd = taken;
    return 0;
}

bool FolderLock::Renew(const std::filesystem::path& folder) {
    struct stat held {
    }, there{};
    // Device and inode show whether the path still leads to the locked file, since a file made
    // again has the same name but another inode.
    if (fd >= 0 && fstat(fd, &held) == 0) {
        const auto& path = S_ISDIR(held.st_mode) ? folder : folder / "game.lock";
        if (stat(path.c_str(), &there) == 0 && there.st_dev == held.st_dev && there.st_ino == held.st_ino) return true;
    }
    return Take(folder) != EWOULDBLOCK;
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (fd >= 0) close(fd);
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd >= 0) close(fd);
}

}  // namespace engine
