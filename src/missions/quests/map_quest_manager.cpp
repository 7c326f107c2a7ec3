/*
 * Lets the player pick, start and abort quests from the full map. Choosing an entry stores its
 * index, starting hands that index to the GameManager and opens the call screen, and aborting
 * tells the GameManager and analytics. Which buttons show depends on whether a quest runs, and the
 * choice outlives the panel through saved preferences.
 */
#include "missions/quests/map_quest_manager.h"

#include "core/config/byte_brew_config.h"
#include "core/game_manager.h"
#include "engine/storage/prefs.h"
#include "services/analytics/byte_brew_manager.h"

namespace game {
namespace {
GameManager& Game() { return *GameManager::Instance; }
bool QuestRuns() { return Game().OnQuest || Game().isOnMapQuest; }
}  // namespace

void MapQuestManager::OnSwitchOn() {
    // Reading the tutorial flag also clears it, so the next opening is an ordinary one unless the
    // flag is set again.
    bool tutorial = std::exchange(Game().isOnMapQuestTutorial, false);
    MapBackButton->interactable = !tutorial;
    QuestButtons->SetActive(false);
    TutorialQuestButtons->SetActive(tutorial);
    if (!tutorial && prefs::GetInt("ShowMapQuestButtons") == 1) ShowMapQuestButtons();
}

void MapQuestManager::ShowMapQuestButtons() {
    QuestButtons->SetActive(true);
    AbortButton->Self().SetActive(QuestRuns());
    StartButton->Self().SetActive(!QuestRuns());
    // Start cannot be pressed until SelectMapQuest picks an entry and so sets currentMapQuest.
    StartButton->interactable = false;
    StartButtonPointer->SetActive(false);
    // A quest begun from the map is found by the saved index, any other running quest by the
    // GameManager's own.
    if (QuestRuns()) ShowDataMapQuestData(Game().isOnMapQuest ? prefs::GetInt("CurrentMapQuest") : Game().CurrentQuest);
}

void MapQuestManager::ShowDataMapQuestData(int index) {
    MapQuestData& shown = MapQuestDatas.at(index);
    QuestNameText->text = shown.QuestName;
    QuestDescriptionText->text = shown.QuestDescription;
    for (auto& entry : MapQuestDatas) entry.SelectedQuestGlow->SetActive(&entry == &shown);
    currentMapQuest = index;
    prefs::SetInt("CurrentMapQuest", index);
}

void MapQuestManager::SelectMapQuest(int questIndex) {
    // While a quest runs, a new choice would overwrite the index by which ShowMapQuestButtons and
    // AbortOnMapQuest show it.
    if (QuestRuns()) return;
    prefs::SetInt("ShowMapQuestButtons", 1);
    ShowDataMapQuestData(questIndex);
    StartButton->interactable = true;
    SetAllActive({StartButton->Self(), StartButtonPointer}, true);
}

void MapQuestManager::StartOnMapQuest() {
    GameManager& game = Game();
    if (game.isOnMapQuest) return;
    game.ShowIncomingQuestTime = game.CallScreenFirstTimeActive = game.CallScreenTimeActive = false;
    game.isOnMapQuest = true;
    SetAllActive({game.CallResumeButton, game.QuestInstructionBox, game.UserInterface, game.PhoneCallPopup}, false);
    game.CallScreen->SetActive(true);
    game.SetCurrentQuestDataFromMapSelection(currentMapQuest);
    game.NextCallScreen();
    StartButtonPointer->SetActive(false);
    prefs::SetInt("MapQuestTutorial", 1);
}

void MapQuestManager::AbortOnMapQuest() {
    Game().CallScreenTime = static_cast<float>(Config().quest_Data.SecondCallTime);
    Game().isOnMapQuest = false;
    Game().AbortQuest();
    if (auto analytics = ByteBrewManager::Instance) {
        analytics->LevelFailedEvent();
        analytics->ProgressionEventLevelFailed();
    }
    ShowDataMapQuestData(currentMapQuest);
}

}  // namespace game
