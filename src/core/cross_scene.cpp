/*
 * Keeps run-wide state: saturating changes to coins and integer preferences, first-run setup, and
 * the mode and level names that analytics uses. GameEconomy prepares the preferences and device
 * facts when it is created. Its level hooks and the DataSetter calls do nothing while their target
 * has no instance.
 */
#include "core/cross_scene.h"

#include "engine/storage/prefs.h"
#include "platform/device.h"
#include "services/analytics/byte_brew_controller.h"

namespace game {

int SaturatingAdd(int value, int change) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits, where two ints cannot overflow: 2147483647 plus 1 stays
    // 2147483647.
    return static_cast<int>(std::clamp<int64_t>(int64_t{value} + change, Limits::min(), Limits::max()));
}

int AddToPref(const std::string& key, int change) {
    int value = SaturatingAdd(prefs::GetInt(key), change);
    prefs::SetInt(key, value);
    return value;
}

void ApplicationManager::AddCoins(int change) {
    *Coins = SaturatingAdd(*Coins, change);
    prefs::SetInt("Coins", *Coins);
}

void GameEconomy::OnCreate() {
    instance = this;
    Self().KeepAcrossScenes();
    if (prefs::GetInt("FirstTimeInitialize") == 0) {
        for (auto& entry : IntegerPreferences) prefs::SetInt(entry.Name, entry.Value);
        for (auto& entry : FloatPreferences) prefs::SetFloat(entry.Name, entry.Value);
        for (auto& entry : StringPreferences) prefs::SetString(entry.Name, entry.Value);
        // Set last, so a first run cut short before this point writes the defaults again next
        // time.
        prefs::SetInt("FirstTimeInitialize", 1);
    }
    *TotalRam = static_cast<float>(platform::MemoryMb());
    *SdkLevel = platform::OsLevel();
    // Removed at each creation, not just on the first run, so redirects from an earlier run do not
    // carry over.
    for (auto key : {"RedirectTo_Ch_selection", "RedirectTo_WeatherSelection", "MainCutScene"}) prefs::Delete(key);
    prefs::SetInt("currentSequence", 1);
    SetLogEnabled(false);
}

void GameEconomy::OnNewLevelStart() {
    if (ByteBrewController::Instance) ByteBrewController::Instance->LevelStarted(GetActiveLevelNoForAnalytics());
}

void GameEconomy::OnLevelEnd() {
    if (ByteBrewController::Instance) ByteBrewController::Instance->LevelEnded();
}

std::string NameOf(ModeType mode) {
    // The names must stand in the enum's order. A value beyond the list makes at() throw.
    return std::array{"Openworld", "CombatMode", "CareerMode"}.at(static_cast<size_t>(mode));
}

std::string NameOf(allScreens screen) {
    return std::array{"mainCutscne",    "mainMenu",      "RobotSelection",     "CharacterSelection", "modeSelection",
                      "levelSelection", "packageScreen", "pre_gameplay_adOne", "pre_gameplay_adTwo", "day_night_screen"}
        .at(static_cast<size_t>(screen));
}

void DataSetter::SetMode(ModeType mode) {
    if (Instance) Instance->CurrentMode = NameOf(mode);
}

void DataSetter::SetLevel(int level) {
    if (Instance) Instance->CurrentLevel = level;
}

}  // namespace game
