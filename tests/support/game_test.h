#pragma once

#include <optional>

#include "engine/core.h"
#include "engine/game.h"
#include "support/test_library.h"

/// A folder that is removed with the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    std::filesystem::path path;
};

/// An empty game on a virtual clock. A fault that the test does not take fails it.
class GameTest : public testing::Test {
protected:
    GameTest() { running.emplace(); }
    void TearDown() override;
    void Frames(int count, float seconds = 1.f / 60);
    /// Runs that many real seconds at 60 frames a second.
    void RunFor(float seconds);

    std::optional<engine::Game> running;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return engine::Distance(arg, expected) <= tolerance;
}
