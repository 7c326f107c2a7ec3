// The career's level table.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/per_game.h"

namespace game {

enum class LevelTypes { Kills = 1, Points };
enum class EnemyTypes { Shooter = 1, SwordNinja, HeavyRobot, GundumRobot, All };

struct ModeLevel {
    std::string LvlName = "Lvl 1";
    int LevelNo = 0;  ///< from 1
    LevelTypes LevelType{};
    EnemyTypes EnemyType{};
    int MaxEnemies = 5;  ///< in a batch
    int LevelKills = 4;
    int LevelPoints = 1000;
};

struct ModeLevelData {
    std::vector<ModeLevel> ModeLevels;
};

/// Where the level tables are published.
struct ModeDataManager {
    static inline engine::Static<ModeLevelData> CareerModeData{ModeLevelData{}}, BikeModeData{ModeLevelData{}};
};

}  // namespace game
