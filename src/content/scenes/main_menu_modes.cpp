/*
 * Builds the menu screens that lie between choosing a character and playing: day or night, the
 * mode cards, the five wave levels with their covers and video offer, and the frame of the career
 * list. BuildModeScreens runs the builders in turn; each hangs its screen under root and stores
 * what it made in fields of MainMenu, while the buttons call MainMenu's methods. Within a card the
 * order of calls is also the stacking order, so a cover has to be added after what it hides.
 */
#include "content/career/career.h"
#include "content/menus/shop_screen.h"
#include "content/models/robots.h"
#include "content/scenes/main_menu.h"

namespace content {

using namespace theme;

namespace {

// Sizes both the table of foes and the level loop. A higher number without another foe would leave
// a null entry that the loop dereferences, and the ribbon's "FIVE LEVELS" is written out
// separately.
constexpr int kSecretLevels = 5;
const Color kViolet = Rgb(0xC58BFF);

/// A card whose upper part is a picture's sky; returns that part.
Object& AddPoster(Object& card, Color top, Color bottom, const char* title, const char* blurb) {
    // The 190 left free under the sky holds the text: the blurb from 22 to 108 and the title from
    // 112 to 174.
    ui::Image& sky = Picture(card, {}, Inset(14, 14, 14, 190), top);
    // The shade multiplies the picture's tint, so the quotient brings back exactly the bottom
    // colour. A top colour with a zero channel would divide by zero.
    sky.bottomShade = bottom / top;
    // Cuts off what the callers let stick out, such as the outermost towers and the lower edge of
    // the figure.
    sky.Self().Add<ui::Clip>();
    Heading(card, title, BottomStrip(112, 62, 20), 50);
    Label(card, blurb, BottomStrip(22, 86, 30), 29, colors::Muted);
    return sky.Self();
}

// The fixed seed makes the same random draws on every call, so all cards show one skyline and
// differ only in colour.
void AddTowers(Object& sky, Color wall, Color window) {
    RandomStream random(5);
    // Eight towers from x = -4 to x = 500, each 66 wide with a gap of 6. The last ends at 566,
    // past the 552 of the widest sky, so no gap shows at the right.
    for (float x = -4; x < 560; x += 72) {
        float height = random.Range(110.f, 250.f);
        Object& tower = Picture(sky, {}, BottomLeft(x, 0, 66, height), wall).Self();
        // Stops 20 short of the foot so that a window 16 high still fits. A tower of 110 gets
        // three rows, at 14, 44 and 74.
        for (float y = 14; y < height - 20; y += 30) {
            for (float u : {12.f, 38.f}) {
                if (random.Chance(0.6f)) Picture(tower, {}, TopLeft(u, y, 15, 16), window);
            }
        }
    }
}

// Call it before adding anything else to the screen, or the veil would lie over the controls.
// Returning the screen lets it wrap the call that makes it.
Object& Veiled(Object& screen) {
    Picture(screen, {}, Inset(0, 120, 0, 0), WithAlpha(colors::Ink, 0.4f));
    return screen;
}

// The lambda refers to the design instead of copying it; the callers pass the designs of robots,
// not temporaries.
Sprite Bust(const RobotDesign& design) {
    return Portrait(design.name + " bust", [&](Object& sitter) { AddRobot(sitter, design); }, {200, 4, 0.5f});
}

void BuildDayNight(MainMenu& menu, Object& root) {
    Object& screen = Veiled(AddMenuScreen(root, "Day or night", allScreens::day_night_screen));
    menu.DayNightSelectionWindow = screen;
    AddBackButton(screen, ACTION(menu, MainMenu, BackToCharactersSelection));
    menu.WeatherSelection_Nex_Btn = AddNextButton(screen, ACTION(menu, MainMenu, SwitchToModeSelection)).Self();
    Object& row = Row(screen, Center(0, 0, 1400, 640), 70);
    // Day is 0 and night is 1, both as the argument of setupSkyBox and as the index into
    // dayNightHighlighter, so the order of this loop matters.
    for (int night : {0, 1}) {
        Object& card = Panel(row, "Sky", Sized(580, 640), colors::Card);
        Object& sky =
            night
                ? AddPoster(card, Rgb(0x3A3A8C), Rgb(0x121838), "NIGHT", "Street lamps, lit windows and glowing steel.")
                : AddPoster(card, Rgb(0x8FD0FF), Rgb(0x4C9BE8), "DAY", "Clear skies and long views over the roofs.");
        Icon(sky, night ? "weather-night" : "white-balance-sunny", TopRight(50, 24, 150, 150),
             night ? Rgb(0xFFF4C9) : colors::Coin);
        AddTowers(sky, night ? Rgb(0x0B1026) : Rgb(0xE6EDF5), night ? Rgb(0xFFD76A) : Rgb(0x5B86B8));
        // Only day starts outlined. The check mark is a child of the outline and appears and
        // vanishes with it.
        Object& chosen = Picture(card, RoundedOutline(22), Fill(-6), colors::Accent).Self().SetActive(night == 0);
        Heading(chosen, "<icon=check-circle>", TopLeft(30, 30, 90, 90), 76, colors::Good);
        menu.dayNightHighlighter.emplace_back(chosen);
        MakeButton(card, ACTION(menu, MainMenu, setupSkyBox, night), night ? "2" : "1").pressScale = 0.97f;
    }
}

// Returns the whole card, not its sky, so that the caller's button covers the text too. The towers
// come first to stand behind the figure.
Object& AddModeCard(Object& row, Color top, Color bottom, const char* title, const char* blurb, Sprite figure) {
    Object& card = Panel(row, title, Sized(520, 660), colors::Card);
    Object& sky = AddPoster(card, top, bottom, title, blurb);
    AddTowers(sky, WithAlpha(colors::Ink, 0.45f), WithAlpha(kWhite, 0.25f));
    Picture(sky, figure, Bottom(0, -12, 380, 380));
    return card;
}

void BuildSecretModeEntry(MainMenu& menu, Object& row) {
    Object& card = AddModeCard(row, kViolet, Rgb(0x3A1666), "Zozoz Ivarir", "Fight wave after wave with your fists.",
                               Bust(robots::Warlord));
    menu.SecretModeButton = MakeButton(card, ACTION(menu, MainMenu, OpenSMLevelsPanal), "3");
    menu.SecretModeButton->pressScale = 0.97f;
    // Lies over the card's button and has a button of its own: while it is on, a press leads to
    // the video offer, and once it is off, to the levels.
    menu.SecretModeLock = Picture(card, Rounded(), Fill(), WithAlpha(colors::Ink, 0.55f)).Self();
    Heading(menu.SecretModeLock, "<icon=lock>", Center(0, 130, 200, 200), 150, colors::Accent);
    menu.TotalVideoText = Heading(menu.SecretModeLock, "", Center(0, -10, 300, 80), 64);
    MakeButton(menu.SecretModeLock, ACTION(menu, MainMenu, GoToSecretModeVideoPanal)).pressScale = 1;
    // Both ribbons take the same strip, so only one can be read at a time. They are added after
    // the lock and stay bright above it.
    auto ribbon = [&](const char* text) -> Object& {
        ui::Image& bar = Picture(card, {}, TopStrip(36, 54, 14), Rgb(0xC42B2B));
        Heading(bar, text, Fill(6), 30);
        return bar.Self();
    };
    menu.RedBarForSmLevels = ribbon("FIVE LEVELS");
    menu.RedBarForTimer = ribbon("OPENS WITH THE COUNTDOWN");
}

void BuildModes(MainMenu& menu, Object& root) {
    Object& screen = Veiled(AddMenuScreen(root, "Modes", allScreens::modeSelection));
    menu.ModeSelectionWindow = screen;
    AddBackButton(screen, ACTION(menu, MainMenu, BackToDayNightSelection));
    // Three cards of 520 with two gaps of 50 take 1660 of the 1800.
    Object& row = Row(screen, Center(0, 10, 1800, 660), 50);
    Object& world = AddModeCard(row, Rgb(0x8FD0FF), Rgb(0x2D6FE0), "Open World",
                                "Roam the city, answer the calls and take any shape.", HeroBust());
    // The string is the mode's key, not its label, and has to be spelt as on the Next button
    // below, which starts the same mode.
    MakeButton(world, ACTION(menu, MainMenu, SelectMode, "OpenWord"), "1").pressScale = 0.97f;
    Object& career = AddModeCard(row, Rgb(0xFFC868), Rgb(0xD9541E), "Career",
                                 "Work your way up through ever harder fights.", Bust(robots::Brute));
    MakeButton(career, ACTION(menu, MainMenu, SelectMode, "Career"), "2").pressScale = 0.97f;
    menu.CareerModeButton = career;
    BuildSecretModeEntry(menu, row);
    menu.ModesSelection_Next_Btn = TextButton(screen, "<icon=play> OPEN WORLD", BottomRight(30, 40, 400, 104),
                                              ACTION(menu, MainMenu, SelectMode, "OpenWord"), Tone::Primary, "Return")
                                       .Self();
}

void BuildSecretModeLevels(MainMenu& menu, Object& root) {
    Object& screen = Veiled(AddMenuScreen(root, "Zozoz Ivarir levels", allScreens::levelSelection));
    menu.SecretModeLevelSelectionPanal = screen;
    AddBackButton(screen, ACTION(menu, MainMenu, BackToSelectModeFromSMLevelsPanal));
    Object& row = Row(screen, Center(0, -30, 1800, 460), 30);
    const RobotDesign* foes[kSecretLevels] = {&robots::Raider, &robots::Droid, &robots::Duellist, &robots::Brute,
                                              &robots::Warlord};
    // The level is counted from 0 in the calls and in the lists of covers, and from 1 in the
    // heading.
    for (int level = 0; level < kSecretLevels; ++level) {
        Object& card = Panel(row, "Level", Sized(320, 440), Rgb(0x3A2468, 0.95f));
        Picture(card, Bust(*foes[level]), Top(0, 24, 270, 270));
        Heading(card, fmt::format("LEVEL {}", level + 1), BottomStrip(40, 70), 52);
        MakeButton(card, ACTION(menu, MainMenu, GoToSecretMode, level));
        // Both covers are controls, so that a touch stops at them and does not reach the card.
        auto cover = [&](Action action) -> ui::Button& {
            // Covers start switched off, so a level is open until one of its covers is switched
            // on.
            return MakeButton(Picture(card, Rounded(), Fill(), WithAlpha(colors::Ink, 0.65f)).Self().SetActive(false),
                              std::move(action));
        };
        ui::Button& lock = cover(Named("Locked"));
        // A press does nothing here, and the cover keeps its full look although it cannot be used.
        lock.interactable = lock.dimsWhenLocked = false;
        Icon(lock, "lock", Center(0, 50, 130, 130), colors::Accent);
        // Every level adds one lock and one video cover, the first level included, so that the
        // index in either list is the level.
        menu.LevelsLocksButtons.emplace_back(lock.Self());
        ui::Button& video = cover(ACTION(menu, MainMenu, UnlockSMLevelWithRewardedVideo, level));
        // The cover must not shrink under a press, or the edges of the card would show around it.
        video.pressScale = 1;
        Label(Picture(video, Rounded(), Center(0, 30, 270, 96), colors::Good), "<icon=movie> UNLOCK", Fill(12), 38,
              colors::Ink)
            .bold = true;
        menu.LevelsRewardedVideoButtons.emplace_back(video.Self());
    }

    Dialog offer(Screen(root, "Zozoz Ivarir offer", order::Panels), "Unlock Zozoz Ivarir");
    menu.Header = offer.title;
    menu.Contact = offer.AddText(
        "Watch a few short videos to open <color=#00FF17>Zozoz Ivarir Mode</color> now, or play on until its countdown "
        "ends.");
    menu.WatchAdButton =
        offer.AddButton("<icon=movie> WATCH", ACTION(menu, MainMenu, WatchVideoForSecretMode), Tone::Good, "Return")
            .Self();
    // OK and WATCH both answer to Return, so only one of them should be on at a time; the offer
    // starts with WATCH.
    menu.OkButton = offer.AddButton("OK", Close(offer.root), Tone::Primary, "Return").Self().SetActive(false);
    offer.AddClose();
    menu.SecretModeVideoPanal = offer.Hidden();
}

}  // namespace

void BuildModeScreens(MainMenu& menu, Object& root) {
    BuildDayNight(menu, root);
    BuildModes(menu, root);
    BuildSecretModeLevels(menu, root);
    // Shares its ad location with the wave levels' screen. The field has to be set first, for the
    // next two calls reach the screen through it.
    menu.CareerModeLevelSelection = Veiled(AddMenuScreen(root, "Career levels", allScreens::levelSelection));
    AddBackButton(menu.CareerModeLevelSelection, ACTION(menu, MainMenu, BackToModeSelection));
    BuildCareerLevelList(menu, *menu.CareerModeLevelSelection);
}

}  // namespace content
