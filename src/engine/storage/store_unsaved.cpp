// What a run could not write before it quit waits in a file of its own, read at the next start.
#include <sqlite3.h>
#include <sys/stat.h>

#include "engine/core.h"
#include "engine/game.h"
#include "engine/storage/store.h"
#include "engine/storage/store_files.h"

namespace engine::prefs {
namespace {

/// The file may be written only as itself: never through a link, a second name, or a FIFO.
bool MayWrite(const std::string& path) { return AbsentOrLoneFile(path) && AbsentOrLoneFile(path + "-journal"); }

/// Tells one file from another that may later stand at its name, and from itself once it has been changed.
std::string IdentityOf(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return "";
    return fmt::format("{}:{}:{}:{}.{:09}", info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec,
                       info.st_mtim.tv_nsec);
}

/// Whether a database holds no table at all: a file of no bytes reads as one.
bool HoldsNoTable(sqlite3* db) {
    sqlite3_stmt* row = nullptr;
    bool none =
        sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table'", -1, &row, nullptr) == SQLITE_OK &&
        sqlite3_step(row) == SQLITE_DONE;
    sqlite3_finalize(row);
    return none;
}

}  // namespace

bool Store::KeepUnsaved() {
    if (wipe || !MayWrite(unsaved) || !HoldDataFolder()) return false;
    Close();
    sqlite3* side = nullptr;
    sqlite3_stmt* insert = nullptr;
    int result = sqlite3_open_v2(UriOf(unsaved).c_str(), &side,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    if (result == SQLITE_OK) {
        result = sqlite3_exec(side,
                              "BEGIN; CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value, deleted)"
                              " WITHOUT ROWID",
                              nullptr, nullptr, nullptr);
    }
    if (result == SQLITE_OK) {
        result = sqlite3_prepare_v2(side, "INSERT OR REPLACE INTO preferences VALUES(?, ?, ?)", -1, &insert, nullptr);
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

Store::Found Store::ReadUnsaved(const std::string& path, int flags, std::vector<Row>& rows) {
    if (KindOf(path) != Kind::Plain || !AbsentOrLoneFile(path + "-journal")) return Found::Unreadable;
    sqlite3* side = nullptr;
    sqlite3_stmt* row = nullptr;
    rows.clear();
    int result = sqlite3_open_v2(UriOf(path).c_str(), &side, flags | SQLITE_OPEN_URI, nullptr);
    Shape shape = Shape::Unreadable;
    bool noTable = false;
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(side, kPlayBusyMs);
        shape = ShapeOf(side, "preferences", {"key", "value", "deleted"}, result);
    }
    if (shape == Shape::Missing) noTable = HoldsNoTable(side);
    if (shape == Shape::Ours) {
        result = sqlite3_prepare_v2(side, "SELECT key, value, deleted FROM preferences", -1, &row, nullptr);
    }
    while (shape == Shape::Ours && result == SQLITE_OK && (result = sqlite3_step(row)) == SQLITE_ROW) {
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
    // An empty file holds nothing of anybody's; one that another program made is kept, as a damaged one is.
    if (noTable) return Found::Nothing;
    if (shape == Shape::Missing || shape == Shape::Foreign || IsDamage(result)) return Found::Damaged;
    return result == SQLITE_DONE ? Found::Rows : Found::Unreadable;
}

void Store::TakeUnsaved(bool atStart) {
    if (!known) {
        unsavedWaiting = false;
        return UpdateSavingState();
    }
    // Notes of a file that is gone, or that has changed since, count no longer; they are written again of the file
    // that waits now. What this run saved is newer than any earlier run's file.
    if (std::string identity = IdentityOf(unsaved); identity != waitingFile) {
        noted.clear();
        forgetNotes = notesStored;
        waitingFile = identity;
    }
    if (KindOf(unsaved) == Kind::Absent) {
        unsavedWaiting = false;
        return UpdateSavingState();
    }
    std::vector<Row> rows;
    Found found = ReadUnsaved(unsaved, SQLITE_OPEN_READONLY, rows);
    // Held by another program, it still reads as it stood at its last commit.
    if (found == Found::Unreadable && KindOf(unsaved) == Kind::Plain && AbsentOrLoneFile(unsaved + "-journal")) {
        ReadPrivateCopy(unsaved, "-journal", [&](const std::string& copy) {
            found = ReadUnsaved(copy, SQLITE_OPEN_READWRITE, rows);
            return found != Found::Unreadable;
        });
    }
    EarlierRun became = EarlierRun::Taken;
    switch (found) {
        case Found::Unreadable: return WaitForUnsaved(atStart);
        case Found::Damaged:
            became = EarlierRun::SetAside;
            if (auto kept = SetAside(unsaved); !kept.empty()) {
                Warn(fmt::format("{} was damaged, or not the game's own, and is kept as {}; what it held is not read.",
                                 unsaved, kept));
            }
            forgetNotes = notesStored;
            break;
        case Found::Nothing:
            became = EarlierRun::Empty;
            RemoveWithJournal(unsaved);
            forgetNotes = notesStored;
            break;
        case Found::Rows:
            for (auto& [key, value] : rows) {
                // A key of the run's own counts only as this run has it: another version here would wipe the
                // store. What was saved while the file waited, in this run or an earlier one, is newer than it.
                if (auto own = ownKeys.find(key); own != ownKeys.end() && (!value || *value != own->second)) continue;
                if (written.contains(key) || noted.contains(key)) continue;
                value ? void(values.insert_or_assign(key, *value)) : void(values.erase(key));
                pending.insert_or_assign(key, value);
            }
            takingUnsaved = true;
            break;
    }
    if (std::exchange(unsavedWaiting, false)) earlier = became;
    UpdateSavingState();
}

/// A file that cannot be read now is kept and tried again, as held changes are; this run's own changes are
/// written meanwhile, and noted as newer than it.
void Store::WaitForUnsaved(bool atStart) {
    unsavedRetry.Failed(unsavedWaiting);
    if (std::exchange(unsavedWaiting, true)) return;
    UpdateSavingState();
    Warn(
        fmt::format("Cannot read {}, which keeps progress of an earlier run. Play goes on{}, and this run is saved; "
                    "that file stays and is tried again until it is read.",
                    unsaved, atStart ? " without it" : ""));
}

}  // namespace engine::prefs
