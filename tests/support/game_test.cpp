/*
 * Gives a test a temporary folder and steps its game by counted frames.
 */
#include "support/game_test.h"

#include <cstdlib>

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "alloy-city-test-XXXXXX";
    // mkdtemp fills in the six X's in place, so pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void GameTest::TearDown() {
    // Closing the game first lets faults from its shutdown count too.
    running.reset();
    EXPECT_THAT(engine::TakeFaults(), testing::IsEmpty());
}

void GameTest::Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) running->RunFrame(seconds);
}

void GameTest::RunFor(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
