/*
 * Exercises bodies, colliders, triggers, collision filters and spatial queries in a simulated
 * world. Tests place objects, advance time, and then compare positions, velocities or the messages
 * that a Listener gathered. Steps is for tests that count single physics steps, while RunFor and
 * Frames let time run on more freely. Many expected values follow from the sizes and speeds in the
 * setup, so changing one of those means working out the results again.
 */
#include "engine/physics/physics.h"

#include "support/game_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Records messages in order of arrival, naming the object that holds the other collider, which may
// be a child of the body. It keeps only the latest collision normal.
struct Listener : Component {
    std::vector<std::string> heard;
    Vec3 normal;
    void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.Self().name); }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Self().name); }
    void OnCollisionEnter(const Collision& collision) override {
        heard.push_back("hit " + collision.collider.Self().name);
        normal = collision.normal;
    }
};

class Physics : public GameTest {
protected:
    // Slightly more than the 0.02 s step, so that rounding cannot leave a frame without one.
    void Steps(int count) { Frames(count, 0.020001f); }
    static Object& Ground() {
        // The box is 2 m high and centred at -1, so its top lies at y = 0.
        Object& ground = NewObject("ground", {0, -1, 0});
        ground.Add<BoxCollider>(Vec3(700, 2, 700));
        return ground;
    }
};

TEST_F(Physics, ForcesActInTheNextStepAndImpulsesAtOnceEvenBeforeTheBodyWakes) {
    Object& object = NewObject("ball").SetActive(false);
    Body& body = object.Add<Body>(2).SetGravity(false);
    body.AddImpulse({4, 0, 0});
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(2, 0, 0), 1e-5f));
    object.SetActive(true);
    // The force acts for one step only: 100 / 2 * 0.02 adds 1 m/s, and the two further steps add
    // nothing. The impulse gave 4 / 2 = 2 m/s at once.
    body.AddForce({0, 0, 100});
    Steps(3);
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(2, 0, 1), 1e-4f));
}

TEST_F(Physics, ABodyLandsOnItsChildColliderAndBothObjectsHearOfIt) {
    auto& ground = Ground().Add<Listener>();
    Object& crate = NewObject("crate", {250, 3, -250});
    crate.Add<Body>();
    // The crate has no collider of its own. Its child's box reaches from 0 to 1 m above the
    // crate's origin, so the origin comes to rest at ground level.
    Object& part = crate.AddChild("part", {0, 0.5f, 0});
    part.Add<BoxCollider>(Vec3(1));
    auto &onBody = crate.Add<Listener>(), &onPart = part.Add<Listener>();
    RunFor(4);
    EXPECT_THAT(crate.Position(), IsNear(Vec3(250, 0, -250), 0.05f));
    EXPECT_EQ(onBody.heard.at(0), "hit ground");
    EXPECT_EQ(onPart.heard, onBody.heard);
    EXPECT_EQ(ground.heard.at(0), "hit part");
    EXPECT_THAT(onBody.normal, IsNear(kUp, 0.01f));
    ground.Self().SetActive(false);
    RunFor(1);
    EXPECT_LT(crate.Position().y, -2) << "a sleeper wakes when its floor goes";
}

TEST_F(Physics, ACapsuleSlidesLevelOverAHugeGround) {
    Ground();
    Object& walker = NewObject("walker", {200, 0, 100});
    // Centred at half its height, the capsule has its foot at y = 0. Without friction it keeps its
    // speed: 300 steps are 6 s, or 30 m along X and 18 m along Z.
    walker.Add<CapsuleCollider>(0.5f, 2.4f, Vec3(0, 1.2f, 0)).SetFriction(0);
    auto& listener = walker.Add<Listener>();
    walker.Add<Body>().FreezeRotation().SetVelocity({5, 0, 3});
    for (int i = 0; i < 300; ++i) {
        Steps(1);
        ASSERT_NEAR(walker.Position().y, 0, 0.001f);
    }
    EXPECT_THAT(walker.Position(), IsNear(Vec3(230, 0, 118), 0.3f));
    // One unbroken contact is reported once, however many steps it lasts.
    EXPECT_THAT(listener.heard, ElementsAre("hit ground"));
}

TEST_F(Physics, TriggersNeedABodyFollowChildCollidersAndSendNoExitWhenSwitchedOff) {
    Object& zone = NewObject("zone");
    zone.Add<BoxCollider>(Vec3(2)).SetTrigger();
    auto& heard = zone.Add<Listener>().heard;
    // This overlaps the zone from the start but has no body, so the zone must stay silent about
    // it.
    NewObject("post").Add<BoxCollider>(Vec3(1));
    Object& fighter = NewObject("fighter", {5, 0, 0});
    fighter.Add<Body>().SetKinematic();
    auto& heardByBody = fighter.Add<Listener>().heard;
    Object& hand = fighter.AddChild("hand");
    auto& fist = hand.Add<CapsuleCollider>(0.2f, 1);
    Steps(2);
    EXPECT_TRUE(heard.empty());
    // The hand is now at x = 1.1 and its radius of 0.2 reaches 0.9, just inside the zone's edge at
    // 1.
    hand.SetLocalPosition({-3.9f, 0, 0});
    Steps(2);
    // Disabling the collider sends no exit, yet enabling it counts as a new entry, hence two
    // enters in a row.
    fist.SetEnabled(false);
    Steps(2);
    fist.SetEnabled(true);
    Steps(2);
    // At x = 1.3 the hand reaches only to 1.1, so it leaves the zone and the exit is sent.
    hand.SetLocalPosition({-3.7f, 0, 0});
    Steps(2);
    EXPECT_THAT(heard, ElementsAre("enter hand", "enter hand", "exit hand"));
    EXPECT_THAT(heardByBody, ElementsAre("enter zone", "enter zone", "exit zone"));
}

TEST_F(Physics, LayersAndIgnoredPairsLetBodiesThrough) {
    Object& ground = Ground();
    physics::SetLayersCollide(0, 3, false);
    auto drop = [](float x) -> Collider& {
        Object& ball = NewObject("ball", {x, 1, 0});
        ball.Add<Body>();
        return ball.Add<SphereCollider>(0.5f);
    };
    Collider &plain = drop(0), &layered = drop(3), &ignoring = drop(6);
    // The balls land first, so both exceptions must take effect on contacts that already exist.
    RunFor(1);
    layered.Self().SetLayer(3);
    physics::IgnoreCollision(ignoring, *ground.Get<Collider>());
    RunFor(1);
    EXPECT_NEAR(plain.Self().Position().y, 0.5f, 0.03f);
    EXPECT_LT(layered.Self().Position().y, -2);
    EXPECT_LT(ignoring.Self().Position().y, -2);
}

TEST_F(Physics, ContinuousBodiesDoNotSkipAThinWall) {
    // At 120 m/s a step covers 2.4 m, from z = 19.2 to 21.6, which would jump clean over this 0.1
    // m wall if only end positions were tested.
    NewObject("wall", {0, 0, 21}).Add<BoxCollider>(Vec3(10, 10, 0.1f));
    for (bool trigger : {false, true}) {
        // The two shots fly on separate lines so that the second does not meet the first.
        Object& shot = NewObject("shot", {trigger ? 2 : -2, 0, 0});
        shot.Add<SphereCollider>(0.1f).SetTrigger(trigger);
        auto& heard = shot.Add<Listener>().heard;
        shot.Add<Body>().SetGravity(false).SetContinuous().SetVelocity({0, 0, 120});
        RunFor(0.5f);
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard[0], trigger ? "enter wall" : "hit wall");
        EXPECT_EQ(shot.Position().z > 21, trigger);
    }
}

TEST_F(Physics, QueriesSeeAMoveAtOnceAndSkipWhatTheyStartInside) {
    Ground();
    Object& box = NewObject("box");
    box.Add<BoxCollider>(Vec3(1));
    Object& zone = NewObject("zone", {0, 5, 4});
    zone.Add<SphereCollider>(1).SetTrigger();
    Steps(1);
    // No step runs after this, so the queries must see the new pose themselves. The turn lays the
    // 8 m side along X, which leaves 4 m along Z and the near face at z = 8.
    box.SetPose({0, 5, 10}, Euler(0, 90, 0)).SetLocalScale({4, 4, 8});
    Ray ray{{0, 5, 0}, kForward};
    EXPECT_NEAR(physics::Raycast(ray)->distance, 3, 1e-3f);
    EXPECT_EQ(physics::RaycastAll(ray).size(), 2u);
    physics::Filter solid{.triggers = false};
    EXPECT_THAT(physics::Raycast(ray, 9, solid)->normal, IsNear(-kForward, 1e-4f));
    EXPECT_FALSE(physics::Raycast(ray, 7.9f, solid));
    EXPECT_THAT(physics::SphereCast(ray, 0.5f, 20, solid)->point, IsNear(Vec3(0, 5, 8), 1e-3f));
    // The size is given as half extents: turned by 45 degrees, the box leads with an edge sqrt(2)
    // ahead of its centre.
    EXPECT_NEAR(physics::BoxCast(ray, Vec3(1), Euler(0, 45, 0), 20, solid)->distance, 8 - std::sqrt(2.f), 0.01f);
    EXPECT_FALSE(physics::Raycast({{0, 5, 10}, kForward}));
    EXPECT_NEAR(physics::Raycast({{333, 0.1f, -290}, -kUp}, 0.3f)->point.y, 0, 1e-4f);
    // The sphere spans z = 4.9 to 8.1, which just touches the zone ending at 5 and the box
    // beginning at 8.
    EXPECT_EQ(physics::OverlapSphere({0, 5, 6.5f}, 1.6f).size(), 2u);
    zone.SetLayer(5);
    physics::SetIgnoredLayers(MaskOf(5));
    EXPECT_EQ(&physics::Raycast(ray)->Other(), &box);
    // A mask passed explicitly still finds the layer that queries ignore by default.
    EXPECT_EQ(&physics::Raycast(ray, 20, {MaskOf(5)})->Other(), &zone);
}

TEST_F(Physics, ABodyIsShownMovingEvenlyAtSixtyFramesWhileARuleTurnsIt) {
    Object& object = NewObject("mover");
    object.Add<Body>().SetGravity(false).SetVelocity({6, 0, 0});
    Frames(5);
    for (int i = 0; i < 30; ++i) {
        float before = object.Position().x;
        object.Rotate({0, 3, 0});
        Frames(1);
        // Frames are shorter than physics steps, so some contain no step. The shown position must
        // still advance 6 / 60 = 0.1 m in each, and turning the object must not disturb that.
        ASSERT_NEAR(object.Position().x - before, 0.1f, 1e-3f);
    }
    EXPECT_NEAR(object.Yaw(), 90, 0.1f);
    // A position set directly is shown at once, not blended from the old place; the tolerance
    // leaves room for one frame's travel.
    object.SetPosition({-50, 2, 0});
    Frames(1);
    EXPECT_THAT(object.Position(), IsNear(Vec3(-50, 2, 0), 0.15f));
}

}  // namespace
