// The small things that live for a whole run: scene numbers, the balance, the device tier and the analytics context.
#pragma once

#include "core/prelude.h"

namespace game {

/// Makes `component` its class's `Instance`, kept across scenes. A later copy is destroyed instead, and gives false.
template <class T>
bool KeepFirstCopy(T& component) {
    if (T::Instance && T::Instance.Get() != &component) {
        component.SetEnabled(false);
        component.Self().Destroy();
        return false;
    }
    T::Instance = component;
    component.Self().KeepAcrossScenes();
    return true;
}

/// Stops at the ends of int instead of wrapping.
int SaturatingAdd(int value, int change);
/// Adds to an integer preference and returns its new value.
int AddToPref(const std::string& key, int change = 1);

/// The coin balance of the run, and the scenes' build indices.
struct ApplicationManager {
    static inline Static<int> Coins{0};
    static constexpr int userConsentSceneIndex = 1, splashLoadingSceneIndex = 2, CutsceneSceneIndex = 3,
                         mainMenuSceneIndex = 4, TutorialSceneIndex = 5, GameplaySceneIndex = 6,
                         SceretModeSceneIndex = 7;

    /// Changes the balance and stores it under "Coins".
    static void AddCoins(int change);
};

template <class T>
struct Preference {
    std::string Name;
    T Value;
};
using PreferenceInt = Preference<int>;
using PreferenceFloat = Preference<float>;
using PreferenceString = Preference<std::string>;

/// Writes the first-run defaults, notes the device's facts and clears the one-shot keys.
class GameEconomy : public Component {
public:
    std::vector<PreferenceInt> IntegerPreferences;
    std::vector<PreferenceFloat> FloatPreferences;
    std::vector<PreferenceString> StringPreferences;
    static inline Ref<GameEconomy> instance;
    static inline Static<float> TotalRam{0};  ///< MB
    static inline Static<int> SdkLevel{0};
    int RedirectCount = 0;
    bool isRedirectStrategyStart = false;

    /// These two are not each other's opposite.
    static bool IsLowEndDevice() { return *TotalRam < 2048 || *SdkLevel < 30; }
    static bool IsRichDevice() { return *TotalRam > 2048 || *SdkLevel > 30; }
    std::string GetActiveLevelNoForAnalytics() const { return "1"; }
    void OnNewLevelStart();
    void OnLevelEnd();

private:
    void OnCreate() override;
};

enum class ModeType { Openworld, CombatMode, CareerMode };
enum class allScreens {
    mainCutscne,
    mainMenu,
    RobotSelection,
    CharacterSelection,
    modeSelection,
    levelSelection,
    packageScreen,
    pre_gameplay_adOne,
    pre_gameplay_adTwo,
    day_night_screen,
};
std::string NameOf(ModeType mode);
std::string NameOf(allScreens screen);

/// What level and progression events say about where the player is.
class DataSetter : public Component {
public:
    static inline Ref<DataSetter> Instance;
    std::string CurrentMode = "Openworld";  ///< a ModeType's name
    int CurrentLevel = 0;
    allScreens currentScreen = allScreens::mainCutscne;

    /// These do nothing without an instance.
    static void SetMode(ModeType mode);
    static void SetLevel(int level);

private:
    void OnCreate() override { KeepFirstCopy(*this); }
};

}  // namespace game
