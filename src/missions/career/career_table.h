// What the level list and the career's driver agree on.
#pragma once

namespace game {

inline constexpr const char *kCareerLevelKey = "CareerModeCurrentLevel",
                            *kCareerUnlockedKey = "CareerModeTotalUnlockedLevels";

/// Publishes the five remote records as ModeDataManager's career table. Returns its length, which is at least 1.
int PublishCareerTable();

/// Which of `count` pictures stands for a level: a random pick, from a stream of the level's own, so that the level
/// list and the level's cover in play show the same one in every run.
int LevelPicture(int level, int count);

}  // namespace game
