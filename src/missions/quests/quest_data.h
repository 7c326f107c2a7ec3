#pragma once

#include "core/prelude.h"
#include "engine/audio/audio.h"

namespace game {

/// One designed quest. Nothing in it changes during play.
class QuestData : public Component {
public:
    static constexpr int kFightAndDeliver = 1, kFight = 2;

    int currentQuestIndex = 0;
    Ref<Object> PlayerPosition;  ///< where the player is put when the call is accepted
    bool isCutscene = false;
    int CutSceneIndex = 0;
    bool isAgentLocation = false;
    Ref<Object> QuestStarterPosition, QuestLocation;
    int NumberOfDialogs = 0;
    std::vector<std::string> Dialogs;  ///< the first is also the mission statement of a quest without a cutscene
    std::vector<AudioClipPtr> DialogClips;
    Ref<Object> NextDialogButton;
    std::string QuestStartText;
    int CharacterNumber = 0, DeliveryCharacterNumber = 0;
    int QuestType = kFight;
    int NumberOfEnemies = 0;
    ObjectList EnemyLocations, EnemyPool;
    std::string QuestReachMessage;
    AudioClipPtr QuestReachClip;
    Template Collectible;
    std::string CollectibleMessage;
    Ref<Object> DeliveryQuestLocation;
    std::string ReturnToAgentMessage, CollectibleItemName, QuestEndMessage;
    AudioClipPtr QuestEndClip;
    std::string QuestVideoText;
    Ref<Object> ContinueButton, girlImage;
};

/// All the quests, in order.
class QuestContainer : public Component {
public:
    std::vector<Ref<QuestData>> QuestDataContainer;
};

}  // namespace game
