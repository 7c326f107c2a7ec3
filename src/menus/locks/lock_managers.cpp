/*
 * Decides which vehicles, opponents, forms, stunts and attacks are open, using preferences and the
 * video counts in the remote configuration. Each manager is given one table function: the
 * constructor makes a row for each name in it, and OnStart marks the rows open and starts a
 * routine that refreshes counts and buttons. For attacks, a press on a lock button leads through
 * MyStateName and WatchAd to the reward, which stores the unlock and runs that routine again.
 * CheckStateWithConfig is separate: it sets the overlay of a single item from the same tables.
 */
#include "menus/locks/lock_managers.h"

#include "core/config/byte_brew_config.h"
#include "core/game_manager.h"
#include "core/global_timer.h"
#include "engine/storage/prefs.h"
#include "services/ads/ads_manager_wrapper.h"

namespace game {
namespace {

using Counts = LockingManager::Counts;

// The tables are rebuilt from Config() on each call instead of being cached, so a later refresh
// can pick up changed counts. The strings double as preference keys, so renaming one loses its
// stored state.
Counts CarCounts() {
    auto& r = Config().enviromentCars_Data;
    return {{"Red_SportsCar", r.Red_SportsCarVideoCount},           {"Blue_SportsCar", r.Blue_SportsCarVideoCount},
            {"Green_SportsCar", r.Green_SportsCarVideoCount},       {"Yellow_SportsCar", r.Yellow_SportsCarVideoCount},
            {"Green_GangsterCar", r.Green_GangsterCarVideoCount},   {"Blue_GangsterCar", r.Blue_GangsterCarVideoCount},
            {"Yellow_GangsterCar", r.Yellow_GangsterCarVideoCount}, {"Red_FireCar", r.Red_FireCarVideoCount}};
}

Counts HelicopterCounts() {
    auto& r = Config().helicopter_Data;
    return {{"Helicopter_1", r.Helicopter_1},   {"Helicopter_2", r.Helicopter_2},  {"Helicopter_3", r.Helicopter_3},
            {"Helicopter_4", r.Helicopter_4},   {"Helicopter_5", r.Helicopter_5},  {"Helicopter_6", r.Helicopter_6},
            {"Helicopter_7", r.Helicopter_7},   {"Helicopter_8", r.Helicopter_8},  {"Helicopter_9", r.Helicopter_9},
            {"Helicopter_10", r.Helicopter_10}, {"Helicopter_11", r.Helicopter_11}};
}

Counts AtvCounts() {
    auto& r = Config().atv_Data;
    return {{"AtvBike_1", r.AtvBike_1},   {"AtvBike_2", r.AtvBike_2},   {"AtvBike_3", r.AtvBike_3},
            {"AtvBike_4", r.AtvBike_4},   {"AtvBike_5", r.AtvBike_5},   {"AtvBike_6", r.AtvBike_6},
            {"AtvBike_7", r.AtvBike_7},   {"AtvBike_8", r.AtvBike_8},   {"AtvBike_9", r.AtvBike_9},
            {"AtvBike_10", r.AtvBike_10}, {"AtvBike_11", r.AtvBike_11}, {"AtvBike_12", r.AtvBike_12}};
}

Counts RingCounts() {
    auto& r = Config().ringFight_Data;
    return {{"RingFightWith_Reflector", r.RingFightWith_ReflectorVideoCount},
            {"RingFightWith_K9", r.RingFightWith_K9VideoCount},
            {"RingFightWith_Alpha", r.RingFightWith_AlphaVideoCount},
            {"RingFightWith_Scrap", r.RingFightWith_ScrapVideoCount},
            {"RingFightWith_Ash", r.RingFightWith_AshVideoCount}};
}

Counts FormCounts() {
    auto& r = Config().allStatesCounter_Data;
    return {{"Car", r.CarStateVideoCount},     {"StuntBike", r.StuntBikeStateVideoCount},
            {"Eagle", r.EagleStateVideoCount}, {"Snake", r.SnakeStateVideoCount},
            {"Tiger", r.TigerStateVideoCount}, {"Dragon", r.DragonStateVideoCount}};
}

Counts StuntCounts() {
    auto& r = Config().bikeStuntCounter_Data;
    return {
        {"Stunt1", r.Stunt1}, {"Stunt2", r.Stunt2}, {"Stunt3", r.Stunt3}, {"Stunt4", r.Stunt4}, {"Stunt5", r.Stunt5}};
}

// The order here becomes the order of the rows in myStates, and the attack panel remembers its
// selection as an index into them.
Counts AttackCounts() {
    auto& r = Config().allAttacksCounter_Data;
    return {{"AttractionAttack", r.AttractionAttackVideoCount},
            {"SwordMagicAttack", r.SwordMagicAttackVideoCount},
            {"HammerMagicAttack", r.HammerMagicAttackVideoCount},
            {"FireRainAttack", r.FireRainAttackVideoCount},
            {"BlueBlazeAttack", r.BlueBlazeAttackVideoCount},
            {"MizzileAttack", r.MizzileAttackVideoCount},
            {"HorseAttack", r.HorseAttackVideoCount},
            {"RoarAttack", r.RoarAttackVideoCount},
            {"NewFireballAttack", r.NewFireballAttackVideoCount},
            {"GroundSmashAttack", r.GroundSmashAttackVideoCount},
            {"TornadoAttack", r.TornadoAttackVideoCount},
            {"RunSmashAttack", r.RunSmashAttackVideoCount},
            {"NewTornadoAttack", r.NewTornadoAttackVideoCount}};
}

// Attacks that CheckState can look up but that have no row in AttacksLockingManager, whose
// constructor takes AttackCounts alone. Row gives null for these names.
Counts RowlessAttackCounts() {
    auto& r = Config().allAttacksCounter_Data;
    return {{"SharkAttack", r.SharkAttackVideoCount},
            {"MagicAttack", r.MagicAttackVideoCount},
            {"FireballAttack", r.FireballAttackVideoCount}};
}

// Keeps two cases apart: no value means that the name is in none of the tables, while 0 means that
// it is known and asks for no videos. Tables are searched in the order given, and those after a
// match are not built.
std::optional<int> CountOf(const std::string& name, std::initializer_list<Counts (*)()> tables) {
    for (auto table : tables) {
        for (auto& [row, count] : table()) {
            if (row == name) return count;
        }
    }
    return {};
}

// For these attacks CheckState also looks at the stored "Counter" value, and switches the usable
// button along with the overlay.
bool HasAllowance(const std::string& name) {
    return std::set<std::string>{"AttractionAttack", "SwordMagicAttack", "HammerMagicAttack",
                                 "FireRainAttack",   "BlueBlazeAttack",  "HorseAttack"}
        .contains(name);
}

void ShowLockButtons(const LockingManager::PlayerStates& row, bool shown) {
    for (auto& button : row.stateLockButton) button->Self().SetActive(shown);
}

}  // namespace

EnviromentCarsLockingManager::EnviromentCarsLockingManager() : VehicleLockingManager(CarCounts) {}
HeliCopterLockingManager::HeliCopterLockingManager() : VehicleLockingManager(HelicopterCounts) {}
AtvBikeLockingManager::AtvBikeLockingManager() : VehicleLockingManager(AtvCounts) {}
RingFightLockingManager::RingFightLockingManager() : LockingManager(RingCounts) {}
StatesLockingManager::StatesLockingManager() : LockingManager(FormCounts) {}
stuntBikeStuntLocking::stuntBikeStuntLocking() : LockingManager(StuntCounts) {}
AttacksLockingManager::AttacksLockingManager() : LockingManager(AttackCounts) {}

LockingManager::LockingManager(Counts (*remoteCounts)()) : remoteCounts(remoteCounts) {
    // Just the names are used here; a row's video count stays 0 until GetServerData fills it in.
    for (auto& [name, count] : remoteCounts()) myStates.push_back({name});
}

// The pointer leads into myStates, so it must not be kept across a change to the size of that
// vector.
LockingManager::PlayerStates* LockingManager::Row(const std::string& name) {
    auto row = std::ranges::find(myStates, name, &PlayerStates::stateName);
    return row == myStates.end() ? nullptr : &*row;
}

void LockingManager::OnStart() {
    // Must come before the routine, which then finds a 1 under each key and shows the row as open.
    // It also replaces any lock stored earlier.
    UnlockAllitems();
    StartRoutine(CheckStateStatus());
}

void LockingManager::UnlockAllitems() {
    for (auto& row : myStates) prefs::SetInt(row.stateName, 1);
}

// Handles one row every 0.1 seconds, so the 13 attacks take about 1.3 seconds. The loop holds a
// reference across each wait, so rows must not be added or removed while it runs.
Routine LockingManager::CheckStateStatus() {
    for (auto& row : myStates) {
        const std::string& name = row.stateName;
        GetServerData(name);
        // A row opens if it is already marked open or if the videos watched match the number asked
        // for, such as 2 of 2. Writing the 1 makes the second case permanent, even if the remote
        // count changes later.
        if (prefs::GetInt(name) == 1 || prefs::GetInt(name + "VideoCount") == row.currentStateTotalVideoCount) {
            prefs::SetInt(name, 1);
            UnlockState(name);
        }
        co_await RealSeconds(0.1f);
    }
}

void LockingManager::GetServerData(const std::string& name) {
    // A row whose name is missing from the table counts as asking for no videos.
    if (auto* row = Row(name)) row->currentStateTotalVideoCount = CountOf(name, {remoteCounts}).value_or(0);
}

// Changes just the buttons; the caller is responsible for storing the 1. An unknown name does
// nothing.
void LockingManager::UnlockState(const std::string& name) {
    auto* row = Row(name);
    if (!row) return;
    SetAllActive({row->stateUnLockButton}, true);
    ShowLockButtons(*row, false);
}

void LockingManager::ShowStatus(const std::string& name) {
    auto* row = Row(name);
    // An open row is left alone. A locked one that asks for 0 videos gets its lock buttons hidden,
    // and from 1 upward they are shown.
    if (row && prefs::GetInt(name) == 0) ShowLockButtons(*row, row->currentStateTotalVideoCount >= 1);
}

void AttacksLockingManager::MyStateName(const std::string& name) {
    stateUnlockPanel->Get<DisableAllitems>()->DisableImages();
    SelectedState = name;
    for (size_t i = 0; i < myStates.size(); ++i) {
        if (myStates[i].stateName != name) continue;
        // The index is what Selected() uses, so it has to be set before WatchAd builds the ad's
        // location from that row.
        CurrentSelectedState = i;
        CurrentStateVideoCount = myStates[i].currentStateTotalVideoCount;
    }
    watchAdButton->SetActive(true);
    WatchAd();
}

void AttacksLockingManager::WatchAd() {
    stateUnlockPanel->SetActive(false);
    // Without a video the notice appears and the attack stays as it was; the reward is reached
    // just through the callback below. For FireRainAttack the location is
    // "FireRainAttack_unlockAd".
    if (!IsVideoAvailable()) return void(NoVideoAdAvailable->SetActive(true));
    SetAdSubLocation(Selected().stateName + "_unlockAd");
    OfferVideo(*this, [this] { RewardPlayerForAttacks(); });
}

void AttacksLockingManager::RewardPlayerForAttacks() {
    currentVideoCount = AddToPref(SelectedState + "VideoCount");
    // One video is enough here, whatever count the row asks for. The key has to be set before the
    // refresh starts, because the routine opens rows by reading it.
    prefs::SetInt(SelectedState, 1);
    CheckLockUnlockStatus();
    CurrentSpriteMethod(SelectedState);
    panelTitle->text = Selected().HeaderText + " Unlocked";
    unlockText->text = " <color=#FFFFFF> Congratulations you have Unlocked this Attack </color>";
    // WatchAd hid the panel, so it is brought back as a confirmation, with the OK button in place
    // of the watch and close buttons.
    SetAllActive({stateUnlockPanel, Okbutton}, true);
    SetAllActive({watchAdButton, CrossButton}, false);
    SendEvent("UN_" + SelectedState);
}

void AttacksLockingManager::CurrentSpriteMethod(const std::string& name) {
    // Clearing all the pictures first keeps one from an earlier unlock from showing beside the new
    // one.
    for (auto& row : myStates) SetAllActive({row.currentStateSprite}, false);
    if (auto* row = Row(name)) CurrentStateVideoCount = row->currentStateTotalVideoCount;
    SetAllActive({Selected().currentStateSprite}, true);
}

Routine AttacksLockingManager::StartShowingTime() {
    unlockText->text = "";
    for (int seconds = 3; seconds >= 0; --seconds) {
        ShowingAdText->text = fmt::format("Showing Ad in {} Seconds", seconds);
        // The waits follow 3, 2 and 1, three seconds in total. At 0 there is no wait, so the text
        // is cleared and the ad requested at once.
        if (seconds > 0) co_await RealSeconds(1);
    }
    ShowingAdText->text = "";
    WatchAd();
}

void CheckStateWithConfig::CheckState(const std::string& name) {
    if (name == "Robot") return UnlockState();
    // The count is looked up by name but the preferences by stateName, so both should refer to the
    // same item. The overlay is left as it is for an unknown name, after a watched video, or while
    // an allowance attack has a counter other than 0.
    auto videos = CountOf(name, {AttackCounts, RowlessAttackCounts, FormCounts, StuntCounts});
    if (!videos || prefs::GetInt(stateName + "VideoCount") > 0) return;
    if (HasAllowance(name) && prefs::GetInt(stateName + "Counter") != 0) return;
    *videos != 0 ? CurrentLockState() : UnlockState();
    // Button and overlay are set to opposite states: FireRainAttack asking for 2 videos shows the
    // overlay and hides the button, and asking for 0 does the reverse.
    if (HasAllowance(name)) UnlockState(name, *videos == 0);
}

void CheckStateWithConfig::UnlockState(const std::string& name, bool active) {
    // Needs a live GameManager with its attacks manager set; a name without a row is ignored.
    if (auto* row = GameManager::Instance->attacksLockingManager->Row(name))
        SetAllActive({row->stateUnLockButton}, active);
}

void DisableAllitems::EnableTimerImage() {
    // The badge belongs to timed play outside career mode; without a GlobalTimer nothing is shown.
    if (GlobalTimer::Instance && !GlobalTimer::Instance->isCareerMode) ShowTimerBadge(true);
}

}  // namespace game
