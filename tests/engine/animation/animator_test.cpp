/*
 * Drives an animator over a small skeleton and checks state changes, clip events, blending, layers
 * and hand placement. Tests with states fill the shared controller first and then call Make, which
 * adds the joints and the animator. Simulated frames advance the poses, which are read back as
 * local heights or world positions.
 */
#include "engine/animation/controller.h"
#include "support/game_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Writes to a list owned by the caller, so copies of a diary record into one shared sequence.
struct Diary : StateBehaviour {
    Diary(std::vector<std::string>& lines, std::string name) : lines(&lines), name(std::move(name)) {}
    void OnStateEnter(Animator&, float) override { lines->push_back("enter " + name); }
    void OnStateExit(Animator&, float) override { lines->push_back("exit " + name); }
    std::vector<std::string>* lines;
    std::string name;
};

struct AnimatorTest : GameTest {
    Animator& Make() {
        Object& chest = body.AddChild("Chest");
        // Forearm and hand each hang 1 m below their parent, so the resting hand is 2 m below the
        // shoulder.
        chest.AddChild("ArmR").AddChild("ForearmR", {0, -1, 0}).AddChild("HandR", {0, -1, 0});
        body.AddChild("Leg");
        return body.Add<Animator>(controller);
    }
    static Clip Lift(const std::string& joint, float height) {
        return Clip::Still("Lift", {{joint, {}, {0, height, 0}}});
    }
    float HeightOf(const char* joint) { return body.Find(joint)->LocalPosition().y; }

    std::shared_ptr<AnimationController> controller = std::make_shared<AnimationController>();
    Object& body = NewObject("Body");
    std::vector<std::string> lines;
};

TEST_F(AnimatorTest, AStateThatIsCutShortExitsButASwitchOffDoesNot) {
    controller->State("Idle");
    controller->State("Punch", Clip("Punch", 1)).Behaviour(Diary(lines, "punch")).Then("Idle");
    controller->State("Hit", Clip("Hit", 1)).Behaviour(Diary(lines, "hit"));
    controller->FromAny("Punch").On("punch");
    controller->FromAny("Hit").If("hurt");
    Animator& animator = Make();

    animator.SetTrigger("punch");
    Frames(3);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_FALSE(animator.GetBool("punch"));
    // Hurt interrupts the change into Punch, which must still exit. It then stays true, yet Hit
    // runs for nearly two laps of its one-second clip without being entered again.
    animator.SetBool("hurt", true);
    RunFor(2);
    EXPECT_GT(animator.NormalizedTime(), 1.9f);

    // Switching off returns the animator to its first state with no "exit hit" in the diary.
    body.SetActive(false).SetActive(true);
    Frames(3);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_THAT(lines, ElementsAre("enter punch", "exit punch", "enter hit"));
}

TEST_F(AnimatorTest, EventsFireOncePerLapAndMaySwitchTheObjectOff) {
    // Laps begin at 0, 0.5 and 1 s, so 0.9 s holds two steps. The third switches the body off
    // before Dust, next at the same instant, can fire, which leaves dust at 2.
    controller->State("Walk", Clip("Walk", 0.5f).Loop().Event(0, "Step").Event(0, "Dust"));
    Animator& animator = Make();
    int steps = 0, dust = 0;
    animator.ClipEvent("Step").Subscribe(body, [&] { body.SetActive(++steps < 3); });
    animator.ClipEvent("Dust").Subscribe(body, [&] { ++dust; });
    RunFor(0.9f);
    EXPECT_EQ(steps, 2);
    RunFor(2);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(dust, 2);
}

TEST_F(AnimatorTest, ABlendMixesPosesAndRootMotionAndKeepsItsPace) {
    controller->State("Move").Blend("speed", {{0, Lift("Leg", 0).Lasting(9)}, {2, Lift("Leg", 1).Moving({0, 0, 2})}});
    Animator& animator = Make();
    animator.appliesRootMotion = true;
    body.SetRotation(Euler(0, 90, 0));
    // Speed 0.5 lies a quarter of the way from 0 to 2, so the leg rises 0.25 m and the body covers
    // 0.25 * 2 * 2 = 1 m in two seconds, along +X because it is turned by 90 degrees.
    animator.SetFloat("speed", 0.5f);
    RunFor(2);
    EXPECT_NEAR(HeightOf("Leg"), 0.25f, 1e-3f);
    EXPECT_THAT(body.Position(), IsNear(Vec3(1, 0, 0), 0.02f));
    // The nine-second clip does not slow the blend: two seconds are still two laps.
    EXPECT_NEAR(animator.NormalizedTime(), 2, 0.03f);
}

TEST_F(AnimatorTest, AnUpperLayerCoversOnlyItsMask) {
    controller->State("Stand", Lift("Leg", 1).With({{"ArmR", {}, {0, 1, 0}}}));
    // States added from here on belong to the new layer, whose mask takes in the chest and the
    // joints below it but not the leg.
    controller->AddLayer({"Chest"});
    controller->State("Empty");
    controller->State("Aim", Lift("Leg", 5).With({{"ArmR", {}, {0, 3, 0}}}));
    Animator& animator = Make();
    Frames(1);
    EXPECT_FLOAT_EQ(HeightOf("ArmR"), 1);
    animator.Play("Aim");
    // Half weight puts the arm midway between 1 and 3.
    animator.SetLayerWeight(1, 0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(HeightOf("ArmR"), 2);
    EXPECT_FLOAT_EQ(HeightOf("Leg"), 1);
}

TEST_F(AnimatorTest, AHandReachesItsGoalAndLetsGo) {
    struct Reacher : Component, IkReceiver {
        // The goal is about 1.14 m from the shoulder, within the arm's 2 m; weight 0 gives the
        // hand back to the pose.
        void OnIk() override { Self().Get<Animator>()->SetHandGoal(Hand::Right, {0.5f, 0.2f, 1}, {}, weight); }
        float weight = 1;
    };
    Reacher& reacher = body.Add<Reacher>();
    Make();
    Frames(2);
    EXPECT_THAT(body.Find("HandR")->Position(), IsNear(Vec3(0.5f, 0.2f, 1), 0.01f));
    reacher.weight = 0;
    Frames(1);
    EXPECT_THAT(body.Find("HandR")->Position(), IsNear(Vec3(0, -2, 0), 0.01f));
}

}  // namespace
