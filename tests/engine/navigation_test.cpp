#include "engine/navigation/navigation.h"

#include "support/game_test.h"

using namespace engine;

namespace {

/// A yard with a house, 10 m square, between the origin and the north side.
class Navigation : public GameTest {
protected:
    Navigation() {
        Quad({-30, 0, -30}, {0, 0, 60}, {60, 0, 0});
        Quad({-5, 6, 5}, {0, 0, 10}, {10, 0, 0});
        for (float side : {0.f, 10.f}) {
            Quad({-5, 0, 5 + side}, {0, 6, 0}, {10, 0, 0});
            Quad({-5 + side, 0, 5}, {0, 6, 0}, {0, 0, 10});
        }
        NewObject("surface").Add<NavSurface>().Bake(triangles);
    }
    void Quad(Vec3 corner, Vec3 u, Vec3 v) {
        triangles.insert(triangles.end(), {corner, corner + u, corner + v, corner + v, corner + u, corner + u + v});
    }
    std::vector<Vec3> triangles;
};

TEST_F(Navigation, PathsGoRoundAHouseAndNothingLeadsIntoIt) {
    NavPath path = navigation::FindPath({}, {0, 0, 20});
    EXPECT_TRUE(path.complete);
    ASSERT_GE(path.corners.size(), 4u);
    EXPECT_THAT(path.corners.back(), IsNear(Vec3(0, 0, 20), 0.1f));
    EXPECT_FALSE(navigation::FindPath({}, {0, 0, 10}).complete);
    EXPECT_FALSE(navigation::NearestPoint({0, 0, 10}, 3));
    EXPECT_TRUE(navigation::NearestPoint({0, 0, 10}, 8));
}

TEST_F(Navigation, AnAgentArrivesStopsShortWhenToldAndFollowsItsObject) {
    Object& object = NewObject("walker");
    auto& agent = object.Add<NavAgent>();
    ASSERT_TRUE(agent.SetDestination({0, 0, 20}));
    EXPECT_GT(agent.RemainingDistance(), 23);
    agent.stopped = true;
    RunFor(1);
    EXPECT_THAT(object.Position(), IsNear(Vec3(), 0.1f));
    agent.stopped = false;
    RunFor(11);
    EXPECT_THAT(object.Position(), IsNear(Vec3(0, 0, 20), 0.2f));
    EXPECT_FALSE(agent.HasPath());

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
    east.Add<NavAgent>().SetDestination(west.Position());
    for (int i = 0; i < 480; ++i) {
        Frames(1);
        ASSERT_GT(Distance(west.Position(), east.Position()), 0.8f);
    }
    EXPECT_THAT(west.Position(), IsNear(Vec3(8, 0, -10), 0.3f));
}

}  // namespace
