#pragma once

#include "playtest/driver.h"

namespace playtest {

struct Answer {
    bool ok = false;
    std::string json;
};

/// Carries out one line of the driver's language; docs/playtest.md lists the commands.
Answer Execute(Driver& driver, const std::string& line);

}  // namespace playtest
