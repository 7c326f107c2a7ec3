#include "engine/storage/prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cstring>
#include <map>
#include <set>

#include "engine/core.h"
#include "engine/game.h"
#include "engine/stages.h"

namespace engine::prefs {
namespace {

// A frame may wait this long for another writer; the next try comes later rather than stall play.
constexpr int kPlayBusyMs = 15;
// At start and at quit the game waits longer, once.
constexpr int kStartBusyMs = 500, kQuitBusyMs = 2000;
constexpr double kFirstBackOff = 0.1, kLongestBackOff = 5;
// Another writer that holds the file only for a moment is not worth a word to the player.
constexpr double kBusyBeforeTelling = 1;
// A key or text longer than this was not stored by the game, and is not taken.
constexpr int kLongestText = 1 << 20;
// A preference file of more than this is not copied into memory to be read.
constexpr std::streamsize kLargestCopy = 256 << 20;

int Primary(int result) { return result & 0xff; }
// Only what SQLite calls damaged is set aside; any other failure may pass, and the file must then still be there.
bool IsDamage(int result) { return Primary(result) == SQLITE_CORRUPT || Primary(result) == SQLITE_NOTADB; }
bool IsBusy(int result) { return Primary(result) == SQLITE_BUSY || Primary(result) == SQLITE_LOCKED; }

/// Absent, or a plain file: a FIFO or device in its place would block the game for good.
bool AbsentOrPlain(const std::string& path) {
    std::error_code error;
    auto status = std::filesystem::status(path, error);
    return !std::filesystem::exists(status) ? status.type() == std::filesystem::file_type::not_found
                                            : std::filesystem::is_regular_file(status);
}

/// The bytes of a plain file; empty when there is none, nothing when it cannot be read as one.
std::optional<std::string> Contents(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
    struct stat info {};
    std::optional<std::string> bytes;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kLargestCopy) {
        bytes.emplace();
        char chunk[1 << 16];
        ssize_t got = 0;
        while ((got = read(fd, chunk, sizeof chunk)) > 0) bytes->append(chunk, static_cast<size_t>(got));
        if (got < 0) bytes.reset();
    }
    close(fd);
    return bytes;
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool written = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    return close(fd) == 0 && written;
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
    return uri + "?" + query;
}

/// A folder of this process's own, gone with the object.
struct ScratchFolder {
    ScratchFolder() {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "alloy-city-XXXXXX").string();
        if (!error && mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

/// Reads come from memory. Changes wait in `pending` until a transaction takes them all.
class Store {
public:
    explicit Store(std::set<std::string> ownKeys) : ownKeys(std::move(ownKeys)) {
        if (DataDir().empty()) return;
        state = Saving::On;
        int result = Open(true);
        if (IsDamage(result)) {
            Close();
            SetAside();
            result = Open(true);
        }
        if (result != SQLITE_OK) {
            Close();
            if (!known) ReadOnly();
            Hold(result, true);
        }
        TakeUnsaved(true);
        Flush(false, true);
    }

    ~Store() {
        if (!Flush(true) && known && !KeepUnsaved()) {
            Warn(fmt::format("{} changes of preferences could not be written to {}.", pending.size() + wipe, file));
        }
        Close();
    }

    void Set(const std::string& key, Value value) {
        auto [entry, added] = values.try_emplace(key, value);
        if (!added && std::exchange(entry->second, value) == value) return;
        Change(key, std::move(value));
    }

    void Delete(const std::string& key) {
        if (values.erase(key)) Change(key, std::nullopt);
    }

    void DeleteAll() {
        values.clear();
        pending.clear();
        wipe = true;
        // What the last run left unwritten came before the wipe, and goes with it.
        if (std::exchange(unsavedWaiting, false)) takingUnsaved = true;
        Flush(false, true);
    }

    /// Writes what is pending in one transaction, unless the last failure asks to wait a little longer.
    bool Flush(bool quitting = false, bool now = false) {
        if (state == Saving::Off) {
            pending.clear();
            wipe = false;
        }
        if (unsavedWaiting && (quitting || timing::RealNow() >= unsavedRetryAt)) TakeUnsaved(false);
        if (pending.empty() && !wipe) return true;
        if (!known || (!quitting && !now && timing::RealNow() < retryAt)) return false;
        if (db && Vanished()) {
            Close();
            // Whatever was in the file is gone with it; memory holds all of it.
            for (auto& [key, value] : values) pending.insert_or_assign(key, value);
            wipe = true;
            return Hold(SQLITE_CANTOPEN, false, "it was removed"), false;
        }
        int result = db ? SQLITE_OK : Open(false);
        if (result == SQLITE_OK) {
            sqlite3_busy_timeout(db, quitting ? kQuitBusyMs : kPlayBusyMs);
            result = WritePending();
        }
        if (result != SQLITE_OK) return Hold(result, false), false;
        pending.clear();
        wipe = false;
        heldSince.reset();
        std::error_code ignored;
        if (std::exchange(takingUnsaved, false)) std::filesystem::remove(unsaved, ignored);
        if (!unsavedWaiting && std::exchange(state, Saving::On) == Saving::Held) {
            ++changes;
            Warn(fmt::format("Progress is saved in {} again.", file));
        }
        return true;
    }

    std::unordered_map<std::string, Value> values;
    bool holding = false;  ///< inside a frame, changes wait for its drawing stage
    Saving state = Saving::Off;
    int changes = 0;

private:
    void Change(const std::string& key, std::optional<Value> value) {
        if (unsavedWaiting) written.insert(key);
        pending.insert_or_assign(key, std::move(value));
        if (!holding) Flush();
    }

    static void Bind(sqlite3_stmt* statement, int index, const Value& value) {
        if (auto* whole = std::get_if<int>(&value)) sqlite3_bind_int(statement, index, *whole);
        if (auto* real = std::get_if<float>(&value)) sqlite3_bind_double(statement, index, *real);
        if (auto* text = std::get_if<std::string>(&value)) {
            sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        }
    }

    static std::optional<std::string> TextOf(sqlite3_stmt* row, int column) {
        if (sqlite3_column_type(row, column) != SQLITE_TEXT || sqlite3_column_bytes(row, column) > kLongestText) {
            return std::nullopt;
        }
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
    }

    /// Whatever another program stored, a number is limited, never wrapped, and a text is of a size the game
    /// could have stored.
    static std::optional<Value> ValueOf(sqlite3_stmt* row, int column) {
        switch (sqlite3_column_type(row, column)) {
            case SQLITE_INTEGER:
                return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), INT_MIN, INT_MAX));
            case SQLITE_FLOAT:
                return static_cast<float>(
                    std::clamp(sqlite3_column_double(row, column), -double(FLT_MAX), double(FLT_MAX)));
            case SQLITE_TEXT:
                if (auto text = TextOf(row, column)) return *text;
        }
        return std::nullopt;
    }

    /// At quit, changes that the file still would not take go to a file of their own, for the next start.
    bool KeepUnsaved() {
        if (wipe || !AbsentOrPlain(unsaved)) return false;
        Close();
        sqlite3* side = nullptr;
        sqlite3_stmt* insert = nullptr;
        int result = sqlite3_open_v2(unsaved.c_str(), &side, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (result == SQLITE_OK) {
            result = sqlite3_exec(side,
                                  "BEGIN; CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value, deleted)"
                                  " WITHOUT ROWID",
                                  nullptr, nullptr, nullptr);
        }
        if (result == SQLITE_OK) {
            result =
                sqlite3_prepare_v2(side, "INSERT OR REPLACE INTO preferences VALUES(?, ?, ?)", -1, &insert, nullptr);
        }
        for (auto& [key, value] : pending) {
            if (result != SQLITE_OK) break;
            sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            value ? Bind(insert, 2, *value) : void(sqlite3_bind_null(insert, 2));
            sqlite3_bind_int(insert, 3, !value);
            result = sqlite3_step(insert) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        if (result == SQLITE_OK) result = sqlite3_exec(side, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(side);
        if (result != SQLITE_OK) return false;
        Warn(fmt::format("{} changes of preferences could not be written to {} yet; {} keeps them for the next start.",
                         pending.size(), file, unsaved));
        return true;
    }

    using Row = std::pair<std::string, std::optional<Value>>;

    /// The rows that the last run left, whole, or nothing when the file cannot be read to its end.
    static std::optional<std::vector<Row>> ReadUnsaved(const std::string& path, int flags = SQLITE_OPEN_READONLY) {
        if (!AbsentOrPlain(path)) return std::nullopt;
        sqlite3* side = nullptr;
        sqlite3_stmt* row = nullptr;
        std::vector<Row> rows;
        int result = sqlite3_open_v2(path.c_str(), &side, flags, nullptr);
        if (result == SQLITE_OK) {
            sqlite3_busy_timeout(side, kPlayBusyMs);
            result = sqlite3_prepare_v2(side, "SELECT key, value, deleted FROM preferences", -1, &row, nullptr);
        }
        while (result == SQLITE_OK && (result = sqlite3_step(row)) == SQLITE_ROW) {
            result = SQLITE_OK;
            auto key = TextOf(row, 0);
            if (!key) continue;
            if (sqlite3_column_int64(row, 2) != 0) {
                rows.emplace_back(*key, std::nullopt);
            } else if (auto value = ValueOf(row, 1)) {
                rows.emplace_back(*key, *value);
            }
        }
        sqlite3_finalize(row);
        sqlite3_close(side);
        if (result != SQLITE_DONE) return std::nullopt;
        return rows;
    }

    /// What the last run could not write comes first: it is newer than the file this run read. A file that cannot
    /// be read now is kept and tried again, as held changes are.
    void TakeUnsaved(bool atStart) {
        std::error_code error;
        if (!known || (!std::filesystem::exists(unsaved, error) && !error)) {
            unsavedWaiting = false;
            return;
        }
        auto rows = ReadUnsaved(unsaved);
        // Held by another program, it still reads as it stood at its last commit.
        if (!rows && AbsentOrPlain(unsaved)) {
            ReadPrivateCopy(unsaved, "-journal", [&rows](const std::string& copy) {
                rows = ReadUnsaved(copy, SQLITE_OPEN_READWRITE);
                return rows.has_value();
            });
        }
        if (!rows) {
            double now = timing::RealNow();
            unsavedBackOff = unsavedWaiting ? std::min(unsavedBackOff * 2, kLongestBackOff) : kFirstBackOff;
            unsavedRetryAt = now + unsavedBackOff;
            if (!std::exchange(unsavedWaiting, true)) HoldForUnsaved(atStart);
            return;
        }
        unsavedWaiting = false;
        for (auto& [key, value] : *rows) {
            // The version is this run's own to write: an older one here would wipe the store. A change that this
            // run made meanwhile is newer than the earlier run's.
            if (ownKeys.contains(key) || written.contains(key)) continue;
            value ? void(values.insert_or_assign(key, *value)) : void(values.erase(key));
            pending.insert_or_assign(key, value);
        }
        takingUnsaved = true;
    }

    /// Opens the file for writing, and reads it with `read`.
    int Open(bool read) {
        std::error_code ignored;
        std::filesystem::create_directories(DataDir(), ignored);
        for (const char* suffix : {"", "-wal", "-shm"}) {
            if (!AbsentOrPlain(file + suffix)) return SQLITE_CANTOPEN;
        }
        LetSideFilesBeWritten();
        int result = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (result != SQLITE_OK) return result;
        // The file now is the one that the connection writes, kept open even through a wait for another writer.
        struct stat info {};
        opened = stat(file.c_str(), &info) == 0 ? std::pair{info.st_dev, info.st_ino} : std::pair<dev_t, ino_t>{};
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kStartBusyMs);
        result = sqlite3_exec(db,
                              "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                              "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value) WITHOUT ROWID",
                              nullptr, nullptr, nullptr);
        if (result == SQLITE_OK && read) result = Read();
        // A file without write permission opens, but only for reading.
        if (result == SQLITE_OK && sqlite3_db_readonly(db, "main") == 1) result = SQLITE_READONLY;
        return result;
    }

    /// SQLite makes the WAL and shared-memory files with the database's mode. Made while the database was only
    /// readable, they would keep it so after it can be written again.
    void LetSideFilesBeWritten() {
        struct stat database {};
        if (stat(file.c_str(), &database) != 0) return;
        mode_t writable = database.st_mode & 0222;
        for (const char* suffix : {"-wal", "-shm"}) {
            std::string side = file + suffix;
            struct stat info {};
            if (writable && lstat(side.c_str(), &info) == 0 && S_ISREG(info.st_mode) && !(info.st_mode & 0222)) {
                chmod(side.c_str(), (info.st_mode | writable) & 07777);
            }
        }
    }

    /// Whether the file that the connection writes is still the one at the path: a folder removed under a running
    /// game would take every later write into nothing.
    bool Vanished() const {
        struct stat info {};
        if (stat(file.c_str(), &info) != 0) return errno == ENOENT || errno == ENOTDIR;
        return std::pair{info.st_dev, info.st_ino} != opened;
    }

    /// When the file cannot be opened for writing, what it holds still counts: the newest of it, WAL included.
    void ReadOnly() {
        std::error_code error;
        if (!std::filesystem::exists(file, error) && !error) {
            known = true;
            return;
        }
        if (!AbsentOrPlain(file) || ReadAt(UriOf(file, "mode=ro"))) return;
        auto wal = Contents(file + "-wal");
        if (!wal) return;
        // With no WAL, the file alone is the newest state; SQLite may read it as one that nobody changes.
        if (wal->empty() && ReadAt(UriOf(file, "immutable=1"))) return;
        ReadCopy();
    }

    bool ReadAt(const std::string& uri, int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) {
        int result = sqlite3_open_v2(uri.c_str(), &db, flags, nullptr);
        if (result == SQLITE_OK) sqlite3_busy_timeout(db, kStartBusyMs), result = Read();
        Close();
        return result == SQLITE_OK;
    }

    /// Another program holds the file, or the folder cannot take the WAL's index: a private copy of the database
    /// and its WAL, in a folder that can, reads as the file would.
    void ReadCopy() {
        ReadPrivateCopy(file, "-wal", [this](const std::string& copy) { return ReadAt(copy, SQLITE_OPEN_READWRITE); });
    }

    /// Calls `read` with a copy of `source` and of the file beside it that holds its latest or unfinished changes.
    /// A checkpoint or a new transaction meanwhile would mix two states; that file read twice the same shows there
    /// was none.
    template <class Read>
    static bool ReadPrivateCopy(const std::string& source, const char* journal, Read&& read) {
        ScratchFolder scratch;
        auto changes = Contents(source + journal);
        if (scratch.path.empty() || !changes) return false;
        for (int attempt = 0; attempt < 5; ++attempt) {
            auto database = Contents(source);
            auto changesAgain = Contents(source + journal);
            if (!database || !changesAgain) return false;
            if (*changesAgain != *changes) {
                changes = std::move(changesAgain);
                continue;
            }
            std::string copy = (scratch.path / fmt::format("copy{}.db", attempt)).string();
            if (!WriteFile(copy, *database) || (!changes->empty() && !WriteFile(copy + journal, *changes)))
                return false;
            return read(copy);
        }
        return false;
    }

    int Read() {
        sqlite3_stmt* row = nullptr;
        int result = sqlite3_prepare_v2(db, "SELECT key, value FROM preferences", -1, &row, nullptr);
        if (result != SQLITE_OK) return result;
        std::unordered_map<std::string, Value> read;
        while ((result = sqlite3_step(row)) == SQLITE_ROW) {
            auto key = TextOf(row, 0);
            auto value = ValueOf(row, 1);
            if (key && value) read[*key] = *value;
        }
        sqlite3_finalize(row);
        if (result != SQLITE_DONE) return result;
        values = std::move(read);
        known = true;
        return SQLITE_OK;
    }

    int WritePending() {
        int result = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (result != SQLITE_OK) return result;
        if (wipe) result = sqlite3_exec(db, "DELETE FROM preferences", nullptr, nullptr, nullptr);
        sqlite3_stmt *upsert = nullptr, *erase = nullptr;
        if (result == SQLITE_OK) {
            result = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)", -1, &upsert,
                                        nullptr);
        }
        if (result == SQLITE_OK)
            result = sqlite3_prepare_v2(db, "DELETE FROM preferences WHERE key = ?", -1, &erase, nullptr);
        for (auto& [key, value] : pending) {
            if (result != SQLITE_OK) break;
            sqlite3_stmt* statement = value ? upsert : erase;
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (value) Bind(statement, 2, *value);
            result = sqlite3_step(statement);
            if (result == SQLITE_DONE) result = SQLITE_OK;
            sqlite3_reset(statement);
        }
        sqlite3_finalize(upsert);
        sqlite3_finalize(erase);
        if (result == SQLITE_OK) result = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return result;
    }

    /// Keeps the changes for a later try, and tells once that saving has stopped.
    void Hold(int result, bool atStart, const char* why = nullptr) {
        double now = timing::RealNow();
        if (!IsBusy(result)) Close();
        backOff = heldSince ? std::min(backOff * 2, kLongestBackOff) : kFirstBackOff;
        if (!heldSince) heldSince = now;
        retryAt = now + backOff;
        if (state == Saving::Held || (IsBusy(result) && !atStart && now - *heldSince < kBusyBeforeTelling)) return;
        state = Saving::Held;
        ++changes;
        const char* what = !known ? "The saved progress there cannot be read either; play goes on from the start"
                           : atStart && !values.empty() ? "Play goes on with the saved progress"
                                                        : "Play goes on";
        Warn(fmt::format("Cannot write {} ({}). {}, but progress is not being saved until that works again.", file,
                         why ? why : sqlite3_errstr(result), what));
    }

    void HoldForUnsaved(bool atStart) {
        if (std::exchange(state, Saving::Held) == Saving::Held) return;
        ++changes;
        Warn(
            fmt::format("Cannot read {}, which keeps progress of an earlier run. Play goes on{}, and it is tried "
                        "again, but progress is not all saved until it is read.",
                        unsaved, atStart ? " without it" : ""));
    }

    void Close() { sqlite3_close(std::exchange(db, nullptr)); }

    void SetAside() {
        values.clear();
        std::error_code error;
        std::string kept = file + ".damaged";
        for (int copy = 2; std::filesystem::exists(kept, error); ++copy) kept = fmt::format("{}.damaged{}", file, copy);
        for (const char* suffix : {"-shm", "-wal", ""}) std::filesystem::rename(file + suffix, kept + suffix, error);
        if (!error)
            Warn(fmt::format("The preference file was damaged. It is kept as {}; the game starts fresh.", kept));
    }

    std::string file = DataDir() / "preferences.db", unsaved = DataDir() / "preferences.unsaved.db";
    std::set<std::string> ownKeys, written;
    sqlite3* db = nullptr;
    std::pair<dev_t, ino_t> opened{};
    std::map<std::string, std::optional<Value>> pending;  ///< empty: deleted
    bool wipe = false, takingUnsaved = false;
    /// An earlier run's unwritten changes lie in a file that could not be read yet.
    bool unsavedWaiting = false;
    double unsavedBackOff = 0, unsavedRetryAt = 0;
    /// What the file holds is in memory, so that writing cannot lose progress that was never read.
    bool known = false;
    std::optional<double> heldSince;
    double backOff = 0, retryAt = 0;
};

/// Made with the game, the store itself on first use.
struct Holder {
    std::unique_ptr<Store> store;
    bool holding = false;
    std::set<std::string> ownKeys;
};

Store& TheStore() {
    auto& holder = PerGame<Holder>();
    if (!holder.store) {
        holder.store = std::make_unique<Store>(holder.ownKeys);
        holder.store->holding = holder.holding;
    }
    return *holder.store;
}

template <class T>
T GetAs(const std::string& key, T fallback) {
    auto value = Get(key);
    return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
}

}  // namespace

std::optional<Value> Get(const std::string& key) {
    auto& values = TheStore().values;
    auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

int GetInt(const std::string& key, int fallback) { return GetAs(key, fallback); }
float GetFloat(const std::string& key, float fallback) { return GetAs(key, fallback); }
std::string GetString(const std::string& key, const std::string& fallback) { return GetAs(key, fallback); }
void SetInt(const std::string& key, int value) { TheStore().Set(key, value); }
void SetFloat(const std::string& key, float value) { TheStore().Set(key, value); }
void SetString(const std::string& key, const std::string& value) { TheStore().Set(key, value); }
bool Has(const std::string& key) { return Get(key).has_value(); }
void Delete(const std::string& key) { TheStore().Delete(key); }
void DeleteAll() { TheStore().DeleteAll(); }
void KeepOwnRun(const std::string& key) { PerGame<Holder>().ownKeys.insert(key); }
Saving SavingState() { return TheStore().state; }
int SavingChanges() { return TheStore().changes; }

}  // namespace engine::prefs

namespace engine::stages {

void HoldPreferences(bool hold) {
    auto& holder = PerGame<prefs::Holder>();
    holder.holding = hold;
    if (holder.store) holder.store->holding = hold;
}

void SavePreferences() {
    if (auto& store = PerGame<prefs::Holder>().store) store->Flush();
}

}  // namespace engine::stages
