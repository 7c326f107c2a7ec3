// The career's level list in the main menu.
#pragma once

#include "core/prelude.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"

namespace game {

/// One level's button.
class LevelInfo : public Component {
public:
    int LevelNo = 0;  ///< from 1
    std::string LevelName;
    Ref<ui::Text> LevelNameText;
    Ref<ui::Image> LevelRender;
    Ref<ui::Button> LevelButton;
    Ref<ui::Image> LevelStateImage;
    Ref<Object> Lock, RewardedLock, Selector;
    bool isUnLocked = false;

    void LevelPressed();
    void SetLevelUnLockedStatus(bool unlock, int index);
    bool GetLevelUnLockedState(int index) const;
    void SetLevelNo(int number);
    int GetLevelNo() const { return LevelNo; }
    void SetLevelName(const std::string& name) { LevelNameText->text = LevelName = name; }
    const std::string& GetLevelName() const { return LevelName; }
    void SetLevelRenderSprite(const ui::Sprite& sprite) { LevelRender->sprite = sprite; }
    void SetLockedImageState(bool on) { Lock->SetActive(on); }
    void SetRewardedLockedImageState(bool on) { SetAllActive({RewardedLock}, on); }
    void SetSelectionImageState(const ui::Sprite& sprite) { LevelStateImage->sprite = sprite; }
    void SetLevelButtonInteractableState(bool on) { LevelButton->interactable = on; }
};

/// Builds a button for each level, opens them all, and stores the one that the player picks.
class LevelUIPanel : public Component {
public:
    static constexpr float kLevelPitch = 375;  ///< units from one button to the next
    static inline Ref<LevelUIPanel> instance;
    Template LevelPrefab;
    Ref<Object> LevelContainer;
    std::vector<Ref<LevelInfo>> Levels;
    std::vector<ui::Sprite> LevelSprite;
    ui::Sprite LevelSelectSprite, LevelNormalSprite, LevelLockedSprite;
    Ref<ui::Box> contentPanel;
    int currentLevel = 1, totalUnlockedLevels = 1;
    bool isTesting = false;
    int TestLevelNO = 1, TestTotalUnlockedLevels = 1;

    void LevelButtonPressed(int index);
    void UpdateLevelsUI();
    void SetData();
    void UnlockAllLevels();
    void EnableSelector();
    /// A random one of LevelSprite for the level's thumbnail, which its cover in play shows too.
    ui::Sprite RandomLevelSprite(int level) const;
    /// Brings the highest open level into view.
    void SnapTo() { contentPanel->position.x = static_cast<float>(totalUnlockedLevels - 1) * -kLevelPitch; }

private:
    void OnSwitchOn() override;
    void OnSwitchOff() override { instance = nullptr; }
    void OnStart() override;

    int TotalNumberOfLevels = 50;
};

}  // namespace game
