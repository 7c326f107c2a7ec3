/*
 * Plays one quest until its completion panel can be tapped. Each step first clears away prompts,
 * the map's tutorial and forms that the pilot does not handle. Then it walks to the goal of the
 * route if there is one, and otherwise fights the nearest enemy around the battlefield. What must
 * last from step to step, such as the current enemy and those given up, lives in the locals of
 * PlayQuest, which the step changes by reference.
 */
#include "playtest/bot.h"
#include "playtest/pilot.h"

namespace playtest {
namespace {

constexpr int kRifle = 2;
/// The street's own robots keep coming back and count for nothing; one fought this long is left alone.
constexpr double kLongestFight = 40;

/// Whatever stands between the last quest and the next.
void AnswerPrompts(Driver& driver) {
    static const std::vector<std::string> kWaysOn{"GameManager.NextCallScreen",
                                                  "GameManager.ResumeCall",
                                                  "QuestStarter.SkipCutScene",
                                                  "QuestEnding.EndQuest",
                                                  "CustomeAdCaller.OnCloseRateus",
                                                  "CustomeAdCaller.OnCloseSpinner",
                                                  "CustomeAdCaller.GotoGameplay",
                                                  "GlobalTimer.DeclineSecretModeCall",
                                                  "MapQuestManager.StartOnMapQuest",
                                                  "GameManager.NoToRewardedVideo",
                                                  "Free_Close_btn"};
    // The order on the screen decides, not that of the list. Only one control is tapped per step,
    // since a tap runs frames and the controls gathered here may be gone afterwards.
    for (auto& control : ui::VisibleControls()) {
        if (control.usable && std::ranges::count(kWaysOn, control.object->name))
            return driver.Tap(control.object->name);
    }
}

/// The map's tutorial hides the controls, and leaves no way on but to start a quest.
void FollowMapTutorial(Driver& driver) {
    // Either of these controls shows that the tutorial is not hiding them, so the map is left
    // alone.
    if (driver.CanTap("Move") || driver.CanTap("GameManager.Pause")) return;
    if (!driver.TapIfUsable("GameUI.ShowBigMap(true)")) driver.TapIfUsable("MapQuestManager.SelectMapQuest(0)");
}

/// The pilot fights only as the robot, the car and the dragon.
void LeaveOtherForms(Driver& driver) {
    if (driver.Form() == "Vehicle" || driver.Form() == "Dragon") return;
    // The robot gets here too, but TapIfUsable does nothing when the button is not on offer.
    if (!driver.TapIfUsable("GameManager.PickableCarToRobot")) driver.TapIfUsable("GameManager.TransformPlayer(Robot)");
}

}  // namespace

void PlayQuest(Driver& driver) {
    const std::string next = "GameManager.QuestComplete_Btn_NextClick";
    // A panel left from the quest before must go first, as the same button ends this run and would
    // end it at once.
    driver.TapIfUsable(next);
    Pilot pilot(driver);
    bool armed = false;
    std::optional<Vec3> battlefield;
    Ref<Object> enemy;
    double foughtSince = 0;
    std::vector<const Object*> passedOver;
    auto step = [&] {
        AnswerPrompts(driver);
        // The last place seen is kept, so the search stays centred there after the marker has
        // gone.
        if (auto markers = driver.Find("QuestPlayer"); !markers.empty()) battlefield = markers[0]->Position();
        FollowMapTutorial(driver);
        LeaveOtherForms(driver);
        if (!driver.CanTap("Move")) return driver.ReleaseAll();
        if (auto goal = driver.Goal()) {
            // Equipping is tried again in each walking step until it works; any form but the robot
            // counts as armed.
            armed = armed || driver.Form() != "Robot" || pilot.Equip(kRifle);
            return pilot.WalkToward(*goal);
        }
        Ref<Object> nearest = pilot.NearestEnemy({"EnemyHealth", "CutMeshOnDeath"},
                                                 battlefield.value_or(driver.Player()->Position()), 150, passedOver);
        // Another target starts the clock afresh, so the 40 seconds are for one enemy without a
        // break.
        if (nearest != enemy) enemy = nearest, foughtSince = driver.Time();
        // It is still attacked in this step; from the next one on NearestEnemy leaves it out.
        if (enemy && driver.Time() - foughtSince > kLongestFight) passedOver.push_back(enemy.Get());
        if (enemy) return pilot.Attack(*enemy, 16);
        driver.ReleaseAll();
    };
    pilot.Run(
        "the quest's completion panel", [&] { return driver.CanTap(next); }, step, 900);
}

}  // namespace playtest
