// A new player's first minutes.
#include "core/cross_scene.h"
#include "core/game_manager.h"
#include "missions/tutorial/tutorial.h"
#include "playtest/bot.h"

namespace playtest {
namespace {

using Scenes = game::ApplicationManager;

/// Works whatever the step offers, for a moment.
void TryLesson(Driver& driver) {
    // An open big map is closed before anything else is tried.
    if (driver.TapIfUsable("GameUI.ShowBigMap(false)")) return;
    for (const ui::ControlInfo& control : ui::VisibleControls()) {
        const std::string name = control.object->name;
        // The first control left after this is worked and the loop ends, since a tap or a hold may
        // change what is on the screen.
        if (!control.usable || name == "MapPan" || name.starts_with("GameUI.MapSize")) continue;
        if (control.object->Get<ui::Button>()) {
            driver.TapIfUsable(name);
        } else {
            // This finger stays down after the return, and PlayTutorial lifts it when the lesson
            // changes. Look is swiped sideways, to the left only when the text asks for it; other
            // controls are pushed almost straight ahead.
            driver.HoldIfUsable(name,
                                name != "Look" ? Vec2(0.1f, 1) : Vec2(driver.Shows("Swipe left") ? -0.3f : 0.3f, 0));
        }
        return;
    }
}

}  // namespace

void PlayTutorial(Driver& driver) {
    driver.Await(
        "the tutorial", [] { return CurrentSceneIndex() >= Scenes::TutorialSceneIndex; }, 60);
    constexpr float kLongestLesson = 30;
    std::string lesson;
    // The tutorial is over when its instance is gone. A lesson is worked about twice a second.
    for (double since = driver.Time(); game::Tutorial::Instance; driver.Wait(0.5f)) {
        const std::string& heading = game::Tutorial::Instance->TutorialHeadingText->text;
        // The new heading is stored and the old one compared with it in one go. A change lifts the
        // fingers and restarts the clock, so the 30 seconds apply to each lesson and not to the
        // whole tutorial.
        if (std::exchange(lesson, heading) != heading) {
            driver.ReleaseAll();
            since = driver.Time();
        }
        if (driver.Time() - since > kLongestLesson) throw std::runtime_error("stuck in the lesson " + lesson);
        TryLesson(driver);
    }
    driver.ReleaseAll();
}

void PlayFirstRun(Driver& driver) {
    // Each of these is the one way on from its screen.
    const auto goOn = [&](const char* what, std::initializer_list<const char*> controls, const auto& done) {
        // Each stage has 240 seconds of its own, with one round of taps about every second.
        for (const double end = driver.Time() + 240; !done(); driver.Wait(1)) {
            if (driver.Time() > end) driver.Await(what, done, 0);
            // The order of the list is the order of preference: any_of stops at the first control
            // that could be tapped, so a round makes one tap at most.
            std::ranges::any_of(controls, [&](const char* control) { return driver.TapIfUsable(control); });
        }
    };
    goOn("the tutorial",
         {"Close", "MainMenu.SelectMode(OpenWord)", "MainMenu.SwitchToModeSelection",
          "MainMenu.SwitchToWeatherSelection", "MainMenu.SwitchToCharactersSelection",
          "MainMenu.SwitchToRobotSelection"},
         [] { return CurrentSceneIndex() >= Scenes::TutorialSceneIndex; });
    PlayTutorial(driver);
    goOn("the first call",
         {"Close", "InventoryTutorialUIManager.DialogContinue", "GameManager.EnableShopTutorial(true)",
          "InventoryTutorialManager.ClickTutorialCategory", "InventoryTutorialManager.ClickTutorialItem",
          "InventoryTutorialManager.TutorialBuyButton", "GameManager.EnableShopTutorial(false)"},
         [] { return game::GameManager::Instance && game::GameManager::Instance->CallScreen->IsActive(); });
}

}  // namespace playtest
