// The weapons of the player's vehicles.
#pragma once

#include "core/prelude.h"
#include "kits/launcher/launcher.h"

namespace game {

/// Shots hurt by the target's tag; aiming and seeking follow the aim lock.
kits::LauncherSteps PlayerLauncherSteps();

/// Fires its launchers, any of which may be empty, while their buttons are held.
class CarWeaponSystem : public Component {
public:
    Ref<kits::Launcher> MiniGunLauncherA, MiniGunLauncherB, MissileLuncherA, Fireball;

    void ShootBullets();
    void ShootMissile();
    void ShootSingleMizzile();
    void DisableGUI(bool /*val*/) {}

private:
    void OnFrame() override;
    void OnSwitchOn() override { StickyControl = false; }
    void OnSwitchOff() override;

    bool StickyControl = false;
    bool triggerStale = false;  ///< the gun's button has been down since before the last switch-off
};

}  // namespace game
