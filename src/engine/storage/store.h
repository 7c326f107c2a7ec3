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

private:
    using Row = std::pair<std::string, std::optional<Value>>;
    /// What a look at a table of the store's shape found.
    enum class Found { Rows, Nothing, Damaged, Unreadable };

    void Change(const std::string& key, std::optional<Value> value);

    // The file itself (store.cpp).
    int Open(bool read);
    bool Vanished() const;
    void MakeAgain();
    void ReadOnly();
    bool ReadAt(const std::string& uri, int flags);
    int Read();
    int WritePending();
    void Hold(int result, bool atStart, const char* why = nullptr);
    void Close();
    void SetAsideDamaged();
    /// Says what is true of saving now, and counts each change of it.
    void Tell();

    // What an earlier run could not write (store_unsaved.cpp).
    bool KeepUnsaved();
    static Found ReadUnsaved(const std::string& path, int flags, std::vector<Row>& rows);
    void TakeUnsaved(bool atStart);
    void WaitForUnsaved(bool atStart);

    std::string file, unsaved;
    std::map<std::string, Value> ownKeys;
    std::set<std::string> written;
    sqlite3* db = nullptr;
    std::pair<dev_t, ino_t> opened{};
    std::map<std::string, std::optional<Value>> pending;  ///< empty: deleted
    bool wipe = false, takingUnsaved = false;
    /// An earlier run's unwritten changes lie in a file that could not be read yet.
    bool unsavedWaiting = false;
    double unsavedBackOff = 0, unsavedRetryAt = 0;
    /// What the file holds is in memory, so that writing cannot lose progress that was never read.
    bool known = false;
    /// Writing has failed for long enough that the player was told.
    bool told = false;
    std::optional<double> heldSince;
    double backOff = 0, retryAt = 0;
};

/// Checks that a table is of the store's own shape: these columns and no others.
enum class Shape { Ours, Missing, Foreign, Unreadable };
Shape ShapeOf(sqlite3* db, const std::set<std::string>& columns, int& result);

/// The value in a column, limited as the game could have stored it: a number never wrapped, a text not too long.
std::optional<Value> ValueOf(sqlite3_stmt* row, int column);
std::optional<std::string> TextOf(sqlite3_stmt* row, int column);
void Bind(sqlite3_stmt* statement, int index, const Value& value);

}  // namespace engine::prefs
