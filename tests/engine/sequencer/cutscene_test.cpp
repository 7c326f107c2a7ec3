/*
 * Plays a small timetable, in which a prop is shown, a camera moves and a signal fires, and counts
 * signals and stops through pausing, stopping and restarting.
 */
#include "engine/sequencer/cutscene.h"

#include "support/game_test.h"

using namespace engine;

namespace {

struct CutsceneTest : GameTest {
    CutsceneTest() {
        player.stopped.Subscribe(player, [this] { ++stops; });
        player.Activate(prop, 1, 1).Move(camera, 0, 3, {{}, kForward}, {{9, 0, 0}, {9, 0, 1}});
        player.Signal(1.5f, [this] { ++signals; });
    }
    Object &prop = NewObject("Prop"), &camera = NewObject("Camera");
    CutscenePlayer& player = NewObject("Cutscene").Add<CutscenePlayer>();
    int stops = 0, signals = 0;
};

TEST_F(CutsceneTest, PlaysItsTimetableAroundAPause) {
    RunFor(0.5f);
    EXPECT_FALSE(prop.IsOn());
    player.Pause();
    RunFor(5);
    player.Play();
    // Half a second before the pause and 1.2 after it make 1.7, inside the prop's second from 1 to
    // 2. The five paused seconds don't count.
    RunFor(1.2f);
    EXPECT_TRUE(prop.IsOn());
    RunFor(5);
    EXPECT_FALSE(prop.IsOn());
    EXPECT_THAT(camera.Position(), IsNear(Vec3(9, 0, 0), 1e-4f));
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(stops, 1);
}

TEST_F(CutsceneTest, StoppingByHandRaisesStoppedOnceAndSkipsTheRest) {
    RunFor(0.5f);
    player.Stop();
    player.Self().SetActive(false);
    RunFor(3);
    EXPECT_EQ(signals, 0);
    EXPECT_EQ(stops, 1);
    // Switching the object on again plays from the beginning, so the signal at 1.5 seconds now
    // fires.
    player.Self().SetActive(true);
    RunFor(4);
    EXPECT_EQ(signals, 1);
}

}  // namespace
