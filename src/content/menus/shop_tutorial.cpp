// The first visit to the shop.
#include "missions/tutorial/shop_tutorial.h"

#include "content/effects/effects.h"
#include "content/menus/play_shops.h"
#include "content/menus/shop_screen.h"
#include "content/menus/stage.h"
#include "content/menus/tutorial_mask.h"
#include "content/play/play_interface.h"
#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/sequencer/cutscene.h"

namespace content {

using namespace theme;
using Category = InventoryCategory;

namespace {

// The hero must have a part called "GripR". The fixed material lets several heroes, or two items
// in one hand, show different skins at once.
Object& AddHeldItem(Object& hero, Category category, int skin) {
    return AddItemModel(*hero.Find("GripR"), category, FixedMaterial(SkinSetOf(category), skin))
        .SetLayerDeep(layers::Preview);
}

// Lays three shots end to end on one timeline, each with its own robot in the same spot and one
// camera moving between them. The stage comes back switched off and is left so.
void BuildCutscene(GameplayScene& scene) {
    constexpr float kShot = 3;
    Object& stage = AddShopStage(scene.panels, "Shop cutscene");
    auto& cutscene = stage.Add<CutscenePlayer>();
    scene.game.ShopCutscene = cutscene;
    Object& camera = stage.GetInChildren<Camera>()->Self();
    Object& screen = Screen(stage, "Captions", order::Panels);
    Ref<ui::Text> caption = AddLetterbox(screen);
    TextButton(screen, "SKIP <icon=skip-next>", TopRight(30, 16, 240, 96), ACTION(cutscene, CutscenePlayer, Stop),
               Tone::Plain, "Return");
    auto& voice = stage.Add<AudioSource>();

    struct Shot {
        const char* words;
        Category weapon;
        int robotSkin;
        Vec3 from, to;
    };
    const Shot shots[] = {{"Welcome to the armoury.", Category::Melee, 1, {-2.6f, 1, -7}, {-1, 1.8f, -6}},
                          {"Here every weapon has a new look,", Category::Rifle, 3, {2.6f, 2.2f, -6}, {1.2f, 2, -6.4f}},
                          {"and so do you.", Category::ShotGun, 5, {-1.5f, 2.6f, -4}, {-2, 1.6f, -7.5f}}};
    float start = 0;
    for (const Shot& shot : shots) {
        // The robots stand on top of one another, so they start hidden and the timeline shows each
        // for its own shot.
        Object& hero = AddStageHero(stage, FixedMaterial(SkinSet::Robot, shot.robotSkin))
                           .SetLocalRotation(Euler(0, 115, 0))
                           .SetActive(false);
        AddHeldItem(hero, shot.weapon, 1);
        // The second shot shows how the offsets work: its robot appears and its caption changes at
        // 3, the animation starts at 3.1, the voice at 3.2, and the robot goes at 6. The animation
        // waits until the robot is on.
        cutscene.Activate(hero, start, kShot)
            .Animate(*hero.Get<Animator>(), start + 0.1f, "Shop_" + NameOf(shot.weapon))
            .Move(camera, start, kShot, {shot.from, {0, 1.4f, 0}}, {shot.to, {0, 1.3f, 0}})
            .Sound(voice, start + 0.2f, Line(shot.words))
            .Signal(start, [caption, words = shot.words] { caption->text = words; });
        start += kShot;
    }
}

void BuildCashClaim(InventoryTutorialUIManager& intro, Object& screen) {
    // The claim's stage is switched on at once but hangs under the introduction, which is itself
    // off, so the two appear together.
    intro.TutorialUICamera = AddShopStage(intro.Self(), "Claim stage").SetActive(true);
    Object& hero = AddStageHero(*intro.TutorialUICamera).SetLocalPose({-1.2f, 0, 0}, Euler(0, 165, 0));
    // Played on every showing, not just once while building, when the robot is not yet visible.
    WhenOn(hero, [&hero] { hero.Get<Animator>()->Play("Cheer"); });

    intro.ClaimPanel = Group(screen, "Claim");
    Object& panel = PopIn(Panel(intro.ClaimPanel, "Cash", Center(400, 0, 760, 520)));
    // The congratulations and the cash icon start hidden, and the amount at 0, for the
    // introduction to bring in.
    intro.CongratsTextObject =
        Heading(panel, "CONGRATULATIONS!", TopStrip(30, 80, 30), 62, colors::Accent).Self().SetActive(false);
    intro.CashAnimationObject =
        Pulse(Icon(panel, "cash-multiple", Center(0, 40, 200, 200), colors::Good), 0.14f, 2).SetActive(false);
    intro.CashText = Heading(panel, "0", BottomStrip(80, 120), 110, colors::Coin);
    Label(panel, "coins to get you started", BottomStrip(30, 50), 34, colors::Muted);
    intro.CashConfeti = Burst(intro.ClaimPanel, Center(400, 60, 0, 0), Sprite::Icon("coin"), colors::Coin);
    AddSound(*intro.CashConfeti, sounds::Cash(), 0.7f);
    intro.GotCashClip = Line("Here is some cash to get you started.");
}

void BuildRobotDialog(InventoryTutorialUIManager& intro, Object& screen) {
    // One constant feeds both the label and the spoken line, so they cannot drift apart.
    constexpr auto kWords = "Cash in hand! Time to visit the shop for a better weapon.";
    intro.ShopTutorialPlayerDialogPanel = PopIn(Panel(screen, "Dialog", Bottom(0, 40, 1500, 220))).SetActive(false);
    // The right inset of 400 keeps the text off the button, which takes 320 plus a margin of 40.
    Label(intro.ShopTutorialPlayerDialogPanel, kWords, Inset(44, 20, 400, 20), 44, colors::Text, kAlignLeft);
    intro.DialogPanelClip = Line(kWords, voices::Hero);
    intro.DialogContinueButton =
        TextButton(intro.ShopTutorialPlayerDialogPanel, "CONTINUE", Right(40, 0, 320, 104),
                   ACTION(intro, InventoryTutorialUIManager, DialogContinue), Tone::Primary, "Return")
            .Self()
            .SetActive(false);
}

}  // namespace

// Needs the player, both cameras and the weapon shop to be in the game manager already, as it
// copies or follows those references while building.
void BuildShopIntroduction(GameplayScene& scene) {
    GameManager& game = scene.game;
    BuildCutscene(scene);
    // Switched off before the component is added, so it is off while its fields are still being
    // filled.
    auto& intro = scene.panels.AddChild("Shop introduction").SetActive(false).Add<InventoryTutorialUIManager>();
    game.ShopTutorialUI = intro.Self();
    intro.TutorialAudioSource = intro.Self().Add<AudioSource>();
    intro.Player = game.ActivePlayer;
    intro.PlayerCamera = game.activeCamera;
    intro.PlayerFrontCamera = game.ActivePlayerFrontCamera;
    Object& screen = Screen(intro, "Screen", order::Panels);
    BuildCashClaim(intro, screen);
    BuildRobotDialog(intro, screen);

    // Same icon, place and key as the cart button of ordinary play, so what the player learns here
    // holds afterwards.
    ui::Button& shop = IconButton(screen, "cart", TopRight(136, 24, 96, 96),
                                  ACTION(game, GameManager, EnableShopTutorial, true), "B", Tone::Primary);
    AddMaskPointer(shop, {0, -1}).SetActive(true);
    AddMaskTarget(shop, "Press the cart to open the shop").SetActive(true);
    intro.InventoryTutorialShopButton = shop.Self().SetActive(false);

    // Remote values can repeat the introduction. It then opens the ordinary shop, whose way out must still start play.
    ui::Button& leave = AddBackButton(game.InventoryShop->Get<InventoryEnabler>()->MainInventory,
                                      ACTION(game, GameManager, EnableShopTutorial, false));
    // Hides itself after its first action, so it serves one way out and then leaves the shop's
    // ordinary back button to work.
    leave.Bind(Close(leave)).Self().SetActive(false);
    // Runs after EnableShopTutorial. If that opened the main inventory, the button's parent is on
    // and the button appears; if it opened the walkthrough, the parent is off and the button stays
    // hidden.
    shop.Bind({{}, [&leave] { leave.Self().SetActive(leave.Self().Parent()->IsOn()); }});

    // The end of the claim switches the mask on; the robot has its say before the button shows.
    intro.maskingUI = BuildTutorialMask(scene.panels).SetActive(false);
    // The cart is hidden again on each showing of the mask, so the dialog comes first.
    WhenOn(*intro.maskingUI, [&intro, &game] {
        game.AllPlayers->SetActive(true);
        intro.InventoryTutorialShopButton->SetActive(false);
        intro.EnableShopTutorialPlayerDialogPanel();
    });
}

// Builds the guided purchase of one pistol with the same cards and details panel as the ordinary
// shop. Later steps' parts start hidden, and the whole screen is returned switched off.
Object& BuildShopWalkthrough(GameManager& game, Object& parent, Object& models) {
    constexpr int kSkin = 1;
    auto& guide = Screen(parent, "Walkthrough").SetActive(false).Add<InventoryTutorialManager>();
    const std::vector<ItemData> pistols = ShopItems(Category::Pistol);
    const ItemData& item = pistols[kSkin];
    guide.ItemID = item.ItemID;
    // Takes the pistols on either side of the chosen one, so the item table must hold at least
    // three.
    guide.otherItemIDs = {pistols[0].ItemID, pistols[2].ItemID};
    // The BUY button's text below is made from this field, so it has to be set first.
    guide.ItemPrice = 2000;
    guide.ItemObjectMaterial = PlayMaterial(SkinSet::Pistol);
    guide.ItemObjectTexture = item.ItemTexture[0];

    Object& hero = AddStageHero(models);
    guide.Robot = hero.Get<Animator>();
    // The robot shows the pistol that it has, and the tutorial's one takes its place.
    guide.Sword = AddHeldItem(hero, Category::Pistol, 0);
    guide.ItemObject = AddHeldItem(hero, Category::Pistol, kSkin).SetActive(false);
    guide.SuccessParticle =
        effects::AddOneOff(models, "Success", effects::Confetti(), {0, 1.5f, 0}).SetLayerDeep(layers::Preview);
    AddSound(*guide.SuccessParticle, sounds::Cash());

    AddTopBar(guide, "Weapon Shop");
    guide.TotalCoinsText = Counter(guide, "coin", "", TopRight(30, 22, 280, 76));
    guide.BackButton = AddBackButton(guide, ACTION(game, GameManager, EnableShopTutorial, false));
    // There is no way out until the guide shows this button, which keeps the player in the lesson.
    guide.BackButton->Self().SetActive(false);
    guide.CategoryButton = MakeButton(shop_look::CategoryCard(shop_look::CategoryColumn(guide), Category::Pistol),
                                      ACTION(guide, InventoryTutorialManager, ClickTutorialCategory), "Return");
    guide.TutorialItemContainer = shop_look::ItemRow(guide).SetActive(false);
    guide.ItemButton =
        MakeButton(shop_look::ItemCard(guide.TutorialItemContainer->AddChild("Item"), Category::Pistol, kSkin),
                   ACTION(guide, InventoryTutorialManager, ClickTutorialItem), "Return");
    // Buttons of steps that are not current keep their normal look when locked.
    guide.CategoryButton->dimsWhenLocked = guide.ItemButton->dimsWhenLocked = false;

    // Holds only references to objects owned by the panel, so it may go out of scope here. With a
    // single item on offer, its words and bars are filled in once.
    shop_look::Details details(guide);
    guide.RightPanel = details.panel.SetActive(false);
    details.name.text = item.ItemName;
    details.description.text = item.ItemDescription;
    details.damage.SetFill(item.Damage);
    details.speed.SetFill(item.Speed);
    details.range.SetFill(item.Range);
    guide.BuyButton = TextButton(details.panel, fmt::format("BUY <icon=coin> {}", guide.ItemPrice), details.buttonPlace,
                                 ACTION(guide, InventoryTutorialManager, TutorialBuyButton), Tone::Good, "Return");

    // Only the first step's pointer is switched on here.
    guide.CategoryPointer = AddMaskPointer(guide.CategoryButton, {1, 0}).SetActive(true);
    guide.ItemPointer = AddMaskPointer(guide.ItemButton, {-1, 0});
    guide.BuyPointer = AddMaskPointer(guide.BuyButton, {0, -1});
    guide.BackPointer = AddMaskPointer(guide.BackButton, {0, -1});
    // The assignments inside the braces fill the named fields and the list together, so each mask
    // can be reached by its step or all of them in one pass.
    guide.AllmaskingObjects = {guide.CategoryMasking = AddMaskTarget(*guide.CategoryButton),
                               guide.itemMasking = AddMaskTarget(*guide.ItemButton),
                               guide.BuyButtonMasking = AddMaskTarget(*guide.BuyButton),
                               guide.backButtonMasking = AddMaskTarget(*guide.BackButton)};

    // Sorted one above the tutorial's own order. The step plate and the hint share the same spot
    // at the top, so the hint starts hidden.
    Object& words = Screen(guide, "Words", order::Tutorial + 1);
    Object& plate = Panel(words, "Step", Top(0, 14, 760, 150));
    guide.Header = Heading(plate, "", TopStrip(14, 60, 20), 48, colors::Accent);
    // In the 150 plate the heading ends at 14 + 60 = 74 and this line starts at 150 - 16 - 56 =
    // 78, leaving a gap of 4.
    guide.Description = Label(plate, "", BottomStrip(16, 56, 20), 36);
    guide.HintPopup = PopIn(Panel(words, "Hint", Top(0, 14, 1000, 150), Rgb(0x16233F))).SetActive(false);
    Label(guide.HintPopup, "Come back any time with the <icon=cart> button, for every weapon, armour and form.",
          Fill(22), 38);

    guide.TutorialAudioSource = guide.Self().Add<AudioSource>();
    guide.SelectCategoryClip = Line("First, select the pistol category.");
    guide.SelectWeaponClip = Line("Now select the weapon.");
    guide.BuyWeapnClip = Line("Press the button to buy it.");
    guide.PurchasedSuccessClip = Line("Well done. It is yours.");
    guide.GobackClip = Line("Now go back to the city.");
    return guide.Self();
}

}  // namespace content
