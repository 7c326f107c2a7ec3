// The ten quests of assets/quests.json, and everything in the game-play scene that serves them.
#pragma once

#include "content/play/play_interface.h"
#include "engine/audio/speech.h"

namespace content {

/// Needs the play interface and the maps.
void BuildQuests(GameplayScene& scene);

namespace quests {

struct Design {
    std::string name, summary, district, start, reach;
    int clearing = 0, agent = 0;
    bool cutscene = false;
    std::vector<std::string> dialog, enemies;
    struct Delivery {
        std::string item, look, thanks;
        int to = 0;
    };
    std::optional<Delivery> delivery;
};
const std::vector<Design>& Designs();

/// The people who hand out quests and take deliveries.
struct Contact {
    std::string id, title;
    Voice voice;
    Template model;
    ui::Sprite Face() const { return theme::Portrait(title, model, {.yaw = 165, .focus = 0.4f}); }
};
const std::vector<Contact>& Contacts();

/// The player stands this far in front of the agent.
inline constexpr float kTalkingDistance = 3;

/// The agent, the marker and the delivery point.
void BuildQuestPlaces(GameplayScene& scene);
/// The call screen, the texts of play and the celebration.
void BuildQuestScreens(GameplayScene& scene);
void BuildMapQuestList(GameplayScene& scene);
Template Collectible(const std::string& look);
/// The agent's briefing, which lasts as long as its lines.
Template Briefing(GameManager& game);

}  // namespace quests
}  // namespace content
