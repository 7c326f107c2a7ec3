// Puts the local form of every outside service behind its interface.
#pragma once

#include <chrono>
#include <functional>

namespace platform {

struct Options {
    int memoryMb = 0;  ///< 0 asks the machine
    int osLevel = 30;
    bool adsFill = true;
    /// The calendar's date and time; without one, the system clock.
    std::function<std::chrono::system_clock::time_point()> now;
};

/// Call it once the game exists and before its first scene. Without it the services run with the default options.
void Install(Options options);

}  // namespace platform
