/*
 * Builds the shops of play on stages that start switched off, and the cart button that opens them.
 * A shop is a stage with its own camera, and on it a screen of items with a title bar, a way back
 * and a coin counter. The weapon shop's stage also carries the first visit's walkthrough, and an
 * InventoryEnabler holds both it and the ordinary inventory. The references go into the game
 * manager, whose operations open and close the stages.
 */
#include "content/menus/play_shops.h"

#include "content/menus/shop_screen.h"
#include "content/menus/showroom.h"
#include "content/menus/stage.h"
#include "content/menus/wheel.h"
#include "core/global_timer.h"
#include "engine/render/camera.h"
#include "services/ads/ad_panels.h"

namespace content {

using namespace theme;

namespace {

InventoryManager& AddShop(Object& stage, const char* title, const Categories& categories, Action back) {
    InventoryManager& shop = BuildShopScreen(stage, categories);
    AddTurntablePad(shop.Self());
    AddTopBar(shop, title);
    AddBackButton(shop, std::move(back));
    shop.TotalCoinsText = Counter(shop, "coin", "", TopRight(30, 22, 280, 76));
    return shop;
}

void BuildWeaponShop(GameplayScene& scene) {
    GameManager& game = scene.game;
    game.InventoryShop = AddShopStage(scene.panels, "Weapon shop");
    auto& enabler = game.InventoryShop->Add<InventoryEnabler>();
    Categories gear = WeaponCategories();
    // FormCategories leaves the robot out, so its looks are offered here, beside the weapons.
    gear.push_back(InventoryCategory::Robot);
    enabler.MainInventory =
        AddShop(*game.InventoryShop, "Weapon Shop", gear, ACTION(game, GameManager, EnableInventoryShop, false))
            .Self()
            .SetActive(false);
    // It stands still and faces the player through the lesson, which keeps them reading, not turning it.
    enabler.TutorialInventoryCharacters = AddTurntable(*game.InventoryShop, false).SetActive(false);
    enabler.TutorialInventory = BuildShopWalkthrough(game, *game.InventoryShop, *enabler.TutorialInventoryCharacters);
}

}  // namespace

// Whatever is built under the stage goes on and off with it, its camera included. The stage is
// handed back switched off, so a caller that wants it on must say so.
Object& AddShopStage(Object& parent, std::string name) {
    Object& stage = parent.AddChild(std::move(name), {0, -200, 0}).SetActive(false);
    stage.Add<OpacitySetter>();
    BuildStage(stage);
    AddStageCamera(stage).priority = 1000;
    return stage;
}

void BuildShops(GameplayScene& scene) {
    GameManager& game = scene.game;
    // This comes before BuildShopIntroduction, which adds a button to the main inventory found
    // through this shop's InventoryEnabler.
    BuildWeaponShop(scene);
    game.CharactersInventoryShop = AddShopStage(scene.panels, "Character shop");
    game.CharacterInventoryManager = AddShop(*game.CharactersInventoryShop, "Character Shop", FormCategories(),
                                             ACTION(game, GameManager, EnableCharactersInventoryShop, false));
    game.InventoryInterface = BuildWeaponInventory(*game.UserInterface);
    BuildShopIntroduction(scene);
    Action leaveWheel = ACTION(scene.ads, CustomeAdCaller, OnCloseSpinner);
    scene.ads.Spinner = BuildFortuneWheel(scene.panels, leaveWheel, leaveWheel);
    scene.ads.Spinner->Get<ui::Canvas>()->sortOrder = order::Panels + 4;

    // Each of the two operations does nothing in the other one's forms.
    Object& buttons = Screen(game.PlayerInterface, "Shop buttons");
    // One button serves both shops, with the second operation bound after the first.
    Object& shop = IconButton(buttons, "cart", TopRight(136, 24, 96, 96),
                              ACTION(game, GameManager, EnableInventoryShop, true), "B")
                       .Bind(ACTION(game, GameManager, EnableCharactersInventoryShop, true))
                       .Self();
    game.ShopsButtons.emplace_back(shop);
    game.ButtonsToDisableEnableDuringQuest.emplace_back(shop);
}

}  // namespace content
