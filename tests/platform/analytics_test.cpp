/*
 * Sends two events once with a free path and once with a FIFO in the file's place, and checks that
 * the listener hears both either way.
 */
#include "platform/analytics.h"

#include <sys/stat.h>

#include <fstream>

#include "support/game_test.h"

TEST(Analytics, OnlyAPlainFileIsWrittenAndNothingElseCanStopTheGame) {
    for (bool plain : {true, false}) {
        TempDir dir;
        auto file = dir.path / "analytics.jsonl";
        if (!plain) {
            // Opening a FIFO for writing normally blocks until a reader opens it, and here none
            // does.
            ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
        }
        engine::Game game({dir.path});
        std::vector<std::string> heard;
        platform::WatchAnalytics([&](const std::string& line) { heard.push_back(line); });
        // Before the fix the first event waited for a reader of the FIFO for ever.
        platform::GameAnalytics().Send("level_start");
        platform::GameAnalytics().Send("level_complete");
        EXPECT_EQ(heard.size(), 2u);
        EXPECT_EQ(std::filesystem::is_regular_file(file), plain);
        if (plain) {
            std::ifstream written(file);
            std::string first;
            std::getline(written, first);
            // The file must hold the same line that the listener received.
            EXPECT_EQ(first, heard[0]);
        }
    }
}
