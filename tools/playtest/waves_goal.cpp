/*
 * Gives Pilot a step that clears overlays, walks the player to the closest FighterAI and strikes
 * once near, with a tappable LoadMainGamePlay as the goal.
 */
#include "playtest/bot.h"
#include "playtest/pilot.h"

namespace playtest {

void PlayWaves(Driver& driver) {
    auto step = [&] {
        driver.TapIfUsable("CutscenePlayer.Stop");
        driver.TapIfUsable("GlobalTimer.WatchADRevivePlayerSM");
        auto player = driver.Player();
        if (!player) return;
        // With nobody to fight, the way on is to the right.
        Vec3 toEnemy = kRight * 1000.f;
        auto enemies = driver.Find("FighterAI");
        // An enemy replaces the rightward default only if its offset is shorter, so one farther
        // off than that is ignored.
        for (auto& enemy : enemies) {
            if (Vec3 offset = enemy->Position() - player->Position(); Length(offset) < Length(toEnemy))
                toEnemy = offset;
        }
        bool near = Length(toEnemy) < 2.7f;
        // Near also covers coinciding positions, so Normalize never gets a zero offset.
        Vec3 lean = near ? Vec3() : Normalize(toEnemy);
        driver.HoldIfUsable("Move", {lean.x, lean.z});
        // The count includes distant enemies: one in reach plus one far away still means Kick.
        if (near) driver.TapIfUsable(enemies.size() > 1 ? "Kick" : "Punch");
    };
    Pilot(driver).Run(
        "the level's completion screen", [&] { return driver.CanTap("GlobalTimer.LoadMainGamePlay"); }, step, 600);
}

}  // namespace playtest
