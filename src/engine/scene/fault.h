// The debug log, and the reports of callbacks that failed.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

/// Writes a line to stderr while the debug log is on.
void Log(std::string_view line);
void SetLogEnabled(bool enabled);
/// Tells the player's terminal of trouble that the game works around.
void Warn(std::string_view line);

/// Reports a programming error on stderr and carries on. Tests and the playtest driver fail on it.
void ReportFault(std::string_view where, std::string_view what);
/// The faults since the last call.
std::vector<std::string> TakeFaults();

/// A class's name without its namespace.
std::string ClassName(const std::type_info& type);

/// Runs a callback of `who`, and turns what it throws into a fault.
template <class Who, class Callback>
void Guarded(const Who& who, const char* step, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        ReportFault(ClassName(typeid(who)) + "." + step, error.what());
    }
}

}  // namespace engine
