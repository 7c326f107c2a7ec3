/*
 * Plays the tutorial from an empty data folder, by script, by named keys and by random touches,
 * and then calls its steps and form changes directly. FirstPlay::Open skips to the tutorial scene
 * and returns once the first hint is on screen, so a test may use Tutorial::Instance from there
 * on. The direct tests mix calls into the game's objects with waits on the driver, since the
 * effects of a call come over the following frames.
 */
#include "missions/tutorial/tutorial.h"

#include "content/ui/theme.h"
#include "core/global_timer.h"
#include "engine/input/input.h"
#include "missions/tutorial/form_lessons.h"
#include "missions/tutorial/practice_target.h"
#include "support/playthrough.h"

using namespace game;

namespace {

struct FirstPlay : Playthrough {
    playtest::Driver& Open(playtest::Options options = {}) {
        Start(options).SkipTo(ApplicationManager::TutorialSceneIndex);
        driver->Await(
            "the first step", [&] { return driver->Shows("Look around"); }, 20);
        return *driver;
    }
};

TEST_F(FirstPlay, LeadsFromAnEmptyFolderToTheFirstCallAndIsNotRepeated) {
    playtest::Play(Start(), "first-run");
    auto events = driver->TakeEventNames();
    std::erase_if(events, [](auto& name) { return !name.starts_with("tutorial_") && name != "TutorialEnd"; });
    EXPECT_THAT(events, testing::ElementsAre("tutorial_start", "TutorialEnd", "tutorial_complete"));

    // The second Start keeps the data folder of the first, so what the first run stored must be
    // enough to leave the tutorial out.
    playtest::Play(Start(), "first-run");
    EXPECT_THAT(driver->TakeEventNames(), testing::Not(testing::Contains("tutorial_start")));
}

TEST_F(FirstPlay, EveryStepIsDoneByTheKeyThatItNames) {
    auto& play = Open();
    // These hints are worded for people, while input::SetKey gets a single key name; W stands in
    // for all four letters.
    const std::map<std::string, std::string> spelt{{"Right arrow", "Right"}, {"Left arrow", "Left"}, {"W A S D", "W"}};
    float jumped = 0;
    bool felled = false, trayShown = false;
    // The loop ends when the tutorial takes its Instance away. The limit of 240 seconds turns a
    // stuck step into a failure that prints its text.
    for (const double end = play.Time() + 240; Tutorial::Instance; play.Wait(0.1f)) {
        const std::string text = Tutorial::Instance->TutorialText->PlainText();
        ASSERT_LT(play.Time(), end) << text;
        const size_t at = text.find("Keyboard: ");
        if (at == text.npos) continue;
        // The label is 10 characters long, so the key starts at at + 10 and ends before the next
        // comma. With no comma the length is huge and substr takes the rest of the text.
        std::string key = text.substr(at + 10, text.find(',', at) - at - 10);
        if (spelt.contains(key)) key = spelt.at(key);
        input::SetKey(key, true);
        play.Wait(0.5f);
        input::SetKey(key, false);
        // The forms' tray opens as the city's does, with a named button for each form.
        if (text.find("Open its forms") != text.npos && !std::exchange(trayShown, true)) {
            // std::exchange has already set trayShown, so this check runs once, however many
            // passes the step lasts.
            EXPECT_TRUE(play.Shows("Hover") && play.Shows("Snake"));
        }
        if (play.Shows("leap")) jumped = std::max(jumped, play.Player()->Position().y);
        // The result is gathered with |= because the target may be gone on a later pass.
        if (auto target = FindComponent<PracticeTarget>()) felled |= target->Health <= 0;
    }
    EXPECT_GT(jumped, 1);
    EXPECT_TRUE(felled);
    EXPECT_TRUE(trayShown);
    EXPECT_EQ(GlobalTimer::Instance->NextSceneToLoad, ApplicationManager::GameplaySceneIndex);
}

TEST_F(FirstPlay, NoStepIsADeadEndAfterRandomTouches) {
    for (uint64_t seed : {1, 2, 3}) {
        auto& play = Open({.seed = seed});
        // The touches last 35, 70 and 105 seconds for the three seeds, so the script takes over
        // from different points of the tutorial.
        playtest::PlayMonkey(play, 35.f * seed);
        playtest::Play(play, "tutorial");
    }
}

TEST_F(FirstPlay, TwoTriggersAdvanceOneStepAndAKeyAfterTheLastFlyingButtonDoesNothing) {
    auto& play = Open();
    Tutorial& tutorial = *Tutorial::Instance;
    tutorial.NextStepDelay();
    play.Wait(1);
    // This second trigger comes one second after the first, and the counter is read after both
    // have had time to act.
    tutorial.ChangeTutorialMusic();
    play.Wait(8);
    EXPECT_EQ(tutorial.Counter, 1);

    // With one entry left in the list, the first key uses it up and the second key arrives after
    // the end.
    tutorial.FlyingAxisButtons.resize(1);
    Object& screen = content::theme::Screen(NewObject("Keys"), "Keys", 100);
    for (const char* key : {"W", "I"}) {
        content::theme::PlayButton(screen, key, {"run"}, content::theme::Center(*key == 'W' ? 0 : 200, 0, 100, 100));
        play.Frame();
        play.Hold(key);
    }
    play.Wait(20);
    EXPECT_EQ(tutorial.Counter, 2);
}

TEST_F(FirstPlay, TheSwitcherLiftsTheDragonAndAfterTheSnakeStartsAtTheStep) {
    auto& play = Open();
    auto& forms = *FindComponent<PlayerTransformationTutorial>();
    const auto become = [&](const char* name) {
        forms.TransformPlayer(name);
        play.Wait(2.5f);
        return forms.ActivePlayer->Position();
    };
    // Form names match by exact case: "dragon" must leave the robot in place, while "Dragon"
    // brings the form that hovers near height 20.
    become("dragon");
    EXPECT_EQ(forms.currentPlayerMode, PlayerMode::Robot);
    EXPECT_NEAR(become("Dragon").y, 20, 1);
    become("Snake");
    // Moving the snake away first shows that the robot is put at the step's own position and not
    // where the snake stood.
    play.Place({10, 0, 5}, 0);
    EXPECT_LT(Distance(become("Robot"), Tutorial::Instance->CurrentStep().PlayerPositions->Position()), 0.5f);
}

TEST_F(FirstPlay, EachSwapOfTheChainLeavesOneBodyAndOneCameraUnderAShortBurst) {
    auto& play = Open();
    using Chain = TutorialTransformation;
    Chain& chain = *FindComponent<Chain>();
    // The order is part of the test: each method starts from the form that the one before it
    // brought, and the tiger comes up twice.
    const std::pair<void (Chain::*)(), std::string> swaps[] = {
        {&Chain::TransformRobotToCarTutorial, chain.CarPlayer->name},
        {&Chain::TransformCarToTigerTutorial, "Tiger"},
        {&Chain::TransformTigerToEagleTutorial, "Eagle"},
        {&Chain::TransformEagleToTigerTutorial, "Tiger"},
        {&Chain::TransformTigerToDragonTutorial, "Dragon"},
        {&Chain::TransformDragonToSnakeTutorial, "Snake"},
        {&Chain::TransformSnakeToRobotTutorial, "Robot"}};
    for (auto& [swap, name] : swaps) {
        (chain.*swap)();
        for (auto& form : FindComponent<FormList>()->playerTransformations) {
            EXPECT_EQ(form.Player->IsOn(), form.Player->name == name) << name;
            EXPECT_EQ(form.PlayerCamera->IsOn(), form.Player->IsOn()) << name;
        }
        EXPECT_TRUE(chain.TransformationParticles->IsOn());
        // The burst must show at once and be gone 1.1 seconds later, before the next swap starts
        // it again.
        play.Wait(1.1f);
        EXPECT_FALSE(chain.TransformationParticles->IsOn());
    }
}

}  // namespace
