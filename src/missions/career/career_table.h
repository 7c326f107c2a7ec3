// What the level list and the career's driver agree on.
#pragma once

namespace game {

inline constexpr const char *kCareerLevelKey = "CareerModeCurrentLevel",
                            *kCareerUnlockedKey = "CareerModeTotalUnlockedLevels";

/// Publishes the five remote records as ModeDataManager's career table. Returns its length, which is at least 1.
int PublishCareerTable();

/// Picks which of `count` pictures stands for a level, at random from the game's stream, and keeps the pick for the
/// rest of the run. The level list picks anew each time it is built.
int PickLevelPicture(int level, int count);
/// The picture that the level list last picked for the level in this run, or a new pick if it has made none: the
/// level's cover in play shows the level's thumbnail.
int LevelPicture(int level, int count);

}  // namespace game
