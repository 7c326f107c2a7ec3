/*
 * Bakes walkable surfaces from plain triangles, then checks path searches and agents that walk on
 * them. The fixture bakes a yard with a closed house before each test body runs, and the last test
 * replaces it with a wide field built by a scene load. Agents move only as frames pass, so their
 * tests set a goal, run time on and then read the object's position.
 */
#include "engine/navigation/navigation.h"

#include "engine/scene/scene.h"
#include "support/game_test.h"

using namespace engine;

namespace {

/// A yard with a house, 10 m square, between the origin and the north side.
class Navigation : public GameTest {
protected:
    Navigation() {
        Quad({-30, 0, -30}, {0, 0, 60}, {60, 0, 0});
        Quad({-5, 6, 5}, {0, 0, 10}, {10, 0, 0});
        // The two passes put walls at z = 5 and 15 and at x = -5 and 5, which closes the house
        // under its roof at 6 m.
        for (float side : {0.f, 10.f}) {
            Quad({-5, 0, 5 + side}, {0, 6, 0}, {10, 0, 0});
            Quad({-5 + side, 0, 5}, {0, 6, 0}, {0, 0, 10});
        }
        NewObject("surface").Add<NavSurface>().Bake(triangles);
    }
    // Two triangles with unshared corners. The order of u and v sets the side they face: +Z then
    // +X faces up.
    void Quad(Vec3 corner, Vec3 u, Vec3 v) {
        triangles.insert(triangles.end(), {corner, corner + u, corner + v, corner + v, corner + u, corner + u + v});
    }
    std::vector<Vec3> triangles;
};

TEST_F(Navigation, PathsGoRoundAHouseAndNothingLeadsIntoIt) {
    NavPath path = navigation::FindPath({}, {0, 0, 20});
    EXPECT_TRUE(path.complete);
    // Start, two corners of the house and the goal make at least four.
    ASSERT_GE(path.corners.size(), 4u);
    EXPECT_THAT(path.corners.back(), IsNear(Vec3(0, 0, 20), 0.1f));
    EXPECT_FALSE(navigation::FindPath({}, {0, 0, 10}).complete);
    // The middle of the house is 5 m from its walls and 6 m below its roof, so a 3 m search finds
    // nothing, while 8 m reaches past them.
    EXPECT_FALSE(navigation::NearestPoint({0, 0, 10}, 3));
    EXPECT_TRUE(navigation::NearestPoint({0, 0, 10}, 8));
}

TEST_F(Navigation, AnAgentArrivesStopsShortWhenToldAndFollowsItsObject) {
    Object& object = NewObject("walker");
    auto& agent = object.Add<NavAgent>();
    ASSERT_TRUE(agent.SetDestination({0, 0, 20}));
    // The direct line is 20 m, but rounding the house takes about 7 + 10 + 7 = 24 m.
    EXPECT_GT(agent.RemainingDistance(), 23);
    agent.stopped = true;
    RunFor(1);
    EXPECT_THAT(object.Position(), IsNear(Vec3(), 0.1f));
    // Stopping keeps the path: the walk resumes without a new destination.
    agent.stopped = false;
    RunFor(11);
    EXPECT_THAT(object.Position(), IsNear(Vec3(0, 0, 20), 0.2f));
    EXPECT_FALSE(agent.HasPath());

    // The agent must take up the object's new place. From x = -20 it heads for -10 and halts 3 m
    // short, at -13.
    object.SetPosition({-20, 0, -20});
    agent.stoppingDistance = 3;
    agent.SetDestination({-10, 0, -20});
    RunFor(4);
    EXPECT_LE(agent.RemainingDistance(), 3);
    EXPECT_THAT(object.Position(), IsNear(Vec3(-13, 0, -20), 0.3f));
    EXPECT_NEAR(object.Yaw(), 90, 2);
}

TEST_F(Navigation, AgentsPassEachOther) {
    Object &west = NewObject("west", {-8, 0, -10}), &east = NewObject("east", {8, 0, -10});
    west.Add<NavAgent>().SetDestination(east.Position());
    // No frame has run yet, so both positions are still the starting places and the two agents
    // swap them head-on.
    east.Add<NavAgent>().SetDestination(west.Position());
    for (int i = 0; i < 480; ++i) {
        Frames(1);
        ASSERT_GT(Distance(west.Position(), east.Position()), 0.8f);
    }
    EXPECT_THAT(west.Position(), IsNear(Vec3(8, 0, -10), 0.3f));
}

// A field far wider than a tile, with a wall across it that has one gap.
TEST_F(Navigation, AWideFieldIsBakedOverSeveralFramesOfASceneBuildAndWalkedAcrossItsTiles) {
    RegisterScene(1, "field", [this] {
        // The list still holds the yard from the constructor, which must not be baked into the
        // field.
        triangles.clear();
        Quad({-150, 0, -150}, {0, 0, 300}, {300, 0, 0});
        Quad({-150, 0, 0}, {0, 4, 0}, {140, 0, 0});
        // The walls end at x = -10 and begin again at x = -6, which leaves a gap 4 m wide.
        Quad({-6, 0, 0}, {0, 4, 0}, {156, 0, 0});
        NewObject("surface").Add<NavSurface>().Bake(triangles);
    });
    LoadScene(1);
    int frames = 0;
    // The count is capped so that a load that never finishes fails the test instead of hanging it.
    for (; CurrentSceneIndex() != 1 && frames < 100; ++frames) Frames(1);
    EXPECT_GT(frames, 3);

    auto length = [](const NavPath& path) {
        float sum = 0;
        for (size_t i = 1; i < path.corners.size(); ++i) sum += Distance(path.corners[i - 1], path.corners[i]);
        return sum;
    };
    NavPath along = navigation::FindPath({-140, 0, -140}, {140, 0, -140});
    EXPECT_TRUE(along.complete);
    EXPECT_NEAR(length(along), 280, 1);
    NavPath through = navigation::FindPath({-140, 0, -100}, {-140, 0, 100});
    EXPECT_TRUE(through.complete);
    // Round the end of the gap, with no wide detour at the edges of tiles.
    float round = 2 * std::hypot(132.f, 100.f);
    // From x = -140 to the gap's middle at -8 is 132 m, so the way round is about 331 m and the
    // accepted range about 329 to 364 m.
    EXPECT_GT(length(through), round - 2);
    EXPECT_LT(length(through), round * 1.1f);
}

}  // namespace
