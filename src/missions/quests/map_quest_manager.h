#pragma once

#include "core/prelude.h"
#include "engine/ui/controls.h"

namespace game {

struct MapQuestData {
    std::string QuestName, QuestDescription;
    int QuestIndex = 0;
    Ref<Object> SelectedQuestGlow;
};

/// The full map's list of quests, from which any can be started and the running one aborted.
class MapQuestManager : public Component {
public:
    Ref<ui::Text> QuestNameText, QuestDescriptionText;
    Ref<ui::Button> StartButton, AbortButton, MapBackButton;
    Ref<Object> StartButtonPointer;
    std::vector<MapQuestData> MapQuestDatas;  ///< in the order of the quests
    Ref<Object> QuestButtons, TutorialQuestButtons;
    int currentMapQuest = 0;

    void ShowMapQuestButtons();
    void ShowDataMapQuestData(int index);
    void SelectMapQuest(int questIndex);
    void StartOnMapQuest();
    void AbortOnMapQuest();

private:
    void OnSwitchOn() override;
};

}  // namespace game
