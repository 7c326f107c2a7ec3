// A player that sees only what the driver shows and acts only by touch. It throws when it is stuck.
#pragma once

#include "playtest/driver.h"

namespace playtest {

/// Plays until the named goal is met.
void Play(Driver& driver, const std::string& goal);
void PlayQuest(Driver& driver);
void PlayCareer(Driver& driver);
void PlayRing(Driver& driver);
void PlayTutorial(Driver& driver);
void PlayFirstRun(Driver& driver);
void PlayWaves(Driver& driver);
/// Seeded random touches on whatever is usable, short of quitting or opening a link.
void PlayMonkey(Driver& driver, float seconds);

}  // namespace playtest
