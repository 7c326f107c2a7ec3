/*
 * Checks at four screen sizes that the controls of the menus, the city and the other modes are
 * large enough for a finger and lie clear of each other, and that their key caps stay readable.
 * The tests open a scene and hand Walk a list of named steps; Walk runs a step, waits for the
 * screen to settle and calls Check, which takes a fresh list of the visible controls. The step's
 * name goes into the failure messages, and the trace adds the size.
 */
#include "core/game_manager.h"
#include "core/global_timer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/layout.h"
#include "services/ads/ad_panels.h"
#include "support/playthrough.h"

using namespace game;

namespace {

constexpr float kSmallestTarget = 40;  ///< pixels, across and down

/// Closer than four pixels, a key reads as part of its neighbour.
bool Crowds(const Rect& a, const Rect& b) {
    // Widens the comparison by the gap: with a ending at x = 100, a neighbour starting at 103
    // crowds it (99 < 100), and one starting at 104 does not.
    constexpr float kGap = 4;
    return a.min.x - kGap < b.max.x && b.min.x - kGap < a.max.x && a.min.y - kGap < b.max.y && b.min.y - kGap < a.max.y;
}

Ref<Object> KeyCapOf(const Object& control) {
    // The cap belongs to the base class Control, so each component is tried by cast, and the first
    // that has a cap wins.
    for (const auto& component : control.Components())
        if (auto* owner = dynamic_cast<ui::Control*>(component.get()); owner && owner->keyCap) return owner->keyCap;
    return {};
}

bool Round(const Object& control) {
    const Ref<ui::Image> face = control.Get<ui::Image>();
    return face && face->round;
}

/// As they catch touches: a round control by its disc.
bool Overlap(const ui::ControlInfo& a, const ui::ControlInfo& b) {
    // Two discs meet when their centres are closer than their radii together. Discs 100 wide, set
    // 80 across and 80 down from each other, are 113 apart and clear, though their rectangles
    // overlap. Unless both are round, the rectangles decide.
    if (Round(*a.object) && Round(*b.object))
        return Length(a.rect.Center() - b.rect.Center()) < (a.rect.Size().x + b.rect.Size().x) / 2;
    return a.rect.min.x < b.rect.max.x && b.rect.min.x < a.rect.max.x && a.rect.min.y < b.rect.max.y &&
           b.rect.min.y < a.rect.max.y;
}

bool Within(const Object& inner, const Object& outer) {
    for (const Object* at = &inner; at; at = at->Parent().Get())
        if (at == &outer) return true;
    return false;
}

struct SmallScreen : Playthrough {
    /// Every usable control can be hit by a finger and lies on no other, and no key cap lies on another control or off
    /// the screen.
    void Check(const std::string& where) {
        driver->Frame();
        std::vector<ui::ControlInfo> controls = ui::VisibleControls();
        std::erase_if(controls, [](const ui::ControlInfo& info) { return !info.usable || info.swiped; });
        const Rect screen{{0, 0}, ScreenSize()};
        for (const ui::ControlInfo& control : controls) {
            const Vec2 size = control.rect.Size();
            // Half a pixel is granted for scaling, so 39.5 passes.
            EXPECT_GE(std::min(size.x, size.y), kSmallestTarget - 0.5f)
                << where << ": " << control.object->name << " is " << size.x << " by " << size.y;
            for (const ui::ControlInfo& other : controls) {
                // Comparing addresses inside the one vector visits each pair once and skips a
                // control against itself. A control nested in another may lie on it.
                if (&other <= &control || Within(*control.object, *other.object) ||
                    Within(*other.object, *control.object))
                    continue;
                EXPECT_FALSE(Overlap(control, other))
                    << where << ": " << control.object->name << " lies on " << other.object->name;
            }
            const Ref<Object> cap = KeyCapOf(*control.object);
            if (!cap || !cap->IsOn()) continue;
            const Rect capRect = ui::ScreenRect(*cap);
            // The corners are drawn in by one pixel, so a cap may stick out by that much.
            EXPECT_TRUE(screen.Contains(capRect.min + 1.f) && screen.Contains(capRect.max - 1.f))
                << where << ": the key of " << control.object->name << " leaves the screen";
            // The whole list is visited this time, as one control's cap against another is a
            // different case from the reverse.
            for (const ui::ControlInfo& other : controls) {
                // A cap may lie on a control that contains its own, but not on one nested inside
                // it.
                if (other.object == control.object || Within(*control.object, *other.object)) continue;
                EXPECT_FALSE(Crowds(capRect, other.rect))
                    << where << ": the key of " << control.object->name << " lies on " << other.object->name;
            }
        }
    }
    void Walk(const std::vector<std::pair<std::string, std::function<void()>>>& steps) {
        for (const auto& [where, step] : steps) {
            step();
            driver->Wait(1.2f);
            Check(where);
        }
    }
    void TapAll(std::initializer_list<const char*> controls) {
        for (const char* control : controls) driver->TapWhenUsable(control, 5);
    }
};

const glm::ivec2 kSizes[] = {{800, 480}, {1024, 768}, {1280, 720}, {2560, 1080}};

TEST_F(SmallScreen, TheMenusKeepTheirTargetsAndKeysApart) {
    for (glm::ivec2 size : kSizes) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Start({.size = size}).SkipTo(4);
        driver->Wait(1);
        // The inner closure holds the list without its array, which lasts until the Walk call
        // below ends, so the steps must run within that call.
        auto tap = [&](std::initializer_list<const char*> controls) { return [=, this] { TapAll(controls); }; };
        // The steps form a chain. Tray(skins) appears twice because it is tapped once on the
        // robots' screen and once on the animals'.
        Walk({{"the daily rewards", [] {}},
              {"the main window", tap({"Close"})},
              {"the exit window", tap({"MainMenu.OpenExitWindow"})},
              {"the wheel", tap({"MainMenu.CloseExitWindow", "MainMenu.OpenSpinner"})},
              {"the robots", tap({"MainMenu.CloseSpinner", "MainMenu.SwitchToRobotSelection"})},
              {"the robots' skins", tap({"Tray(skins)"})},
              {"the animals", tap({"MainMenu.SwitchToCharactersSelection"})},
              {"the cars", tap({"Tray(cars)"})},
              {"the skins", tap({"Tray(skins)"})},
              {"day and night", tap({"MainMenu.SwitchToWeatherSelection"})},
              {"the modes", tap({"MainMenu.SwitchToModeSelection"})},
              {"the career's levels", tap({"MainMenu.SelectMode(Career)"})},
              {"the shop", tap({"MainMenu.BackToModeSelection", "MainMenu.BackToDayNightSelection",
                                "MainMenu.BackToCharactersSelection", "MainMenu.BackToRobotSelection",
                                "MainMenu.BackToMainMenu", "MainMenu.Shop"})}});
    }
}

TEST_F(SmallScreen, PlayKeepsItsTargetsAndKeysApart) {
    for (glm::ivec2 size : kSizes) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        StartInCity({.size = size});
        auto tap = [&](std::initializer_list<const char*> controls) { return [=, this] { TapAll(controls); }; };
        Walk({{"the robot", [] {}},
              {"the forms", tap({"Tray(forms)"})},
              {"the tiger", tap({"GameManager.TransformPlayer(Tiger)"})},
              {"the robot again", tap({"GameManager.TransformPlayer(Robot)"})},
              {"the weapons", tap({"GameManager.OpenInventory"})},
              {"the shop", tap({"GunInventory.Back", "GameManager.EnableInventoryShop(true)"})},
              {"the map", tap({"GameManager.EnableInventoryShop(false)", "GameUI.ShowBigMap(true)"})},
              {"the pause", tap({"GameUI.ShowBigMap(false)", "GameManager.Pause"})},
              {"the completion", [&] {
                   // The pause of the step before is lifted first; then the panel is called up
                   // directly, without finishing a mission.
                   TapAll({"GameManager.Resume"});
                   FindComponent<CustomeAdCaller>()->ShowAdPanalNow();
               }}});
    }
}

TEST_F(SmallScreen, TheCareerTheWavesAndTheTutorialKeepTheirTargetsAndKeysApart) {
    for (glm::ivec2 size : kSizes) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        StartInCity({.size = size}, [] {
            // A career level is chosen by the global timer's mode together with a stored level
            // number, so the callback sets both.
            GlobalTimer::Instance->GameMode = GameModes::Career;
            prefs::SetInt("CareerModeCurrentLevel", 1);
        });
        Walk({{"a career level", [] {}},
              {"its completion", [] { FindComponent<CustomeAdCaller>()->ShowAdPanalNow(); }}});
        // A new Start leaves the career game behind, so the wave mode's steps do not depend on the
        // ones above.
        Start({.size = size}).SkipTo(7);
        Walk({{"the wave mode's story", [] {}}, {"the wave mode", [&] { TapAll({"CutscenePlayer.Stop"}); }}});
        Start({.size = size}).SkipTo(5);
        // The tutorial gets 8 seconds, and Walk's 1.2 on top, before its controls are measured.
        Walk({{"the tutorial", [&] { driver->Wait(8); }}});
    }
}

}  // namespace
