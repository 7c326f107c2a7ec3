#pragma once

#include "playtest/bot.h"
#include "support/game_test.h"

/// The shipped game in a data folder of its own. A fault fails the test.
class Playthrough : public testing::Test {
protected:
    /// Changes shipped remote values for the next Start: `{"quest_Data": {"FirstCallTime": 2}}`.
    void PatchRemote(const std::string& json);
    /// Boots the game; called again, it quits first and keeps the data folder.
    playtest::Driver& Start(playtest::Options options = {});
    /// Goes straight to game play, without the first-play hints, and waits until the whole city is on.
    /// `prepare` runs just before the scene loads. No call rings unless a patch sets its time.
    playtest::Driver& StartInCity(playtest::Options options = {}, const std::function<void()>& prepare = {});
    void TearDown() override;

    TempDir dataDir;
    std::optional<playtest::Driver> driver;

private:
    std::vector<std::string> patches;
};
