// How the preference store touches the files in its folder: kinds, links, bounded copies and scratch folders.
#include "engine/storage/store_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <regex>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/game.h"

namespace engine::prefs {
namespace {

constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};
// What a scratch folder of the game and the copies in it are called. A folder of that name is the game's only when
// it also holds the mark, which the game alone writes.
const std::regex kScratchName("alloy-city-copy-[A-Za-z0-9]{6}");
const std::regex kScratchFile("copy[0-9]+\\.db(-wal|-shm|-journal)?");
// SQLite follows no more links than this to a database.
constexpr int kMostLinks = 100;

/// A descriptor that closes itself.
struct Fd {
    explicit Fd(int fd) : fd(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd >= 0) close(fd);
    }
    explicit operator bool() const { return fd >= 0; }
    int fd;
};

/// Opens a regular file for reading without waiting on anything else that may stand at the path, and with its size.
std::optional<off_t> OpenPlain(const std::string& path, Fd& file) {
    file.fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    if (!file || fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return info.st_size;
}

bool WriteAll(int fd, const char* bytes, size_t size) {
    while (size > 0) {
        ssize_t put = write(fd, bytes, size);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        bytes += put;
        size -= static_cast<size_t>(put);
    }
    return true;
}

/// Copies a plain file through a small buffer, no further than its own size says and the limit allows: a kernel
/// file that calls itself regular and empty can give bytes without end.
bool CopyFile(const std::string& from, const std::string& to) {
    Fd in(-1);
    auto size = OpenPlain(from, in);
    if (!size || *size > kLargestCopy) return false;
    Fd out(open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!out) return false;
    std::vector<char> chunk(1 << 16);
    for (off_t left = *size; left > 0;) {
        ssize_t got = read(in.fd, chunk.data(), static_cast<size_t>(std::min<off_t>(left, std::ssize(chunk))));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        if (!WriteAll(out.fd, chunk.data(), static_cast<size_t>(got))) return false;
        left -= got;
    }
    return close(std::exchange(out.fd, -1)) == 0;
}

/// Whether two plain files hold the same bytes, read a chunk at a time.
bool SameBytes(const std::string& a, const std::string& b) {
    Fd first(-1), second(-1);
    auto size = OpenPlain(a, first);
    if (!size || size != OpenPlain(b, second) || *size > kLargestCopy) return false;
    std::vector<char> one(1 << 16), other(1 << 16);
    for (off_t left = *size; left > 0;) {
        auto want = static_cast<size_t>(std::min<off_t>(left, std::ssize(one)));
        if (read(first.fd, one.data(), want) != static_cast<ssize_t>(want) ||
            read(second.fd, other.data(), want) != static_cast<ssize_t>(want) ||
            std::memcmp(one.data(), other.data(), want) != 0) {
            return false;
        }
        left -= static_cast<off_t>(want);
    }
    return true;
}

std::filesystem::path AbsoluteFrom(const char* variable) {
    const char* value = std::getenv(variable);
    return value && std::filesystem::path(value).is_absolute() ? std::filesystem::path(value) : std::filesystem::path();
}

/// Where a scratch folder may go, in the order of trying.
std::vector<std::filesystem::path> ScratchPlaces() {
    std::vector<std::filesystem::path> places;
    std::error_code error;
    // The usual variables in their usual order, but a relative one names wherever the game was started from.
    std::filesystem::path temporary = "/tmp";
    for (const char* variable : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"}) {
        if (auto named = AbsoluteFrom(variable); !named.empty()) {
            temporary = named;
            break;
        }
    }
    places.push_back(temporary);
    if (auto runtime = AbsoluteFrom("XDG_RUNTIME_DIR"); !runtime.empty()) places.push_back(runtime);
    if (!DataDir().empty()) places.push_back(std::filesystem::absolute(DataDir(), error));
    return places;
}

/// A folder of this process's own, locked while it lives so that no other start takes it for a leftover, and gone
/// with the object. Its mark, made before any copy, tells a later start that the folder is the game's.
struct ScratchFolder {
    explicit ScratchFolder(const std::filesystem::path& place) : lock(-1) {
        std::string pattern = (place / "alloy-city-copy-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        lock.fd = open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (!lock || flock(lock.fd, LOCK_EX | LOCK_NB) != 0) {
            rmdir(pattern.c_str());
            return;
        }
        Fd mark(openat(lock.fd, kScratchMarkName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!mark || !WriteAll(mark.fd, kScratchMark.data(), kScratchMark.size()) ||
            close(std::exchange(mark.fd, -1)) != 0) {
            unlinkat(lock.fd, kScratchMarkName, 0);
            rmdir(pattern.c_str());
            return;
        }
        path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    Fd lock;
    std::filesystem::path path;
};

/// One try at a consistent copy in one scratch folder. A checkpoint or a new transaction meanwhile would mix two
/// states; the journal read the same before and after the database shows there was none.
std::optional<bool> CopyAndRead(const ScratchFolder& scratch, const std::string& source, const char* journal,
                                const std::function<bool(const std::string&)>& read) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        std::string copy = (scratch.path / fmt::format("copy{}.db", attempt)).string();
        bool withJournal = journal && KindOf(source + journal) != Kind::Absent;
        if (withJournal && !CopyFile(source + journal, copy + journal)) return std::nullopt;
        if (!CopyFile(source, copy)) return std::nullopt;
        bool journalNow = journal && KindOf(source + journal) != Kind::Absent;
        if (withJournal == journalNow && (!withJournal || SameBytes(source + journal, copy + journal))) {
            return read(copy);
        }
    }
    return false;
}

/// Whether an open folder holds the game's mark and nothing else but this user's copies, all plain files of one
/// name; `files` gets their names, the mark last.
bool OnlyCopies(int folder, std::vector<std::string>& files) {
    Fd listing(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR* entries = listing ? fdopendir(std::exchange(listing.fd, -1)) : nullptr;
    if (!entries) return false;
    bool marked = false, fit = true;
    while (dirent* entry = readdir(entries)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat info {};
        bool mark = name == kScratchMarkName;
        fit = fit && (mark || std::regex_match(name, kScratchFile)) &&
              fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
              info.st_nlink == 1 && info.st_uid == geteuid();
        if (!fit) break;
        if (mark) {
            Fd file(openat(folder, kScratchMarkName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            char bytes[kScratchMark.size() + 1];
            marked = file && read(file.fd, bytes, sizeof bytes) == static_cast<ssize_t>(kScratchMark.size()) &&
                     std::string_view(bytes, kScratchMark.size()) == kScratchMark;
        } else {
            files.push_back(name);
        }
    }
    closedir(entries);
    files.emplace_back(kScratchMarkName);
    return fit && marked;
}

}  // namespace

Kind KindOf(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return errno == ENOENT || errno == ENOTDIR ? Kind::Absent : Kind::Other;
    return S_ISREG(info.st_mode) ? Kind::Plain : Kind::Other;
}

bool AbsentOrLoneFile(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return errno == ENOENT || errno == ENOTDIR;
    return S_ISREG(info.st_mode) && info.st_nlink == 1;
}

std::string WhereSqliteKeeps(const std::string& path) {
    std::filesystem::path at = path;
    for (int link = 0; link < kMostLinks; ++link) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(at, error))) break;
        auto to = std::filesystem::read_symlink(at, error);
        if (error) break;
        // A relative link is read from the folder that holds it, as the system reads it, not by its letters.
        at = to.is_absolute() ? to : at.parent_path() / to;
    }
    return at.string();
}

bool SideFilesFit(const std::string& database) {
    return std::ranges::all_of(kSideSuffixes, [&](const char* suffix) {
        struct stat info {};
        if (lstat((database + suffix).c_str(), &info) != 0) return errno == ENOENT || errno == ENOTDIR;
        // A backup made with hard links shares the game's own files; any other second name leads to a file that
        // somebody else made.
        return S_ISREG(info.st_mode) && (info.st_nlink == 1 || info.st_uid == geteuid());
    });
}

std::string UriOf(const std::string& file, const char* query) {
    std::string uri = "file:";
    for (unsigned char c : file) {
        if (std::isalnum(c) || std::strchr("/-_.~", c)) {
            uri += static_cast<char>(c);
        } else {
            uri += fmt::format("%{:02X}", c);
        }
    }
    return *query ? uri + "?" + query : uri;
}

void LetSideFilesBeWritten(const std::string& database) {
    struct stat base {};
    if (stat(database.c_str(), &base) != 0 || !(base.st_mode & 0222)) return;
    for (const char* suffix : {"-wal", "-shm"}) {
        // The mode is changed on the very file that was looked at, never on one that a link leads to.
        Fd side(open((database + suffix).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info {};
        if (side && fstat(side.fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1 &&
            info.st_uid == geteuid() && !(info.st_mode & 0222)) {
            fchmod(side.fd, (info.st_mode | (base.st_mode & 0222)) & 07777);
        }
    }
}

void RemoveWithJournal(const std::string& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    std::filesystem::remove(file + "-journal", ignored);
}

std::string SetAside(const std::string& file) {
    std::error_code error;
    std::string kept = file + ".damaged";
    for (int copy = 2; std::filesystem::exists(kept, error) || std::filesystem::is_symlink(kept, error); ++copy) {
        kept = fmt::format("{}.damaged{}", file, copy);
    }
    for (const char* suffix : {"-shm", "-wal", "-journal"}) {
        std::error_code ignored;
        if (std::filesystem::symlink_status(file + suffix, ignored).type() != std::filesystem::file_type::not_found) {
            std::filesystem::rename(file + suffix, kept + suffix, ignored);
        }
    }
    std::filesystem::rename(file, kept, error);
    return error ? "" : kept;
}

bool ReadPrivateCopy(const std::string& source, const char* journal,
                     const std::function<bool(const std::string&)>& read) {
    for (const auto& place : ScratchPlaces()) {
        ScratchFolder scratch(place);
        if (scratch.path.empty()) continue;
        // A place that cannot take the copy, full or read-only, gives way to the next.
        if (auto done = CopyAndRead(scratch, source, journal, read)) return *done;
    }
    return false;
}

void RemoveLeftoverCopies() {
    for (const auto& place : ScratchPlaces()) {
        Fd parent(open(place.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        std::error_code error;
        for (auto it = std::filesystem::directory_iterator(place, error);
             parent && !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
            std::string name = it->path().filename().string();
            if (!std::regex_match(name, kScratchName)) continue;
            Fd folder(openat(parent.fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            struct stat info {};
            // Only a folder of this user's that no running game holds.
            if (!folder || fstat(folder.fd, &info) != 0 || info.st_uid != geteuid() ||
                flock(folder.fd, LOCK_EX | LOCK_NB) != 0) {
                continue;
            }
            std::vector<std::string> files;
            if (!OnlyCopies(folder.fd, files)) continue;
            // Removed through the folder that was looked at, whatever has been put at its name since.
            for (const auto& file : files) unlinkat(folder.fd, file.c_str(), 0);
            unlinkat(parent.fd, name.c_str(), AT_REMOVEDIR);
        }
    }
}

}  // namespace engine::prefs
