/*
 * Checks tweening, pooling, singletons, timed switch-off, queued jobs and music control by
 * advancing simulated time in known amounts and comparing exact outcomes. The tests share the
 * fixture's scene helpers, and the order of stepping matters, since several results appear only
 * one frame after their cause.
 */
#include "content/sounds/scene_sound.h"
#include "content/sounds/sounds.h"
#include "core/sound/car_radio.h"
#include "core/sound/sound_manager.h"
#include "core/utility/pool.h"
#include "core/utility/scene_helpers.h"
#include "core/utility/singleton.h"
#include "core/utility/tweener.h"
#include "support/game_test.h"

using namespace game;
using testing::ElementsAre;

namespace {

using Utility = GameTest;

TEST_F(Utility, TweenLandsOnItsFiftiethStepAndItsCallbackMayQueueAnother) {
    auto& tweener = NewObject("tweener").Add<Ostrel::Tweener>();
    auto &mover = NewObject("mover"), &doomed = NewObject("doomed");
    tweener.MoveTo(doomed, kUp, 0.5f, [] { ADD_FAILURE() << "its object was destroyed"; });
    // The callback queues a turn of zero length, which still waits for the next step: yaw is 0
    // after step 50 and 90 after step 51.
    tweener.MoveTo(mover, {0, 0, 5}, 1, [&] { tweener.RotateTo(mover, Euler(0, 90, 0), 0); });
    doomed.Destroy();
    Frames(50, timing::kPhysicsStep);
    EXPECT_EQ(mover.Position(), Vec3(0, 0, 5));
    EXPECT_EQ(mover.Yaw(), 0);
    Frames(1, timing::kPhysicsStep);
    EXPECT_NEAR(mover.Yaw(), 90, 1e-3);
}

TEST_F(Utility, PoolReusesInTurnPastItsBudget) {
    auto handedOut = [](int budget) {
        int made = 0;
        Ostrel::Pool pool(
            "id", [&](Object& copy) { copy.name = std::to_string(made++); }, budget);
        std::string names;
        for (int i = 0; i < 7; ++i) names += pool.GetObject().name;
        return names;
    };
    EXPECT_EQ(handedOut(3), "0121201");
    EXPECT_EQ(handedOut(0), "0000000");
    EXPECT_EQ(handedOut(-2), "0000000");
}

TEST_F(Utility, SingletonOutlivesItsSceneAndItsCopies) {
    struct Kept : Telvo::Singleton<Kept> {};
    struct Local : Telvo::SingletonScenePro<Local> {};
    RegisterScene(0, "next", [] { NewObject("copy").Add<Kept>(); });
    auto kept = Kept::Instance();
    auto local = Local::Instance();
    LoadScene(0);
    Frames(1);
    EXPECT_EQ(kept->Self().name, "Kept");
    EXPECT_FALSE(local);
    EXPECT_EQ(LiveObjectCount(), 1);
}

TEST_F(Utility, AutoDisableCountsThroughAPauseUnlessToldNotTo) {
    auto &real = NewObject("real").Add<AutoDisable>(1), &scaled = NewObject("scaled").Add<AutoDisable>(1, true);
    // At scale 0 only the real-time counter reaches its one second.
    timing::SetScale(0);
    RunFor(1.1f);
    EXPECT_FALSE(real.Self().IsOn());
    EXPECT_TRUE(scaled.Self().IsOn());
}

TEST_F(Utility, ExecuterRunsFiveAFrame) {
    auto& executer = NewObject("executer").Add<MainThreadExecuter>();
    std::vector<int> runs(4);
    // Frames count from 1, so the index is one less; twelve jobs spread as 5, 5 and 2.
    for (int i = 0; i < 12; ++i) executer.Run([&] { ++runs[timing::Frame() - 1]; });
    Frames(4);
    EXPECT_THAT(runs, ElementsAre(5, 5, 2, 0));
}

TEST_F(Utility, VoiceLineDucksTheMusicAndTheRadioReplacesIt) {
    auto& sound = content::BuildSoundManager(content::music::City());
    auto music = sound.BGM->Get<AudioSource>();
    sound.PlayDeathSound("Nobody");
    EXPECT_EQ(music->volume, 0);
    RunFor(2.6f);
    EXPECT_FLOAT_EQ(music->volume, 0.3f);

    auto& radio = NewObject("radio").Add<CarRadioScript>();
    for (int song = 0; song < 3; ++song) radio.clipsToPlay.push_back(content::music::Radio(song));
    Frames(1);
    radio.ButtonClicked(1);
    EXPECT_EQ(music->clip, radio.clipsToPlay[2]);
    // Switching the radio off hands the music source back its own clip.
    radio.Self().SetActive(false);
    EXPECT_EQ(music->clip, sound.BGMusic);
}

}  // namespace
