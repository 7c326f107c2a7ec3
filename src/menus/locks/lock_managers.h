// Which items are open. Everything opens with the scene; only an attack whose allowance is spent locks again.
#pragma once

#include "core/prelude.h"
#include "engine/ui/controls.h"

namespace game {

/// Keeps named rows. A row's name is also its preference key, which holds 1 while the item is open.
class LockingManager : public Component {
public:
    struct PlayerStates {
        std::string stateName, HeaderText;
        std::vector<Ref<ui::Button>> stateLockButton;
        Ref<Object> stateUnLockButton;   ///< the usable button of an attack
        Ref<Object> currentStateSprite;  ///< its picture in the unlock panel
        int currentStateTotalVideoCount = 0;
    };
    /// The names of the rows, in order, each with the videos that the remote record asks for it.
    using Counts = std::vector<std::pair<std::string, int>>;

    std::vector<PlayerStates> myStates;

    /// Null for an unknown name.
    PlayerStates* Row(const std::string& name);
    void UnlockAllitems();
    Routine CheckStateStatus();
    void GetServerData(const std::string& name);
    void UnlockState(const std::string& name);

protected:
    explicit LockingManager(Counts (*remoteCounts)());
    /// Shows the lock buttons of a locked row that asks for videos.
    void ShowStatus(const std::string& name);

private:
    void OnStart() override;
    Counts (*remoteCounts)();
};

/// The locks of one kind of parked vehicle.
class VehicleLockingManager : public LockingManager {
public:
    void CheckStatusOfCarOntrigger(const std::string& name) { ShowStatus(name); }

protected:
    using LockingManager::LockingManager;
};

class EnviromentCarsLockingManager : public VehicleLockingManager {
public:
    EnviromentCarsLockingManager();
};

class HeliCopterLockingManager : public VehicleLockingManager {
public:
    HeliCopterLockingManager();
};

class AtvBikeLockingManager : public VehicleLockingManager {
public:
    AtvBikeLockingManager();
};

class RingFightLockingManager : public LockingManager {
public:
    RingFightLockingManager();
    void CheckStatusOfRingOnTrigger(const std::string& name) { ShowStatus(name); }
};

/// The locks of the player's forms.
class StatesLockingManager : public LockingManager {
public:
    StatesLockingManager();
};

class stuntBikeStuntLocking : public LockingManager {
public:
    stuntBikeStuntLocking();
};

/// The locks of the special attacks, and the panel that opens one again for a video.
class AttacksLockingManager : public LockingManager {
public:
    AttacksLockingManager();

    Ref<Object> stateUnlockPanel, NoVideoAdAvailable, watchAdButton, Okbutton, CrossButton;
    Ref<ui::Text> panelTitle, unlockText, ShowingAdText;
    std::string SelectedState;
    int currentVideoCount = 0, CurrentStateVideoCount = 0;

    /// The press of a row's lock button.
    void MyStateName(const std::string& name);
    void WatchAd();
    void RewardPlayerForAttacks();
    void CurrentSpriteMethod(const std::string& name);
    void CheckLockUnlockStatus() { StartRoutine(CheckStateStatus()); }
    Routine StartShowingTime();

private:
    /// The row of the last pressed lock button that named one.
    const PlayerStates& Selected() const { return myStates.at(CurrentSelectedState); }
    size_t CurrentSelectedState = 0;
};

/// The lock overlay of one attack, form or stunt.
class CheckStateWithConfig : public Component {
public:
    std::string stateName;
    Ref<Object> LockButton;

    void CheckState(const std::string& name);
    void UnlockState() { LockButton->SetActive(false); }
    void CurrentLockState() { LockButton->SetActive(true); }
    /// Switches the usable button of that attack.
    static void UnlockState(const std::string& name, bool active);
};

/// Clears an unlock panel.
class DisableAllitems : public Component {
public:
    ObjectList DeactiveObjectsList;

    void DisableImages() { SetAllActive(DeactiveObjectsList, false); }
    void EnableTimerImage();
};

}  // namespace game
