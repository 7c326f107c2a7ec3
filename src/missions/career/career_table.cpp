#include "missions/career/career_table.h"

#include "core/config/byte_brew_config.h"
#include "engine/math/random.h"

namespace game {

int PublishCareerTable() {
    constexpr size_t kLevelsInARecord = 10;
    std::vector<ModeLevel>& levels = ModeDataManager::CareerModeData->ModeLevels;
    levels.clear();
    if (auto store = byteBrewConfig::Instance) {
        size_t count = 0;
        for (auto* record :
             {&store->careerModeLevels_Part1, &store->careerModeLevels_Part2, &store->careerModeLevels_Part3,
              &store->careerModeLevels_Part4, &store->careerModeLevels_Part5}) {
            count += std::min(record->CareerModeLevels.size(), kLevelsInARecord);
            // The table ends where a record runs short: it can have no gaps.
            if (record->CareerModeLevels.size() < kLevelsInARecord) break;
        }
        store->CareerModeData.ModeLevels.resize(count);
        store->setCareerModData();
        levels = store->CareerModeData.ModeLevels;
    }
    if (levels.empty()) levels = {{.LevelNo = 1, .LevelType = LevelTypes::Points, .EnemyType = EnemyTypes::Shooter}};
    return static_cast<int>(levels.size());
}

int LevelPicture(int level, int count) {
    // The list's picks must not hang on what else drew from the game's stream before the menu opened.
    RandomStream pictures(0x1E7E1000u + static_cast<uint64_t>(level));
    return pictures.Range(0, count);
}

}  // namespace game
