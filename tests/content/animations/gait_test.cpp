/*
 * Checks that walking and running feet do not slide over the ground. A body is moved by its clip's
 * root motion while one foot is sampled, and the foot's speed when planted is compared with the
 * body's. People and animals are tried at several speeds.
 */
#include "content/animations/biped_clips.h"
#include "content/models/creatures.h"
#include "content/models/people.h"
#include "content/models/robots.h"
#include "engine/animation/controller.h"
#include "support/game_test.h"

using namespace content;

namespace {

struct GaitTest : GameTest {
    /// The foot's median speed while it is at its lowest, as a share of the body's.
    float Slip(Object& body, const Clip& gait, const char* footName) {
        // Without root motion the body would stay put and its planted foot would slide backward
        // beneath it.
        body.Add<Animator>(ControllerOf({gait})).appliesRootMotion = true;
        const Ref<Object> foot = body.Find(footName);
        constexpr float kStep = 0.005f;
        std::vector<Vec3> path;
        // 400 steps of 0.005 s follow the foot for two seconds.
        for (int i = 0; i < 400; ++i) Frames(1, kStep), path.push_back(foot->Position());
        const float lowest = std::ranges::min(path, {}, [](Vec3 p) { return p.y; }).y;
        std::vector<float> speeds;
        for (size_t i = 1; i < path.size(); ++i) {
            // Within 0.02 of its lowest point the foot counts as planted; height changes are left
            // out of its speed.
            if (path[i].y < lowest + 0.02f) speeds.push_back(Length(Flat(path[i] - path[i - 1])) / kStep);
        }
        std::ranges::sort(speeds);
        // The median shrugs off the moments of landing and lifting. At a body speed of 5, a share
        // of 0.08 is 0.4.
        return speeds.at(speeds.size() / 2) / Length(gait.Velocity());
    }
};

TEST_F(GaitTest, PlantedFeetHoldStill) {
    // Three speeds forward, then sideways and backward.
    for (Vec3 velocity : {Vec3(0, 0, 1.5f), Vec3(0, 0, 5), Vec3(0, 0, 10), Vec3(3, 0, 0), Vec3(0, 0, -3)}) {
        Object &hero = NewObject("Hero"), &person = NewObject("Person");
        AddHero(hero);
        AddPerson(person, Person::Woman);
        EXPECT_LT(Slip(hero, clips::Gait(velocity, kHeroLegLength), "FootR"), 0.08f) << velocity.x << " " << velocity.z;
        EXPECT_LT(Slip(person, clips::Gait(velocity, kPersonLegLength), "FootL"), 0.08f)
            << velocity.x << " " << velocity.z;
    }
    for (Creature creature : {Creature::Tiger, Creature::Horse}) {
        for (float speed : {2.f, 9.f}) {
            Object& animal = NewObject("Animal");
            AddCreature(animal, creature);
            EXPECT_LT(Slip(animal, clips::CreatureMove(creature, speed), "HindPawR"), 0.1f) << speed;
        }
    }
}

}  // namespace
