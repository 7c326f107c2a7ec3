/*
 * Plays the shop, the prize wheel, the guided first purchase and the shop inside the city, and
 * checks what the player wears and owns afterwards. The tests reach a scene, tap controls by name
 * and then compare textures: Worn reads what the play material shows, and Look gives the texture
 * that an item of the category should have. The two wheel tests begin with OpenWheel, which stores
 * the number of spins and brings the wheel up.
 */
#include "content/menus/shop_screen.h"
#include "core/game_manager.h"
#include "core/global_timer.h"
#include "engine/storage/prefs.h"
#include "menus/wheel/fortune_wheel.h"
#include "support/playthrough.h"
#include "world/vehicles/car_weapons.h"

using namespace content;

namespace {

class Shop : public Playthrough {
protected:
    /// The main menu's wheel opened, with this many spins to give.
    Brindmoor::FortuneWheel& OpenWheel(int spins, playtest::Options options = {}) {
        auto& game = Start(options);
        game.SkipTo(ApplicationManager::mainMenuSceneIndex);
        // Written once the menu is up and before the wheel opens, so that the test knows the count
        // it starts from.
        prefs::SetInt("FirstTimeSpin", 1);
        prefs::SetInt("TotalSpinsAmount", spins);
        game.Wait(1);
        game.TapIfUsable("Close");
        game.TapWhenUsable("MainMenu.OpenSpinner", 2);
        return *Brindmoor::FortuneWheel::Instance();
    }
};

TexturePtr Worn(InventoryCategory category) { return PlayMaterial(SkinSetOf(category))->GetTexture(); }
TexturePtr Look(InventoryCategory category, int index) { return SkinTexture(SkinSetOf(category), index); }

TEST_F(Shop, AnItemOfEachCategoryIsEquippedAndStillWornAfterARestart) {
    auto& game = Start();
    game.SkipTo(ApplicationManager::mainMenuSceneIndex);
    game.Wait(1);
    game.TapIfUsable("Close");
    Categories gear = WeaponCategories();
    gear.push_back(InventoryCategory::Robot);
    for (auto& [screen, categories] : {std::pair{"MainMenu.SwitchToRobotSelection", gear},
                                       {"MainMenu.SwitchToCharactersSelection", FormCategories()}}) {
        game.TapWhenUsable(screen, 2);
        game.TapWhenUsable("Tray(skins)", 2);
        game.Wait(0.3f);
        for (InventoryCategory category : categories) {
            game.Tap("InventoryManager.OpenSlotOnButtonClick(" + NameOf(category) + ")");
            // With no item chosen yet there must be nothing to equip.
            EXPECT_FALSE(game.CanTap("InventoryManager.EquippItemNoe"));
            game.Tap("InventoryItem.OnItemSelectionClick(" + ShopItems(category)[2].ItemID + ")");
            // Choosing alone must leave the first look on; the third one, index 2, goes on with
            // the equip button.
            EXPECT_EQ(Worn(category), Look(category, 0));
            game.Tap("InventoryManager.EquippItemNoe");
            EXPECT_EQ(Worn(category), Look(category, 2));
        }
    }
    // A second Start, so what is worn now has to come from what the first one saved.
    Start().SkipTo(ApplicationManager::mainMenuSceneIndex);
    // Goes through the categories by number, which also catches one that the two screens above
    // left out. It needs the enumerators to run from 0 without gaps.
    for (int i = 0; i < kShopCategories; ++i) {
        auto category = static_cast<InventoryCategory>(i);
        EXPECT_EQ(Worn(category), Look(category, 2)) << NameOf(category);
    }
}

TEST_F(Shop, TheWheelPaysThePrizeUnderItsPointerAtEveryRestAngle) {
    auto* wheel = &OpenWheel(200, {.fps = 20});
    auto& game = *driver;
    const std::map<std::string, std::pair<InventoryCategory, int>> skins{{"Robot Skin", {InventoryCategory::Robot, 3}},
                                                                         {"Car Skin", {InventoryCategory::Vehicle, 3}},
                                                                         {"Tiger Skin", {InventoryCategory::Tiger, 1}},
                                                                         {"SMG Skin", {InventoryCategory::SMG, 2}}};
    std::set<std::string> seen;
    // Spins until eight different labels have been drawn; a repeat adds nothing to the set, so the
    // number of turns varies. The counter follows the stored spins, so 199 must be left after the
    // first turn.
    for (int spins = 200; seen.size() < 8; --spins) {
        int before = prefs::GetInt("Coins");
        game.TapWhenUsable("spinButton", 6);
        wheel->onClickSpinNow();  // a second press costs nothing
        game.Await(
            "the prize", [&] { return wheel->RewardPanal->IsOn(); }, 6);
        ASSERT_EQ(prefs::GetInt("TotalSpinsAmount"), spins - 1);
        auto labels = wheel->wheelPartsParent->GetAllInChildren<ui::Text>();
        // The pointer is at the wheel's top, so the prize is the label whose centre has the
        // greatest y on the screen.
        std::string drawn =
            std::ranges::max(labels, {}, [](auto& label) { return ui::ScreenRect(label->Self()).Center().y; })->text;
        if (auto skin = skins.find(drawn); skin != skins.end()) {
            auto [category, index] = skin->second;
            EXPECT_EQ(Worn(category), Look(category, index));
            EXPECT_TRUE(IsItemEquipped(ShopItems(category)[index].ItemID));
        }
        // atoi yields 0 for a label that does not begin with a number, so Car Skin must leave the
        // coins alone, while a label of 250 would have to add 250.
        EXPECT_EQ(prefs::GetInt("Coins") - before, std::atoi(drawn.c_str())) << drawn;
        seen.insert(drawn);
    }
}

TEST_F(Shop, TheWheelsFrameNamesTheWonPrizeWhileTheWheelTurnsIdleUntilTheNextSpin) {
    auto* wheel = &OpenWheel(2);
    auto& game = *driver;
    for (int spin = 0; spin < 2; ++spin) {
        SCOPED_TRACE(spin);
        game.TapWhenUsable("spinButton", 6);
        game.Await(
            "the prize", [&] { return wheel->RewardPanal->IsOn(); }, 6);
        int won = wheel->SelectedReward();
        std::string name = wheel->wheelPartsParent->Child(won).Get<Brindmoor::WheelPart>()->CurrentReward;
        const float before = wheel->wheelToRotate->LocalRotation().z;
        game.Wait(20);  // the idle turn passes several sectors meanwhile
        // Without this the test could pass on a wheel that stood still.
        ASSERT_NE(wheel->wheelToRotate->LocalRotation().z, before);
        for (size_t i = 0; i < wheel->AllRewardImages.size(); ++i)
            EXPECT_EQ(wheel->AllRewardImages[i]->IsOn(), static_cast<int>(i) == won) << i;
        std::vector<std::string> shown;
        // Gathers the texts around the selected one, so a name left over from the first spin would
        // show up as a second entry.
        for (auto& text : wheel->selectedText->Self().Parent()->GetAllInChildren<ui::Text>())
            if (!text->text.empty()) shown.push_back(text->text);
        EXPECT_THAT(shown, testing::ElementsAre(name));
    }
}

TEST_F(Shop, AFirstEntryLeadsThroughTheGuidedPurchaseToTheFirstCall) {
    auto& game = Start();
    game.SkipTo(ApplicationManager::GameplaySceneIndex);
    game.TapWhenUsable("InventoryTutorialUIManager.DialogContinue", 120);
    EXPECT_EQ(prefs::GetInt("Coins"), 5000);
    // Leaves 500 of the 5000, which the purchase must use up exactly to bring the coins to 0.
    ApplicationManager::AddCoins(-4500);
    for (auto control : {"GameManager.EnableShopTutorial(true)", "InventoryTutorialManager.ClickTutorialCategory",
                         "InventoryTutorialManager.ClickTutorialItem", "InventoryTutorialManager.TutorialBuyButton",
                         "GameManager.EnableShopTutorial(false)"}) {
        game.Wait(1);  // with the mask up
        game.TapWhenUsable(control, 10);
    }
    EXPECT_EQ(prefs::GetInt("Coins"), 0);
    EXPECT_EQ(Worn(InventoryCategory::Pistol), Look(InventoryCategory::Pistol, 1));
    // Item names count from 1 and indices from 0, so Pistol2 is index 1.
    EXPECT_TRUE(IsItemEquipped("Pistol2"));
    game.Await(
        "the first call", [] { return GameManager::Instance->CallScreen->IsActive(); }, 40);
}

TEST_F(Shop, InPlayTheShopAndTheWeaponInventoryOpenEquipAndClose) {
    auto& game = StartInCity();
    for (auto control :
         {"GameManager.EnableInventoryShop(true)", "InventoryItem.OnItemSelectionClick(Melee2)",
          "InventoryManager.EquippItemNoe", "GameManager.EnableInventoryShop(false)", "GameManager.OpenInventory",
          "GunInventory.NextItem", "GunInventory.NextItem", "InventoryManager.OpenSlotOnButtonClick(Rifle)",
          "InventoryItem.OnItemSelectionClick(Rifle3)", "GunInventory.SelectGun"}) {
        game.TapWhenUsable(control, 2);
        game.Wait(0.4f);
    }
    EXPECT_EQ(Worn(InventoryCategory::Melee), Look(InventoryCategory::Melee, 1));
    EXPECT_EQ(Worn(InventoryCategory::Rifle), Look(InventoryCategory::Rifle, 2));
    EXPECT_EQ(GameManager::Instance->CurrentGun, 2);
    // The stick can be used again, so no shop or inventory is left in the way.
    EXPECT_TRUE(game.CanTap("Move"));

    GameManager::Instance->DebugractersInventoryShop(true);
    game.TapWhenUsable("InventoryItem.OnItemSelectionClick(Vehicle5)", 2);
    game.Tap("InventoryManager.EquippItemNoe");
    EXPECT_EQ(Worn(InventoryCategory::Vehicle), Look(InventoryCategory::Vehicle, 4));

    int missiles = 0;
    for (auto& weapons : FindComponents<CarWeaponSystem>()) {
        // Other armed cars may stand in the scene; the shots counted are those of cars with
        // ShootInShop.
        if (!weapons->Self().Get<ShootInShop>()) continue;
        weapons->MissileLuncherA->onShot.Subscribe(*weapons, [&missiles](Object&) { ++missiles; });
    }
    game.Wait(3.2f);
    EXPECT_EQ(missiles, 1);
}

}  // namespace
