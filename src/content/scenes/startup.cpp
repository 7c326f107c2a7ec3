/*
 * Builds the three scenes before the menu: boot, consent and loading. Boot and consent draw the
 * same TitleCard, so the picture stays the same from one to the other, and consent adds a spinner
 * and a line about saving. Loading puts a stage with a robot behind an interface and hands the
 * parts of both to one SplashScript. Boot makes the objects that outlive scenes before its own
 * controller.
 */
#include "content/scenes/startup.h"

#include "content/effects/effects.h"
#include "content/menus/shop_items.h"
#include "content/menus/stage.h"
#include "content/sounds/sounds.h"
#include "core/startup/startup.h"
#include "core/utility/scene_helpers.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"

namespace content {

using namespace theme;

namespace {

Object& TitleCard() {
    Object& card = AddWallpaper(Screen(NewObject("Title"), "Title"));
    AddLogo(card, Center(0, -130, 1200, 300), 170);
    Picture(card, theme::Glow(), Center(0, 210, 760, 620), WithAlpha(colors::Energy, 0.35f));
    ui::Image& emblem = Picture(card, Disc(), Center(0, 220, 340, 340), WithAlpha(colors::Ink, 0.7f));
    Picture(emblem, HeroBust(), Fill(44));
    Picture(emblem, Ring(0.04f), Fill(), colors::Accent);
    return card;
}

void BuildSmashingRobot(SplashScript& splash, Object& set) {
    BuildStage(set);
    AddStageCamera(set, 9);
    Object& hero = AddStageHero(set).SetLocalRotation(Euler(0, 205, 0));
    splash.robot = hero.Get<Animator>();
    // Starts off, and the ring and sparks are its children, so a landing shows nothing until this
    // parent is switched on.
    splash.particles = set.AddChild("Smash", {-0.4f, 0.05f, -0.9f}).SetActive(false);
    splash.particles->Add<AudioSource>(sounds::Whoosh()).volume = 0.5f;
    Object& ring = effects::AddOneOff(*splash.particles, "Ring", effects::ShockRing(3.5f));
    Object& sparks = effects::AddOneOff(*splash.particles, "Sparks", effects::Sparks(Rgb(palette::Amber), 30));
    AddSound(ring, sounds::Thud(), 0.4f);
    // The handler outlives this function. Its captures refer to the scene's objects themselves,
    // since ring and sparks are references; a plain local captured this way would dangle.
    splash.robot->ClipEvent("Lands").Subscribe(ring, [&] { SetAllActive({ring, sparks}, true); });
    // Comes last because it reaches only the children that exist by now.
    set.SetLayerDeep(layers::Preview);
}

}  // namespace

void BuildBootScene() {
    BuildCrossSceneObjects();
    NewObject("Boot").Add<LoadingController>();
    TitleCard();
}

void BuildConsentScene() {
    BuildGlobalTimer();
    Object& manager = NewObject("Consent").Add<UserConsentManager>().Self();
    AddSound(manager, sounds::Transform(), 0.6f);
    Object& card = TitleCard();
    ui::Image& spinner = Picture(card, Ring(0.2f), Bottom(0, 120, 64, 64), colors::Accent);
    spinner.fill = ui::Image::Fill::Clockwise;
    // The missing quarter makes the turning visible; a closed ring would seem to stand still.
    spinner.fillAmount = 0.75f;
    Spin(spinner, 300);
    // The four texts are matched by position to saved, held, off and waiting, so their order must
    // follow SavingWords.
    TellSaving(Label(card, "", BottomStrip(50, 44), 28, colors::Muted),
               {"Your progress is kept on this device.", "Your progress cannot be saved right now.",
                "Progress is not kept on this device.",
                "Your progress is kept on this device. An earlier run's progress waits to be read."});
}

void BuildLoadingScene() {
    auto& splash = NewObject("Loading").Add<SplashScript>();
    splash.Self().Add<SpeedUpTime>();
    AddLoop(splash.Self(), music::Menu(), 0.35f);
    // Assigns only the FourSkins part of the script and leaves its other fields alone.
    static_cast<FourSkins&>(splash) = SkinsFor(0, 0, 0, 0);
    for (int i = 0; i < kShopCategories; ++i) {
        // The cast relies on the categories being numbered from 0 without gaps.
        auto category = static_cast<InventoryCategory>(i);
        for (const ItemData& item : ShopItems(category)) {
            splash.shopSkins.push_back({item.ItemID, {PlayMaterial(SkinSetOf(category))}, item.ItemTexture});
        }
    }
    BuildSmashingRobot(splash, NewObject("Set"));

    Object& screen = Screen(NewObject("Interface"), "Loading screen");
    // Holds all of the interface but the notice, which hangs on the screen itself and so stays
    // when this group is hidden.
    splash.allPanels = Group(screen, "Panels");
    AddLogo(splash.allPanels, TopLeft(40, 50, 560, 150), 84);
    // Opaque, for the stage's lamps behind it would show through.
    Object& foot = Panel(splash.allPanels, "Progress", Bottom(0, 40, 1400, 160), WithAlpha(colors::Panel, 1));
    splash.timepassStrings = Heading(foot, "", TopStrip(18, 60, 40), 40);
    // The bar ends at 40 + 1130 = 1170 and the percentage starts at 1400 - 90 - 120 = 1190, which
    // leaves 20 between them.
    splash.fillBar = Bar(foot, BottomLeft(40, 30, 1130, 34));
    splash.percentLoadedText = Heading(foot, "", BottomRight(90, 22, 120, 50), 40, colors::Accent, kAlignRight);
    splash.fillBarCircle = Picture(foot, Ring(0.35f), BottomRight(30, 24, 46, 46), colors::Accent);
    splash.fillBarCircle->fill = ui::Image::Fill::Clockwise;
    Heading(splash.allPanels, "Hold F to hurry", TopRight(40, 40, 400, 40), 28, colors::Muted, kAlignRight);
    // Between the logo and the hint, clear of the robot's head.
    splash.NotificationBarText = Notice(screen, "", Top(0, 50, 720, 90), 4);
    // Notice returns the text, and the bar to show or hide is the object around it.
    splash.NotificationBar = splash.NotificationBarText->Self().Parent();
}

}  // namespace content
