/*
 * Builds the whole main menu in code and hands its parts to the MainMenu component, which does the
 * switching afterwards. BuildMainMenuScene makes the stage first, then the interface root with the
 * front group, and only then the windows, since each builder reads objects that an earlier one has
 * stored on the menu or been given. The front group holds the top bar and the main window; the
 * selection screens and the boxes hang from the root, so they can show while the front is off.
 * Buttons reach the menu through ACTION, and the reward boxes share Restore to bring the hidden
 * panel back.
 */
#include "content/scenes/main_menu.h"

#include "content/effects/effects.h"
#include "content/menus/daily_rewards.h"
#include "content/menus/shop_screen.h"
#include "content/menus/showroom.h"
#include "content/menus/wheel.h"
#include "content/play/play_interface.h"
#include "content/scenes/startup.h"
#include "content/sounds/sounds.h"
#include "core/sound/sound_manager.h"
#include "engine/render/camera.h"
#include "platform/device.h"
#include "services/ads/ad_helpers.h"
#include "services/analytics/byte_brew_manager.h"

namespace content {

using namespace theme;

namespace {

// A page is built by the caller, and AddTabs only switches it on and off.
struct Tab {
    std::string name, caption;
    Ref<Object> page;
};

/// Buttons in the top bar that each show one page.
void AddTabs(Object& screen, const std::vector<Tab>& tabs) {
    Object& row = Row(screen, Top(-30, 12, 660, 96), 12);
    // The tabs are copied into the action because the caller's list is gone by the time a button
    // is pressed. The row is a scene object and outlives its buttons, so a reference will do.
    auto choose = [tabs, &row](int chosen) {
        for (int i = 0; i < std::ssize(tabs); ++i) {
            // Card i belongs to tab i, so the row must hold nothing but the cards, in the order of
            // the tabs.
            row.Child(i).Get<ui::Image>()->sprite = i == chosen ? shop_look::Selected() : shop_look::Normal();
            if (i != chosen) tabs[i].page->SetActive(false);
        }
        // Switched on after the others have gone off, so that two pages are never on together.
        tabs[chosen].page->SetActive(true);
    };
    for (int i = 0; i < std::ssize(tabs); ++i) {
        // Both widths fit the row's 660 with gaps of 12: three cards take 3 * 206 + 24 = 642, two
        // take 2 * 310 + 12 = 632.
        ui::Image& card = Picture(row, {}, Sized(tabs.size() > 2 ? 206 : 310, 96));
        Label(card, tabs[i].caption, Fill(12), 34).bold = true;
        MakeButton(card, {"Tray(" + tabs[i].name + ")", [=] { choose(i); }});
    }
    // Has to wait until all the cards exist, for it sets the look of every one. It also switches
    // off all pages but the first, as they may have been built switched on.
    choose(0);
}

void BuildTopBar(MainMenu& menu) {
    menu.TopBar = Screen(menu.EnableMainMenu, "Top bar", order::Hud - 1);
    menu.HeaderText = AddTopBar(menu.TopBar, "Main Menu");
    // Places the plus button at x from the right edge and the counter just left of it. For the
    // coins the button covers 16 to 112 and the counter 116 to 336, which leaves a gap of 16
    // before the XP button at 352.
    auto wallet = [&](const char* icon, Color color, float x, float width, Action more) -> ui::Text& {
        ui::Text& amount = Counter(menu.TopBar, icon, "", TopRight(x + 100, 22, width, 76), color);
        IconButton(menu.TopBar, "plus", TopRight(x, 12, 96, 96), std::move(more), {}, Tone::Good);
        return amount;
    };
    menu.CoinsText = wallet("coin", colors::Coin, 16, 220, ACTION(menu, MainMenu, AddCoinsRequest));
    menu.XPText = wallet("star-circle", colors::Energy, 352, 180, ACTION(menu, MainMenu, AddXPRequest));
}

void BuildMainWindow(MainMenu& menu, Object& set) {
    // The turntable and the hero hang under the camera's object, so switching that object off
    // takes away the view and the hero together.
    menu.MainMenuCamera = set.AddChild("Main view");
    AddStageCamera(*menu.MainMenuCamera, 6.6f, 0.7f).priority = 1;
    AddStageHero(AddTurntable(*menu.MainMenuCamera, false));

    // AddMenuScreen returns its screens switched off; this one is turned on because the menu opens
    // with it.
    Object& window = AddMenuScreen(*menu.EnableMainMenu, "Main window", allScreens::mainMenu).SetActive(true);
    menu.MainMenuWindow = window;
    IconButton(window, "power", TopLeft(22, 10, 96, 96), ACTION(menu, MainMenu, OpenExitWindow), "Escape")
        .clickSound = {};
    AddLogo(window, Left(50, 250, 800, 220), 124);
    Object& column = Column(window, Left(110, -130, 420, 400), 22, {0, 1});
    TextButton(column, "<icon=cart> SHOP", Sized(420, 104), ACTION(menu, MainMenu, Shop), Tone::Plain);
    menu.spinnerButton = TextButton(column, "<icon=star-circle> LUCKY SPIN", Sized(420, 104),
                                    ACTION(menu, MainMenu, OpenSpinner), Tone::Plain)
                             .Self();
    menu.EnableDailyRewards = BuildDailyRewards(column, Sized(420, 104)).SetActive(false);
    menu.MainMenu_Next_Btn = Pulse(TextButton(window, "<icon=play> PLAY", BottomRight(50, 56, 420, 140),
                                              ACTION(menu, MainMenu, SwitchToRobotSelection), Tone::Primary, "Return"),
                                   0.04f, 0.8f);

    const platform::Settings& settings = platform::OperatorSettings();
    Object& links = Row(window, BottomLeft(110, 40, 420, 96), 20, kAlignLeft);
    // The address is stored on the menu in any case, but the icon appears only for a real web
    // address, so that no button leads nowhere. The row closes up: with one good address out of
    // three it shows a single icon at the left.
    auto link = [&](std::string& field, const std::string& address, const char* icon, Action open) {
        field = address;
        if (platform::IsWebAddress(address)) IconButton(links, icon, Sized(96, 96), std::move(open));
    };
    link(menu.RateUsLink, settings.rateUsLink, "thumb-up", ACTION(menu, MainMenu, RateUs));
    link(menu.MoreGamesLink, settings.moreGamesLink, "gamepad-variant", ACTION(menu, MainMenu, MoreGames));
    link(menu.PrivacyPolicyLink, settings.privacyPolicyLink, "security", ACTION(menu, MainMenu, PrivacyPolicy));
}

Object& PodiumLight(Object& set, Color color) {
    Object& light = set.AddChild("Podium light").SetActive(false);
    effects::Stars(color).Size(0.08f, 0.16f).Rate(14).Disc(2.3f).Speed(1.5f, 3).Life(0.6f, 1.1f).AddTo(light);
    // The layer is set last and in depth, so that it also reaches whatever the effect has added
    // below the light.
    return light.SetLayerDeep(layers::Preview);
}

void BuildSelectionScreens(MainMenu& menu, Object& root, Object& set, Object& noCash) {
    // The delay switches a holder, and a locked entry the button inside it, so that neither undoes the other.
    Object& robots = AddMenuScreen(root, "Robot selection", allScreens::RobotSelection);
    menu.RobotSelectionController = robots;
    menu.BG_RobotSelection = PodiumLight(set, colors::Energy);
    AddBackButton(robots, ACTION(menu, MainMenu, BackToMainMenu));
    // The menu gets the holder and the showroom gets the button inside it. Passing the button to
    // both would let one show what the other hides.
    menu.RobotSelection_Next_Btn = Group(robots, "Next");
    ShowroomWiring robotWiring{
        menu, AddNextButton(menu.RobotSelection_Next_Btn, ACTION(menu, MainMenu, SwitchToCharactersSelection)).Self(),
        noCash};
    Object& armoury = Group(robots, "Pages");
    menu.robotShopPanal = armoury;
    Categories gear = WeaponCategories();
    // The robots come first in the armoury, ahead of the weapons.
    gear.insert(gear.begin(), InventoryCategory::Robot);
    // The list builds its pages in order, left to right, before AddTabs runs, so every page exists
    // when the first tab is chosen.
    AddTabs(armoury, {{"robots", "ROBOTS", BuildRobotShowroom(armoury, robotWiring)},
                      {"skins", "ARMOURY", BuildShopScreen(armoury, gear).Self()}});

    Object& store = AddMenuScreen(root, "Characters store", allScreens::CharacterSelection);
    menu.CharactersSelectionController = store;
    menu.BG_CharacterSelection = {PodiumLight(set, colors::Accent)};
    AddBackButton(store, ACTION(menu, MainMenu, BackToRobotSelection));
    menu.CharacterSelection_Next_Btn = Group(store, "Next");
    ShowroomWiring storeWiring{
        menu, AddNextButton(menu.CharacterSelection_Next_Btn, ACTION(menu, MainMenu, SwitchToWeatherSelection)).Self(),
        noCash};
    Object& pages = Group(store, "Pages");
    menu.CharacterShopPanal = pages;
    AddTabs(pages, {{"animals", "ANIMALS", BuildAnimalShowroom(pages, storeWiring)},
                    {"cars", "CARS", BuildCarShowroom(pages, storeWiring)},
                    {"skins", "SKINS", BuildShopScreen(pages, FormCategories()).Self()}});
}

/// Brings back the panel that a reward box hid, unless a level list has taken its place.
Action Restore(MainMenu& menu) {
    // The level lists are looked up when the button is pressed, not now, because BuildModeScreens
    // runs after the boxes are made.
    return {"Close", [&menu] {
                bool listOpen = menu.CareerModeLevelSelection->IsOn() || menu.SecretModeLevelSelectionPanal->IsOn();
                if (!listOpen) menu.EnableDisableSelectionScreen(true);
            }};
}

// Three looks for a button that starts a video. Lists that go with them, such as those in the coin
// shop, need three entries as well.
std::vector<Sprite> VideoButtonLooks() {
    return {Card(colors::Good, Rgb(0xB5F5B8)), Card(colors::Accent, Rgb(0xFFE7A8)),
            Card(colors::Energy, Rgb(0xBCEBFF))};
}

Object& BuildOffer(MainMenu& menu, Object& screen, const char* title, const char* icon, Color color, const char* prize,
                   Action watch) {
    Dialog offer(screen, title, {820, 600});
    Pulse(Icon(offer.body, icon, Top(0, 0, 190, 190), color));
    Label(offer.body, fmt::format("Watch a short video and get <b>{}</b>.", prize), BottomStrip(10, 100), 38);
    ui::Button& button = offer.AddButton("<icon=movie> WATCH", std::move(watch), Tone::Good, "Return");
    // White leaves the card's own colours as they are; the tint of the button's tone would
    // otherwise mix with them.
    button.Self().Get<ui::Image>()->color = kWhite;
    auto& looks = offer.root.Add<ExperimentOnButton>();
    looks.ButtonImage = VideoButtonLooks();
    looks.SelectionButton = {button.Self()};
    auto& position = offer.root.Add<SetPanelPositions_JOQ_MidRect>();
    position.InnerPanel = offer.panel.Get<ui::Box>();
    position.Panel_Position_Left = {-380, 0};
    // The close button does two things: it brings back the panel behind the offer and has the menu
    // close the reward panels.
    offer.AddClose(Restore(menu)).Bind(ACTION(menu, MainMenu, CloseAllRewardedPanel));
    return offer.Hidden();
}

// The amounts here are only words on the cards. What is really paid is decided in the menu's
// methods, so a change of price must be made in both places.
Object& BuildCoinShop(MainMenu& menu, Object& screen) {
    Dialog shop(screen, "Shop", {1240, 600});
    shop.AddClose(ACTION(menu, MainMenu, CloseShop));
    // Three cards of 350 with two gaps of 30 take 1110 of the dialog's 1240.
    Object& shelf = Row(shop.panel, Inset(40, 130, 40, 40), 30);
    auto pack = [&](const char* amount, const char* icon, Action watch) {
        // The card and its two icons get no sprite here; the component below is given the sets to
        // dress them from.
        ui::Image& card = Picture(shelf, {}, Sized(350, 400));
        card.bottomShade = {0.6f, 0.6f, 0.65f, 1};
        auto& look = card.Self().Add<ChangeButtonColorText>();
        look.isShop = true;
        look.Button = card;
        look.Header = Label(card, amount, TopStrip(22, 70, 16), 52);
        look.icon = Picture(card, {}, Center(0, 10, 190, 190), colors::Ink);
        look.Adicon = Picture(card, {}, BottomLeft(62, 32, 54, 54), colors::Ink);
        look.contact = Label(card, "WATCH", BottomRight(56, 30, 170, 58), 40);
        look.Header->bold = look.contact->bold = true;
        look.ColourSprites = VideoButtonLooks();
        // The icon and the ink stay the same in all three looks, so they are simply repeated to
        // fill the lists; only the card and the video icon differ.
        look.IconSprites.assign(3, Sprite::Icon(icon));
        look.AdIconSprites = {Sprite::Icon("movie"), Sprite::Icon("video"), Sprite::Icon("play-circle")};
        look.TextColor.assign(3, colors::Ink);
        MakeButton(card, std::move(watch));
    };
    // This pack has a method of its own, while the two below use the same ones as the free coins
    // and free XP offers.
    pack("200 Coins", "coin", ACTION(menu, MainMenu, AddCoinsFromNewShop));
    pack("1000 Coins", "cash-multiple", ACTION(menu, MainMenu, AddCoins));
    pack("1000 XP", "star-circle", ACTION(menu, MainMenu, AddXP));
    return shop.Hidden();
}

/// Returns the box that says the coins do not suffice.
Object& BuildBoxes(MainMenu& menu, Object& root) {
    // One step above the panels, so that a box covers the screen it was opened from.
    Object& screen = Screen(root, "Boxes", order::Panels + 1);
    menu.ShopDialogBox = BuildCoinShop(menu, screen);
    menu.CoinsDialogBox =
        BuildOffer(menu, screen, "Free Coins", "coin", colors::Coin, "1000 coins", ACTION(menu, MainMenu, AddCoins));
    menu.XPDialogBox =
        BuildOffer(menu, screen, "Free XP", "star-circle", colors::Energy, "1000 XP", ACTION(menu, MainMenu, AddXP));

    Dialog reward(screen, "Reward", {900, 560});
    Pulse(Icon(reward.body, "gift", Top(0, 0, 170, 170), colors::Accent));
    menu.RewardBoxText = Label(reward.body, "", BottomStrip(10, 90), 40);
    // Closing the box and restoring the panel are separate actions on one button, as Close knows
    // nothing of what the box had hidden.
    reward.AddButton("OK", Close(reward.root), Tone::Primary, "Return").Bind(Restore(menu));
    AddSound(reward.root, sounds::Cash());
    Object& confetti = Burst(reward.root, Center(0, 120, 0, 0));
    // The confetti is switched on each time the box comes on, not just at the first reward.
    WhenOn(reward.root, [&confetti] { confetti.SetActive(true); });
    menu.RewardBox = reward.Hidden();

    Dialog noVideo(screen, "No Video");
    noVideo.AddText("No video is available right now. Please try again later.");
    noVideo.AddButton("OK", Restore(menu), Tone::Primary, "Return").Bind(ACTION(menu, MainMenu, RewardedVideoClosed));
    menu.VideoNotAvailableDialogBox = noVideo.Hidden();

    Dialog exit(screen, "Leave Alloy City?", {900, 440});
    // The text is left empty because the follower fills it, and checks the file afresh whenever
    // the dialog opens. The four sentences go into SavingWords by position, so their order
    // matters.
    TellSaving(exit.AddText(""),
               {"Your progress is saved.", "Your latest progress is not saved yet. Quitting now may lose it.",
                "Progress is not saved on this device.",
                "Your progress is saved. An earlier run's progress stays on this device until it can be read."});
    exit.AddButton("Quit", ACTION(menu, MainMenu, ExitGame), Tone::Bad);
    exit.AddButton("Stay", ACTION(menu, MainMenu, CloseExitWindow), Tone::Primary, "Escape").clickSound = {};
    menu.ExitWindow = exit.Hidden();

    // Returned and not stored on the menu, since the showrooms are what need it.
    Dialog noCash(screen, "Not Enough Coins");
    noCash.AddText("Finish quests, spin the wheel or watch a video to earn more.");
    noCash.AddButton("OK", Close(noCash.root), Tone::Primary, "Return");
    return noCash.Hidden();
}

}  // namespace

Object& AddMenuScreen(Object& parent, std::string name, allScreens location) {
    // The screen is switched off before the marker is added, so that the marker does not come on
    // before its fields below are set.
    auto& marker = Screen(parent, std::move(name)).SetActive(false).Add<SetScreenType>();
    marker.myScreen = marker.myLocation = location;
    // True for the level selection alone; each other screen leaves it false.
    marker.isConcatinate = location == allScreens::levelSelection;
    return marker.Self();
}

// Sits at the same corner, with the same key, on every screen that has a next step. The caller
// gets the button itself, so that it can be switched off while a locked entry is shown.
ui::Button& AddNextButton(Node parent, Action action) {
    return TextButton(parent, "NEXT <icon=chevron-right>", BottomRight(30, 50, 320, 110), std::move(action),
                      Tone::Primary, "Return");
}

void BuildMainMenuScene() {
    auto& menu = NewObject("Main menu").Add<MainMenu>();
    menu.SoundPlayer = menu.Self().Add<AudioSource>();
    menu.ClickSound = sounds::Click();
    menu.MainMenuMusic = NewObject("Music");
    AddLoop(*menu.MainMenuMusic, music::Menu(), 0.5f);
    menu.MainMenuMusic->Add<BGMPlayer>();

    Object& set = NewObject("Set");
    BuildStage(set);
    AddStageCamera(set);

    Object& root = NewObject("Interface");
    AddTurntablePad(root);
    // Must exist before the top bar and the main window are built, for both are put under it.
    menu.EnableMainMenu = root.AddChild("Front");
    BuildTopBar(menu);
    BuildMainWindow(menu, set);
    // The boxes are an argument, so they are built before the selection screens, whose showrooms
    // need the one about missing coins.
    BuildSelectionScreens(menu, root, set, BuildBoxes(menu, root));
    BuildModeScreens(menu, root);
    menu.Spiner = BuildFortuneWheel(root, ACTION(menu, MainMenu, CloseSpinner));
}

}  // namespace content
