/*
 * Plays a career level by touch: taps the next-level button if it is up, then attacks the nearest
 * enemy until that button can be tapped again.
 */
#include "playtest/bot.h"
#include "playtest/pilot.h"

namespace playtest {

void PlayCareer(Driver& driver) {
    constexpr int kRifle = 2;
    const std::string next = "ModeManager.StartNextLevel";
    driver.TapIfUsable(next);
    Pilot pilot(driver);
    bool armed = false;
    auto step = [&] {
        if (!driver.CanTap("Move")) return driver.ReleaseAll();
        // Stays true once set, so the rifle isn't equipped again at each step.
        armed = armed || driver.Form() != "Robot" || pilot.Equip(kRifle);
        if (auto enemy = pilot.NearestEnemy({"CareerModeEnemyAI"}, driver.Player()->Position(), 1000))
            return pilot.Attack(*enemy, 20);
        driver.ReleaseAll();
    };
    pilot.Run(
        "the level's completion panel", [&] { return driver.CanTap(next); }, step, 900);
}

}  // namespace playtest
