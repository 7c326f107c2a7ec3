// The preference store. A write is on disk when it returns; a read of another type gives the default.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace engine::prefs {

using Value = std::variant<int, float, std::string>;
std::optional<Value> Get(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool Has(const std::string& key);
void Delete(const std::string& key);
void DeleteAll();

}  // namespace engine::prefs
