#include "engine/storage/prefs.h"

#include <sqlite3.h>

#include "engine/core.h"
#include "engine/game.h"

namespace engine::prefs {
namespace {

/// Reads come from memory; every change is written through to the file for as long as that works.
class Store {
public:
    Store() {
        if (DataDir().empty()) return;
        std::error_code ignored;
        std::filesystem::create_directories(DataDir(), ignored);
        int result = Open();
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
            Close();
            values.clear();
            SetAside();
            result = Open();
        }
        if (result != SQLITE_OK) GiveUp(result);
    }
    ~Store() { Close(); }

    void Set(const std::string& key, Value value) {
        auto [entry, added] = values.try_emplace(key, value);
        if (!added && std::exchange(entry->second, value) == value) return;
        Write("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)", {key, value});
    }

    void Write(const char* sql, std::initializer_list<Value> parameters) {
        if (!db) return;
        sqlite3_stmt* statement = nullptr;
        int result = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        if (result == SQLITE_OK) {
            int index = 0;
            for (const Value& parameter : parameters) Bind(statement, ++index, parameter);
            result = sqlite3_step(statement);
        }
        sqlite3_finalize(statement);
        if (result != SQLITE_DONE) GiveUp(result);
    }

    std::unordered_map<std::string, Value> values;

private:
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

    int Open() {
        int result = sqlite3_open(file.c_str(), &db);
        if (result != SQLITE_OK) return result;
        sqlite3_busy_timeout(db, 500);
        result = sqlite3_exec(db,
                              "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                              "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value) WITHOUT ROWID",
                              nullptr, nullptr, nullptr);
        sqlite3_stmt* row = nullptr;
        if (result == SQLITE_OK)
            result = sqlite3_prepare_v2(db, "SELECT key, value FROM preferences", -1, &row, nullptr);
        if (result != SQLITE_OK) return result;
        while ((result = sqlite3_step(row)) == SQLITE_ROW) {
            switch (sqlite3_column_type(row, 1)) {
                case SQLITE_INTEGER: values[TextOf(row, 0)] = sqlite3_column_int(row, 1); break;
                case SQLITE_FLOAT: values[TextOf(row, 0)] = static_cast<float>(sqlite3_column_double(row, 1)); break;
                case SQLITE_TEXT: values[TextOf(row, 0)] = TextOf(row, 1); break;
            }
        }
        sqlite3_finalize(row);
        return result == SQLITE_DONE ? SQLITE_OK : result;
    }

    void Close() { sqlite3_close(std::exchange(db, nullptr)); }

    void SetAside() {
        std::error_code error;
        std::string kept = file + ".damaged";
        for (int copy = 2; std::filesystem::exists(kept, error); ++copy) kept = fmt::format("{}.damaged{}", file, copy);
        for (const char* suffix : {"-shm", "-wal", ""}) std::filesystem::rename(file + suffix, kept + suffix, error);
        if (!error)
            Warn(fmt::format("The preference file was damaged. It is kept as {}; the game starts fresh.", kept));
    }

    void GiveUp(int result) {
        Warn(fmt::format("Cannot write {} ({}). Play goes on, but progress is not saved.", file,
                         sqlite3_errstr(result)));
        Close();
    }

    std::string file = DataDir() / "preferences.db";
    sqlite3* db = nullptr;
};

template <class T>
T GetAs(const std::string& key, T fallback) {
    auto value = Get(key);
    return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
}

}  // namespace

std::optional<Value> Get(const std::string& key) {
    auto& values = PerGame<Store>().values;
    auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

int GetInt(const std::string& key, int fallback) { return GetAs(key, fallback); }
float GetFloat(const std::string& key, float fallback) { return GetAs(key, fallback); }
std::string GetString(const std::string& key, const std::string& fallback) { return GetAs(key, fallback); }
void SetInt(const std::string& key, int value) { PerGame<Store>().Set(key, value); }
void SetFloat(const std::string& key, float value) { PerGame<Store>().Set(key, value); }
void SetString(const std::string& key, const std::string& value) { PerGame<Store>().Set(key, value); }
bool Has(const std::string& key) { return Get(key).has_value(); }

void Delete(const std::string& key) {
    auto& store = PerGame<Store>();
    if (store.values.erase(key)) store.Write("DELETE FROM preferences WHERE key = ?", {key});
}

void DeleteAll() {
    PerGame<Store>().values.clear();
    PerGame<Store>().Write("DELETE FROM preferences", {});
}

}  // namespace engine::prefs
