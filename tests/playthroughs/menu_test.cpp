/*
 * Plays the boot, the menu screens and the shop through their controls, and checks what is stored
 * behind them. Open starts the game and goes on to the main menu; calling it again in a test is a
 * restart on the same data folder, which shows what outlives a run. The tests of saving also open
 * the database files with SQLite themselves, to read what is really on disk, to lock the store or
 * to leave a side file from an earlier run. Where such files are prepared for the next start, the
 * driver is reset first, so that the run before it has ended.
 */
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>

#include "content/menus/shop_items.h"
#include "core/config/byte_brew_config.h"
#include "core/game_manager.h"
#include "core/global_timer.h"
#include "engine/storage/prefs.h"
#include "menus/shop/carousels.h"
#include "support/playthrough.h"

using namespace game;
using testing::Contains;
using testing::HasSubstr;

namespace {

class Menu : public Playthrough {
protected:
    playtest::Driver& Open(playtest::Options options = {}) {
        Start(options).SkipTo(ApplicationManager::mainMenuSceneIndex);
        driver->Wait(1);
        // The calendar of daily rewards opens over the main window.
        driver->TapIfUsable("Close");
        return *driver;
    }
    // Taps the controls in order, waiting up to 8 seconds for each to become usable, so a screen
    // may still be opening when its control is asked for.
    void Press(std::initializer_list<const char*> controls) {
        for (const char* control : controls) driver->TapWhenUsable(control, 8);
    }
};

TEST_F(Menu, TheBootFollowsTheRemoteRouteAndShowsTheAppOpenAd) {
    PatchRemote(R"({"mainCutscene_Data": {"ShowMainCutscene": 0, "OpenAd": true}})");
    auto& game = Start();
    game.Await(
        "the house clip", [&] { return game.CanTap("Close"); }, 2);
    game.Await(
        "the loading screen", [] { return CurrentSceneIndex() == 2; }, 12);
    // Time is taken when the loading screen is first seen, and that screen has to last 21 seconds,
    // give or take one.
    double opened = game.Time();
    game.Await(
        "the menu", [] { return CurrentSceneIndex() == 4; }, 30);
    EXPECT_NEAR(game.Time() - opened, 21, 1);
    EXPECT_THAT(game.TakeEventNames(), testing::IsSupersetOf({"login", "SHOW_APPOPEN", "ad_revenue", "MainMenuOpen"}));
}

TEST_F(Menu, EveryScreenIsWalkedForwardAndBack) {
    auto& game = Open();
    // The order is a path: each control has to be on the screen that the step before it opened, so
    // a row cannot be moved or removed alone.
    const std::pair<const char*, const char*> steps[] = {{"SwitchToRobotSelection", "Robot Selection"},
                                                         {"SwitchToCharactersSelection", "Selection Store"},
                                                         {"SwitchToWeatherSelection", "DayNight"},
                                                         {"setupSkyBox(1)", "DayNight"},
                                                         {"SwitchToModeSelection", "Select Mode"},
                                                         {"BackToDayNightSelection", "DayNight"},
                                                         {"BackToCharactersSelection", "Store"},
                                                         {"BackToRobotSelection", "Robot Selection"},
                                                         {"BackToMainMenu", "Main Menu"},
                                                         {"OpenExitWindow", "Quit"},
                                                         {"CloseExitWindow", "PLAY"}};
    for (auto [control, words] : steps) {
        game.TapWhenUsable(std::string("MainMenu.") + control, 2);
        game.Wait(0.5f);
        EXPECT_TRUE(game.Shows(words)) << control;
    }
    EXPECT_EQ(prefs::GetInt("isSkybox"), 1);
}

TEST_F(Menu, OnlyAWholeVideoPaysAndTheCoinsOutliveTheRunButNotTheRelease) {
    Open();
    Press({"MainMenu.AddCoinsRequest", "MainMenu.AddCoins"});
    driver->Wait(2);
    EXPECT_EQ(timing::Scale(), 0);
    // Closes the video after two of its seconds. The long wait that follows makes sure that no
    // late reward arrives.
    Press({"Close"});
    driver->Wait(6);
    EXPECT_EQ(prefs::GetInt("Coins"), 0);
    // Drops the events gathered so far, so that the reward found below belongs to the video
    // watched to its end.
    driver->TakeEvents();
    Press({"MainMenu.AddCoins"});
    driver->Wait(6);
    EXPECT_TRUE(driver->Shows("You have been awarded 1000 Coins!"));
    EXPECT_EQ(timing::Scale(), 1);
    EXPECT_THAT(driver->TakeEvents(),
                Contains(testing::Field(&playtest::AnalyticsEvent::line, HasSubstr("freeCoin_Rewarded"))));

    Open({.adsFill = false});
    EXPECT_EQ(*ApplicationManager::Coins, 1000);
    Press({"MainMenu.AddCoinsRequest", "MainMenu.AddCoins"});
    driver->Wait(0.5f);
    EXPECT_TRUE(driver->Shows("No video is available"));

    // On top of the 1000 coins already there this passes the largest int, and the sum has to stop
    // at that limit instead of wrapping to a negative number.
    ApplicationManager::AddCoins(std::numeric_limits<int>::max());
    EXPECT_EQ(prefs::GetInt("Coins"), std::numeric_limits<int>::max());
    // A stored version that differs from the running one makes the next start empty the store and
    // set the first robot as equipped again.
    prefs::SetString("CurrentVersion", "0.1");
    Open();
    EXPECT_EQ(*ApplicationManager::Coins, 0);
    EXPECT_EQ(prefs::GetInt("CurrentEquippedRobot1"), 1);
}

namespace {

/// What an earlier run left for the next start: its coins, and the version it ran.
void LeaveUnsaved(const std::filesystem::path& dir, const std::string& version, int coins) {
    sqlite3* side = nullptr;
    sqlite3_open((dir / "preferences.unsaved.db").c_str(), &side);
    // Writes the table in the form in which the game reads it back; 0 in the last column marks a
    // row as present, not deleted.
    EXPECT_EQ(sqlite3_exec(side,
                           fmt::format("CREATE TABLE preferences(key TEXT PRIMARY KEY, value, deleted) WITHOUT ROWID;"
                                       "INSERT INTO preferences VALUES ('CurrentVersion', '{}', 0), ('Coins', {}, 0)",
                                       version, coins)
                               .c_str(),
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(side);
}

// Reads through a connection of its own, so it sees only what has been committed and nothing the
// game still holds in memory. If there is no such table, the statement stays null, which
// sqlite3_step answers with an error and sqlite3_finalize ignores, and the result is empty.
std::optional<int> StoredCoins(const std::filesystem::path& dir) {
    sqlite3* db = nullptr;
    sqlite3_stmt* row = nullptr;
    sqlite3_open((dir / "preferences.db").c_str(), &db);
    sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = 'Coins'", -1, &row, nullptr);
    std::optional<int> coins;
    if (sqlite3_step(row) == SQLITE_ROW) coins = sqlite3_column_int(row, 0);
    sqlite3_finalize(row);
    sqlite3_close(db);
    return coins;
}

}  // namespace

TEST_F(Menu, WhatAnEarlierRunLeftUnwrittenCountsWithItsVersionOnlyWhereThatIsTheRunningOne) {
    Open();
    std::string version = prefs::GetString("CurrentVersion");
    ASSERT_FALSE(version.empty());
    driver.reset();
    // Another version there never wipes the store.
    LeaveUnsaved(dataDir.path, "0.1", 5000);
    Open();
    // The coins of the side file are taken over, but its version "0.1" is not; otherwise the next
    // start would take the store for an old one.
    EXPECT_EQ(prefs::GetString("CurrentVersion"), version);
    EXPECT_EQ(*ApplicationManager::Coins, 5000);
    // Nor does the running one, where the store itself is gone.
    driver.reset();
    // SQLite keeps recent changes in the -wal file and its index in -shm, so the store is gone
    // only when all three are.
    for (const char* file : {"preferences.db", "preferences.db-wal", "preferences.db-shm"}) {
        std::filesystem::remove(dataDir.path / file);
    }
    LeaveUnsaved(dataDir.path, version, 7000);
    Open();
    EXPECT_EQ(*ApplicationManager::Coins, 7000);
    EXPECT_EQ(StoredCoins(dataDir.path), 7000);
    // A further start without a side file shows that the coins now come from the store itself.
    Open();
    EXPECT_EQ(*ApplicationManager::Coins, 7000);
}

TEST_F(Menu, TheBootAndTheExitWindowSayWhatIsTrueOfSaving) {
    // Made directly from default options instead of through Start, this run has no store to keep
    // progress in, and the screen must say so.
    auto& bare = driver.emplace(playtest::Options{});
    bare.Await(
        "the consent screen", [] { return CurrentSceneIndex() == 1; }, 10);
    bare.Wait(0.5f);
    EXPECT_TRUE(bare.Shows("Progress is not kept on this device."));
    EXPECT_FALSE(bare.Shows("Your progress is kept"));

    auto& game = Open();
    sqlite3* other = nullptr;
    sqlite3_open((dataDir.path / "preferences.db").c_str(), &other);
    // BEGIN IMMEDIATE takes SQLite's write lock on a second connection, so the game cannot write
    // until the COMMIT below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // A new value in each frame means that there is always a change waiting, which brings saving
    // to the Held state.
    for (int frame = 0; frame < 90; ++frame) {
        prefs::SetInt("Probe", frame);
        game.Frame();
    }
    ASSERT_EQ(prefs::SavingState(), prefs::Saving::Held);
    game.TapWhenUsable("MainMenu.OpenExitWindow", 2);
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows("Your latest progress is not saved yet."));
    EXPECT_FALSE(game.Shows("Your progress is saved."));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    game.Await(
        "saving again", [] { return prefs::SavingState() == prefs::Saving::On; }, 10);
    // The exit window is still open from before, so its text has to change by itself once saving
    // works again.
    game.Wait(0.2f);
    EXPECT_TRUE(game.Shows("Your progress is saved."));
    game.TapWhenUsable("MainMenu.CloseExitWindow", 2);

    // The data folder removed while the menu stands still: the dialog's word holds after a restart.
    game.Wait(0.5f);
    ApplicationManager::AddCoins(3000);
    game.Wait(0.5f);
    // Takes the folder away after the coins were written. The window may call them saved only if
    // they are on disk again, which the direct read below confirms.
    std::filesystem::remove_all(dataDir.path);
    game.TapWhenUsable("MainMenu.OpenExitWindow", 2);
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows("Your progress is saved."));
    EXPECT_EQ(StoredCoins(dataDir.path), 3000);
    Open();
    EXPECT_EQ(*ApplicationManager::Coins, 3000);

    // An earlier run's file that cannot be read yet, while every change of this run is written.
    driver.reset();
    LeaveUnsaved(dataDir.path, "0.1", 5000);
    // SQLite looks for a rollback journal under this name. A named pipe in its place keeps the
    // side file from being read without changing the file itself.
    ASSERT_EQ(mkfifo((dataDir.path / "preferences.unsaved.db-journal").c_str(), 0644), 0);
    auto& waiting = Start();
    waiting.Await(
        "the consent screen", [] { return CurrentSceneIndex() == 1; }, 10);
    waiting.Wait(0.5f);
    EXPECT_TRUE(waiting.Shows("An earlier run's progress waits to be read."));
    EXPECT_TRUE(waiting.Shows("This run is saved; an earlier run's progress waits to be read"));
    Open();
    ApplicationManager::AddCoins(100);
    driver->Wait(0.5f);
    // The 3000 from before plus 100: the 5000 in the waiting file must neither be counted nor hold
    // up the writing of this run.
    EXPECT_EQ(StoredCoins(dataDir.path), 3100);
    driver->TapWhenUsable("MainMenu.OpenExitWindow", 2);
    driver->Wait(0.5f);
    EXPECT_TRUE(driver->Shows("Your progress is saved. An earlier run's progress stays on this device"));
    EXPECT_TRUE(std::filesystem::exists(dataDir.path / "preferences.unsaved.db"));
}

TEST_F(Menu, TheNoticeSaysWhatBecameOfAnEarlierRunsFileOnceItNoLongerWaits) {
    const auto journal = dataDir.path / "preferences.unsaved.db-journal";
    // Pairs the notice with the event that ends the waiting. Both ends that start by removing the
    // pipe make the side file reachable; the second then fills it with bytes that are no database.
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"The earlier run's progress is saved too", [&] { std::filesystem::remove(journal); }},
        {"An earlier run's file was damaged; it is kept aside",
         [&] {
             std::filesystem::remove(journal);
             std::ofstream(dataDir.path / "preferences.unsaved.db") << std::string(5000, 'x');
         }},
        // A new version empties the store as the game starts, the waiting file with it.
        {"This version starts afresh, without the earlier run's progress",
         [&] {
             sqlite3* db = nullptr;
             sqlite3_open((dataDir.path / "preferences.db").c_str(), &db);
             EXPECT_EQ(sqlite3_exec(db, "UPDATE preferences SET value = '0.1' WHERE key = 'CurrentVersion'", nullptr,
                                    nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(db);
         }},
    };
    for (auto& [words, end] : ends) {
        SCOPED_TRACE(words);
        Open();
        std::string version = prefs::GetString("CurrentVersion");
        driver.reset();
        LeaveUnsaved(dataDir.path, version, 5000);
        ASSERT_EQ(mkfifo(journal.c_str(), 0644), 0);
        // The version is compared as the game starts, so that end has to be prepared beforehand.
        // The others must come later, once the game has reported that the file is waiting.
        bool atBoot = std::string_view(words).starts_with("This version");
        if (atBoot) end();
        auto& game = Start();
        if (!atBoot) {
            game.Await(
                "the file waiting", [] { return prefs::SavingState() == prefs::Saving::Waiting; }, 10);
            end();
        }
        game.Await(
            "the notice", [&] { return game.Shows(words); }, 10);
        // Only the first ending may claim that the earlier progress was saved; the other two must
        // not show those words.
        EXPECT_FALSE(game.Shows("saved too") && !std::string_view(words).ends_with("saved too"));
        EXPECT_FALSE(std::filesystem::exists(dataDir.path / "preferences.unsaved.db"));
        driver.reset();
        // A pipe left over would make mkfifo fail in the next round. Where the ending has already
        // removed it, this does nothing.
        std::filesystem::remove(journal);
    }
}

TEST_F(Menu, ABadRemoteValueStopsTheUpdateAtItsKey) {
    // Four ways to be wrong: a string or an array where an object belongs, a value of the wrong
    // type, and a number far out of range.
    for (const char* bad : {R"("not json")", "[1]", R"({"AtvBike_1": true})", R"({"AtvBike_1": 1e30})"}) {
        std::ofstream(dataDir.path / "remote-config.json") << fmt::format(
            R"({{"shop_Data": {{"ShopRvButtonColor": 99}}, "atv_Data": {}, "stamina_Data": {{"maxStamina": 7}}}})",
            bad);
        Open();
        // The keys are applied in order: shop_Data stands before the bad value and is taken, while
        // stamina_Data stands after it and keeps its default of 100 instead of 7.
        EXPECT_EQ(Config().shop_Data.ShopRvButtonColor, 99) << bad;
        EXPECT_EQ(Config().stamina_Data.maxStamina, 100) << bad;
    }
    Press({"MainMenu.Shop", "MainMenu.CloseShop"});  // a look that does not exist is no fault
    // Text that cannot be parsed changes nothing, and the 99 of the earlier starts must not linger
    // either.
    std::ofstream(dataDir.path / "remote-config.json") << "{ damaged";
    Open();
    EXPECT_EQ(Config().shop_Data.ShopRvButtonColor, 0);
}

TEST_F(Menu, TheRobotScreenIsRequestedOnceAndTheStoreForTheWholeRun) {
    auto& game = Open();
    prefs::SetInt("RedirectTo_Ch_selection", 1);
    // The first request is used up by one opening of the menu, so the second opening shows the
    // main window.
    for (const char* words : {"Robot Selection", "Main Menu"}) {
        LoadScene(ApplicationManager::mainMenuSceneIndex);
        game.Wait(0.5f);
        EXPECT_TRUE(game.Shows(words)) << words;
    }
    prefs::SetInt("RedirectTo_WeatherSelection", 1);
    // This request is not used up: each opening leads to the store, and the value stays 1.
    for (int opening = 0; opening < 2; ++opening) {
        LoadScene(ApplicationManager::mainMenuSceneIndex);
        game.Wait(0.5f);
        EXPECT_TRUE(game.Shows("Selection Store")) << opening;
    }
    EXPECT_EQ(prefs::GetInt("RedirectTo_WeatherSelection"), 1);
}

TEST_F(Menu, VideosOpenTheWaveModeAndItsLevelsOneByOne) {
    Open();
    Press({"MainMenu.SwitchToRobotSelection", "MainMenu.SwitchToCharactersSelection",
           "MainMenu.SwitchToWeatherSelection", "MainMenu.SwitchToModeSelection", "MainMenu.GoToSecretModeVideoPanal"});
    // It takes two whole videos to open the mode, and each wait of six seconds lets one run to its
    // end.
    for (int i = 0; i < 2; ++i) {
        Press({"MainMenu.WatchVideoForSecretMode"});
        driver->Wait(6);
    }
    Press({"Close", "MainMenu.OpenSMLevelsPanal"});
    for (int level = 1; level < 5; ++level) {
        std::string play = fmt::format("MainMenu.GoToSecretMode({})", level);
        // Checked before and after the video, so that unlocking one level cannot quietly open the
        // next.
        EXPECT_FALSE(driver->CanTap(play));
        driver->TapWhenUsable(fmt::format("MainMenu.UnlockSMLevelWithRewardedVideo({})", level), 1);
        driver->Wait(6);
        EXPECT_TRUE(driver->CanTap(play));
    }
}

TEST_F(Menu, TheCountdownShowsItsHoursAndOpensTheWaveMode) {
    PatchRemote(R"({"secretMode_Data": {"SecretModeTimer": 3700}})");
    auto& game = Open();
    // 3700 seconds are 1:01:40. The last digit is left out because the start has already used some
    // seconds, and 1:01:39 down to 1:01:30 all match.
    EXPECT_TRUE(game.Shows("1:01:3"));
    // The half second keeps the frame that follows from crossing into the next second. The rows
    // cover the hour appearing and vanishing, and 90061 seconds, which must read as 25 hours and
    // not start again after 24.
    for (auto [left, shown] :
         {std::pair{3600.5f, "1:00:00"}, {3599.5f, "59:59"}, {90061.5f, "25:01:01"}, {59.5f, "00:59"}}) {
        GlobalTimer::Instance->currentGlobalTimer = left;
        game.Frame();
        EXPECT_TRUE(game.Shows(shown)) << shown;
    }
    // Lets the countdown run out by itself, since the unlocking happens on its way to zero.
    GlobalTimer::Instance->currentGlobalTimer = 0.1f;
    game.Wait(0.5f);
    EXPECT_EQ(prefs::GetInt("isSecretModeUnlocked"), 1);
    EXPECT_TRUE(GlobalTimer::Instance->isUnlockedInMainMenu);
}

TEST_F(Menu, ACarouselSellsForExactlyItsPrice) {
    auto& game = Open();
    // One coin short of the price of 1000. The purchase must fail, and the robot that is shown but
    // not owned must block the way to the next screen.
    ApplicationManager::AddCoins(999);
    Press({"MainMenu.SwitchToRobotSelection", "RobotSelection.NextItem", "RobotSelection.Buy", "Close"});
    game.Wait(1.5f);
    EXPECT_FALSE(game.CanTap("MainMenu.SwitchToCharactersSelection"));
    ApplicationManager::AddCoins(1);
    Press({"RobotSelection.Buy"});
    game.Wait(0.1f);
    EXPECT_TRUE(game.CanTap("MainMenu.SwitchToCharactersSelection"));
    // Nothing is left of 999 + 1, so exactly the price was taken, and the failed attempt cost
    // nothing.
    EXPECT_EQ(prefs::GetInt("Coins"), 0);
}

TEST_F(Menu, TheStoreSellsOnlyWhatPlayHasAndNothingTheSkinsListGivesFree) {
    auto& game = Open();
    Press({"MainMenu.SwitchToRobotSelection", "MainMenu.SwitchToCharactersSelection"});
    // Gathers the names of entries with a price above zero. They are copied as strings, so they
    // can still be compared after the menu has given way to the city.
    const auto sold = [&](const char* carousel) {
        std::vector<std::string> names;
        for (const Ref<Object>& screen : game.Find(carousel))
            for (const auto& entry : screen->Get<PricedCarousel>()->entries)
                if (entry->UnlockPrice > 0) names.push_back(entry->Name);
        return names;
    };
    const std::vector<std::string> animals = sold("AnimalSelectionController");
    Press({"Tray(cars)"});
    const std::vector<std::string> cars = sold("CarSelectionController");
    ASSERT_FALSE(animals.empty());
    ASSERT_FALSE(cars.empty());

    StartInCity();
    // What play offers: the forms the player can change into, and the names of the vehicles parked
    // in the city.
    std::vector<std::string> forms, parked;
    for (const auto& record : GameManager::Instance->playerTransformations)
        forms.emplace_back(NameOf(record.PlayerMode));
    for (const Ref<Object>& point : driver->Find("PickableCar")) parked.push_back(point->name);
    for (const std::string& animal : animals) EXPECT_THAT(forms, Contains(animal));
    // Only the first word of a car's name is compared, after an underscore. In a name without a
    // space find gives npos, and substr then keeps the whole name.
    for (const std::string& car : cars) {
        for (const auto& skin : content::ShopItems(content::InventoryCategory::Vehicle))
            EXPECT_THAT(car, testing::Not(testing::StartsWith(skin.ItemName)));
        // "Sports Car" stands parked as "Red_SportsCar".
        EXPECT_THAT(parked, Contains(HasSubstr("_" + car.substr(0, car.find(' '))))) << car;
    }
}

}  // namespace
