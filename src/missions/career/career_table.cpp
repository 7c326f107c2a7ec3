#include "missions/career/career_table.h"

#include "core/config/byte_brew_config.h"
#include "engine/math/random.h"
#include "engine/scene/per_game.h"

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

namespace {
/// Outlives the menu, so that the level that the player picks there shows the same picture in play.
struct LevelPictures {
    std::unordered_map<int, int> picks;
};
}  // namespace

int PickLevelPicture(int level, int count) { return PerGame<LevelPictures>().picks[level] = Random().Range(0, count); }

int LevelPicture(int level, int count) {
    const auto& picks = PerGame<LevelPictures>().picks;
    const auto pick = picks.find(level);
    return pick != picks.end() && pick->second < count ? pick->second : PickLevelPicture(level, count);
}

}  // namespace game
