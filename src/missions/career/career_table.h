// What the level list and the career's driver agree on.
#pragma once

namespace game {

inline constexpr const char *kCareerLevelKey = "CareerModeCurrentLevel",
                            *kCareerUnlockedKey = "CareerModeTotalUnlockedLevels";

/// Publishes the five remote records as ModeDataManager's career table. Returns its length, which is at least 1.
int PublishCareerTable();

}  // namespace game
