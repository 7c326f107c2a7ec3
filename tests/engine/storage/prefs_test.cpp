#include "engine/storage/prefs.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "support/game_test.h"

using namespace engine;

TEST(Prefs, KeepTypesAcrossRunsAndTakeAnyKey) {
    TempDir dir;
    const std::string odd = "'); DROP TABLE preferences; --";
    {
        Game game({dir.path});
        prefs::SetInt(odd, 7);
        prefs::SetFloat("float", 2);
        prefs::SetString("text", "12");
        prefs::SetInt("gone", 1);
        prefs::Delete("gone");
    }
    Game game({dir.path});
    EXPECT_EQ(prefs::GetInt(odd), 7);
    EXPECT_EQ(prefs::GetFloat("float"), 2);
    EXPECT_EQ(prefs::GetInt("float", -1), -1);
    EXPECT_EQ(prefs::GetInt("text", -1), -1);
    EXPECT_EQ(prefs::GetString("text"), "12");
    EXPECT_FALSE(prefs::Has("gone"));
}

TEST(Prefs, KillInTheMiddleOfWritesLosesNoneThatReturned) {
    TempDir dir;
    for (int writes : {1, 40, 333, 1500}) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        pid_t child = fork();
        if (child == 0) {
            Game game({dir.path});
            for (int count = 1;; ++count) {
                prefs::SetInt("count", count);
                if (write(ends[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        close(ends[1]);
        int returned = 0;
        while (read(ends[0], &returned, sizeof returned) > 0) {
            if (returned == writes) kill(child, SIGKILL);
        }
        close(ends[0]);
        waitpid(child, nullptr, 0);
        Game game({dir.path});
        EXPECT_THAT(prefs::GetInt("count"), testing::AnyOf(returned, returned + 1));
    }
}

TEST(Prefs, DamagedFileIsKeptAndTheGameStartsFresh) {
    TempDir dir;
    std::ofstream(dir.path / "preferences.db") << std::string(5000, 'x');
    for (int run = 0; run < 2; ++run) {
        Game game({dir.path});
        EXPECT_EQ(prefs::GetInt("runs"), run);
        prefs::SetInt("runs", run + 1);
    }
    EXPECT_EQ(std::filesystem::file_size(dir.path / "preferences.db.damaged"), 5000u);
}

TEST(Prefs, UnwritableFolderOrFullDiskSaysSoOnceAndGoesOnFromMemory) {
    TempDir dir;
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    signal(SIGXFSZ, SIG_IGN);
    for (std::filesystem::path folder : {std::filesystem::path("/dev/null/nowhere"), dir.path}) {
        Game game({folder});
        testing::internal::CaptureStderr();
        rlimit small{64 * 1024, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
        for (int i = 1; i <= 200; ++i) prefs::SetInt("count", i);
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
        EXPECT_EQ(prefs::GetInt("count"), 200);
    }
}
