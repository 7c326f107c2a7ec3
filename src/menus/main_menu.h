/*
 * Declares the menu component whose methods are split between screen navigation and rewarded
 * videos. Scene objects are held as Ref fields, while progress and balances live in prefs and are
 * copied into the texts and counters here. Every screen change works on the same window fields,
 * and currentSelectionScreen tells the offers and other panels where the player is. The engine
 * hooks are private, and the public methods are the actions that buttons and other components can
 * call.
 */
#pragma once

#include "core/prelude.h"
#include "engine/audio/audio.h"
#include "engine/ui/widgets.h"

namespace game {

// The numeric values matter: RestartNextDelay uses them as row indexes, and the video offer panel
// compares them with 1 and 2. A new screen inserted in the middle would shift both.
enum class CurrentSelectionScreen { MainMenu, RobotSelection, CharactersSelection, ModeSelection, DayNightSelection };

/// Walks the player through the menu's screens to a mode, and owns the menu's coins, XP, reward boxes and links.
class MainMenu : public Component {
public:
    // Set in OnCreate by the first menu. Code outside the menu checks it for null before use.
    static inline Ref<MainMenu> Instance;
    CurrentSelectionScreen currentSelectionScreen = CurrentSelectionScreen::MainMenu;

    Ref<Object> EnableMainMenu, MainMenuWindow, MainMenuCamera, EnableDailyRewards, MainMenuMusic;
    Ref<Object> RobotSelectionController, BG_RobotSelection, robotShopPanal;
    Ref<Object> CharactersSelectionController, CharacterShopPanal;
    // Needs at least one entry, because the character screens read element 0 through at().
    ObjectList BG_CharacterSelection;
    Ref<Object> DayNightSelectionWindow, ModeSelectionWindow, CareerModeButton, CareerModeLevelSelection;
    // Indexed by skybox number, the same number that setupSkyBox stores.
    ObjectList dayNightHighlighter;
    Ref<Object> ExitWindow, Spiner, spinnerButton, SponcerAdLoading, TopBar;
    Ref<ui::Text> HeaderText, CoinsText, XPText, RewardBoxText;
    // These are the prefs keys from which UpdateEconomy reads the two balances, so changing one
    // shows a different stored value.
    std::string CoinsKey = "Coins", XPKey = "XP";
    Ref<Object> CoinsDialogBox, XPDialogBox, VideoNotAvailableDialogBox, ShopDialogBox, RewardBox;
    std::string RateUsLink, MoreGamesLink, PrivacyPolicyLink;
    Ref<AudioSource> SoundPlayer;
    AudioClipPtr ClickSound;

    /// Real seconds for which a screen's Next button stays hidden.
    float MainMenu_Next_Delay = 1, RobotSelection_Next_Delay = 1, CharacterSelection_Next_Delay = 1,
          WeatherSelection_Next_Delay = 1, ModesSelection_Next_Delay = 1;
    Ref<Object> MainMenu_Next_Btn, RobotSelection_Next_Btn, CharacterSelection_Next_Btn, WeatherSelection_Nex_Btn,
        ModesSelection_Next_Btn;

    Ref<ui::Button> SecretModeButton;
    Ref<Object> SecretModeLock, RedBarForSmLevels, RedBarForTimer, SecretModeVideoPanal, SecretModeLevelSelectionPanal;
    Ref<Object> WatchAdButton, OkButton;
    Ref<ui::Text> Header, Contact, TotalVideoText;
    // The first mirrors the stored count of watched videos. The second holds the next level to
    // unlock, and during a level video the level that was asked for.
    int currentSecretModeVideoCount = 0, currentRewardedVideoLevel = 0;
    // Parallel lists: index i in both belongs to level i, so there must be at least as many video
    // buttons as locks. UpdateLevelState starts at 1 and leaves index 0 alone.
    ObjectList LevelsRewardedVideoButtons, LevelsLocksButtons;

    // The chain of screens.
    void SwitchToRobotSelection();
    void SwitchToCharactersSelection();
    void SwitchToWeatherSelection();
    void SwitchToModeSelection();
    void BackToMainMenu();
    void BackToRobotSelection();
    void BackToCharactersSelection();
    void BackToDayNightSelection();
    void BackToModeSelection();
    void BackToSelectModeFromSMLevelsPanal();
    void EnableDisableSelectionScreen(bool state);
    void DisableAllSelectioScreenBG() { SetAllActive(BG_CharacterSelection, false); }
    void setupSkyBox(int skybox);
    void SelectMode(const std::string& Mode);
    void CareerModeSelect() {}
    void LevelPressed(int level);
    void NextScene();
    void LoadLoadingScene();

    // "Zozoz Ivarir".
    void SMUnlockedTroughTimer();
    void GoToSecretModeVideoPanal();
    void WatchVideoForSecretMode();
    void OpenSMLevelsPanal();
    void GoToSecretMode(int level);
    void UnlockSMLevelWithRewardedVideo(int Level);

    // Coins and XP.
    void UpdateEconomy();
    void ChangeEconomy(const std::string& Key, int Change, bool Add);
    void AddCoinsRequest() { Offer(CoinsDialogBox); }
    void AddXPRequest() { Offer(XPDialogBox); }
    void AddCoins();
    void AddXP();
    // Pays 200 coins, against 1000 from AddCoins, through the same dialog box and reward path.
    void AddCoinsFromNewShop() { OfferCoins(200); }
    void CloseAllRewardedPanel();
    void RewardedVideoClosed() { CloseAllRewardedPanel(); }

    void OpenSpinner() { ShowSpinner(true); }
    void CloseSpinner() { ShowSpinner(false); }
    void Shop();
    void CloseShop();
    void OpenExitWindow();
    void CloseExitWindow();
    void ExitGame();
    void RateUs();
    void MoreGames();
    void PrivacyPolicy();
    void PlayClickSound();
    void ResumeTime() { timing::SetScale(1); }

private:
    void OnCreate() override;
    void OnSwitchOn() override;
    void OnStart() override;
    void ChooseOpeningScreen();
    // Entries in off are hidden before those in on are shown.
    void Open(CurrentSelectionScreen screen, const char* header, const ObjectList& off, const ObjectList& on);
    void RestartNextDelay(CurrentSelectionScreen screen);
    void ChangeHeader(const std::string& HeaderString, bool topbarState = true);
    Routine DelayActiveObject(float Delay, Ref<Object> obj);
    void ShowSpinner(bool open);

    void SetUpSecretModeEntry();
    void ShowSecretModeLevels();
    void ShowVideoCount(int watched);
    void RewardPlayerNowForSecretMode();
    void GiveRewardForLevel();
    void UpdateLevelState();

    void Offer(const Ref<Object>& box);
    void OfferCoins(int amount);
    // pay runs only from the video's reward callback, so it must not rely on locals of the caller
    // that are gone by then.
    void OfferReward(const Ref<Object>& box, std::string notice, std::function<void()> pay);
};

}  // namespace game
