/*
 * Builds the column of level buttons and keeps their open or locked state in the preferences.
 * OnSwitchOn fixes the number of levels, which OnStart needs to create the buttons; SetData then
 * opens them and chooses the selection. UpdateLevelsUI is the common redraw, and it also writes
 * each level's stored state, which LevelButtonPressed later checks before it accepts a press.
 */
#include "menus/level_list.h"

#include "core/config/byte_brew_config.h"
#include "core/global_timer.h"
#include "engine/storage/prefs.h"
#include "menus/main_menu.h"
#include "missions/career/career_table.h"
#include "services/analytics/byte_brew_manager.h"

namespace game {
namespace {
// Career levels and the other mode's levels share one store, so the prefix keeps them apart: level
// 7 is "CareerModeLevelUnlocked7" in career mode and plain "7" otherwise.
std::string UnlockKey(int level) { return (InCareerMode() ? "CareerModeLevelUnlocked" : "") + std::to_string(level); }
}  // namespace

void LevelInfo::LevelPressed() {
    if (MainMenu::Instance) MainMenu::Instance->LevelPressed(LevelNo);
}

void LevelInfo::SetLevelUnLockedStatus(bool unlock, int index) {
    prefs::SetInt(UnlockKey(index), unlock);
    // Reading the value back through the same key keeps the field equal to what is stored.
    isUnLocked = GetLevelUnLockedState(index);
}

bool LevelInfo::GetLevelUnLockedState(int index) const { return prefs::GetInt(UnlockKey(index)) == 1; }

void LevelInfo::SetLevelNo(int number) {
    LevelNo = number;
    LevelButton->Self().name = fmt::format("LevelInfo.LevelPressed({})", number);
}

void LevelUIPanel::OnSwitchOn() {
    instance = this;
    // std::clamp requires its upper bound to be no less than the lower, so the career table must
    // report at least 1 level.
    TotalNumberOfLevels = std::clamp(Config().generic_Data.TotalCareerModeLevels, 1, PublishCareerTable());
}

void LevelUIPanel::OnStart() {
    for (int number = 1; number <= TotalNumberOfLevels; ++number) {
        const Ref<LevelInfo> level = Instantiate(LevelPrefab, {}, {}, LevelContainer).Get<LevelInfo>();
        level->SetLevelNo(number);
        level->SetLevelName(fmt::format("Level {}", number));
        level->SetLevelRenderSprite(RandomLevelSprite(number));
        if (number == 1) level->SetLevelUnLockedStatus(true, number);
        Levels.push_back(level);
    }
    EnableSelector();
    SetData();
}

ui::Sprite LevelUIPanel::RandomLevelSprite(int level) const {
    // The early return keeps an empty picture list from reaching at(), which would throw.
    if (LevelSprite.empty()) return {};
    return LevelSprite.at(PickLevelPicture(level, static_cast<int>(LevelSprite.size())));
}

// Takes its total from Levels, so it must run after the buttons exist. The total is stored before
// the redraw because UpdateLevelsUI reads that key to set the career level. Outside career mode
// the total stays as it was.
void LevelUIPanel::UnlockAllLevels() {
    if (InCareerMode()) {
        totalUnlockedLevels = static_cast<int>(Levels.size());
        prefs::SetInt(kCareerUnlockedKey, totalUnlockedLevels);
    }
    UpdateLevelsUI();
}

void LevelUIPanel::SetData() {
    UnlockAllLevels();
    // Test values are applied after the unlocking, so they decide the second redraw: a test total
    // of 3 leaves levels 1 to 3 open and locks the rest, in the preferences too.
    if (isTesting) {
        currentLevel = TestLevelNO;
        totalUnlockedLevels = TestTotalUnlockedLevels;
    } else if (InCareerMode()) {
        currentLevel = prefs::GetInt(kCareerLevelKey, currentLevel);
        totalUnlockedLevels = prefs::GetInt(kCareerUnlockedKey, totalUnlockedLevels);
    }
    UpdateLevelsUI();
}

void LevelUIPanel::UpdateLevelsUI() {
    for (auto& level : Levels) {
        // With a total of 5, level 5 gets the selected picture, 1 to 4 the normal one, and 6
        // onward the locked one.
        const bool open = level->LevelNo <= totalUnlockedLevels;
        level->SetSelectionImageState(level->LevelNo == totalUnlockedLevels ? LevelSelectSprite
                                      : open                                ? LevelNormalSprite
                                                                            : LevelLockedSprite);
        level->SetLockedImageState(!open);
        level->SetRewardedLockedImageState(false);
        level->SetLevelButtonInteractableState(open);
        level->SetLevelUnLockedStatus(open, level->LevelNo);
    }
    SnapTo();
    if (InCareerMode()) prefs::SetInt(kCareerLevelKey, prefs::GetInt(kCareerUnlockedKey, 1));
    // A redraw moves the selection to the highest open level, and EnableSelector has to follow so
    // that the marker moves with it.
    currentLevel = totalUnlockedLevels;
    EnableSelector();
}

void LevelUIPanel::EnableSelector() {
    for (auto& level : Levels) level->Selector->SetActive(level->LevelNo == currentLevel);
}

void LevelUIPanel::LevelButtonPressed(int index) {
    if (prefs::GetInt(UnlockKey(index)) != 1) return;
    if (index <= totalUnlockedLevels) {
        for (auto& level : Levels) {
            // Locked levels are skipped so that they keep their locked picture while the selected
            // one moves.
            if (level->LevelNo <= totalUnlockedLevels)
                level->SetSelectionImageState(level->LevelNo == index ? LevelSelectSprite : LevelNormalSprite);
        }
        if (InCareerMode()) {
            SendEvent(fmt::format("CM_L_{}_PR", index));
            prefs::SetInt(kCareerLevelKey, index);
        }
    }
    currentLevel = index;
    EnableSelector();
}

}  // namespace game
