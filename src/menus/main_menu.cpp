/*
 * Moves the player from the main menu through robot, character, day/night and mode selection, then
 * loads the scene for the chosen mode. The Switch methods and several Back methods go through
 * Open, which swaps windows, sets the header, records the screen and starts the wait before its
 * Next button appears. Stored prefs decide which screen comes first, and the delays are copied
 * from the remote config at creation. The shop, spinner and exit box only toggle objects and leave
 * currentSelectionScreen as it was.
 */
#include "menus/main_menu.h"

#include "core/config/byte_brew_config.h"
#include "core/global_timer.h"
#include "engine/game.h"
#include "engine/storage/prefs.h"
#include "menus/level_list.h"
#include "platform/device.h"
#include "services/analytics/byte_brew_manager.h"

namespace game {

using Screen = CurrentSelectionScreen;

// The delays are copied before ChooseOpeningScreen runs, because that call can already start a
// Next button wait with them. A later menu does not replace Instance while it is still set.
// Setting the time scale to 1 ends a pause that is still in force.
void MainMenu::OnCreate() {
    const MainMenu_Data& remote = Config().mainMenu_Data;
    MainMenu_Next_Delay = remote.MainMenu_Next_Delay;
    RobotSelection_Next_Delay = remote.RobotSelection_Next_Delay;
    CharacterSelection_Next_Delay = remote.CharacterSelection_Next_Delay;
    WeatherSelection_Next_Delay = remote.WeatherSelection_Next_Delay;
    ModesSelection_Next_Delay = remote.ModesSelection_Next_Delay;
    if (!Instance) Instance = this;
    timing::SetScale(1);
    UpdateEconomy();
    audio::SetListenerVolume(1);
    ChooseOpeningScreen();
}

// Two stored flags can send the player past the main menu. The first one leads to robot selection,
// whatever its name suggests, and wins when both are 1.
void MainMenu::ChooseOpeningScreen() {
    if (prefs::GetInt("RedirectTo_Ch_selection") == 1) {
        SwitchToRobotSelection();
        // Cleared once used, so the next opening of the menu is not redirected by the same
        // request.
        prefs::SetInt("RedirectTo_Ch_selection", 0);
    } else if (prefs::GetInt("RedirectTo_WeatherSelection") == 1) {
        // Either config flag alone is enough for day/night selection; with both off the player
        // lands on character selection. SwitchToWeatherSelection does not hide MainMenuWindow, so
        // that is done here, while BackToCharactersSelection hides it itself.
        if (Config().gameplay_Data.isGPTwoAds || Config().gameplay_Data.isMMTwoAds) {
            MainMenuWindow->SetActive(false);
            SwitchToWeatherSelection();
        } else {
            BackToCharactersSelection();
        }
        // The request stands for the rest of the run: the next start of the app clears it.
        prefs::SetInt("RedirectTo_Ch_selection", 0);
    } else {
        RestartNextDelay(Screen::MainMenu);
        SetAllActive({EnableMainMenu, EnableDailyRewards}, true);
        SendEvent("MainMenuOpen");
    }
}

// SetUpSecretModeEntry has to come first: it loads currentRewardedVideoLevel from prefs, and
// UpdateLevelState draws the level locks from that field.
void MainMenu::OnSwitchOn() {
    SetUpSecretModeEntry();
    CareerModeButton->SetActive(Config().generic_Data.ShowCareerMode == 1);
    UpdateLevelState();
}

void MainMenu::OnStart() {
    spinnerButton->SetActive(Config().mainMenu_Data.ShowSpinnerInMM == 1);
    SetAdContext(ByteBrewEventTags::MAIN_MENU_AD_DETAIL, ByteBrewEventTags::MAIN_MENU, ByteBrewEventTags::MAIN_MENU);
}

// Hides before it shows, so an object named in both lists ends up visible. The screen is recorded
// here because EnableDisableSelectionScreen and the video offer panel later read it to choose what
// to show.
void MainMenu::Open(Screen screen, const char* header, const ObjectList& off, const ObjectList& on) {
    SetAllActive(off, false);
    SetAllActive(on, true);
    ChangeHeader(header);
    currentSelectionScreen = screen;
    RestartNextDelay(screen);
}

// The enum value is the row index, so the rows must keep the enum's order: ModeSelection is 3 and
// takes the fourth row, DayNightSelection is 4 and takes the last.
void MainMenu::RestartNextDelay(Screen screen) {
    const std::pair<float, Ref<Object>> delays[] = {{MainMenu_Next_Delay, MainMenu_Next_Btn},
                                                    {RobotSelection_Next_Delay, RobotSelection_Next_Btn},
                                                    {CharacterSelection_Next_Delay, CharacterSelection_Next_Btn},
                                                    {ModesSelection_Next_Delay, ModesSelection_Next_Btn},
                                                    {WeatherSelection_Next_Delay, WeatherSelection_Nex_Btn}};
    auto& [delay, button] = delays[static_cast<int>(screen)];
    StartRoutine(DelayActiveObject(delay, button));
}

// Both parameters are values because the routine outlives the local table in RestartNextDelay. The
// wait counts real seconds, so a time scale of 0 does not hold the button back.
Routine MainMenu::DelayActiveObject(float Delay, Ref<Object> obj) {
    obj->SetActive(false);
    co_await RealSeconds(Delay);
    obj->SetActive(true);
}

// The bar goes off first, so switching it on is a fresh activation even if it was already visible.
// Passing false for topbarState changes the text and leaves the bar hidden.
void MainMenu::ChangeHeader(const std::string& HeaderString, bool topbarState) {
    TopBar->SetActive(false);
    HeaderText->text = HeaderString;
    TopBar->SetActive(topbarState);
}

void MainMenu::SwitchToRobotSelection() {
    Open(Screen::RobotSelection, "Robot Selection", {MainMenuCamera, MainMenuWindow, DayNightSelectionWindow},
         {RobotSelectionController, BG_RobotSelection});
    ShowTimerBadge(false);
    SendEvent("MMRobotSelection");
}

void MainMenu::SwitchToCharactersSelection() {
    Open(Screen::CharactersSelection, "Selection Store ",
         {BG_RobotSelection, RobotSelectionController, DayNightSelectionWindow},
         {BG_CharacterSelection.at(0), CharactersSelectionController});
    SendEvent("MMCharacterSelection");
}

void MainMenu::SwitchToWeatherSelection() {
    // Going forward to this screen resets the stored choice to skybox 0, whereas
    // BackToDayNightSelection keeps what the player picked.
    setupSkyBox(0);
    Open(Screen::DayNightSelection, "DayNight Selection",
         {BG_RobotSelection, RobotSelectionController, CharactersSelectionController}, {DayNightSelectionWindow});
    SendEvent("MMWeatherSelection");
}

void MainMenu::SwitchToModeSelection() {
    Open(Screen::ModeSelection, "Select Mode", {DayNightSelectionWindow}, {ModeSelectionWindow});
    SendEvent("MMModeSelection");
}

void MainMenu::BackToMainMenu() {
    Open(Screen::MainMenu, "Main Menu", {BG_RobotSelection, RobotSelectionController},
         {MainMenuCamera, MainMenuWindow});
    ShowTimerBadge(true);
}

void MainMenu::BackToRobotSelection() {
    Open(Screen::RobotSelection, "Robot Selection ",
         {CharactersSelectionController, DayNightSelectionWindow, BG_CharacterSelection.at(0)},
         {BG_RobotSelection, RobotSelectionController});
}

void MainMenu::BackToCharactersSelection() {
    Open(Screen::CharactersSelection, "Selection Store ",
         {ModeSelectionWindow, MainMenuWindow, DayNightSelectionWindow, MainMenuCamera, RobotSelectionController},
         {BG_CharacterSelection.at(0), CharactersSelectionController});
    ShowTimerBadge(false);
}

void MainMenu::BackToDayNightSelection() {
    Open(Screen::DayNightSelection, "DayNight Selection",
         {ModeSelectionWindow, MainMenuWindow, CharactersSelectionController}, {DayNightSelectionWindow});
}

// Works without Open, so currentSelectionScreen is not written. SelectMode does not change it
// either, so a player returning from the career levels is still recorded on the screen they left.
void MainMenu::BackToModeSelection() {
    SetAllActive({MainMenuWindow, DayNightSelectionWindow, CharactersSelectionController, CareerModeLevelSelection},
                 false);
    ModeSelectionWindow->SetActive(true);
    ChangeHeader("Mode Selection ");
    RestartNextDelay(Screen::ModeSelection);
}

void MainMenu::BackToSelectModeFromSMLevelsPanal() {
    SecretModeLevelSelectionPanal->SetActive(false);
    ModeSelectionWindow->SetActive(true);
    ChangeHeader("Select Mode");
    RestartNextDelay(Screen::ModeSelection);
}

// Offer calls this with false to clear the space behind a reward box. On character selection the
// background is switched on whatever the state, and only the shop panel follows it. Mode selection
// returns before the badge check, and the main menu and day/night screens are left untouched.
void MainMenu::EnableDisableSelectionScreen(bool state) {
    switch (currentSelectionScreen) {
        case Screen::RobotSelection: robotShopPanal->SetActive(state); break;
        case Screen::CharactersSelection:
            BG_CharacterSelection.at(0)->SetActive(true);
            CharacterShopPanal->SetActive(state);
            break;
        case Screen::ModeSelection:
            ModeSelectionWindow->SetActive(state);
            RestartNextDelay(Screen::ModeSelection);
            return;
        default: return;
    }
    if (GlobalTimer::Instance && !GlobalTimer::Instance->isCareerMode) ShowTimerBadge(false);
}

// The highlighter's position in the list is the skybox number: with four entries and skybox 2,
// only the third lights up. A number outside the list is still stored but lights none.
void MainMenu::setupSkyBox(int skybox) {
    prefs::SetInt("isSkybox", skybox);
    for (int i = 0; i < std::ssize(dayNightHighlighter); ++i) dayNightHighlighter[i]->SetActive(i == skybox);
}

// Mode must match one of the two strings exactly; other text does nothing. Open world goes
// straight on to loading, while career only opens the level list and waits for LevelPressed.
void MainMenu::SelectMode(const std::string& Mode) {
    Ref<GlobalTimer> timer = GlobalTimer::Instance;
    if (Mode == "OpenWord") {
        SendEvent("OpenWorldClicked");
        if (timer) timer->GameMode = GameModes::OpenWorld;
        DataSetter::SetMode(ModeType::Openworld);
        NextScene();
    } else if (Mode == "Career") {
        CareerModeLevelSelection->SetActive(true);
        ModeSelectionWindow->SetActive(false);
        ChangeHeader("Level Selection");
        if (timer) timer->GameMode = GameModes::Career;
        SendEvent("CareerModeClicked");
        DataSetter::SetMode(ModeType::CareerMode);
    }
}

void MainMenu::LevelPressed(int level) {
    if (auto list = CareerModeLevelSelection ? CareerModeLevelSelection->Get<LevelUIPanel>() : nullptr)
        list->LevelButtonPressed(level);
}

void MainMenu::NextScene() {
    // Decided before the pref is written, since writing it first would make the condition false
    // and skip the tutorial.
    bool teach = prefs::GetInt("TutorialPlayed") == 0 && Config().gameplay_Data.isMain_Tutorial_Show;
    if (teach) prefs::SetInt("TutorialPlayed", 1);
    if (GlobalTimer::Instance) {
        // The target is set before LoadLoadingScene, so it is in place when the scene change
        // begins.
        GlobalTimer::Instance->NextSceneToLoad =
            teach ? ApplicationManager::TutorialSceneIndex : ApplicationManager::GameplaySceneIndex;
    }
    LoadLoadingScene();
}

void MainMenu::LoadLoadingScene() { LoadSceneAsync(ApplicationManager::splashLoadingSceneIndex); }

// One flag drives both sides, so the wheel and the main menu with its camera and timer badge are
// never switched on together by this call.
void MainMenu::ShowSpinner(bool open) {
    Spiner->SetActive(open);
    SetAllActive({MainMenuCamera, EnableMainMenu}, !open);
    ShowTimerBadge(!open);
}

void MainMenu::Shop() {
    MainMenuWindow->SetActive(false);
    ShopDialogBox->SetActive(true);
}

void MainMenu::CloseShop() {
    ShopDialogBox->SetActive(false);
    MainMenuWindow->SetActive(true);
    // The Next button hides again and waits its full delay, as when the main menu is first opened.
    RestartNextDelay(Screen::MainMenu);
}

void MainMenu::OpenExitWindow() {
    ExitWindow->SetActive(true);
    PlayClickSound();
}

void MainMenu::CloseExitWindow() {
    ExitWindow->SetActive(false);
    PlayClickSound();
}

void MainMenu::ExitGame() { RequestQuit(); }
void MainMenu::RateUs() { platform::OpenLink(RateUsLink); }
void MainMenu::MoreGames() { platform::OpenLink(MoreGamesLink); }
void MainMenu::PrivacyPolicy() { platform::OpenLink(PrivacyPolicyLink); }

// Stays silent if the player is missing or disabled, or no clip is set. The random pitch keeps
// repeated clicks from sounding identical, and it remains on SoundPlayer afterwards.
void MainMenu::PlayClickSound() {
    if (!SoundPlayer || !SoundPlayer->IsActiveAndEnabled() || !ClickSound) return;
    SoundPlayer->pitch = Random().Range(0.8f, 1.1f);
    SoundPlayer->PlayOneShot(ClickSound);
}

}  // namespace game
