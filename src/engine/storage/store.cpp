// The preference store's own file: opening, reading and writing it, and holding changes while it will not take them.
#include "engine/storage/store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cfloat>
#include <climits>

#include "engine/core.h"
#include "engine/game.h"
#include "engine/storage/store_files.h"

namespace engine::prefs {
namespace {

constexpr double kFirstBackOff = 0.1, kLongestBackOff = 5;
// Another writer that holds the file only for a moment is not worth a word to the player.
constexpr double kBusyBeforeTelling = 1;

int Primary(int result) { return result & 0xff; }
bool IsBusy(int result) { return Primary(result) == SQLITE_BUSY || Primary(result) == SQLITE_LOCKED; }

std::pair<dev_t, ino_t> IdentityOf(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? std::pair{info.st_dev, info.st_ino} : std::pair<dev_t, ino_t>{};
}

// Keys saved while an earlier run's file waited to be read, with that file: they stand over its values when it is
// read at last. Made only while a file waits, and gone once it has been read.
constexpr const char* kNotes = "newer_than_unsaved";

}  // namespace

bool IsDamage(int result) { return Primary(result) == SQLITE_CORRUPT || Primary(result) == SQLITE_NOTADB; }

void Retry::Failed(bool again) {
    wait = again ? std::min(wait * 2, kLongestBackOff) : kFirstBackOff;
    at = timing::RealNow() + wait;
}

bool Retry::Due() const { return timing::RealNow() >= at; }

Shape ShapeOf(sqlite3* db, const char* table, const std::set<std::string>& columns, int& result) {
    sqlite3_stmt* row = nullptr;
    result = sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info(?)", -1, &row, nullptr);
    if (result == SQLITE_OK) sqlite3_bind_text(row, 1, table, -1, SQLITE_STATIC);
    std::set<std::string> found;
    while (result == SQLITE_OK && (result = sqlite3_step(row)) == SQLITE_ROW) {
        result = SQLITE_OK;
        if (auto name = TextOf(row, 0)) found.insert(*name);
    }
    sqlite3_finalize(row);
    if (result != SQLITE_DONE) return Shape::Unreadable;
    result = SQLITE_OK;
    return found.empty() ? Shape::Missing : found == columns ? Shape::Ours : Shape::Foreign;
}

void Bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (auto* whole = std::get_if<int>(&value)) sqlite3_bind_int(statement, index, *whole);
    if (auto* real = std::get_if<float>(&value)) sqlite3_bind_double(statement, index, *real);
    if (auto* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    }
}

std::optional<std::string> TextOf(sqlite3_stmt* row, int column) {
    if (sqlite3_column_type(row, column) != SQLITE_TEXT || sqlite3_column_bytes(row, column) > kLongestText) {
        return std::nullopt;
    }
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

std::optional<Value> ValueOf(sqlite3_stmt* row, int column) {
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

Store::Store(std::map<std::string, Value> ownKeys) : ownKeys(std::move(ownKeys)) {
    if (DataDir().empty()) return;
    // Made absolute, a folder named like an SQLite address is still a folder.
    std::error_code ignored;
    auto folder = std::filesystem::absolute(DataDir(), ignored);
    file = folder / "preferences.db";
    unsaved = folder / "preferences.unsaved.db";
    state = Saving::On;
    RemoveLeftoverCopies();
    int result = Open(true);
    if (IsDamage(result)) {
        Close();
        SetAsideDamaged();
        result = Open(true);
    }
    if (result != SQLITE_OK) {
        Close();
        if (!known) ReadWithoutWriting();
        Hold(result, true);
    }
    TakeUnsaved(true);
    Flush(false, true);
}

Store::~Store() {
    if (!Flush(true) && known && !KeepUnsaved()) {
        Warn(fmt::format("{} changes of preferences could not be written to {}.", pending.size() + wipe, file));
    }
    Close();
}

void Store::Set(const std::string& key, Value value) {
    auto [entry, added] = values.try_emplace(key, value);
    if (!added && std::exchange(entry->second, value) == value) return;
    Change(key, std::move(value));
}

void Store::Delete(const std::string& key) {
    if (values.erase(key)) Change(key, std::nullopt);
}

void Store::DeleteAll() {
    values.clear();
    pending.clear();
    wipe = true;
    // What the last run left unwritten came before the wipe, and goes with it.
    if (std::exchange(unsavedWaiting, false)) takingUnsaved = true, earlier = EarlierRun::Cleared;
    written.clear();
    noted.clear();
    Flush(false, true);
}

void Store::Change(const std::string& key, std::optional<Value> value) {
    if (unsavedWaiting) written.insert(key);
    pending.insert_or_assign(key, std::move(value));
    if (!holding) Flush();
}

void Store::Check() {
    if (state == Saving::Off || !db || !Vanished()) return;
    MakeAgain();
    Flush(false, true);
}

bool Store::Flush(bool quitting, bool now) {
    if (state == Saving::Off) {
        pending.clear();
        wipe = false;
        return true;
    }
    if (unsavedWaiting && (quitting || unsavedRetry.Due())) TakeUnsaved(false);
    // At quit the file is looked at even with nothing to write: a folder removed while play stood still would
    // otherwise take all of it.
    if (db && (quitting || !pending.empty() || wipe) && Vanished()) MakeAgain();
    if (pending.empty() && !wipe && !forgetNotes) return true;
    if (!known || (!quitting && !now && !retry.Due())) return false;
    int result = SQLITE_OK;
    if (!db) {
        // A folder made again needs its lock again, or a second copy could start on it.
        if (!HoldDataFolder()) return Hold(SQLITE_CANTOPEN, false, "another copy of the game uses the folder"), false;
        result = Open(false);
    }
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(db, quitting ? kQuitBusyMs : kPlayBusyMs);
        result = WritePending();
    }
    if (result != SQLITE_OK) return Hold(result, false), false;
    if (wipe || forgetNotes) notesStored = false;
    if (unsavedWaiting && (!written.empty() || !noted.empty())) notesStored = true;
    forgetNotes = false;
    pending.clear();
    wipe = false;
    heldSince.reset();
    // The notes go only after the file that they are of, so that a kill between the two never reads that file
    // again without them.
    if (std::exchange(takingUnsaved, false)) RemoveWithJournal(unsaved), forgetNotes = notesStored;
    if (std::exchange(told, false)) Warn(fmt::format("Progress is saved in {} again.", file));
    UpdateSavingState();
    return true;
}

void Store::UpdateSavingState() {
    Saving now = DataDir().empty() ? Saving::Off : told ? Saving::Held : unsavedWaiting ? Saving::Waiting : Saving::On;
    if (std::exchange(state, now) != now) ++changes;
}

int Store::Open(bool read) {
    std::error_code ignored;
    std::filesystem::create_directories(DataDir(), ignored);
    // The file may be reached through the player's own link or have a second name, as a backup of hard links
    // gives it; its side files lie where SQLite keeps them.
    const std::string kept = WhereSqliteKeeps(file);
    if (KindOf(file) == Kind::Other || !SideFilesFit(kept)) return SQLITE_CANTOPEN;
    // A file that is not there, or not the one this run wrote, is made anew: all that memory holds goes in.
    auto before = IdentityOf(file);
    bool madeAnew = before == std::pair<dev_t, ino_t>{} || (opened != std::pair<dev_t, ino_t>{} && before != opened);
    LetSideFilesBeWritten(kept);
    int result = sqlite3_open_v2(UriOf(file).c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI,
                                 nullptr);
    if (result != SQLITE_OK) return result;
    // The file now is the one that the connection writes, kept open even through a wait for another writer.
    opened = IdentityOf(file);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kStartBusyMs);
    result = sqlite3_exec(db,
                          "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                          "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value) WITHOUT ROWID",
                          nullptr, nullptr, nullptr);
    if (result == SQLITE_OK && read) result = Read();
    // A file without write permission opens, but only for reading.
    if (result == SQLITE_OK && sqlite3_db_readonly(db, "main") == 1) result = SQLITE_READONLY;
    if (result == SQLITE_OK && !read && madeAnew && known) {
        for (auto& [key, value] : values) pending.insert_or_assign(key, value);
        wipe = true;
        Warn(fmt::format("{} was removed or replaced; it is made again with all the progress of this run.", file));
    }
    return result;
}

bool Store::Vanished() const {
    struct stat info {};
    if (stat(file.c_str(), &info) != 0) return errno == ENOENT || errno == ENOTDIR;
    return std::pair{info.st_dev, info.st_ino} != opened;
}

void Store::MakeAgain() {
    Close();
    // Whatever was in the file is gone with it; memory holds all of it.
    for (auto& [key, value] : values) pending.insert_or_assign(key, value);
    wipe = true;
    retry.Now();
}

void Store::ReadWithoutWriting() {
    switch (KindOf(file)) {
        case Kind::Absent: known = true; return;
        case Kind::Other: return;
        case Kind::Plain: break;
    }
    // Side files that SQLite may not open leave the file alone to be read, from a copy of it by itself.
    const std::string kept = WhereSqliteKeeps(file);
    if (!SideFilesFit(kept)) {
        ReadPrivateCopy(file, nullptr, [this](const std::string& copy) {
            return ReadAt(UriOf(copy), SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI);
        });
        return;
    }
    if (ReadAt(UriOf(file, "mode=ro"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)) return;
    // With no WAL, the file alone is the newest state; SQLite may read it as one that nobody changes.
    struct stat wal {};
    bool noWal = stat((kept + "-wal").c_str(), &wal) != 0 ? errno == ENOENT : S_ISREG(wal.st_mode) && !wal.st_size;
    if (noWal && ReadAt(UriOf(file, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)) return;
    // Another program holds the file, or the folder cannot take the WAL's index: a private copy of the database
    // and its WAL, in a folder that can, reads as the file would.
    ReadPrivateCopy(kept, "-wal", [this](const std::string& copy) {
        return ReadAt(UriOf(copy), SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI);
    });
}

bool Store::ReadAt(const std::string& uri, int flags) {
    int result = sqlite3_open_v2(uri.c_str(), &db, flags, nullptr);
    if (result == SQLITE_OK) sqlite3_busy_timeout(db, kStartBusyMs), result = Read();
    Close();
    return result == SQLITE_OK;
}

int Store::Read() {
    // The values and the notes beside them are read as they stood at one moment.
    int result = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) return result;
    std::unordered_map<std::string, Value> read;
    switch (ShapeOf(db, "preferences", {"key", "value"}, result)) {
        // Not the store's own table: what it holds cannot be told apart from damage.
        case Shape::Foreign: result = SQLITE_CORRUPT; break;
        case Shape::Unreadable:
        case Shape::Missing: break;
        case Shape::Ours: {
            sqlite3_stmt* row = nullptr;
            result = sqlite3_prepare_v2(db, "SELECT key, value FROM preferences", -1, &row, nullptr);
            while (result == SQLITE_OK && (result = sqlite3_step(row)) == SQLITE_ROW) {
                result = SQLITE_OK;
                auto key = TextOf(row, 0);
                auto value = ValueOf(row, 1);
                if (key && value) read[*key] = *value;
            }
            sqlite3_finalize(row);
            if (result == SQLITE_DONE) result = SQLITE_OK;
        }
    }
    if (result == SQLITE_OK) result = ReadNotes();
    sqlite3_exec(db, result == SQLITE_OK ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) return result;
    values = std::move(read);
    known = true;
    return SQLITE_OK;
}

int Store::ReadNotes() {
    noted.clear();
    waitingFile.clear();
    notesStored = false;
    int result = SQLITE_OK;
    // A table of that name but not of this shape is not the store's, and is left as it is.
    if (ShapeOf(db, kNotes, {"key", "unsaved"}, result) != Shape::Ours) return result;
    sqlite3_stmt* row = nullptr;
    result = sqlite3_prepare_v2(db, fmt::format("SELECT key, unsaved FROM {}", kNotes).c_str(), -1, &row, nullptr);
    while (result == SQLITE_OK && (result = sqlite3_step(row)) == SQLITE_ROW) {
        result = SQLITE_OK;
        auto key = TextOf(row, 0);
        auto of = TextOf(row, 1);
        if (key && of) noted.insert(*key), waitingFile = *of;
    }
    sqlite3_finalize(row);
    notesStored = true;
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int Store::WritePending() {
    int result = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) return result;
    if (wipe) result = sqlite3_exec(db, "DELETE FROM preferences", nullptr, nullptr, nullptr);
    sqlite3_stmt *upsert = nullptr, *erase = nullptr;
    if (result == SQLITE_OK) {
        result =
            sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)", -1, &upsert, nullptr);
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
    if (result == SQLITE_OK) result = WriteNotes();
    if (result == SQLITE_OK) result = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return result;
}

/// Inside the transaction of the changes that they are of. The notes in memory count once that has committed, so
/// they are set again at each try.
int Store::WriteNotes() {
    bool drop = notesStored && (wipe || forgetNotes);
    int result =
        drop ? sqlite3_exec(db, fmt::format("DROP TABLE IF EXISTS {}", kNotes).c_str(), nullptr, nullptr, nullptr)
             : SQLITE_OK;
    bool keep = unsavedWaiting && (!written.empty() || !noted.empty());
    if (result == SQLITE_OK && keep) {
        result = sqlite3_exec(
            db,
            fmt::format("CREATE TABLE IF NOT EXISTS {}(key TEXT PRIMARY KEY, unsaved TEXT NOT NULL) WITHOUT ROWID",
                        kNotes)
                .c_str(),
            nullptr, nullptr, nullptr);
    }
    sqlite3_stmt* note = nullptr;
    if (result == SQLITE_OK && keep) {
        result = sqlite3_prepare_v2(db, fmt::format("INSERT OR REPLACE INTO {} VALUES(?, ?)", kNotes).c_str(), -1,
                                    &note, nullptr);
    }
    // Where the table is new, every key saved while the file waited goes in; else those of these changes.
    bool all = !notesStored || drop;
    std::set<std::string> keys = written;
    if (all) keys.insert(noted.begin(), noted.end());
    for (const std::string& key : keys) {
        if (result != SQLITE_OK || !keep) break;
        if (!all && !pending.contains(key)) continue;
        sqlite3_bind_text(note, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(note, 2, waitingFile.data(), static_cast<int>(waitingFile.size()), SQLITE_STATIC);
        result = sqlite3_step(note);
        if (result == SQLITE_DONE) result = SQLITE_OK;
        sqlite3_reset(note);
    }
    sqlite3_finalize(note);
    return result;
}

void Store::Hold(int result, bool atStart, const char* why) {
    double now = timing::RealNow();
    if (!IsBusy(result)) Close();
    retry.Failed(heldSince.has_value());
    if (!heldSince) heldSince = now;
    if (told || (IsBusy(result) && !atStart && now - *heldSince < kBusyBeforeTelling)) return;
    told = true;
    UpdateSavingState();
    const char* what = !known ? "The saved progress there cannot be read either; play goes on from the start"
                       : atStart && !values.empty() ? "Play goes on with the saved progress"
                                                    : "Play goes on";
    Warn(fmt::format("Cannot write {} ({}). {}, but progress is not being saved until that works again.", file,
                     why ? why : sqlite3_errstr(result), what));
}

void Store::Close() { sqlite3_close(std::exchange(db, nullptr)); }

void Store::SetAsideDamaged() {
    values.clear();
    if (auto kept = SetAside(file); !kept.empty()) {
        Warn(
            fmt::format("The preference file was damaged, or not the game's own. It is kept as {}; the game starts "
                        "fresh.",
                        kept));
    }
}

}  // namespace engine::prefs
