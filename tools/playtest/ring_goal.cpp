/*
 * Plays one ring fight in two runs of the same pilot: the first walks to the nearest ring until
 * the fight button has been tapped, the second attacks until the button of the big map can be
 * tapped again.
 */
#include "playtest/bot.h"
#include "playtest/pilot.h"

namespace playtest {

void PlayRing(Driver& driver) {
    Pilot pilot(driver);
    bool started = false;
    auto seek = [&] {
        driver.TapIfUsable("GameManager.CancelCallScreen");
        driver.TapIfUsable("GlobalTimer.DeclineSecretModeCall");
        driver.TapIfUsable("GameManager.TransformPlayer(Robot)");
        // The tap itself is remembered, because the run has to end on its success and not on the
        // button merely being there.
        if ((started = driver.TapIfUsable("GameManager.StartRingFightOnButtonClick"))) return;
        ObjectList spots = driver.Find("RingFightManager");
        if (spots.empty() || !driver.CanTap("Move")) return driver.ReleaseAll();
        auto distance = [&](auto& spot) { return Distance(spot->Position(), driver.Player()->Position()); };
        pilot.WalkToward(std::ranges::min(spots, {}, distance)->Position());
    };
    pilot.Run(
        "the fight button", [&] { return started; }, seek, 240);

    auto fight = [&] {
        // With nobody to fight or no controls, the fingers are lifted and the run waits for its
        // end.
        ObjectList enemies = driver.Find("FightingEnemy");
        if (enemies.empty() || !driver.CanTap("Move")) return driver.ReleaseAll();
        // At this range the robot stands from 2.4 units and strikes from under 3.4, if the camera
        // is on the enemy.
        pilot.Attack(*enemies[0], 2.4f);
    };
    // The map comes back with the prize.
    pilot.Run(
        "the end of the ring fight", [&] { return driver.CanTap("GameUI.ShowBigMap(true)"); }, fight, 180);
}

}  // namespace playtest
