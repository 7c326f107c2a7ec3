/*
 * Tests the preferences store on real files, processes and SQLite connections: what survives a
 * quit, a kill, damage, missing permissions, a full disk or another program's lock. Constructing a
 * Game on a folder starts a run and leaving its scope ends it, so the braces in a test mark its
 * runs; a forked child stands in where a run has to die or might hang. Changes that can't reach
 * preferences.db by the end of a run wait in preferences.unsaved.db for a later one. Results are
 * read back through the game and, independently of it, through a separate SQLite connection.
 */
#include "engine/storage/prefs.h"

#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "engine/storage/store_files.h"
#include "support/game_test.h"

using namespace engine;

TEST(Prefs, KeepTypesAcrossRunsAndTakeAnyKey) {
    TempDir dir;
    // Pasted into a statement, this key would end it and drop the table. Reading 7 back, with the
    // other keys intact, shows that it's handled as data.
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
    // Values aren't converted between types: an int read of the float 2 or of the text "12" gives
    // the caller's default.
    EXPECT_EQ(prefs::GetInt("float", -1), -1);
    EXPECT_EQ(prefs::GetInt("text", -1), -1);
    EXPECT_EQ(prefs::GetString("text"), "12");
    EXPECT_FALSE(prefs::Has("gone"));
}

TEST(Prefs, KillInTheMiddleOfWritesLosesNoneThatReturned) {
    TempDir dir;
    // The rounds share one folder, so each child counts from 1 again over what the round before
    // left.
    for (int writes : {1, 40, 333, 1500}) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        pid_t child = fork();
        if (child == 0) {
            Game game({dir.path});
            for (int count = 1;; ++count) {
                // The count goes into the pipe after SetInt has returned, so whatever the parent
                // reads is a write that the store has promised to keep.
                prefs::SetInt("count", count);
                if (write(ends[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        // The parent has to close its own writing end, or the read below would never see the end
        // of the pipe once the child is dead.
        close(ends[1]);
        int returned = 0;
        // Goes on reading after the kill until the pipe is drained, so that returned ends as the
        // last count the child reported.
        while (read(ends[0], &returned, sizeof returned) > 0) {
            if (returned == writes) kill(child, SIGKILL);
        }
        close(ends[0]);
        waitpid(child, nullptr, 0);
        Game game({dir.path});
        // The kill may fall between a write to the store and its report: with 40 reported, the
        // file may hold 40 or 41, but not 39.
        EXPECT_THAT(prefs::GetInt("count"), testing::AnyOf(returned, returned + 1));
    }
}

TEST(Prefs, DamagedFileIsKeptAndTheGameStartsFresh) {
    TempDir dir;
    std::ofstream(dir.path / "preferences.db") << std::string(5000, 'x');
    // The first run finds garbage and starts from the default 0; the second must read the 1 that
    // the first stored in the fresh file.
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
    // With the signal ignored, a write beyond the size limit fails with an error and doesn't end
    // the process.
    signal(SIGXFSZ, SIG_IGN);
    // Nothing can be created below /dev/null, which isn't a folder, not even by root. The second
    // folder works but meets the size limit.
    for (std::filesystem::path folder : {std::filesystem::path("/dev/null/nowhere"), dir.path}) {
        Game game({folder});
        testing::internal::CaptureStderr();
        // Only the soft limit is lowered; the hard one stays, so the usual limit can be put back
        // without privileges.
        rlimit small{64 * 1024, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
        for (int i = 1; i <= 200; ++i) prefs::SetInt("count", i);
        setrlimit(RLIMIT_FSIZE, &usual);
        // One line for all 200 changes: the trouble is told when it begins and not again with each
        // change.
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
        EXPECT_EQ(prefs::GetInt("count"), 200);
    }
}

namespace {

/// Another program on the same file: a backup tool, or someone's own look at it.
struct Outsider {
    explicit Outsider(const std::filesystem::path& dir, const char* name = "preferences.db") {
        sqlite3_open((dir / name).c_str(), &db);
        // Waits up to two seconds for a lock of the game's before a statement fails as busy.
        sqlite3_busy_timeout(db, 2000);
    }
    // Closing also rolls back an open transaction and lets its locks go. Tests rely on this to end
    // a hold.
    ~Outsider() { sqlite3_close(db); }
    // A failed assertion here leaves just this function; the calling test is marked as failed but
    // goes on.
    void Run(const std::string& sql) { ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK); }
    // Reads through this connection, so it sees what has been committed to the file and not what
    // the game holds in memory. A missing key gives an empty result.
    std::optional<int64_t> Stored(const std::string& key) {
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = ?", -1, &row, nullptr);
        sqlite3_bind_text(row, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::optional<int64_t> value;
        if (sqlite3_step(row) == SQLITE_ROW) value = sqlite3_column_int64(row, 0);
        sqlite3_finalize(row);
        return value;
    }
    sqlite3* db = nullptr;
};

/// While it lives, root too is held to the permissions of files, as every other account is.
class RootAsAnyone {
public:
    RootAsAnyone() { Override(false); }
    ~RootAsAnyone() { Override(true); }

private:
    // Changes the effective set alone. The permitted set stays, so the destructor can raise the
    // two capabilities again; for an ordinary account they aren't permitted and nothing changes.
    static void Override(bool on) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        // Version 3 of the interface fills two structures. Both capabilities have numbers below
        // 32, so the first structure holds their bits.
        __user_cap_data_struct data[2]{};
        if (syscall(SYS_capget, &header, data) != 0) return;
        for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            uint32_t bit = 1u << capability;
            data[0].effective = on ? data[0].effective | (data[0].permitted & bit) : data[0].effective & ~bit;
        }
        syscall(SYS_capset, &header, data);
    }
};

}  // namespace

TEST(Prefs, AFrameWritesOnceBeforeItIsDrawnAndAnotherWriterOnlyDelaysIt) {
    TempDir dir;
    Game game({dir.path});
    prefs::SetInt("Coins", 0);
    Outsider outsider(dir.path);
    std::optional<int64_t> storedWhenDrawn;
    auto pay = [&](int coins) {
        PostToNextFrame([coins] { prefs::SetInt("Coins", coins), prefs::SetInt("Paid", 1); });
        // The callback runs when the frame is drawn. Finding the new coins through another
        // connection there proves that they were committed before drawing.
        game.RunFrame(1.f / 60, [&] { storedWhenDrawn = outsider.Stored("Coins"); });
    };
    pay(100);
    EXPECT_EQ(storedWhenDrawn, 100);

    // A writer that holds the file for two seconds: play goes on, and the player hears of it once each way.
    testing::internal::CaptureStderr();
    // Takes the write lock at once. In WAL mode others may still read, so the game can see its
    // data but can't commit.
    outsider.Run("BEGIN IMMEDIATE");
    auto start = std::chrono::steady_clock::now();
    std::vector<prefs::Saving> seen;
    for (int frame = 1; frame <= 120; ++frame) {
        pay(100 + frame);
        // Adds a state only when it differs from the last one, so 120 frames shrink to the
        // sequence On, Held.
        if (seen.empty() || seen.back() != prefs::SavingState()) seen.push_back(prefs::SavingState());
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outsider.Run("COMMIT");
    // Gives the game up to five seconds of game time to try again by itself; nothing else is
    // changed to prompt it.
    for (int frame = 0; frame < 5 * 60 && prefs::SavingState() != prefs::Saving::On; ++frame) game.RunFrame(1.f / 60);
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 2);
    EXPECT_THAT(seen, testing::ElementsAre(prefs::Saving::On, prefs::Saving::Held));
    EXPECT_EQ(prefs::SavingState(), prefs::Saving::On);
    // One change to Held and one back to On, matching the two lines on stderr.
    EXPECT_EQ(prefs::SavingChanges(), 2);
    // The last payment was 100 + 120. The values in between were held off and needn't ever reach
    // the file.
    EXPECT_EQ(outsider.Stored("Coins"), 220);
    // Each try waits only a moment for the other writer.
    EXPECT_LT(seconds, 1.5);
}

TEST(Prefs, AFolderOrDiskThatTakesNothingStillGivesTheSavedProgressAndTakesTheChangesOnceItCan) {
    TempDir dir;
    // Carried through all the obstacles, each adding 100: 7960, 8060, then 8160. Each round thus
    // also checks what the round before saved.
    int coins = 7860;
    {
        Game game({dir.path});
        prefs::SetInt("Coins", coins);
    }
    // Root may write anywhere; the player's own account may not.
    RootAsAnyone anyone;
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    signal(SIGXFSZ, SIG_IGN);
    auto mode = [](const std::filesystem::path& path, int bits) {
        std::filesystem::permissions(path, std::filesystem::perms(bits));
    };
    const std::pair<const char*, std::function<void(bool)>> obstacles[] = {
        {"read-only folder", [&](bool on) { mode(dir.path, on ? 0555 : 0755); }},
        {"read-only file",
         [&](bool on) {
             // The WAL and its index may be absent after an orderly quit, so only files that exist
             // get their mode changed.
             for (const char* file : {"preferences.db", "preferences.db-wal", "preferences.db-shm"}) {
                 if (std::filesystem::exists(dir.path / file)) mode(dir.path / file, on ? 0444 : 0644);
             }
         }},
        {"full disk",
         [&](bool on) {
             // Existing files can still be read under this limit, but no write may reach past 4096
             // bytes.
             rlimit tiny{4096, usual.rlim_max};
             setrlimit(RLIMIT_FSIZE, on ? &tiny : &usual);
         }},
    };
    for (auto& [name, put] : obstacles) {
        SCOPED_TRACE(name);
        put(true);
        testing::internal::CaptureStderr();
        {
            Game game({dir.path});
            EXPECT_EQ(prefs::GetInt("Coins"), coins);
            EXPECT_EQ(prefs::SavingState(), prefs::Saving::Held);
            // Runs inside the first frame below, while the obstacle still stands, so the change
            // has to be kept in memory.
            PostToNextFrame([&] { prefs::SetInt("Coins", coins += 100); });
            for (int frame = 0; frame < 120; ++frame) game.RunFrame(1.f / 60);
            // The obstacle goes while the game is running; saving must come back without a
            // restart.
            put(false);
            for (int frame = 0; frame < 10 * 60 && prefs::SavingState() != prefs::Saving::On; ++frame) {
                game.RunFrame(1.f / 60);
            }
            EXPECT_EQ(prefs::SavingState(), prefs::Saving::On);
        }
        std::string said = testing::internal::GetCapturedStderr();
        // One line when saving is held and one when it's on again; the first must also say that
        // the saved progress was found.
        EXPECT_EQ(std::ranges::count(said, '\n'), 2) << said;
        EXPECT_THAT(said, testing::HasSubstr("with the saved progress"));
        EXPECT_EQ(Outsider(dir.path).Stored("Coins"), coins);
    }
}

TEST(Prefs, ASecondGameOnTheFolderIsRefusedUntilTheFirstEndsEvenByACrash) {
    TempDir dir;
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    pid_t first = fork();
    if (first == 0) {
        Game game({dir.path});
        prefs::SetInt("Coins", 10360);
        char ready = 1;
        if (write(ends[1], &ready, 1) != 1) _exit(1);
        // Keeps the game, and with it the folder, until the parent kills this process.
        pause();
    }
    char ready = 0;
    // Waits for the child's byte, so the second game is tried after the first has the folder and
    // has stored its coins.
    ASSERT_EQ(read(ends[0], &ready, 1), 1);
    try {
        Game second({dir.path});
        ADD_FAILURE() << "two games share one folder";
    } catch (const std::runtime_error& refused) {
        EXPECT_THAT(refused.what(), testing::HasSubstr("another copy"));
    }
    // A kill runs no destructor, so the folder must come free through the end of the process
    // itself.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    close(ends[0]);
    close(ends[1]);
    Game game({dir.path});
    EXPECT_EQ(prefs::GetInt("Coins"), 10360);
}

TEST(Prefs, NumbersThatAnotherProgramStoredAreLimitedNeverWrapped) {
    TempDir dir;
    {
        Game game({dir.path});
        prefs::SetInt("usual", -1000);
    }
    // 4294967396 is 2^32 + 100, so cutting it to 32 bits would give 100, and -5000000000 would
    // become -705032704. Both must stop at the ends of the int range, and 1e300 at the largest
    // float.
    Outsider(dir.path).Run(
        "INSERT INTO preferences VALUES ('big', 4294967396), ('small', -5000000000), ('huge', 1e300), "
        "('tiny', -1e300)");
    Game game({dir.path});
    EXPECT_EQ(prefs::GetInt("big"), INT_MAX);
    EXPECT_EQ(prefs::GetInt("small"), INT_MIN);
    EXPECT_EQ(prefs::GetFloat("huge"), FLT_MAX);
    EXPECT_EQ(prefs::GetFloat("tiny"), -FLT_MAX);
    EXPECT_EQ(prefs::GetInt("usual"), -1000);
}

namespace {

/// A first run stores; a second quits while another program holds the file, so its changes wait in the unsaved file.
void QuitWhileHeld(const std::filesystem::path& dir, void (*first)(), void (*second)()) {
    {
        Game game({dir});
        first();
    }
    // Declared before the second game and so destroyed after it: the lock still stands while that
    // game quits.
    Outsider outsider(dir);
    outsider.Run("BEGIN IMMEDIATE");
    Game game({dir});
    second();
}

}  // namespace

TEST(Prefs, ChangesThatAWriterHeldOffPastQuittingAreWrittenAtTheNextStart) {
    TempDir dir;
    testing::internal::CaptureStderr();
    QuitWhileHeld(
        dir.path, [] { prefs::SetInt("Coins", 100), prefs::SetInt("gone", 1); },
        [] { prefs::SetInt("Coins", 7860), prefs::Delete("gone"); });
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("for the next start"));
    // The store still has the first run's value; the 7860 and the deletion are in the unsaved
    // file.
    EXPECT_EQ(Outsider(dir.path).Stored("Coins"), 100);
    // An empty journal as a leftover beside the unsaved file. It mustn't stop the rows from being
    // taken, and it has to go together with the file.
    std::ofstream(dir.path / "preferences.unsaved.db-journal").flush();
    Game game({dir.path});
    EXPECT_EQ(prefs::GetInt("Coins"), 7860);
    EXPECT_FALSE(prefs::Has("gone"));
    Outsider outsider(dir.path);
    EXPECT_EQ(outsider.Stored("Coins"), 7860);
    // A deletion is carried over like a value: the row stored by the first run is removed at the
    // start.
    EXPECT_EQ(outsider.Stored("gone"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(dir.path / "preferences.unsaved.db"));
    EXPECT_FALSE(std::filesystem::exists(dir.path / "preferences.unsaved.db-journal"));
}

namespace {

/// A game that writes and is killed at once: what it wrote is only in the WAL.
void KilledAfter(const std::filesystem::path& dir, void (*write)()) {
    pid_t child = fork();
    if (child == 0) {
        Game game({dir});
        write();
        // Leaves without running the Game's destructor, so none of the work of an orderly quit is
        // done.
        _exit(0);
    }
    waitpid(child, nullptr, 0);
}

void Mode(const std::filesystem::path& path, int bits) {
    std::filesystem::permissions(path, std::filesystem::perms(bits));
}

/// Runs frames until saving is on again, for at most a few seconds.
void UntilSaved(Game& game) {
    for (int frame = 0; frame < 10 * 60 && prefs::SavingState() != prefs::Saving::On; ++frame) {
        game.RunFrame(1.f / 60);
    }
}

}  // namespace

TEST(Prefs, WhatStartReadsIsTheNewestStateWhateverKeepsTheFileFromBeingWrittenAndNothingOlderIsWrittenOverIt) {
    RootAsAnyone anyone;
    std::unique_ptr<Outsider> holder;
    const std::pair<const char*, std::function<void(const std::filesystem::path&, bool)>> obstacles[] = {
        {"another program holds it in exclusive mode",
         [&](const std::filesystem::path& dir, bool on) {
             // Closing the connection is what gives the lock back.
             if (!on) return holder.reset();
             holder = std::make_unique<Outsider>(dir);
             holder->Run("PRAGMA locking_mode=EXCLUSIVE; SELECT count(*) FROM preferences");
         }},
        {"a read-only folder without the WAL's index",
         [](const std::filesystem::path& dir, bool on) {
             // The index is needed to read a WAL in the usual way, and in a read-only folder
             // SQLite can't create it again.
             if (on) std::filesystem::remove(dir / "preferences.db-shm");
             Mode(dir, on ? 0555 : 0755);
         }},
    };
    for (auto& [name, put] : obstacles) {
        SCOPED_TRACE(name);
        TempDir dir;
        {
            Game game({dir.path});
            prefs::SetInt("Coins", 1000);
        }
        // From here the main file and the WAL disagree: 1000 was stored by a run that quit, 4000
        // by one that didn't.
        KilledAfter(dir.path, [] { prefs::SetInt("Coins", 4000); });
        // Makes sure that there is something in the WAL, or the test would pass without testing
        // anything.
        ASSERT_GT(std::filesystem::file_size(dir.path / "preferences.db-wal"), 0u);
        put(dir.path, true);
        testing::internal::CaptureStderr();
        {
            Game game({dir.path});
            // A start that read the main file alone would show 1000 here.
            EXPECT_EQ(prefs::GetInt("Coins"), 4000);
            EXPECT_EQ(prefs::SavingState(), prefs::Saving::Held);
            // A rewarded video pays while the file cannot be written.
            PostToNextFrame([] { prefs::SetInt("Coins", prefs::GetInt("Coins") + 1000); });
            for (int frame = 0; frame < 60; ++frame) game.RunFrame(1.f / 60);
            put(dir.path, false);
            UntilSaved(game);
            EXPECT_EQ(prefs::SavingState(), prefs::Saving::On);
        }
        testing::internal::GetCapturedStderr();
        // 4000 + 1000. A result of 2000 would mean that the payment was added to the older state
        // and written over the newer one.
        EXPECT_EQ(Outsider(dir.path).Stored("Coins"), 5000);
        Game game({dir.path});
        EXPECT_EQ(prefs::GetInt("Coins"), 5000);
    }
}

TEST(Prefs, AnUnsavedFileThatCannotBeReadIsKeptUntilItsRowsAreInTheStore) {
    RootAsAnyone anyone;
    std::unique_ptr<Outsider> holder;
    struct Obstacle {
        const char* name;
        std::function<void(const std::filesystem::path&, bool)> put;
        // The coins that the start can show: the store's 1000 if the unsaved file can't be read,
        // its own 5000 if it can.
        int shownAtStart;
    };
    const Obstacle obstacles[] = {
        {"this user may not read it", [](const std::filesystem::path& file, bool on) { Mode(file, on ? 0 : 0644); },
         1000},
        // It still reads as it stood at its last commit.
        {"another program holds it",
         [&](const std::filesystem::path& file, bool on) {
             if (!on) return holder.reset();
             holder = std::make_unique<Outsider>(file.parent_path(), "preferences.unsaved.db");
             // The 1 is never committed, so no run may show it; closing the connection rolls it
             // back.
             holder->Run("BEGIN EXCLUSIVE; UPDATE preferences SET value = 1 WHERE key = 'Coins'");
         },
         5000},
    };
    for (auto& [name, put, shownAtStart] : obstacles) {
        SCOPED_TRACE(name);
        TempDir dir;
        auto unsaved = dir.path / "preferences.unsaved.db";
        testing::internal::CaptureStderr();
        // Leaves 1000 in the store and 5000 in the unsaved file.
        QuitWhileHeld(
            dir.path, [] { prefs::SetInt("Coins", 1000); }, [] { prefs::SetInt("Coins", 5000); });
        ASSERT_TRUE(std::filesystem::exists(unsaved));
        put(unsaved, true);
        {
            Game game({dir.path});
            EXPECT_EQ(prefs::GetInt("Coins"), shownAtStart);
            // Changes a key of this run's own in each frame, so the file must end with 119 even
            // while the earlier run's file waits.
            for (int frame = 0; frame < 120; ++frame) {
                prefs::SetInt("Played", frame);
                game.RunFrame(1.f / 60);
            }
            // Once its rows have been read and stored, the file goes even though another program
            // has it open; the unreadable one stays.
            EXPECT_EQ(std::filesystem::exists(unsaved), shownAtStart != 5000);
            // Every change of this run is written meanwhile; only the earlier run's file waits.
            EXPECT_EQ(prefs::SavingState(), shownAtStart == 5000 ? prefs::Saving::On : prefs::Saving::Waiting);
            EXPECT_EQ(Outsider(dir.path).Stored("Played"), 119);
            put(unsaved, false);
            UntilSaved(game);
            // This run didn't touch the coins, so the earlier run's 5000 still replaces the
            // store's 1000 when the file can be read at last.
            EXPECT_EQ(prefs::GetInt("Coins"), 5000);
            EXPECT_EQ(prefs::SavingState(), prefs::Saving::On);
        }
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(std::filesystem::exists(unsaved));
        EXPECT_EQ(Outsider(dir.path).Stored("Coins"), 5000);
        EXPECT_EQ(Outsider(dir.path).Stored("Played"), 119);
    }
}

TEST(Prefs, AnEarlierRunsFileReadLateNeverPutsAnOlderValueOverWhatWasSavedWhileItWaited) {
    RootAsAnyone anyone;
    TempDir dir;
    auto unsaved = dir.path / "preferences.unsaved.db";
    testing::internal::CaptureStderr();
    // The earlier run leaves two keys behind: Coins, which the next run will change, and Quest,
    // which it won't.
    QuitWhileHeld(
        dir.path, [] { prefs::SetInt("Coins", 2000); },
        [] { prefs::SetInt("Coins", 3000), prefs::SetInt("Quest", 7); });
    Mode(unsaved, 0);
    {
        Game game({dir.path});
        EXPECT_EQ(prefs::GetInt("Coins"), 2000);
        EXPECT_EQ(prefs::SavingState(), prefs::Saving::Waiting);
        // Newer than the 3000 in the waiting file, which this run can't read.
        prefs::SetInt("Coins", 4000);
    }
    Mode(unsaved, 0644);
    // The first of these runs takes the file: Coins stays at 4000 and Quest comes in as 7. The
    // second shows that this was stored and isn't undone.
    for (int run = 0; run < 2; ++run) {
        Game game({dir.path});
        EXPECT_EQ(prefs::GetInt("Coins"), 4000) << "run " << run;
        EXPECT_EQ(prefs::GetInt("Quest"), 7) << "run " << run;
        EXPECT_EQ(prefs::SavingState(), prefs::Saving::On);
    }
    EXPECT_FALSE(std::filesystem::exists(unsaved));

    // How the wait ends is told as it is.
    const std::pair<prefs::EarlierRun, std::function<void()>> ends[] = {
        {prefs::EarlierRun::Taken, [&] { Mode(unsaved, 0644); }},
        {prefs::EarlierRun::SetAside, [&] { Mode(unsaved, 0644), std::ofstream(unsaved) << std::string(5000, 'x'); }},
        {prefs::EarlierRun::Empty, [&] { Mode(unsaved, 0644), std::ofstream(unsaved).flush(); }},
        {prefs::EarlierRun::Cleared, [] { prefs::DeleteAll(); }},
    };
    for (auto& [became, end] : ends) {
        SCOPED_TRACE(static_cast<int>(became));
        QuitWhileHeld(
            dir.path, [] { prefs::SetInt("Coins", 4000); }, [] { prefs::SetInt("Coins", 5000); });
        Mode(unsaved, 0);
        Game game({dir.path});
        // While the file is still waiting, nothing has become of it yet.
        EXPECT_EQ(prefs::WhatBecameOfTheEarlierRun(), prefs::EarlierRun::None);
        end();
        UntilSaved(game);
        EXPECT_EQ(prefs::WhatBecameOfTheEarlierRun(), became);
        // Taken brings in the file's 5000 and Cleared leaves the default 0; in the other two cases
        // the store's own 4000 stands.
        int coins = became == prefs::EarlierRun::Taken ? 5000 : became == prefs::EarlierRun::Cleared ? 0 : 4000;
        EXPECT_EQ(prefs::GetInt("Coins"), coins);
    }
    testing::internal::GetCapturedStderr();
}

TEST(Prefs, AnUnsavedFileIsReadWithinTheStoresOwnLimits) {
    TempDir dir;
    {
        Game game({dir.path});
        prefs::SetInt("gone", 1);
        prefs::SetString("CurrentVersion", "2.0");
    }
    {
        // Writes an unsaved file by hand, with values that the game itself wouldn't have put
        // there.
        Outsider side(dir.path, "preferences.unsaved.db");
        side.Run("CREATE TABLE preferences(key TEXT PRIMARY KEY, value, deleted) WITHOUT ROWID");
        // 1099511627776 is 2^40 and must be limited to INT_MAX. The deleted mark is 2^32: cut to
        // 32 bits it would be 0 and the key would come back. The text of two million characters is
        // too long to be taken, and Coins shows that the rows beside it still are.
        side.Run(
            "INSERT INTO preferences VALUES ('big', 1099511627776, 0), ('gone', 5, 4294967296), "
            "('CurrentVersion', '0.1', 0), ('long', printf('%.*c', 2000000, 'x'), 0), ('Coins', 5000, 0)");
    }
    // Called before the Game starts: for this key the file's '0.1' must not replace "2.0".
    prefs::KeepOwnRun("CurrentVersion", std::string("2.0"));
    Game game({dir.path});
    EXPECT_EQ(prefs::GetInt("big"), INT_MAX);
    EXPECT_FALSE(prefs::Has("gone"));
    EXPECT_EQ(prefs::GetString("CurrentVersion"), "2.0");
    EXPECT_FALSE(prefs::Has("long"));
    EXPECT_EQ(prefs::GetInt("Coins"), 5000);
}

TEST(Prefs, SideFilesMadeWhileTheFileWasReadOnlyDoNotHoldItOnceItCanBeWritten) {
    RootAsAnyone anyone;
    TempDir dir;
    auto file = dir.path / "preferences.db";
    {
        Game game({dir.path});
        prefs::SetInt("Coins", 1000);
    }
    Mode(file, 0444);
    testing::internal::CaptureStderr();
    {
        Game game({dir.path});
        EXPECT_EQ(prefs::SavingState(), prefs::Saving::Held);
        // Can't reach the read-only file, so it's left for the next run.
        prefs::SetInt("Coins", 2000);
    }
    // Only the database gets its mode back. SQLite gives its side files the mode of the database,
    // so any made meanwhile may still be read-only.
    Mode(file, 0644);
    // The first run must be able to write at once; the second shows that its quit left nothing in
    // the way either.
    for (int run = 0; run < 2; ++run) {
        Game game({dir.path});
        EXPECT_EQ(prefs::SavingState(), prefs::Saving::On) << "run " << run;
        prefs::SetInt("Coins", 3000 + run);
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Outsider(dir.path).Stored("Coins"), 3001);
}

namespace {

/// Progress of the shape a player has after a while: coins and a few dozen other keys.
int StoreSomeProgress(int coins) {
    prefs::SetInt("Coins", coins);
    for (int key = 0; key < 22; ++key) prefs::SetInt(fmt::format("Key{}", key), key);
    // The number of rows stored: Coins and the 22 numbered keys.
    return 23;
}

int KeysIn(const std::filesystem::path& dir) {
    Outsider outsider(dir);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(outsider.db, "SELECT count(*) FROM preferences", -1, &row, nullptr);
    // -1 if the query fails, for instance without a table. It can't equal a real count, so a
    // failure shows up in the comparison.
    int count = sqlite3_step(row) == SQLITE_ROW ? sqlite3_column_int(row, 0) : -1;
    sqlite3_finalize(row);
    return count;
}

}  // namespace

TEST(Prefs, AFolderRemovedUnderTheGameIsMadeAgainWithAllTheStoreHoldsWhateverWasPending) {
    RootAsAnyone anyone;
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    signal(SIGXFSZ, SIG_IGN);
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&, bool)> hold;  ///< keeps the file from being written
        bool paysAfter;                                                ///< whether coins change after the removal
        // Has the test call CheckSaved, so the loss must be noticed before quitting and without a
        // change.
        bool checkedByAScreen;
    };
    const Case cases[] = {
        {"while play stands still, noticed at quit", {}, false, false},
        {"while play stands still, noticed as the exit dialog opens", {}, false, true},
        {"while saving goes on", {}, true, false},
        {"while a read-only file holds saving",
         [](auto& dir, bool on) {
             // Needs no undoing: the read-only file disappears together with the folder.
             if (on) Mode(dir / "preferences.db", 0444);
         },
         true, false},
        {"while a full disk holds saving",
         [&](auto&, bool on) {
             // With a limit of 0 no bytes can be written to any regular file.
             rlimit tiny{0, usual.rlim_max};
             setrlimit(RLIMIT_FSIZE, on ? &tiny : &usual);
         },
         true, false},
    };
    for (auto& [name, hold, paysAfter, checkedByAScreen] : cases) {
        SCOPED_TRACE(name);
        TempDir dir;
        auto folder = dir.path / "data";
        int keys = 0;
        {
            Game game({folder});
            keys = StoreSomeProgress(3000);
        }
        testing::internal::CaptureStderr();
        if (hold) hold(folder, true);
        {
            Game game({folder});
            EXPECT_EQ(prefs::GetInt("Coins"), 3000);
            if (hold) {
                // Held in memory when the folder goes, so the new file needs this change as well
                // as the rows that were already stored.
                prefs::SetInt("Key0", 100);
                EXPECT_EQ(prefs::SavingState(), prefs::Saving::Held);
            }
            std::filesystem::remove_all(folder);
            // The obstacle is lifted after the removal, so that the game next writes to a folder
            // that isn't there.
            if (hold) hold(folder, false);
            if (paysAfter) {
                // The write finds the folder gone and must bring back every key, not just the one
                // that changed.
                prefs::SetInt("Coins", 4000);
                UntilSaved(game);
            }
            if (checkedByAScreen) {
                prefs::CheckSaved();
                EXPECT_EQ(KeysIn(folder), keys);
            }
            EXPECT_EQ(prefs::SavingState(), prefs::Saving::On);
        }
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("made again"));
        // Also covers the case in which nothing was changed or checked: there the quit has to
        // notice the loss and write all 23 rows.
        EXPECT_EQ(KeysIn(folder), keys);
        Game game({folder});
        EXPECT_EQ(prefs::GetInt("Coins"), paysAfter ? 4000 : 3000);
        // 100 was set only in the cases with an obstacle; elsewhere Key0 keeps its first value, 0.
        EXPECT_EQ(prefs::GetInt("Key0"), hold ? 100 : 0);
        EXPECT_EQ(prefs::GetInt("Key21"), 21);
    }
}

TEST(Prefs, AFolderMadeAgainIsLockedAgainstASecondCopy) {
    TempDir dir;
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    pid_t first = fork();
    if (first == 0) {
        testing::internal::CaptureStderr();
        Game game({dir.path});
        prefs::SetInt("Coins", 1000);
        // Removes whatever marked the folder as taken along with the data, while the first game is
        // still running.
        std::filesystem::remove_all(dir.path);
        // This change makes the folder again. The parent is told afterwards, so its attempt meets
        // the new folder.
        prefs::SetInt("Coins", 2000);
        char ready = 1;
        if (write(ends[1], &ready, 1) != 1) _exit(1);
        pause();
    }
    char ready = 0;
    ASSERT_EQ(read(ends[0], &ready, 1), 1);
    EXPECT_THROW(Game second({dir.path}), std::runtime_error);
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    close(ends[0]);
    close(ends[1]);
    Game game({dir.path});
    EXPECT_EQ(prefs::GetInt("Coins"), 2000);
}

TEST(Prefs, AStoreWhoseTableIsNotTheStoresOwnIsSetAsideAndTheNextRunsAreSaved) {
    TempDir dir;
    {
        Outsider other(dir.path);
        // The right table name, but no column for values, so the game can't use it as its own.
        other.Run("CREATE TABLE preferences(key TEXT PRIMARY KEY); INSERT INTO preferences VALUES ('Coins')");
    }
    testing::internal::CaptureStderr();
    for (int run = 0; run < 2; ++run) {
        Game game({dir.path});
        EXPECT_EQ(prefs::SavingState(), prefs::Saving::On);
        // Run 0 reads the default 0 and stores 10; run 1 must read that 10, which shows that the
        // fresh file was kept.
        EXPECT_EQ(prefs::GetInt("Coins"), run * 10);
        prefs::SetInt("Coins", 10 + run * 10);
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("kept as"));
    // Succeeds if the other program's table is still there to be queried under the new name.
    Outsider(dir.path, "preferences.db.damaged").Run("SELECT key FROM preferences WHERE key = 'Coins'");
}

TEST(Prefs, AFifoInPlaceOfAFileDoesNotHangTheStart) {
    for (const char* name :
         {"preferences.db", "preferences.unsaved.db", "preferences.db-journal", "preferences.unsaved.db-journal"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        // Makes both the store and an unsaved file, so a start has reason to look at either one
        // and at its journal.
        QuitWhileHeld(
            dir.path, [] { prefs::SetInt("Coins", 1000); }, [] { prefs::SetInt("Coins", 5000); });
        std::filesystem::remove(dir.path / name);
        // Opening a FIFO for reading normally blocks until someone opens it for writing, which
        // nobody does here.
        ASSERT_EQ(mkfifo((dir.path / name).c_str(), 0644), 0);
        pid_t child = fork();
        if (child == 0) {
            // Turns a hang into a death by signal after ten seconds, which the parent sees in the
            // status.
            alarm(10);
            testing::internal::CaptureStderr();
            Game game({dir.path});
            prefs::SetInt("Coins", 10);
            // Code 3 means that the game claimed to be saving although one of its files is a FIFO.
            _exit(prefs::SavingState() != prefs::Saving::On ? 0 : 3);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
}

TEST(Prefs, WhatStandsBesideTheFileIsNeverFollowedReadWithoutEndOrWrittenThrough) {
    RootAsAnyone anyone;
    struct Case {
        const char* name;
        const char* at;
        std::function<void(const std::filesystem::path&)> put;
        // What SavingState must give after a change: Held where the thing stands at the WAL's
        // name, On where just the unsaved file is affected.
        prefs::Saving state;
    };
    const auto link = [](const char* to) {
        return [to](const std::filesystem::path& path) { std::filesystem::create_symlink(to, path); };
    };
    const Case cases[] = {
        {"a link to a kernel file that calls itself empty", "preferences.db-wal", link("/proc/self/pagemap"),
         prefs::Saving::Held},
        {"the unsaved file a link to a kernel file", "preferences.unsaved.db", link("/proc/self/pagemap"),
         prefs::Saving::On},
        {"a folder", "preferences.db-wal", [](auto& path) { std::filesystem::create_directory(path); },
         prefs::Saving::Held},
        {"a device", "preferences.db-wal", link("/dev/null"), prefs::Saving::Held},
        {"a second name of somebody else's read-only file elsewhere", "preferences.db-wal",
         [](auto& path) {
             // Two levels up from the side file: beside the data folder, not in it.
             auto elsewhere = path.parent_path().parent_path() / "elsewhere";
             // Root may give the file away, and then writes through the second name as SQLite would for anyone.
             if (geteuid() == 0) {
                 ASSERT_EQ(chown(elsewhere.c_str(), 65534, 65534), 0);
             }
             std::filesystem::create_hard_link(elsewhere, path);
         },
         prefs::Saving::Held},
        {"a link at the WAL", "preferences.db-wal", link("../elsewhere"), prefs::Saving::Held},
    };
    for (auto& [name, at, put, state] : cases) {
        SCOPED_TRACE(name);
        TempDir dir;
        auto folder = dir.path / "data", elsewhere = dir.path / "elsewhere";
        std::ofstream(elsewhere) << "not the game's";
        Mode(elsewhere, 0444);
        {
            Game game({folder});
            prefs::SetInt("Coins", 1000);
        }
        put(folder / at);
        pid_t child = fork();
        if (child == 0) {
            alarm(10);
#ifndef __SANITIZE_ADDRESS__
            // The address sanitizer's shadow needs far more room than the game itself.
            rlimit memory{4ul << 30, 4ul << 30};
            // Limits the address space to 4 GiB, so reading a file without end fails in the child
            // and doesn't eat the machine's memory.
            setrlimit(RLIMIT_AS, &memory);
#endif
            testing::internal::CaptureStderr();
            Game game({folder});
            int coins = prefs::GetInt("Coins");
            prefs::SetInt("Coins", 2000);
            // Separate codes tell the failures apart: 3 for coins that weren't read from the main
            // file, 4 for the wrong saving state.
            _exit(coins != 1000 ? 3 : prefs::SavingState() != state ? 4 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        // The outside file must keep both its mode and its words; a game that tried to make its
        // side file writable would show here.
        EXPECT_EQ((std::filesystem::status(elsewhere).permissions() & std::filesystem::perms::all),
                  std::filesystem::perms(0444));
        std::ifstream kept(elsewhere);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not the game's");
    }
}

TEST(Prefs, AStoreReachedThroughThePlayersOwnLinkOrWithASecondNameIsReadAndWrittenAsSQLiteDoes) {
    using Path = const std::filesystem::path&;
    struct Case {
        const char* name;
        // Hooks for before the first run, after the killed run and before the last start; an empty
        // one is skipped.
        std::function<void(Path data, Path elsewhere)> before, afterTheKill, atTheEnd;
        int shown;          ///< at the start that follows; a paid video adds 1000
        const char* holds;  ///< the file elsewhere that must hold what was paid, if any
    };
    const auto linkTo = [](const char* name) {
        return [name](Path data, Path elsewhere) {
            std::filesystem::create_symlink(elsewhere / name, data / "preferences.db");
        };
    };
    const auto damaged = [](Path file) { std::ofstream(file) << std::string(5000, 'x'); };
    const Case cases[] = {
        {"a link to a file elsewhere, after a kill", linkTo("alloy.db"), {}, {}, 4000, "alloy.db"},
        {"a second name from a backup of hard links, after a kill",
         {},
         [](Path data, Path elsewhere) {
             // Gives each file in the data folder a second name, the WAL included, as it stands
             // after the kill.
             for (auto& entry : std::filesystem::directory_iterator(data)) {
                 std::filesystem::create_hard_link(entry.path(), elsewhere / entry.path().filename());
             }
         },
         [](Path, Path elsewhere) { std::filesystem::remove_all(elsewhere); },
         4000,
         nullptr},
        {"a link whose file is gone", linkTo("gone.db"), {}, {}, 0, "gone.db"},
        {"a damaged file reached through a link",
         [&](Path data, Path elsewhere) { damaged(elsewhere / "alloy.db"), linkTo("alloy.db")(data, elsewhere); },
         {},
         {},
         0,
         nullptr},
        {"a damaged file with a second name",
         [&](Path data, Path elsewhere) {
             // The garbage gets a second name, so moving the game's name aside must leave the
             // other name and its contents alone.
             damaged(data / "preferences.db");
             std::filesystem::create_hard_link(data / "preferences.db", elsewhere / "backup.db");
         },
         {},
         {},
         0,
         nullptr},
    };
    for (auto& [name, before, afterTheKill, atTheEnd, shown, holds] : cases) {
        SCOPED_TRACE(name);
        TempDir dir;
        auto data = dir.path / "data", elsewhere = dir.path / "elsewhere";
        std::filesystem::create_directories(data);
        std::filesystem::create_directories(elsewhere);
        if (before) before(data, elsewhere);
        testing::internal::CaptureStderr();
        // Cases that expect 0 have nothing to read at the start, so the two runs that store
        // something are left out.
        if (shown) {
            {
                Game game({data});
                prefs::SetInt("Coins", 2000);
            }
            // Leaves 4000 in the WAL over the 2000 of the run before; the start below must find it
            // through the link or with the second names in place.
            KilledAfter(data, [] { prefs::SetInt("Coins", 4000); });
            if (afterTheKill) afterTheKill(data, elsewhere);
        }
        {
            Game game({data});
            EXPECT_EQ(prefs::GetInt("Coins"), shown);
            EXPECT_EQ(prefs::SavingState(), prefs::Saving::On);
            prefs::SetInt("Coins", shown + 1000);
        }
        testing::internal::GetCapturedStderr();
        if (holds) {
            // Reads the file elsewhere directly: the game must have written through the link, not
            // put a new file in its place.
            EXPECT_EQ(Outsider(elsewhere, holds).Stored("Coins"), shown + 1000);
        }
        // Only the name in the game's own folder is moved aside: the file that it led to stays as it was.
        bool wasDamaged = std::string_view(name).find("damaged") != std::string_view::npos;
        // The expectation comes from the word "damaged" in the case's name, so renaming a case can
        // change what is checked.
        EXPECT_EQ(std::filesystem::exists(data / "preferences.db.damaged"), wasDamaged);
        for (const char* other : {"alloy.db", "backup.db"}) {
            if (wasDamaged && std::filesystem::exists(elsewhere / other)) {
                EXPECT_EQ(std::filesystem::file_size(elsewhere / other), 5000u);
            }
        }
        // Drops the second names of the backup case, so the last start sees the files under one
        // name again.
        if (atTheEnd) atTheEnd(data, elsewhere);
        Game game({data});
        EXPECT_EQ(prefs::GetInt("Coins"), shown + 1000);
        EXPECT_EQ(prefs::SavingState(), prefs::Saving::On);
    }
}

namespace {

/// Sets an environment variable while it lives.
class Setting {
public:
    Setting(const char* name, const std::string& value) : name(name) {
        if (const char* was = std::getenv(name)) before = was;
        setenv(name, value.c_str(), 1);
    }
    ~Setting() { before ? void(setenv(name, before->c_str(), 1)) : void(unsetenv(name)); }

private:
    const char* name;
    // Without a value if the variable was unset before, and then the destructor unsets it again.
    std::optional<std::string> before;
};

}  // namespace

TEST(Prefs, ACopyOfAHeldFileGoesFileToFileWhereverThereIsRoomAndLeavesNothingBehind) {
    TempDir dir, scratch;
    auto data = dir.path / "data";
    {
        Game game({data});
        prefs::SetInt("Coins", 1000);
        // Makes the main file about 60 MB, so that a copy held in memory would stand out in the
        // measurement below.
        Outsider(data).Run("CREATE TABLE pad(bytes); INSERT INTO pad VALUES (zeroblob(60000000))");
    }
    KilledAfter(data, [] {
        prefs::SetInt("Coins", 4000);
        // Without automatic checkpoints the 60 MB of new pages stay in the WAL. The lambda is
        // passed as a plain function pointer and can't capture, so it asks for the folder.
        Outsider(DataDir()).Run("PRAGMA wal_autocheckpoint=0; UPDATE pad SET bytes = randomblob(60000000)");
    });
    ASSERT_GT(std::filesystem::file_size(data / "preferences.db-wal"), 60'000'000u);
    Outsider holder(data);
    // Locks out even readers for the rest of the test, so a start has to work from a copy of both
    // files.
    holder.Run("PRAGMA locking_mode=EXCLUSIVE; SELECT count(*) FROM preferences");
    for (bool roomInTheTemporaryFolder : {true, false}) {
        SCOPED_TRACE(roomInTheTemporaryFolder ? "the temporary folder" : "nowhere but the data folder");
        // A path below /dev/null can't exist, so in the second round the temporary folder offers
        // no room.
        Setting temporary("TMPDIR", roomInTheTemporaryFolder ? scratch.path.string() : "/dev/null/none");
        Setting runtime("XDG_RUNTIME_DIR", "/dev/null/none");
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        // The peak of memory use never falls within a process, so each round is measured in a
        // child of its own.
        pid_t child = fork();
        if (child == 0) {
            testing::internal::CaptureStderr();
            rusage before{}, after{};
            getrusage(RUSAGE_SELF, &before);
            Game game({data});
            getrusage(RUSAGE_SELF, &after);
            // Linux gives the peak in kilobytes; divided by 1024, the growth during the start is
            // in MB.
            long grown[2] = {prefs::GetInt("Coins"), (after.ru_maxrss - before.ru_maxrss) / 1024};
            _exit(write(ends[1], grown, sizeof grown) == sizeof grown ? 0 : 1);
        }
        close(ends[1]);
        long grown[2] = {};
        EXPECT_EQ(read(ends[0], grown, sizeof grown), static_cast<ssize_t>(sizeof grown));
        close(ends[0]);
        waitpid(child, nullptr, 0);
        EXPECT_EQ(grown[0], 4000);
        // Neither file is ever held whole in memory.
        EXPECT_LT(grown[1], 40) << "MB";
    }
    // The child left through _exit, so the copies must have been removed during its start and not
    // at a quit.
    EXPECT_TRUE(std::filesystem::is_empty(scratch.path));
    for (auto& entry : std::filesystem::directory_iterator(data)) {
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::StartsWith("alloy-city")));
    }
}

namespace {

/// A folder as a run that was killed while it read a copy leaves it, marked as the game's.
void LeaveScratch(const std::filesystem::path& folder) {
    std::filesystem::create_directory(folder);
    // The mark tells the game's own scratch folders from others with a similar name.
    std::ofstream(folder / prefs::kScratchMarkName) << prefs::kScratchMark;
    std::ofstream(folder / "copy0.db") << std::string(1 << 20, 'x');
    std::ofstream(folder / "copy0.db-wal") << "x";
}

/// A folder of the player's own that holds one file, as a folder named like the game's may.
std::function<void(const std::filesystem::path&)> Unmarked(const char* file, int mode) {
    // Captures by value, because the function is called after Unmarked has returned.
    return [=](const std::filesystem::path& folder) {
        std::filesystem::create_directory(folder);
        std::ofstream(folder / file) << "mine";
        Mode(folder, mode);
    };
}

std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // A directory is listed in no particular order, so the names are sorted before lists are
    // compared.
    std::ranges::sort(names);
    return names;
}

}  // namespace

TEST(Prefs, AStartRemovesOnlyTheScratchFoldersThatTheGameMadeAndLeftBehind) {
    TempDir dir;
    auto temporary = dir.path / "tmp", runtime = dir.path / "run", data = dir.path / "data";
    // Only the first is to go. The others lack the mark, or have it but also contain a file that
    // isn't the game's to delete.
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> folders[] = {
        {"alloy-city-copy-a1B2c3", LeaveScratch},
        // The player's own, whatever their names.
        {"alloy-city-backup", Unmarked("copy1.db", 0700)},
        {"alloy-city-copy-saves1", Unmarked("copy1.db", 0755)},
        // As an earlier release named its own: unmarked, so the system's cleaning takes it.
        {"alloy-city-x9Y8z7", Unmarked("copy3.db-wal", 0700)},
        {"alloy-city-copy-NoTeS1",
         [](auto& folder) {
             LeaveScratch(folder);
             // A marked folder to which the player has added a file: the whole folder stays.
             std::ofstream(folder / "notes.txt") << "mine";
         }},
        {"alloy-city-copy-GGGGGG", Unmarked("copy1.db", 0777)},
        // Marked, but with somebody else's file in it: only root can give one away.
        {"alloy-city-copy-Others",
         [](auto& folder) {
             LeaveScratch(folder);
             Mode(folder, 0777);
             if (geteuid() == 0) {
                 ASSERT_EQ(chown((folder / "copy0.db").c_str(), 65534, 65534), 0);
             }
         }},
    };
    std::vector<std::string> kept;
    for (auto& [name, put] : folders) {
        if (std::string_view(name) != "alloy-city-copy-a1B2c3") kept.push_back(name);
    }
    // Without root no file can be given away, and the folder would then look like the game's own.
    // It's neither made nor expected.
    if (geteuid() != 0) std::erase(kept, "alloy-city-copy-Others");
    std::ranges::sort(kept);
    for (auto& place : {temporary, runtime, data}) {
        std::filesystem::create_directories(place);
        for (auto& [name, put] : folders) {
            if (geteuid() == 0 || std::string_view(name) != "alloy-city-copy-Others") put(place / name);
        }
    }
    {
        // Points both places at folders of this test, so the start searches them and not the real
        // ones.
        Setting inTemporary("TMPDIR", temporary.string()), inRuntime("XDG_RUNTIME_DIR", runtime.string());
        Game game({data});
        prefs::GetInt("Coins");
    }
    EXPECT_EQ(Names(temporary), kept);
    EXPECT_EQ(Names(runtime), kept);
    auto inData = Names(data);
    // The data folder also holds the store's own files, which don't belong in the comparison.
    std::erase_if(inData, [](const std::string& name) { return !name.starts_with("alloy-city"); });
    EXPECT_EQ(inData, kept);

    // Folders named by relative paths would be wherever the game was started from: they are not looked in.
    auto started = std::filesystem::current_path();
    // From here "tmp" and "run" would lead to the very folders that are filled next, so following
    // a relative path would remove them.
    std::filesystem::current_path(dir.path);
    LeaveScratch(temporary / "alloy-city-copy-HeRe01");
    LeaveScratch(runtime / "alloy-city-copy-HeRe02");
    {
        Setting inTemporary("TMPDIR", "tmp"), inRuntime("XDG_RUNTIME_DIR", "run");
        Game game({data});
        prefs::GetInt("Coins");
    }
    // Put back before the checks, so that later tests start from where they expect to be.
    std::filesystem::current_path(started);
    EXPECT_TRUE(std::filesystem::exists(temporary / "alloy-city-copy-HeRe01"));
    EXPECT_TRUE(std::filesystem::exists(runtime / "alloy-city-copy-HeRe02"));
}

TEST(Prefs, AnUnsavedFileThatHoldsNothingOfTheGamesGoesAndADamagedOneIsSetAside) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> put;
        // Whether the file must be kept under the .damaged name; if not, it simply goes.
        bool setAside;
    };
    // An empty file or a database without tables holds nothing that could be lost. Another
    // program's table or plain garbage might matter to someone, so it is moved aside.
    const Case cases[] = {
        {"empty", [](auto& file) { std::ofstream(file).flush(); }, false},
        {"a database with no table",
         [](auto& file) { Outsider(file.parent_path(), "preferences.unsaved.db").Run("PRAGMA user_version = 7"); },
         false},
        {"another program's database",
         [](auto& file) { Outsider(file.parent_path(), "preferences.unsaved.db").Run("CREATE TABLE notes(text)"); },
         true},
        {"not a database", [](auto& file) { std::ofstream(file) << std::string(5000, 'x'); }, true},
    };
    for (auto& [name, put, setAside] : cases) {
        SCOPED_TRACE(name);
        TempDir dir;
        auto unsaved = dir.path / "preferences.unsaved.db";
        {
            Game game({dir.path});
            prefs::SetInt("Coins", 1000);
        }
        put(unsaved);
        testing::internal::CaptureStderr();
        Game game({dir.path});
        EXPECT_EQ(prefs::GetInt("Coins"), 1000);
        EXPECT_EQ(prefs::SavingState(), prefs::Saving::On);
        // An unusable unsaved file mustn't interrupt saving even for a moment.
        EXPECT_EQ(prefs::SavingChanges(), 0);
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(std::filesystem::exists(unsaved));
        EXPECT_EQ(std::filesystem::exists(dir.path / "preferences.unsaved.db.damaged"), setAside);
    }
}

TEST(Prefs, ADataFolderNamedLikeAnAddressIsAFolder) {
    TempDir dir;
    auto started = std::filesystem::current_path();
    std::filesystem::current_path(dir.path);
    {
        // Where SQLite accepts URI names, "file:data" would mean a file called data. Here it has
        // to be taken as a folder with a colon in its name, relative to the current folder.
        Game game({"file:data"});
        prefs::SetInt("Coins", 1000);
    }
    std::filesystem::current_path(started);
    EXPECT_TRUE(std::filesystem::exists(dir.path / "file:data" / "preferences.db"));
    EXPECT_FALSE(std::filesystem::exists(dir.path / "data"));
}
