#include "content/quests/quests.h"

#include "content/city/plan.h"
#include "content/enemies/enemies.h"
#include "content/sounds/sounds.h"
#include "engine/sequencer/cutscene.h"
#include "missions/quests/quest_data.h"
#include "missions/quests/quest_starter.h"

namespace content {
using namespace quests;
using namespace theme;

namespace {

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
            if (along > -2 || along < -10 || Repeat(spot.yaw + 1, 90) > 2) continue;
            if (!best || Distance(spot.position, point) < Distance(best->position, point)) best = spot;
        }
    }
    best->position = best->At({0, 0, 8});
    return *best;
}

/// The first enemy's last child, which shows the enemies while the interface is away.
void AddReveal(GameManager& game, const Design& design, QuestData& quest, const city::Clearing& clearing) {
    constexpr float kSeconds = 6.5f;
    Object& show = quest.Self().AddChild("Reveal").SetActive(false);
    Object& camera = AddSceneCamera(show, 20);
    Object& screen = Screen(show, "Title", order::Hud);
    AddLetterbox(screen);
    Heading(screen, design.name, TopStrip(10, 80), 54, colors::Accent);

    Object& cue = quest.EnemyPool.front()->AddChild("Reveal").SetActive(false);
    auto& player = cue.Add<CutscenePlayer>();
    Vec3 focus = clearing.At({0, 2.5f, -4});
    player.Activate(show, 0, kSeconds + 1);
    player.Move(camera, 0, kSeconds + 1, {clearing.At({14, 13, 17}), focus}, {clearing.At({-7, 3.5f, 9}), focus});
    player.stopped.Subscribe(cue, [&game, &show, &cue] {
        SetAllActive({show, cue}, false);
        if (game.QuestObject->IsActive()) game.RotateRobotTowards(*game.QuestObject);
    });
}

QuestData& BuildQuest(GameplayScene& scene, const Design& design, Object& parent) {
    GameManager& game = scene.game;
    Object& root = parent.AddChild(design.name);
    auto& quest = root.Add<QuestData>();
    auto mark = [&](Vec3 position, float yaw) { return Ref(root.AddChild("Place", position, Euler(0, yaw, 0))); };
    const city::Clearing& clearing = ClearingOf(design);
    const Contact& agent = Contacts()[design.agent];

    city::Spot meeting = PavementNear(clearing.At({45, 0, 60}));
    quest.PlayerPosition = mark(meeting.At({0, 0.1f, -kTalkingDistance}), meeting.yaw);
    quest.QuestStarterPosition = mark(meeting.position, meeting.yaw + 180);
    quest.QuestLocation = mark(clearing.At({0, 0, 13}), clearing.yaw);
    quest.CharacterNumber = design.agent;
    quest.isAgentLocation = quest.isCutscene = design.cutscene;
    if (design.cutscene) {
        auto& cutscenes = game.QuestStarterObject->CutSceneContainer;
        quest.CutSceneIndex = static_cast<int>(cutscenes.size());
        cutscenes.push_back(Briefing(game));
    }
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
        float side = static_cast<float>((index + 1) / 2 * (index % 2 ? 1 : -1));
        quest.EnemyLocations.push_back(mark(clearing.At({side * 3.2f, 0, (index + 1) / 2 % 2 ? -1 : -9}), clearing.yaw));
        quest.EnemyPool.push_back(AddQuestEnemy(root, EnemyNamed(kind)).SetActive(false));
    }
    AddReveal(game, design, quest, clearing);

    Object& card = Screen(root, "Target", order::Hud).SetActive(false);
    Object& plate = HideAfter(PopIn(Panel(card, "Card", TopRight(40, 130, 260, 300))), 6);
    Picture(plate, EnemyPortrait(EnemyNamed(design.enemies.front())), Top(0, 10, 240, 240));
    Heading(plate, "Target", BottomStrip(6, 48), 34, colors::Bad);
    WhenOff(plate, [&card, &plate] {
        card.SetActive(false);
        plate.SetActive(true);
    });
    quest.girlImage = card;

    if (auto& delivery = design.delivery) {
        const Contact& receiver = Contacts()[delivery->to];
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
        quest.currentQuestIndex = static_cast<int>(all.size());
        all.push_back(quest);
    }
    BuildMapQuestList(scene);
}

}  // namespace content
