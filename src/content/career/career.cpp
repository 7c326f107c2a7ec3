/*
 * Sets up a career level in the gameplay scene: pools of fighters, the progress display, the
 * covers shown before a level, and the buttons that lead on after it. The builders share one
 * ModeManager, which BuildCareer adds once the career table is published, and each stores
 * references to what it builds in the manager's fields. Panels and fighters start switched off.
 * The level cards read the manager's current level each time they show, so they need no rebuilding
 * between levels.
 */
#include "content/career/career.h"

#include "content/city/life.h"
#include "content/play/play_interface.h"
#include "content/sounds/sounds.h"
#include "missions/career/career_table.h"
#include "missions/career/mode_manager.h"
#include "missions/map/game_ui.h"
#include "services/ads/ad_panels.h"

namespace content {
using namespace theme;

namespace {

// Kinds are numbered from 1 to kKinds, and the fighters' kits follow the same order. The batch of
// six matches the six angles that AddCareerFighter has to give out, so no two in a batch share
// one.
constexpr int kKinds = 4, kLargestBatch = 6;

// Makes one pool for each kind, with kind k at index k - 1, and then a mixed pool at the end.
void BuildPools(ModeManager& career) {
    Object& fighters = career.Self().AddChild("Fighters");
    for (int kind = 1; kind <= kKinds; ++kind) {
        // The reference lasts until the next emplace_back, which may move the list, so it is used
        // only within this pass.
        Enemy& enemy = career.Enemies.emplace_back(Enemy{static_cast<EnemyTypes>(kind), {}});
        for (int rank = 0; rank < kLargestBatch; ++rank)
            enemy.EnemyPool.push_back(AddCareerFighter(fighters, enemy.EnemyType, rank));
    }
    Enemy mixed{EnemyTypes::All, {}};
    // The mixed pool borrows fighters already built and makes none of its own. Ranks 0 to 5 take
    // kinds 1, 2, 3, 4, 1, 2, each at its own rank, so they still spread out around the player. A
    // fighter in it is the same object as in its kind's pool, so the two pools cannot be used
    // independently.
    for (int rank = 0; rank < kLargestBatch; ++rank)
        mixed.EnemyPool.push_back(career.Enemies[rank % kKinds].EnemyPool[rank]);
    career.Enemies.push_back(mixed);
}

void BuildProgress(ModeManager& career, Object& hud) {
    Object& box = Panel(hud, "Level", Top(0, 24, 620, 76)).SetActive(false);
    // Lets touches through to the controls, since the box lies over the playing screen.
    box.Get<ui::Image>()->catchesTouches = false;
    career.LevelIncomingObj = box;
    career.LevelStartInstruction = "Level starts in:";
    career.LevelIncomingText = Label(box, "", Inset(20, 6, 240, 6), 34, colors::Muted, kAlignRight);
    career.LevelIncomingTimeText = Heading(box, "", Right(70, 0, 150, 64), 48, colors::Accent, kAlignLeft);
    career.LevelObjectiveText = Label(box, "", Inset(20, 6, 20, 6), 30);

    // `digits` is the width of one number, and the rest is laid out from it. With 64 the plate is
    // 252 wide: the count ends at 134, the slash starts at 136, and the goal runs from 168 to 232,
    // which leaves 20 at the edge.
    auto tally = [&](const char* icon, Color color, float digits, Ref<ui::Text>& count, Ref<ui::Text>& goal) {
        Object& plate = PopIn(Panel(hud, "Tally", Top(0, 112, 124 + 2 * digits, 68))).SetActive(false);
        plate.Get<ui::Image>()->catchesTouches = false;
        Icon(plate, icon, Left(16, 0, 48, 48), color);
        count = Heading(plate, "0", Left(70, 0, digits, 60), 42, colors::Text, kAlignRight);
        Heading(plate, "/", Left(72 + digits, 0, 30, 60), 42, colors::Muted);
        goal = Heading(plate, "0", Left(104 + digits, 0, digits, 60), 42, colors::Text, kAlignLeft);
        return Ref(plate);
    };
    // Both tallies lie in the same place and start switched off; they would cover each other if
    // shown together.
    career.LevelKillsObject =
        tally("crosshairs-gps", colors::Bad, 64, career.CurrentKilssText, career.MaxmiumKillsText);
    career.LevelPointsObject = tally("star", colors::Coin, 130, career.CurrentPointsText, career.MaximumPointsText);
    // The points are written into the text once, here, so a later change to EnemyKillPoints would
    // not show.
    career.EnemyKilledTextAnimation =
        Flash(hud, fmt::format("Enemy destroyed  +{}", career.EnemyKillPoints), Center(0, 250, 620, 60), 1.4f).Self();
}

/// The level's picture as the level list shows it, its number and the faces of its fighters, brought up to date
/// whenever the panel shows.
void AddLevelCard(ModeManager& career, Object& panel) {
    ui::Image& frame = Picture(panel, Card(colors::Card, colors::Edge), Center(-370, 60, 330, 340));
    ui::Image& picture = AddLevelPicture(frame, Center(0, 0, 300, 310));
    ui::Text& title = Heading(panel, "", Center(170, 170, 660, 100), 80, colors::Accent);
    Label(panel, "FIGHTERS", Center(170, 95, 660, 50), 30, colors::Muted).bold = true;
    Object& row = Row(panel, Center(170, -20, 660, 160), 16);
    for (int kind = 1; kind <= kKinds; ++kind) {
        Picture(Picture(row, Card(Rgb(0x4A6A9C), colors::Edge), Sized(150, 150)),
                FighterPortrait(static_cast<EnemyTypes>(kind)), Fill(5));
    }
    // Captured by reference, the title, the picture and the row are objects in the panel and not
    // locals, so the callback can outlive this function. The list of pictures is made on the spot
    // and is therefore stored in the callback itself.
    WhenOn(panel, [&, pictures = LevelPictures()] {
        title.text = fmt::format("LEVEL {}", career.CurrentLevel);
        picture.sprite = pictures.at(LevelPicture(career.CurrentLevel, static_cast<int>(pictures.size())));
        const EnemyTypes foes = career.CurrentModeLevelInfo.EnemyType;
        // Child i stands for kind i + 1, which relies on the row being filled in the order of the
        // kinds. A level of one kind leaves one face; All leaves the four of them.
        for (int i = 0; i < kKinds; ++i)
            row.Child(i).SetActive(foes == EnemyTypes::All || static_cast<int>(foes) == i + 1);
    });
}

void BuildCovers(ModeManager& career, Object& screen) {
    Object& objective = PopIn(Panel(screen, "Objective", Center(0, 40, 1160, 560))).SetActive(false);
    AddLevelCard(career, objective);
    career.objectiveText = Heading(objective, "", Center(0, -185, 1080, 90), 52);
    career.objectivePanal = objective;

    Object& loading = Backdrop(screen, "LevelLoading", 1).SetActive(false);
    AddLevelCard(career, loading);
    Spin(Icon(loading, "autorenew", Center(-120, -200, 70, 70), colors::Energy), -240);
    Label(loading, "Loading...", Center(90, -200, 300, 70), 44, colors::Muted, kAlignLeft);
    career.LevelLoading = loading;
}

/// In a career the completion panel leads to the next level and to a replay, and not back to the phone calls.
void AddWaysOn(ModeManager& career, CustomeAdCaller& ads) {
    constexpr float kWidth = 270;
    // The row is found through the old button, so this must come before NextButton is given its
    // new value.
    Object& row = *ads.NextButton->Parent();
    ads.NextButton->SetActive(false);
    auto add = [&](const char* text, Action action, Tone tone, const char* key) -> Object& {
        ui::Button& button = TextButton(row, text, Sized(kWidth, 100), std::move(action), tone, key);
        // A second action on the same button: besides its own work, each press closes the
        // completion window.
        button.Bind(Close(ads.WaitingForAdWindow));
        return button.Self();
    };
    add("<icon=replay> Replay", ACTION(career, ModeManager, RestartThisModeLevel), Tone::Plain, "R").SetSiblingIndex(1);
    // The field now names the new button, so whatever uses NextButton from here on acts on that
    // one and the old button stays hidden.
    ads.NextButton = add("Next <icon=play>", ACTION(career, ModeManager, StartNextLevel), Tone::Primary, "Return");
    // Home is cut to the width of the two new buttons, so that the three in the row match.
    ads.HomeButton->Get<ui::Box>()->size.x = kWidth;
}

}  // namespace

void BuildCareer(GameplayScene& scene) {
    if (!InCareerMode()) return;
    GameManager& game = scene.game;
    // Published before the manager is added, so that the manager never exists without its table.
    PublishCareerTable();
    auto& career = game.ModeManagerGO->Add<ModeManager>();
    career.CoinForPickable = city::CoinPack;
    career.MaplevelsPanal = game.MapUI->panels.bigMap->Find("QuestList");
    BuildPools(career);
    BuildProgress(career, Screen(game.PlayerInterface, "Career"));
    BuildCovers(career, Screen(scene.panels, "Career covers", order::Panels + 3));
    AddWaysOn(career, scene.ads);
}

}  // namespace content
