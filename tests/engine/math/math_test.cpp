/*
 * Pins down the conventions of the vector and rotation functions: handedness, order of turns,
 * angle ranges and the results for degenerate input.
 */
#include "support/game_test.h"

using namespace engine;

TEST(Math, SpaceIsLeftHanded) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight, 1e-5));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp, 1e-5));
    // Roll first, then pitch, then yaw.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight, 1e-5));
    EXPECT_THAT(LookRotation(kRight) * kRight, IsNear(-kForward, 1e-5));
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3);
}

TEST(Math, EulerAnglesReadBackInOneTurn) {
    // Angles are read back from 0 up to 360, so -10 returns as 350 and 360 as 0.
    for (auto [given, read] : {std::pair<Vec3, Vec3>{{10, 20, 30}, {10, 20, 30}},
                               {{-10, -90, -5}, {350, 270, 355}},
                               {{0, 360, 0}, {0, 0, 0}},
                               {{90, 40, 0}, {90, 40, 0}}}) {
        EXPECT_THAT(EulerAngles(Euler(given)), IsNear(read, 0.05));
    }
}

TEST(Math, DegenerateInputGivesPlainResults) {
    EXPECT_EQ(Normalize({1e-6f, 0, 0}), Vec3(0));
    EXPECT_EQ(LookRotation({}), Quat());
    EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp, 1e-5));
    EXPECT_THAT(FromToRotation(kUp, -kUp) * kUp, IsNear(-kUp, 1e-5));
    // The fraction is clamped, so 7 counts as 1.
    EXPECT_EQ(Lerp(1.f, 3.f, 7), 3);
    RandomStream random;
    // For whole numbers the upper bound is excluded.
    for (int i = 0; i < 100; ++i) EXPECT_LT(random.Range(0, 2), 2);
}
