/*
 * Turns the designs into playable quests in the city, with their places, texts, voice lines,
 * enemies and deliveries. BuildQuests makes the screens and the shared places first, since
 * BuildQuest adds briefings to the agent and takes a button from it. Each QuestData is then
 * numbered by its position in Designs(), and the call screen and the map list find a quest by that
 * same number.
 */
#include "content/quests/quests.h"

#include "content/city/plan.h"
#include "content/enemies/enemies.h"
#include "content/sounds/sounds.h"
#include "missions/quests/quest_data.h"
#include "missions/quests/quest_starter.h"

namespace content {
using namespace quests;
using namespace theme;

namespace {

// The position in names is cast to a District, so this order must match the enum's: "Park" becomes
// 3.
const city::Clearing& ClearingOf(const Design& design) {
    const std::vector<std::string> names{"Towers", "OldTown", "Homes", "Park", "Harbour", "Industry"};
    auto district = static_cast<city::District>(std::ranges::find(names, design.district) - names.begin());
    return city::CityPlan().ClearingIn(district, design.clearing);
}

/// The place on a straight stretch of pavement that is nearest the point; the road lies to its left.
city::Spot PavementNear(Vec3 point) {
    std::optional<city::Spot> best;
    for (auto& block : city::CityPlan().blocks) {
        for (auto& spot : block.pavement) {
            // Just past the middle of a side, nothing stands at the kerb.
            float along = Dot(spot.position - block.position, spot.Rotation() * kForward);
            // Keeps spots 2 to 10 units before the middle of a side whose yaw is within a degree
            // of a right angle. A yaw of 89.5 gives 0.5 and passes; 45 gives 46 and is skipped,
            // which leaves out the corners.
            if (along > -2 || along < -10 || Repeat(spot.yaw + 1, 90) > 2) continue;
            if (!best || Distance(spot.position, point) < Distance(best->position, point)) best = spot;
        }
    }
    // Moving 8 forward turns the range of -10 to -2 into -2 to 6, around the middle of the side.
    best->position = best->At({0, 0, 8});
    return *best;
}

// A name missing from the table throws from at(), so a misspelt enemy stops the build.
EnemyKind EnemyNamed(const std::string& name) {
    using enum EnemyKind;
    return std::map<std::string, EnemyKind>{{"Gunman", Gunman},           {"RaiderRobot", RaiderRobot},
                                            {"PoliceRobot", PoliceRobot}, {"Droid", Droid},
                                            {"Walker", Walker},           {"Tank", Tank},
                                            {"Helicopter", Helicopter},   {"Dragon", Dragon}}
        .at(name);
}

/// The first enemy's last child is a camera that shows it; this gives that shot its title and the caller's face.
void DressReveal(GameManager& game, const Design& design, QuestData& quest) {
    // Takes the first enemy's camera, so the pool must be filled before this runs and the design
    // needs at least one enemy.
    Object& shot = *quest.EnemyPool.front()->Children().back();
    Object& screen = Screen(shot, "Title", order::Hud);
    AddLetterbox(screen).text = design.cutscene ? design.start : "";
    Heading(screen, design.name, TopStrip(10, 80), 54, colors::Accent);
    const Contact& caller = Contacts()[design.agent];
    quest.girlImage = Picture(screen, caller.Face(), BottomLeft(20, 0, 230, 230)).Self().SetActive(false);
    // The player was moved to the agent after the camera was last put behind them.
    WhenOff(shot, [&game] {
        if (game.QuestObject && game.QuestObject->IsActive()) game.RotateRobotTowards(*game.QuestObject);
    });
}

QuestData& BuildQuest(GameplayScene& scene, const Design& design, Object& parent) {
    GameManager& game = scene.game;
    Object& root = parent.AddChild(design.name);
    auto& quest = root.Add<QuestData>();
    // Places are children of the quest's root, and QuestData keeps references to them rather than
    // bare coordinates.
    auto mark = [&](Vec3 position, float yaw) { return Ref(root.AddChild("Place", position, Euler(0, yaw, 0))); };
    const city::Clearing& clearing = ClearingOf(design);
    const Contact& agent = Contacts()[design.agent];

    city::Spot meeting = PavementNear(clearing.At({45, 0, 60}));
    // The player stands kTalkingDistance behind the agent's spot and looks along the pavement,
    // while the agent is turned by 180 to face them. With a meeting yaw of 90 the agent has 270.
    quest.PlayerPosition = mark(meeting.At({0, 0.1f, -kTalkingDistance}), meeting.yaw);
    quest.QuestStarterPosition = mark(meeting.position, meeting.yaw + 180);
    quest.QuestLocation = mark(clearing.At({0, 0, 13}), clearing.yaw);
    quest.CharacterNumber = design.agent;
    quest.isAgentLocation = quest.isCutscene = design.cutscene;
    if (design.cutscene) {
        auto& cutscenes = game.QuestStarterObject->CutSceneContainer;
        // Read before the push, so the size is the index the new briefing will get.
        quest.CutSceneIndex = static_cast<int>(cutscenes.size());
        cutscenes.push_back(Briefing(game));
    }
    // Every line adds one text and one clip, which keeps the two lists the same length and in
    // step.
    for (auto& line : design.dialog) {
        quest.Dialogs.push_back(fmt::format("<color=#FFB821>{}:</color> {}", agent.title, line));
        quest.DialogClips.push_back(Line(line, agent.voice));
    }
    quest.NumberOfDialogs = static_cast<int>(quest.Dialogs.size());
    quest.NextDialogButton = game.QuestStarterObject->NextDialogButton;
    quest.QuestVideoText = design.name;
    quest.QuestStartText = design.start;
    quest.QuestReachMessage = design.reach;
    quest.QuestReachClip = Line(design.reach);

    for (auto& kind : design.enemies) {
        // The first stands in the middle, and the others fan out in two ranks.
        int index = quest.NumberOfEnemies++;
        // Integer division pairs the enemies: indices 0 to 4 give sides 0, 1, -1, 2, -2, or x 0,
        // 3.2, -3.2, 6.4, -6.4. Odd pairs stand at z -9 and the rest at -2.
        float side = static_cast<float>((index + 1) / 2 * (index % 2 ? 1 : -1));
        quest.EnemyLocations.push_back(
            mark(clearing.At({side * 3.2f, 0, (index + 1) / 2 % 2 ? -9 : -2}), clearing.yaw));
        quest.EnemyPool.push_back(AddQuestEnemy(root, EnemyNamed(kind)));
    }
    DressReveal(game, design, quest);

    if (auto& delivery = design.delivery) {
        const Contact& receiver = Contacts()[delivery->to];
        // The point searched from lies on the other side of the clearing from the meeting, so the
        // item has to be carried some way.
        city::Spot place = PavementNear(clearing.At({-70, 0, 45}));
        quest.QuestType = QuestData::kFightAndDeliver;
        quest.Collectible = Collectible(delivery->look);
        quest.CollectibleItemName = delivery->item;
        quest.CollectibleMessage = "Pick up the " + delivery->item;
        quest.ReturnToAgentMessage = fmt::format("Take the {} to {}", delivery->item, receiver.title);
        quest.DeliveryQuestLocation = mark(place.position, place.yaw + 180);
        quest.DeliveryCharacterNumber = delivery->to;
        quest.QuestEndMessage = fmt::format("<color=#FFB821>{}:</color> {}", receiver.title, delivery->thanks);
        quest.QuestEndClip = Line(delivery->thanks, receiver.voice);
    }
    return quest;
}

}  // namespace

void BuildQuests(GameplayScene& scene) {
    BuildQuestScreens(scene);
    BuildQuestPlaces(scene);
    Object& root = scene.game.Quest->AddChild("Quests");
    auto& all = (scene.game.QuestDataHolder = root.Add<QuestContainer>())->QuestDataContainer;
    for (auto& design : Designs()) {
        QuestData& quest = BuildQuest(scene, design, root);
        // Set before the push, so the first quest gets 0.
        quest.currentQuestIndex = static_cast<int>(all.size());
        all.push_back(quest);
    }
    BuildMapQuestList(scene);
}

}  // namespace content
