// No shipped scene holds the level manager, so these tests add one to the city and play it by touch.
#include "content/enemies/combatant.h"
#include "content/forms/forms.h"
#include "content/play/play_interface.h"
#include "content/sounds/sounds.h"
#include "engine/animation/controller.h"
#include "engine/physics/physics.h"
#include "engine/storage/prefs.h"
#include "kits/map/indicators.h"
#include "missions/levels/level_points.h"
#include "missions/levels/level_waves.h"
#include "missions/map/route_guide.h"
#include "missions/story/voice_lines.h"
#include "playtest/pilot.h"
#include "support/playthrough.h"

using namespace content;
using namespace content::theme;
using playtest::Driver;
using testing::ElementsAre;

namespace {

// The scene index 20 is registered by the test itself in PlayLevel, while 6 is the city that the
// last level must lead back to.
constexpr int kCity = 6, kLevels = 20;

void BuildScreens(QuestManager& manager) {
    Object& screen = Screen(manager.Self(), "Level", order::Panels + 1);
    QuestUI& ui = manager.questUI;
    // Builds one hidden objective dialog, stores its root and text in the manager's fields, and
    // ties its button to the given step of the manager.
    auto panel = [&](Ref<Object>& root, Ref<ui::Text>& text, void (QuestManager::*onward)()) {
        Dialog dialog(screen, "Objective");
        text = dialog.AddText("");
        // The button outlives this call, so the member pointer is captured by value. The manager
        // is captured by reference and has to exist as long as the screen does.
        dialog.AddButton("Continue", {"Continue", [&manager, onward] { (manager.*onward)(); }});
        root = dialog.Hidden();
    };
    // The five panels share the caption "Continue", so the player's step can pass whichever one is
    // open with a single rule.
    panel(ui.objectivePanel, ui.objectivePanelText, &QuestManager::ContinuePress);
    panel(ui.AfterCutSceneobjPanel, ui.AfterCutSceneObjectivePanelText, &QuestManager::AfterCutSceneContinue);
    panel(ui.GangsterReachedobjPanel, ui.GangsterReachedObjectivePanelText, &QuestManager::GangsterReachedContinue);
    panel(ui.FirstWaveobjPanel, ui.FirstWaveObjectivePanelText, &QuestManager::AfterFirstWaveContinue);
    panel(ui.vehicleObjPanel, ui.vehicleObjectivePanelText, &QuestManager::VehicleContinue);
    ui.afterFirstWaveText = Heading(screen, "", Sized(900, 120));
    ui.enemyCounterUIObj = Row(screen, Top(0, 200, 200, 60)).SetActive(false);
    ui.EnterBtnCavas =
        TextButton(screen, "Enter", Sized(300, 100), {"Enter", [&manager] { manager.WhenEnterCarButtonPressed(0); }})
            .Self()
            .SetActive(false);
    manager.smallDescriptionText = Label(screen, "", Top(0, 120, 900, 60));
    manager.smallDescription = manager.smallDescriptionText->Self();
    manager.smallDescription->Add<Animator>(ControllerOf({engine::Clip::Still("smallText", {})}));
    manager.loading = Backdrop(screen, "Loading").SetActive(false);
    // This button goes on the game's own passed screen, so "Finish" becomes tappable only once the
    // level is won. PlayLevel takes that as the end.
    TextButton(GameManager::Instance->PassedScreen, "Close", Bottom(0, 100, 300, 100),
               {"Finish", [&manager] { manager.CloseBtnPressed(); }});
}

template <class Point>
Object& AddPoint(Object& parent, Vec3 position) {
    // Points start switched off, so a point further along the route cannot be triggered early. The
    // collider is a trigger of radius 3, which notices the robot without blocking it.
    Object& point = parent.AddChild("Point", position).SetLayer(layers::Station).SetActive(false);
    point.Add<SphereCollider>(3).SetTrigger();
    point.Add<Point>();
    return point;
}

downCounter& AddWaves(QuestManager& manager, std::vector<int> sizes) {
    // The object is switched off before the counter is added, so the texts, waves and spawners are
    // wired up while it is inactive.
    auto& counter = manager.Self().AddChild("Waves").SetActive(false).Add<downCounter>();
    counter.remainingEnemiesText = Label(manager.questUI.enemyCounterUIObj, "", Sized(50, 60));
    counter.totalEnemiesText = Label(manager.questUI.enemyCounterUIObj, "", Sized(50, 60));
    for (int size : sizes) {
        ObjectList& wave = counter._Waves.emplace_back()._Wave;
        while (std::ssize(wave) < size) {
            // The running total also spaces the spawners 3 apart across all waves. For sizes {2,
            // 1} they stand at x 0 and 3 for the first wave and 6 for the second, and the total
            // ends at 3.
            auto& spawner =
                counter.Self().AddChild("Spawner", {3.f * counter.TotalEnemies++, 0, 14}).Add<enemyInstantiate>();
            // The IamTarget component is what the pilot searches for when it picks an enemy, so a
            // gunner without it would never be attacked.
            spawner.myEnemy = [](Object& enemy) { MakeGunner(enemy, Gunner::Thug).object.Add<IamTarget>(); };
            spawner.DownCounter = counter;
            // Each spawner is listed twice, once in the counter's flat list and once in its wave,
            // and the two have to agree.
            counter.enemyInsten.emplace_back(spawner);
            wave.emplace_back(spawner.Self());
        }
    }
    return counter;
}

// Fills in one level whose route runs from the start at (-10, -10) to the agent at (-10, 0) and on
// to the gangsters at (0, 5), short of the spawners at z 14.
Quest LevelOf(QuestManager& manager, std::vector<int> waves) {
    Object& root = manager.Self();
    Quest quest;
    quest.PlayerStartingPosition = root.AddChild("Start", {-10, 0, -10});
    quest.MissionNameText = manager.smallDescriptionText;
    // These one-word texts are the ones that PlayLevel looks for on the screen, so a changed word
    // has to change there and in the expected lists too.
    quest.questStarStrings = "Meet";
    quest.AfterCutSceneobjPanelStrings = "Find";
    quest.gangsterReachedobjPanelStrings = "Fight";
    quest.FirstWaveobjPanelStrings = "Onward";
    quest.VehiclePickedObjPanelStrings = "Drive";
    quest.AgentPoint = AddPoint<AgentPoint>(root, {-10, 0, 0});
    quest.gangsterPoint = AddPoint<gangsterLocation>(root, {0, 0, 5});
    quest.lookToAgent = {quest.AgentPoint};
    quest.AfterCutScenelook = quest.gangsterReachedLook = quest.FirstWaveLook = {quest.gangsterPoint};
    quest.talkingCam = AddSceneCamera(root, 50, {-10, 2, -6}).SetActive(false);
    quest.endingCutScene = AddSceneCamera(root, 50, {0, 9, -15}).SetActive(false);
    quest.startCutSceneDisableTime = quest.endCutSceneDisableTime = 2;
    quest._downCounter = AddWaves(manager, std::move(waves));
    return quest;
}

// Adds the vehicle ending to a finished level. It dereferences the level's wave counter, so
// LevelOf must have run first.
void EndWithADrive(Quest& quest, Object& root) {
    PlayerTransformation car = BuildArmedCar(root, root).objects;
    downCounter& counter = *quest._downCounter;
    counter.isObjForSpawn = true;
    counter.ObjForSpawn = AddPoint<PickVehicle>(root, {});
    counter.wareHousePosition = root.AddChild("Garage", {8, 0, -12});
    // The car takes the garage's pose at (8, -12), facing +z. The drop point lies straight ahead
    // at (8, 12), so holding the stick forward is enough to reach it.
    car.Player->TakePoseOf(*counter.wareHousePosition);
    quest.vehicleLevelUsed = {{car.Player, car.PlayerCamera, car.PlayerCanvas, counter.ObjForSpawn}};
    quest.dropPoint = AddPoint<DropPoint>(root, {8, 0, 12});
    quest.VehiclePickedLook = {quest.dropPoint};
}

/// The fourth level ends with a drive.
void BuildLevels() {
    Object& root = NewObject("Levels");
    auto& manager = root.Add<QuestManager>();
    root.Add<AudioSource>();
    root.Add<voiceOverManager>().AllClip = {{.clip = sounds::Popup(), .length = 1}};
    manager.PlayerFrontCam = AddSceneCamera(root, 50, {0, 4, 18}).SetActive(false);
    BuildScreens(manager);
    // The first three levels have a wave of two and a wave of one. The fourth has a single wave,
    // so no text between waves can appear in it.
    for (int level = 0; level < 4; ++level)
        manager.level.push_back(LevelOf(manager, level < 3 ? std::vector{2, 1} : std::vector{1}));
    EndWithADrive(manager.level.back(), root);
    // The agent's point switches itself off as it is reached, so a point of its own says so.
    AddPoint<QuestPointTrigger>(root, {-10, 0, 0}).SetActive(true);
    for (Quest& quest : manager.level) {
        // The gangster point gets a marker and a NotifyDistance, and the player's step reads that
        // component's trgt to learn whether the marker was ever active.
        quest.gangsterPoint->Add<kits::IndicatorTarget>(kWhite, "target");
        quest.gangsterPoint->Add<NotifyDistance>();
    }
}

struct Levels : Playthrough {
    /// Returns the panels and the wave texts that were shown on the way.
    std::vector<std::string> PlayLevel(int stored) {
        Driver& play = StartInCity();
        RegisterScene(kLevels, "Levels", BuildGameplayScene);
        LoadScene(kLevels);
        play.Await(
            "the city", [&] { return CurrentSceneIndex() == kLevels && play.CanTap("Move"); }, 30);
        // The level number is stored before the manager is built, so it is already there when the
        // manager first looks for it.
        prefs::SetInt("CurrentLevel", stored);
        Build(BuildLevels);
        QuestManager::instance->questPointTriggerEvent.Subscribe(*QuestManager::instance, [this] { ++pointsReached; });

        std::vector<std::string> seen;
        playtest::Pilot pilot(play);
        pilot.Equip(2);
        // One decision per step, in order of urgency: dialogs and the Enter button, then waiting
        // while the stick is unusable, driving, walking to a goal, and fighting. Each branch
        // returns, so two actions never compete.
        auto step = [&] {
            for (auto* text : {"Meet", "Find", "Fight", "WAVE COMPLETED", "NEXT WAVE IN:", "Onward", "Drive"}) {
                // A text is noted only the first time it shows, so the list gives the order of
                // first appearance however many steps it stays up.
                if (play.Shows(text) && !std::ranges::count(seen, text)) seen.emplace_back(text);
            }
            // The result is accumulated with |=, so one sighting is enough even if the marker goes
            // off again later.
            if (auto marker = FindComponent<NotifyDistance>()) gangstersMarked |= marker->trgt->IsActiveAndEnabled();
            if (play.TapIfUsable("Continue") || play.TapIfUsable("Enter")) return;
            // With no usable stick, as during a cut scene, held input is let go so that it does
            // not carry over into the next phase.
            if (!play.CanTap("Move")) return play.ReleaseAll();
            if (play.CanTap("CarNos")) return play.Hold("Move", {0, 1});
            if (auto goal = play.Goal()) return pilot.WalkToward(*goal);
            if (auto enemy = pilot.NearestEnemy({"IamTarget"}, {}, 100)) return pilot.Attack(*enemy, 12);
            play.ReleaseAll();
        };
        pilot.Run(
            "the level's end", [&] { return play.CanTap("Finish"); }, step, 120);
        play.Tap("Finish");
        // Long enough for the next scene, which is built over many frames.
        play.Wait(2);
        return seen;
    }

    int pointsReached = 0;
    bool gangstersMarked = false;
};

TEST_F(Levels, WavesFollowEachOtherAndTheWinUnlocksTheNextLevel) {
    // A stored level that does not exist counts as the first.
    EXPECT_THAT(PlayLevel(9), ElementsAre("Meet", "Find", "Fight", "WAVE COMPLETED", "NEXT WAVE IN:", "Onward"));
    // Only levels 0 to 3 exist, so the stored 9 is played as level 0 and winning it moves the
    // number on to 1.
    EXPECT_EQ(prefs::GetInt("CurrentLevel"), 1);
    EXPECT_EQ(prefs::GetInt("TotalUnlockedLevels"), 1);
    EXPECT_EQ(CurrentSceneIndex(), kLevels);
    EXPECT_GE(pointsReached, 1);  // the robot reached the agent, and stood there again after the talk
    EXPECT_TRUE(gangstersMarked);
}

TEST_F(Levels, TheVehicleIsDrivenToItsDropAndTheLastLevelLeadsToTheCity) {
    // Index 3 is the fourth level. Its single wave goes straight to "Onward", and the drive adds
    // "Drive".
    EXPECT_THAT(PlayLevel(3), ElementsAre("Meet", "Find", "Fight", "Onward", "Drive"));
    // There is no fifth level, so the number wraps to 0 and the city is loaded instead of this
    // scene again.
    EXPECT_EQ(prefs::GetInt("CurrentLevel"), 0);
    EXPECT_EQ(prefs::GetInt("TotalUnlockedLevels"), 0);
    EXPECT_EQ(CurrentSceneIndex(), kCity);
}

}  // namespace
