#include "engine/storage/prefs.h"

#include <sqlite3.h>

#include <cctype>
#include <cfloat>
#include <cstring>
#include <map>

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

int Primary(int result) { return result & 0xff; }
bool IsDamage(int result) {
    return Primary(result) == SQLITE_CORRUPT || Primary(result) == SQLITE_NOTADB || Primary(result) == SQLITE_ERROR;
}
bool IsBusy(int result) { return Primary(result) == SQLITE_BUSY || Primary(result) == SQLITE_LOCKED; }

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

/// Reads come from memory. Changes wait in `pending` until a transaction takes them all.
class Store {
public:
    Store() {
        if (DataDir().empty()) return;
        std::error_code ignored;
        std::filesystem::create_directories(DataDir(), ignored);
        int result = Open(true);
        if (IsDamage(result)) {
            Close();
            SetAside();
            result = Open(true);
        }
        state = Saving::On;
        if (result != SQLITE_OK) {
            Close();
            if (!known) ReadOnly();
            Hold(result, true);
        }
        TakeUnsaved();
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
        Flush(false, true);
    }

    /// Writes what is pending in one transaction, unless the last failure asks to wait a little longer.
    bool Flush(bool quitting = false, bool now = false) {
        if (state == Saving::Off) {
            pending.clear();
            wipe = false;
        }
        if (pending.empty() && !wipe) return true;
        if (!known || (!quitting && !now && timing::RealNow() < retryAt)) return false;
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
        if (std::exchange(state, Saving::On) == Saving::Held) {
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

    static std::string TextOf(sqlite3_stmt* row, int column) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
    }

    static std::optional<Value> ValueOf(sqlite3_stmt* row, int column) {
        switch (sqlite3_column_type(row, column)) {
            // Whatever another program stored, a number is limited, never wrapped.
            case SQLITE_INTEGER:
                return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), INT_MIN, INT_MAX));
            case SQLITE_FLOAT:
                return static_cast<float>(
                    std::clamp(sqlite3_column_double(row, column), -double(FLT_MAX), double(FLT_MAX)));
            case SQLITE_TEXT: return TextOf(row, column);
        }
        return std::nullopt;
    }

    /// At quit, changes that the file still would not take go to a file of their own, for the next start.
    bool KeepUnsaved() {
        if (wipe) return false;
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

    /// What the last run could not write comes first.
    void TakeUnsaved() {
        std::error_code error;
        if (!known || !std::filesystem::exists(unsaved, error)) return;
        sqlite3* side = nullptr;
        sqlite3_stmt* row = nullptr;
        if (sqlite3_open_v2(unsaved.c_str(), &side, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(side, "SELECT key, value, deleted FROM preferences", -1, &row, nullptr) == SQLITE_OK) {
            while (sqlite3_step(row) == SQLITE_ROW) {
                std::string key = TextOf(row, 0);
                auto value = sqlite3_column_int(row, 2) ? std::nullopt : ValueOf(row, 1);
                value ? void(values.insert_or_assign(key, *value)) : void(values.erase(key));
                pending.insert_or_assign(key, value);
            }
        }
        sqlite3_finalize(row);
        sqlite3_close(side);
        takingUnsaved = true;
        Flush(false, true);
    }

    int Open(bool read) {
        int result = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (result != SQLITE_OK) return result;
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

    /// When the file cannot be opened for writing, what it holds still counts.
    void ReadOnly() {
        std::error_code error;
        if (!std::filesystem::exists(file, error) && !error) {
            known = true;
            return;
        }
        // Without write access to the folder, a WAL file can only be read as a file that nobody changes.
        for (const char* query : {"mode=ro", "immutable=1"}) {
            int result =
                sqlite3_open_v2(UriOf(file, query).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
            if (result == SQLITE_OK) sqlite3_busy_timeout(db, kStartBusyMs), result = Read();
            Close();
            if (result == SQLITE_OK) return;
        }
    }

    int Read() {
        sqlite3_stmt* row = nullptr;
        int result = sqlite3_prepare_v2(db, "SELECT key, value FROM preferences", -1, &row, nullptr);
        if (result != SQLITE_OK) return result;
        std::unordered_map<std::string, Value> read;
        while ((result = sqlite3_step(row)) == SQLITE_ROW) {
            if (auto value = ValueOf(row, 1)) read[TextOf(row, 0)] = *value;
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
    void Hold(int result, bool atStart) {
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
                         sqlite3_errstr(result), what));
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
    sqlite3* db = nullptr;
    std::map<std::string, std::optional<Value>> pending;  ///< empty: deleted
    bool wipe = false, takingUnsaved = false;
    /// What the file holds is in memory, so that writing cannot lose progress that was never read.
    bool known = false;
    std::optional<double> heldSince;
    double backOff = 0, retryAt = 0;
};

/// Made with the game, the store itself on first use.
struct Holder {
    std::unique_ptr<Store> store;
    bool holding = false;
};

Store& TheStore() {
    auto& holder = PerGame<Holder>();
    if (!holder.store) {
        holder.store = std::make_unique<Store>();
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
