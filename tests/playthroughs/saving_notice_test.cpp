/*
 * Plays the game through its menus, its city and its other modes at three screen sizes and checks
 * that the notice about saving covers nothing the player needs. Walk drives each test: a step
 * opens a screen, HoldStore blocks the preferences database until the game reports saving as held,
 * CheckClear inspects the notice, FreeStore lets go and CheckClear looks again. The open
 * connection in other links HoldStore to FreeStore, so the two have to be called in pairs.
 */
#include <sqlite3.h>

#include "core/game_manager.h"
#include "core/global_timer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui.h"
#include "missions/rings/ring_fight_manager.h"
#include "services/ads/ad_panels.h"
#include "support/playthrough.h"

using namespace game;

namespace {

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one ending
// at x = 10 and one starting there count as apart.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Within(const Object& inner, const Object& outer) {
    for (const Object* at = &inner; at; at = at->Parent().Get())
        if (at == &outer) return true;
    return false;
}

std::string Describe(const Object& object) {
    std::string path;
    for (const Object* at = &object; at; at = at->Parent().Get()) path = "/" + at->name + path;
    if (Ref<ui::Text> text = object.Get<ui::Text>()) path += " \"" + text->PlainText() + "\"";
    return path;
}

/// A picture behind the others: a dialog's panel, a bar across the screen, a wallpaper.
bool Backdrop(const ui::GraphicInfo& graphic) {
    // One pixel of slack, so that a bar a fraction short of the full width still counts. On
    // 1280x720 a picture of 640x360 passes the area test: 230400 times 4 is 921600, against 1279
    // times 719, which is 919601.
    const Vec2 size = graphic.rect.Size(), screen = ScreenSize() - 1.f;
    return !graphic.text && (size.x >= screen.x || size.y >= screen.y || size.x * size.y * 4 >= screen.x * screen.y);
}

/// Three quarters of it or more.
bool MostlyUnder(const Rect& inner, const Rect& outer) {
    // Clamped at zero, as two negative extents would multiply into a positive area for rectangles
    // that lie diagonally apart.
    const Vec2 overlap = glm::max(glm::min(inner.max, outer.max) - glm::max(inner.min, outer.min), Vec2(0));
    return overlap.x * overlap.y * 4 >= inner.Size().x * inner.Size().y * 3;
}

/// The plate that tells whether progress reaches the disk, while it shows.
Ref<Object> NoticePlate() {
    for (const ui::GraphicInfo& graphic : ui::VisibleGraphics()) {
        // The phrase must stand in both notices, the one for held and the one for resumed saving,
        // since CheckClear looks for either through here.
        if (graphic.text && graphic.object->Get<ui::Text>()->PlainText().find("being saved") != std::string::npos)
            return graphic.object->Parent();
    }
    return {};
}

struct SavingNotice : Playthrough {
    /// Another program takes the store's write lock, so that the game's changes wait in memory, and gives it back.
    void HoldStore() {
        sqlite3_open((dataDir.path / "preferences.db").c_str(), &other);
        // BEGIN IMMEDIATE takes the write lock at once; a plain BEGIN would put it off until a
        // first write and block nothing.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        // Writes a different number on each frame so that there is a change to save, and gives the
        // game 90 frames to report the lock.
        for (int frame = 0; frame < 90 && prefs::SavingState() != prefs::Saving::Held; ++frame) {
            prefs::SetInt("Probe", frame);
            driver->Frame();
        }
        ASSERT_EQ(prefs::SavingState(), prefs::Saving::Held);
    }
    void FreeStore() {
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        // Nulling the pointer keeps TearDown from closing the connection a second time.
        sqlite3_close(std::exchange(other, nullptr));
        driver->Await(
            "saving again", [] { return prefs::SavingState() == prefs::Saving::On; }, 10);
    }
    void TearDown() override {
        // Still open if the test ended between HoldStore and FreeStore. Closing it rolls the
        // transaction back and frees the file before the base class cleans up.
        if (other) sqlite3_close(other);
        Playthrough::TearDown();
    }

    /// The notice shows, and lies on no text, picture or working control of the screen. A backdrop's bare part is
    /// free, and so are a faint glow and what a solid backdrop hides.
    void CheckClear(const std::string& where) {
        driver->Wait(0.4f);
        const Ref<Object> plate = NoticePlate();
        // A fatal assertion leaves this function, so a missing plate is not dereferenced below.
        ASSERT_TRUE(plate) << where << ": the notice does not show";
        const Rect room = ui::ScreenRect(*plate);
        const Rect screen{{0, 0}, ScreenSize()};
        EXPECT_TRUE(screen.Contains(room.min) && screen.Contains(room.max))
            << where << ": the notice leaves the screen";
        const std::vector<ui::GraphicInfo> graphics = ui::VisibleGraphics();
        // The list is read as running from back to front: whatever comes later is taken to lie
        // above, which is why the search for a covering backdrop starts at the next entry.
        for (auto graphic = graphics.begin(); graphic != graphics.end(); ++graphic) {
            const bool glow = !graphic->text && graphic->opacity < 0.4f;
            if (Within(*graphic->object, *plate) || Backdrop(*graphic) || glow) continue;
            const bool hidden = std::any_of(graphic + 1, graphics.end(), [&](const ui::GraphicInfo& above) {
                return above.opacity >= 0.8f && Backdrop(above) && MostlyUnder(graphic->rect, above.rect);
            });
            EXPECT_FALSE(!hidden && Overlap(room, graphic->rect))
                << where << ": the notice lies on " << Describe(*graphic->object);
        }
        for (const ui::ControlInfo& control : ui::VisibleControls()) {
            if (control.swiped || !control.usable) continue;
            EXPECT_FALSE(Overlap(room, control.rect)) << where << ": the notice lies on " << Describe(*control.object);
        }
    }

    /// On each screen, the notice that saving stops and the one that it goes on again.
    void Walk(const std::vector<std::pair<std::string, std::function<void()>>>& steps) {
        for (const auto& [where, step] : steps) {
            step();
            driver->Wait(1.2f);
            // The step itself runs with the store free; the lock comes once the screen has had
            // time to settle.
            HoldStore();
            CheckClear(where + " held");
            FreeStore();
            CheckClear(where + " again");
            // Keeps this notice apart from the next screen's, as NoticePlate would accept either.
            driver->Wait(6);
        }
    }
    void TapAll(std::initializer_list<const char*> controls) {
        for (const char* control : controls) driver->TapWhenUsable(control, 5);
    }
    auto Tap(std::initializer_list<const char*> controls) {
        // The closure copies the initializer_list but not the array behind it, which lives until
        // the end of the full expression holding the braces. It works because Walk runs its steps
        // inside that same expression; a closure stored for later would read a dead array.
        return [=, this] { TapAll(controls); };
    }

    sqlite3* other = nullptr;
};

const glm::ivec2 kSizes[] = {{1280, 720}, {1024, 768}, {2520, 1080}};

TEST_F(SavingNotice, TheMenusLeaveItRoom) {
    for (glm::ivec2 size : kSizes) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Start({.size = size}).SkipTo(4);
        driver->Wait(1);
        // Each step starts from the screen the one before it left, so the order matters: the exit
        // window is closed before the wheel opens, and the shop is reached by five steps back to
        // the main menu.
        Walk({{"the daily rewards", [] {}},
              {"the main window", Tap({"Close"})},
              {"the exit window", Tap({"MainMenu.OpenExitWindow"})},
              {"the wheel", Tap({"MainMenu.CloseExitWindow", "MainMenu.OpenSpinner"})},
              {"the robots", Tap({"MainMenu.CloseSpinner", "MainMenu.SwitchToRobotSelection"})},
              {"the animals", Tap({"MainMenu.SwitchToCharactersSelection"})},
              {"day and night", Tap({"MainMenu.SwitchToWeatherSelection"})},
              {"the modes", Tap({"MainMenu.SwitchToModeSelection"})},
              {"the career's levels", Tap({"MainMenu.SelectMode(Career)"})},
              {"the shop", Tap({"MainMenu.BackToModeSelection", "MainMenu.BackToDayNightSelection",
                                "MainMenu.BackToCharactersSelection", "MainMenu.BackToRobotSelection",
                                "MainMenu.BackToMainMenu", "MainMenu.Shop"})}});
    }
}

TEST_F(SavingNotice, PlayLeavesItRoom) {
    for (glm::ivec2 size : kSizes) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        StartInCity({.size = size});
        Walk({{"the city", [] {}},
              {"the forms", Tap({"Tray(forms)"})},
              {"the weapons", Tap({"GameManager.OpenInventory"})},
              {"the map", Tap({"GunInventory.Back", "GameUI.ShowBigMap(true)"})},
              {"the pause", Tap({"GameUI.ShowBigMap(false)", "GameManager.Pause"})}});
    }
}

TEST_F(SavingNotice, TheBootTheStoryTheAdsAndEveryModeLeaveItRoom) {
    for (glm::ivec2 size : kSizes) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        auto scene = [&](int index, float seconds) {
            // Starts the game afresh and lets it reach the scene by itself, without SkipTo. The
            // closure holds copies because index and seconds are gone by the time Walk calls it.
            return [=, this] {
                Start({.size = size})
                    .Await(
                        "the scene", [=] { return CurrentSceneIndex() == index; }, seconds);
            };
        };
        Walk({{"the boot card", scene(1, 10)},
              {"the story", scene(3, 40)},
              {"the house clip",
               [&] {
                   Start({.size = size}).SkipTo(4);
                   driver->Wait(1);
                   TapAll({"Close", "MainMenu.AddCoinsRequest", "MainMenu.AddCoins"});
               }},
              {"a career level",
               [&] {
                   StartInCity({.size = size}, [] {
                       GlobalTimer::Instance->GameMode = GameModes::Career;
                       prefs::SetInt("CareerModeCurrentLevel", 1);
                   });
               }},
              {"a ring fight",
               [&] {
                   StartInCity({.size = size});
                   const RingFightManager& ring = *FindComponent<RingFightManager>();
                   driver->Place(ring.Self().Position(), ring.Self().Yaw() + 180);
                   driver->TapWhenUsable("GameManager.StartRingFightOnButtonClick", 2);
                   // Half a second past the opening cutscene, so that the fight's own screen is
                   // the one checked.
                   driver->Wait(ring.StartCutsceneTime + 0.5f);
               }},
              {"the wave mode",
               [&] {
                   Start({.size = size}).SkipTo(7);
                   driver->Wait(1.2f);
                   TapAll({"CutscenePlayer.Stop"});
               }},
              {"the tutorial", [&] {
                   Start({.size = size}).SkipTo(5);
                   driver->Wait(8);
               }}});
    }
}

}  // namespace
