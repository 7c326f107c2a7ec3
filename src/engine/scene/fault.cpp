/*
 * Collects reported faults until TakeFaults empties the list, and prints a text to stderr only
 * when the list does not hold it yet. The rest writes log lines, shortens class names for
 * messages, and frees the shared record behind references when its last holder lets go.
 */
#include "engine/scene/fault.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdio>

#include "engine/scene/per_game.h"
#include "engine/scene/ref.h"

namespace engine {
namespace {
Static<bool> logEnabled{true};
// Not per game: faults raised while a game is destroyed must still be read.
std::vector<std::string> faults;
constexpr size_t kMostFaults = 200;
}  // namespace

void Log(std::string_view line) {
    if (*logEnabled) Warn(line);
}

void SetLogEnabled(bool enabled) { *logEnabled = enabled; }

void Warn(std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); }

void ReportFault(std::string_view where, std::string_view what) {
    // A step that fails every frame must not flood the terminal or the memory.
    if (faults.size() >= kMostFaults) return;
    faults.push_back(fmt::format("{}: {}", where, what));
    // The fault is already in the list, so a count of 1 means that its text is new; repeats are
    // kept but not printed.
    if (std::count(faults.begin(), faults.end(), faults.back()) == 1) Warn("fault in " + faults.back());
}

std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

std::string ClassName(const std::type_info& type) {
    std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = full ? full.get() : type.name();
    // Template arguments go first, as they may hold colons: a::Pool<b::Coin> becomes a::Pool, then
    // Pool.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

void detail::Release(Life* life) noexcept {
    if (--life->holders == 0) delete life;
}

void detail::ThrowEmptyReference(const char* where) {
    std::string_view text = where;
    size_t type = text.find("T = ");
    // Skips the 4 characters of the marker and drops the closing bracket: [T = Door] leaves Door.
    if (type != text.npos) text = text.substr(type + 4, text.size() - type - 5);
    throw std::logic_error(fmt::format("used an empty reference to {}", text));
}

Tracked::~Tracked() {
    Expire();
    detail::Release(life);
}

}  // namespace engine
