/*
 * Checks objects, components, routines, scene loading, events and parenting by what a recording
 * component writes into a shared list of strings. A test builds objects, steps frames or seconds
 * of game time, then takes the list and compares it, so both the order and the absence of entries
 * count. Scene loads are stepped one frame at a time to see what the old scene still shows while
 * the next one is built behind it.
 */
#include "engine/render/lighting.h"
#include "engine/scene/tween.h"
#include "support/game_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Diary = std::vector<std::string>;

struct Probe : Component {
    explicit Probe(Diary& diary) : diary(diary) {}
    Diary& diary;
    std::function<void()> eachFrame;

    // Entries join the object's name and the event, as in "a create", so a single list shows the
    // order across several objects.
    void Note(const std::string& what) { diary.push_back(Self().name + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnSwitchOn() override { Note("on"); }
    void OnStart() override { Note("start"); }
    void OnSwitchOff() override { Note("off"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFrame() override {
        if (eachFrame) eachFrame();
    }
    void Ring() { Note("ring"); }

    // Switching the object off doesn't cut the routine short at that line: it runs on to its next
    // wait and is dropped there. Switching on again in between doesn't save it, so "too far" is
    // never noted.
    Routine SwitchSelfOff() {
        co_await NextFrame();
        Self().SetActive(false);
        Note("ran on");
        Self().SetActive(true);
        co_await NextFrame();
        Note("too far");
    }
    // The wait is taken by value, so the coroutine keeps its own copy after the caller's temporary
    // is gone.
    Routine RingAfter(Wait wait) {
        co_await wait;
        Ring();
    }
    // Rings twice: first after a second of real time, which passes even at scale 0, then once the
    // time scale is above zero.
    Routine RingWhenUnpaused() {
        co_await RingAfter(RealSeconds(1));
        co_await Until([] { return timing::Scale() > 0; });
        Ring();
    }
};

struct Scene : GameTest {
    Diary diary;
    // Leaves the list empty, so the next look sees just what was added since.
    Diary Take() { return std::exchange(diary, {}); }
    // Runs one frame so that create, on and start are over, then drops those entries. The clearing
    // also drops whatever other probes wrote before.
    Probe& Started(const std::string& name) {
        auto& probe = NewObject(name).Add<Probe>(diary);
        Frames(1);
        diary.clear();
        return probe;
    }
};

TEST_F(Scene, WakesInTreeOrderOnlyOnceItIsBuilt) {
    Ref<Object> hidden;
    Build([&] {
        auto& a = NewObject("a");
        // A disabled component on an active object still gets its create, but neither on nor
        // start.
        NewObject("b").Add<Probe>(diary).SetEnabled(false);
        // The child's probe is added before the parent's, yet the parent is expected first: waking
        // follows the tree, not the order of adding.
        a.AddChild("child").Add<Probe>(diary);
        a.Add<Probe>(diary);
        hidden = a.AddChild("hidden").SetActive(false);
        hidden->Add<Probe>(diary);
        EXPECT_TRUE(diary.empty());
    });
    EXPECT_THAT(Take(), ElementsAre("a create", "a on", "child create", "child on", "b create"));
    Frames(2);
    EXPECT_THAT(Take(), ElementsAre("a start", "child start"));
    // The first call creates the component, the repeated one changes nothing, and the last two add
    // off and on. Start waits for the frame and comes once.
    hidden->SetActive(true).SetActive(true).SetActive(false).SetActive(true);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("hidden create", "hidden on", "hidden off", "hidden on", "hidden start"));
}

TEST_F(Scene, DestructionWaitsForTheFrameAndEmptiesReferences) {
    Ref<Probe> victim = Started("victim");
    auto& user = Started("user");
    // The second frame runs this again with the victim gone. Using the empty reference is recorded
    // as a fault and the game goes on.
    user.eachFrame = [&] { victim->Self().Destroy(); };
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("victim off", "victim destroy"));
    EXPECT_FALSE(victim);
    Frames(1);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Probe.OnFrame: used an empty reference")));
    EXPECT_EQ(LiveObjectCount(), 1);
}

TEST_F(Scene, RoutineThatSwitchesItsObjectOffRunsToItsNextWait) {
    auto& probe = Started("p");
    probe.StartRoutine(probe.SwitchSelfOff());
    Frames(5);
    EXPECT_THAT(Take(), ElementsAre("p off", "p ran on", "p on"));
}

TEST_F(Scene, RoutinesOutliveDisablingAndDelayedCallsOutliveSwitchingOff) {
    auto& disabled = Started("disabled");
    auto& off = Started("off");
    for (Probe* probe : {&disabled, &off}) probe->StartRoutine(probe->RingAfter(Seconds(1)));
    off.CallAfter(2, &Probe::Ring);
    disabled.SetEnabled(false);
    off.Self().SetActive(false);
    // A routine can't be started on an object that is switched off; 0 is returned in place of a
    // handle.
    EXPECT_EQ(off.StartRoutine(off.RingAfter(NextFrame())), 0u);
    Take();
    Frames(60);
    EXPECT_THAT(Take(), ElementsAre("disabled ring"));
    Frames(60);
    EXPECT_THAT(Take(), ElementsAre("off ring"));
    // Rings at 0.5, 1.5 and 2.5 seconds, so three times in the first three seconds; after the
    // cancelling no more are added.
    off.CallEvery(0.5f, 1, &Probe::Ring);
    RunFor(3);
    off.CancelCall(&Probe::Ring);
    RunFor(3);
    EXPECT_EQ(Take().size(), 3u);
}

TEST_F(Scene, PauseHoldsOnlyScaledTime) {
    auto& probe = Started("p");
    float value = 0;
    probe.CallAfter(0.5f, &Probe::Ring);
    probe.StartRoutine(probe.RingWhenUnpaused());
    TweenValue(probe, 0, 8, 0.5f, [&](float now) { value = now; });
    timing::SetScale(0);
    RunFor(2);
    // The one entry is the real-time ring. The delayed call, the tween and the second ring wait
    // for scaled time, which then brings two more entries and the value 8.
    EXPECT_EQ(Take().size(), 1u);
    EXPECT_EQ(value, 0);
    timing::SetScale(1);
    RunFor(1);
    EXPECT_EQ(Take().size(), 2u);
    EXPECT_EQ(value, 8);
}

TEST_F(Scene, HeldLoadWaitsAndKeptObjectsCrossOver) {
    RegisterScene(1, "next", [&] { NewObject("new").Add<Probe>(diary); });
    Started("old");
    Started("kept").Self().KeepAcrossScenes();
    auto load = LoadSceneAsync(1);
    load->allowActivation = false;
    Frames(5);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(diary.empty());
    load->allowActivation = true;
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("old off", "old destroy", "new create", "new on"));
    // Ending the game switches both objects off before it destroys either, the kept one included.
    running.reset();
    EXPECT_THAT(Take(), ElementsAre("kept off", "new off", "kept destroy", "new destroy"));
}

TEST_F(Scene, TheNextSceneIsBuiltAStepAFrameBehindTheCurrentOne) {
    MaterialPtr oldSky = MakeSky("old"), newSky = MakeSky("new");
    RegisterScene(1, "next", [&] {
        lighting::SetSky(newSky);
        Ref<Object> first = NewObject("first");
        first->Add<Probe>(diary);
        // The reference is captured by value because the step runs after the builder has returned
        // and its local is gone.
        BuildLater([&, first] {
            first->AddChild("a").Add<Probe>(diary);
            BuildLater([&, first] { first->Child(0).AddChild("a1").Add<Probe>(diary); });
        });
        BuildLater([&, first] { first->AddChild("b").Add<Probe>(diary); });
        NewObject("last").Add<Probe>(diary);
    });
    lighting::SetSky(oldSky);
    auto& old = Started("old");
    int oldFrames = 0;
    old.eachFrame = [&] { ++oldFrames; };
    auto load = LoadSceneAsync(1);
    load->allowActivation = false;
    std::vector<float> progress;
    for (int frame = 0; frame < 6; ++frame) {
        Frames(1);
        progress.push_back(load->progress);
        // What is being built stays hidden from lookups and from the current sky until activation.
        EXPECT_FALSE(FindObject("first"));
        EXPECT_EQ(lighting::Sky(), oldSky);
    }
    // The builder, then a, a1 and b: a step a frame, while the old scene goes on.
    EXPECT_THAT(progress, ElementsAre(0.3f, 0.45f, testing::FloatEq(0.675f), 0.9f, 0.9f, 0.9f));
    EXPECT_EQ(oldFrames, 6);
    EXPECT_TRUE(diary.empty());
    // The old object plus first, a, a1, b and last, all built but not yet woken.
    EXPECT_EQ(LiveObjectCount(), 6);
    load->allowActivation = true;
    Frames(1);
    // Waking follows the tree: b was built after last, yet comes before it as a child of first.
    EXPECT_THAT(Take(), ElementsAre("old off", "old destroy", "first create", "first on", "a create", "a on",
                                    "a1 create", "a1 on", "b create", "b on", "last create", "last on"));
    EXPECT_EQ(lighting::Sky(), newSky);
    EXPECT_EQ(CurrentSceneIndex(), 1);
    EXPECT_EQ(load->progress, 1);
}

TEST_F(Scene, TheNextSceneDrawsTheSameRandomNumbersHoweverLongItTakes) {
    std::optional<RandomStream> atStart;
    std::vector<float> drawn;
    RegisterScene(1, "next", [&] {
        // Copies the stream before the first draw, so the expected numbers can be drawn from the
        // copy afterwards.
        atStart = Random();
        drawn.push_back(Random().Value());
        for (int step = 0; step < 3; ++step) BuildLater([&] { drawn.push_back(Random().Value()); });
    });
    Started("old").eachFrame = [] { Random().Value(); };
    LoadScene(1);
    Frames(5);
    ASSERT_EQ(CurrentSceneIndex(), 1);
    drawn.push_back(Random().Value());
    // One draw in the builder, three in its steps and one after the switch. The old scene draws in
    // its own frames meanwhile and must not shift them.
    std::vector<float> expected(5);
    for (float& value : expected) value = atStart->Value();
    EXPECT_EQ(drawn, expected);
}

TEST_F(Scene, LaterStepsOfAnyOtherBuildRunAtItsEndAndOutsideABuildAtOnce) {
    Diary order;
    BuildLater([&] { order.push_back("at once"); });
    Build([&] {
        BuildLater([&] {
            order.push_back("step 1");
            BuildLater([&] { order.push_back("step 1, its own"); });
        });
        BuildLater([&] { order.push_back("step 2"); });
        order.push_back("builder");
    });
    EXPECT_THAT(order, ElementsAre("at once", "builder", "step 1", "step 1, its own", "step 2"));
}

TEST_F(Scene, EventSkipsTheUnsubscribedAndTheDestroyed) {
    Event<> event;
    auto &a = Started("a"), &b = Started("b"), &c = Started("c"), &d = Started("d");
    // The handler of a removes b while the event is being raised, so b must be passed over
    // although its turn was still to come.
    event.Subscribe(a, [&] { event.Unsubscribe(b); });
    for (Probe* probe : {&b, &c, &d}) event.Subscribe(*probe, &Probe::Ring);
    c.DestroyComponent();
    Frames(1);
    Take();
    event.Raise();
    EXPECT_THAT(Take(), ElementsAre("d ring"));
}

TEST_F(Scene, GetFollowsComponentsComingAndGoing) {
    struct Marker : Component {};
    Probe& probe = Started("holder");
    Object& holder = probe.Self();
    EXPECT_FALSE(holder.Get<Marker>());
    EXPECT_EQ(holder.Get<Component>().Get(), &probe);
    auto& marker = holder.Add<Marker>();
    EXPECT_EQ(holder.Get<Marker>().Get(), &marker);
    probe.DestroyComponent();
    Frames(1);
    EXPECT_FALSE(holder.Get<Probe>());
    // With the probe gone, asking for the base type finds the next component, not a stale answer.
    EXPECT_EQ(holder.Get<Component>().Get(), &marker);
    marker.DestroyComponent();
    holder.Add<Probe>(diary);
    Frames(1);
    EXPECT_FALSE(holder.Get<Marker>());
    EXPECT_TRUE(holder.Get<Probe>());
}

TEST_F(Scene, ReparentingKeepsTheWorldPose) {
    auto& parent = NewObject("parent", {1, 0, 0}, Euler(0, 90, 0)).SetLocalScale(Vec3(2));
    auto& child = NewObject("child", {5, 1, 0});
    child.SetParent(parent);
    // The offset (4, 1, 0) is halved by the scale of 2, and the parent's turn makes world x its
    // local z: (0, 0.5, 2).
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 0.5f, 2), 1e-5));
    parent.Translate(kForward);
    // The parent moves along its own forward, which is world x, by one whole unit: its scale
    // doesn't stretch the step.
    EXPECT_THAT(child.Position(), IsNear(Vec3(6, 1, 0), 1e-5));
    EXPECT_THAT(child.Forward(), IsNear(kForward, 1e-5));
}

}  // namespace
