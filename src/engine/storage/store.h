// The preference store behind engine::prefs: what it holds in memory, and how that reaches the file.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/storage/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::prefs {

/// How long SQLite waits for another writer: a frame only a moment, as the next try comes later rather than stall
/// play; a start and a quit longer, once.
inline constexpr int kPlayBusyMs = 15, kStartBusyMs = 500, kQuitBusyMs = 2000;

/// Whether SQLite calls a result damage. Only such a file is set aside; any other failure may pass, and the file
/// must then still be there.
bool IsDamage(int result);

/// When to try again after a failure: soon after the first, then less and less often.
class Retry {
public:
    /// Counts a failure; `again` when the one before it was not followed by a success.
    void Failed(bool again);
    bool Due() const;
    void Now() { at = 0; }

private:
    double wait = 0, at = 0;
};

/// Reads come from memory. Changes wait in `pending` until a transaction takes them all.
class Store {
public:
    /// `ownKeys`: keys that only this run's writes change, with the value this run gives them.
    explicit Store(std::map<std::string, Value> ownKeys);
    ~Store();

    void Set(const std::string& key, Value value);
    void Delete(const std::string& key);
    void DeleteAll();
    /// Writes what is pending in one transaction, unless the last failure asks to wait a little longer.
    bool Flush(bool quitting = false, bool now = false);
    /// Makes sure that the file is still the one written, and writes it again when it is gone.
    void Check();

    std::unordered_map<std::string, Value> values;
    bool holding = false;  ///< inside a frame, changes wait for its drawing stage
    Saving state = Saving::Off;
    int changes = 0;
    EarlierRun earlier = EarlierRun::None;

private:
    using Row = std::pair<std::string, std::optional<Value>>;
    /// What a look at a table of the store's shape found.
    enum class Found { Rows, Nothing, Damaged, Unreadable };

    void Change(const std::string& key, std::optional<Value> value);

    // The file itself (store.cpp).
    int Open(bool read);
    bool Vanished() const;
    void MakeAgain();
    /// Reads what the file holds, the newest of it, when it cannot be opened to be written.
    void ReadWithoutWriting();
    bool ReadAt(const std::string& uri, int flags);
    int Read();
    int ReadNotes();
    int WritePending();
    void Hold(int result, bool atStart, const char* why = nullptr);
    void Close();
    void SetAsideDamaged();
    /// Works out what is true of saving now into `state`, and counts each change of it.
    void UpdateSavingState();

    // What an earlier run could not write (store_unsaved.cpp).
    bool KeepUnsaved();
    static Found ReadUnsaved(const std::string& path, int flags, std::vector<Row>& rows);
    void TakeUnsaved(bool atStart);
    void WaitForUnsaved(bool atStart);
    int WriteNotes();

    std::string file, unsaved;
    std::map<std::string, Value> ownKeys;
    /// Keys that this run saved while an earlier run's file waited to be read: newer than anything in that file.
    std::set<std::string> written;
    /// Keys that a run before saved while the same file waited, as the store's notes say.
    std::set<std::string> noted;
    sqlite3* db = nullptr;
    std::pair<dev_t, ino_t> opened{};
    std::map<std::string, std::optional<Value>> pending;  ///< empty: deleted
    bool wipe = false, takingUnsaved = false;
    /// An earlier run's unwritten changes lie in a file that could not be read yet.
    bool unsavedWaiting = false;
    Retry unsavedRetry;
    /// The earlier run's file that waits, by device, inode, size and time of change, and whether the store's file
    /// holds notes of it: the keys in `written` and `noted`, which stand over its values.
    std::string waitingFile;
    bool notesStored = false, forgetNotes = false;
    /// What the file holds is in memory, so that writing cannot lose progress that was never read.
    bool known = false;
    /// Writing has failed for long enough that the player was told.
    bool told = false;
    std::optional<double> heldSince;
    Retry retry;
};

/// Checks that a table is of the store's own shape: these columns and no others.
enum class Shape { Ours, Missing, Foreign, Unreadable };
Shape ShapeOf(sqlite3* db, const char* table, const std::set<std::string>& columns, int& result);

/// The value in a column, limited as the game could have stored it: a number never wrapped, a text not too long.
std::optional<Value> ValueOf(sqlite3_stmt* row, int column);
std::optional<std::string> TextOf(sqlite3_stmt* row, int column);
void Bind(sqlite3_stmt* statement, int index, const Value& value);

}  // namespace engine::prefs
