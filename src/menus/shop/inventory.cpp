/*
 * Runs the shop screens: buttons are built for one category at a time, the chosen item's textures
 * go onto a model, and what is equipped is kept in preferences. OpenSlot makes a slot current, the
 * slot fills the shared container with buttons, and the first button is selected through
 * SetItemData just as a click would do it. Items find their neighbours through the manager's
 * currentSelectedCategory, so that has to be set before any button is made or selected. Smaller
 * components choose between the tutorial and the real shop, lock weapon buttons and fire a
 * preview's weapon at intervals.
 */
#include "menus/shop/inventory.h"

#include "core/cross_scene.h"
#include "core/game_manager.h"
#include "core/skin_swap.h"
#include "engine/animation/animator.h"
#include "engine/scene/tween.h"
#include "engine/storage/prefs.h"
#include "world/vehicles/car_weapons.h"

namespace game {

namespace {

// The order must match InventoryCategory, since NameOf indexes by the enum's value and
// OpenSlotOnButtonClick casts a position back: "Horse" is at 8, as Horse is. CharacterType has
// another order, so the two enums can't be cast to each other. Changing a spelling here also
// changes the key under which a category's state is saved.
constexpr std::array kCategoryNames{"Melee",  "Pistol", "Rifle", "ShotGun", "SMG",   "Robot", "Vehicle",
                                    "Dragon", "Horse",  "Eagle", "Snake",   "Tiger", "None"};

void TweenFill(ui::Image& bar, float to) {
    // A second choice within the second would otherwise leave two tweens writing to the same bar.
    // The new one starts from the present fill, so the bar doesn't jump.
    StopTweens(bar);
    TweenValue(bar, bar.fillAmount, to, 1, [&bar](float amount) { bar.SetFill(amount); });
}

}  // namespace

std::string NameOf(InventoryCategory category) { return kCategoryNames.at(static_cast<size_t>(category)); }
bool IsItemEquipped(const std::string& itemId) { return prefs::GetInt("CurrentEquipped" + itemId) == 1; }

// An item without a saved entry gets a 1 on the first query and so counts as owned, while a saved
// 0 is left alone and keeps the item locked. Only a true result is remembered in isUnlocked; a
// false one is read from the preferences again next time.
bool ItemData::GetItemUnlockedState() {
    if (isUnlocked) return true;
    if (!prefs::Has(ItemID + "Unlocked")) prefs::SetInt(ItemID + "Unlocked", 1);
    return isUnlocked = prefs::GetInt(ItemID + "Unlocked") == 1;
}

void InventoryItem::OnSwitchOn() {
    inventoryManager = Self().GetInParents<InventoryManager>();
    if (GetItemUnlockedState()) ShowAsOwned();
    Event<>& click = Self().Get<ui::Button>()->onClick;
    // This runs each time the button is switched on, so without the removal the click sound would
    // be subscribed once more each time.
    click.Unsubscribe(*this);
    click.Subscribe(*this, &InventoryItem::PlayClickSound);
    checkIfEquipped();
}

// Looks at the whole category, not just this item: one equipped item anywhere in it hides the
// equip button. It never shows the button; SetItemData decides that.
void InventoryItem::checkIfEquipped() const {
    for (const ItemData& item : inventoryManager->currentSelectedCategory->InventoryItems) {
        if (IsItemEquipped(item.ItemID)) inventoryManager->ShowEquipButton(false);
    }
}

void InventoryItem::ShowAsOwned() const {
    SetAllActive({LockIcon}, false);
    SetAllActive({PurchasedImage}, true);
}

void InventoryItem::SetLockImage() const {
    ShowAsOwned();
    Log(ItemID + " is shown as owned");
}

void InventoryItem::PlayClickSound() const {
    const InventoryManager& shop = *inventoryManager;
    shop.SubCatbuttonSound->Play();
    if (shop.SubCatButtonParticles) SetAllActive({shop.SubCatButtonParticles, shop.vehicleParticle}, true);
}

// In the list of owned items a choice equips at once, provided isInventoryOpen is set. In the shop
// it only fills the preview, and equipping waits for the equip button. ShowItems calls this too,
// for the first button of a list.
void InventoryItem::SetItemData() {
    InventoryManager& shop = *inventoryManager;
    InventoryCategoryManager& category = *shop.currentSelectedCategory;
    category.EnableSelectedItemSprite(*this);
    if (shop.isPurchasedInventory) {
        if (GameManager::Instance && GameManager::Instance->isInventoryOpen) EquippedItem();
    } else {
        shop.ItemNameText->text = ItemName;
        shop.ItemDescriptionText->text = ItemDescription;
        TweenFill(*shop.DamageFillImage, Damage);
        TweenFill(*shop.SpeedFillImage, Speed);
        TweenFill(*shop.RangeFillImage, Range);
        shop.currentSelectedItem = this;
        category.SetShopItemTexture(ItemTexture);
        shop.PlayCharacterAnimation(category);
        // The button appears only if there is something to change: the item isn't equipped yet and
        // the category has at least two unlocked items.
        shop.ShowEquipButton(!IsItemEquipped(ItemID) && CheckhowManayItemsUnlocked() >= 2);
        ShowAsOwned();
    }
    SetCurrentRobotPref();
}

// Keeps one item equipped per category. All entries are cleared first, this item's included, so
// its own 1 must be written last: going from A to B writes 0 for both, then 1 for B. The button
// holds a copy of the slot's ItemData, so the preference, not isEquiped, is what the copies share.
void InventoryItem::EquippedItem() {
    InventoryCategoryManager& category = *inventoryManager->currentSelectedCategory;
    for (ItemData& item : category.InventoryItems) {
        item.isEquiped = false;
        prefs::SetInt("CurrentEquipped" + item.ItemID, 0);
    }
    category.SetSelectedItemTexture(ItemTexture);
    inventoryManager->ShowEquipButton(false);
    isEquiped = true;
    prefs::SetInt("CurrentEquipped" + ItemID, 1);
}

int InventoryItem::CheckhowManayItemsUnlocked() const {
    // The reference can't be const, because GetItemUnlockedState may set isUnlocked on the items
    // it counts.
    auto& items = inventoryManager->currentSelectedCategory->InventoryItems;
    return static_cast<int>(std::ranges::count_if(items, &ItemData::GetItemUnlockedState));
}

void InventoryItem::SetCurrentRobotPref() const {
    if (inventoryManager->currentSelectedCategory->Category == InventoryCategory::Robot)
        prefs::SetString("CurrentRobot", ItemID);
}

void InventoryItemContainer::EnableSelectedItemSprite(const InventoryItem& item) const {
    for (const Ref<InventoryItem>& each : inventoryItems) {
        each->ItemButtonImage->sprite =
            each.Get() == &item ? inventoryManager->ItemSelectedSprite : inventoryManager->ItemNormalSprite;
    }
}

// A button's place in the container can differ from its item's index: if only items 0 and 2 are
// owned, the buttons at 0 and 1 are made from items 0 and 2. That is why itemButton gets i and not
// the container's size.
void InventoryCategoryManager::ShowItems(Object& parent, bool ownedOnly) {
    ItemContainer->ClearItemContainer();
    for (int i = 0; i < std::ssize(InventoryItems); ++i) {
        if (ownedOnly && !InventoryItems[i].GetItemUnlockedState()) continue;
        ItemContainer->AddItemInContainer(Instantiate([&](Object& copy) { itemButton(copy, i); }, {}, {}, parent));
    }
    // An empty list has no button to select, and at(0) would throw.
    if (ItemContainer->GetItemContainerSize() > 0) ItemContainer->ShowSpecificItemData(0);
}

void InventoryCategoryManager::HideCategoryItems(Object& parent) {
    for (Object* button : parent.Children()) button->SetActive(false).Destroy();
}

// Equipping writes to ItemMainMaterial, while browsing the shop goes through SetShopItemTexture to
// ItemShopMaterial.
void InventoryCategoryManager::SetSelectedItemTexture(const std::vector<TexturePtr>& textures) const {
    SwapTextures(ItemMainMaterial, textures);
}

void InventoryCategoryManager::SetShopItemTexture(const std::vector<TexturePtr>& textures) const {
    SwapTextures(ItemShopMaterial, textures);
}

bool InventoryCategoryManager::GetCategoryPurchasedState() {
    // Counting visits every item, so each one gets its unlock entry saved here, where a search
    // would stop at the first match.
    if (std::ranges::count_if(InventoryItems, &ItemData::GetItemUnlockedState) > 0) SetCategoryPurchasedState();
    return prefs::GetInt(NameOf(Category)) == 1;
}

void InventoryCategoryManager::SetCategoryPurchasedState() const { prefs::SetInt(NameOf(Category), 1); }

void InventoryManager::OnSwitchOn() {
    if (TotalCoinsText) TotalCoinsText->text = std::to_string(*ApplicationManager::Coins);
    if (isPurchasedInventory) {
        for (auto& slot : InventoryCategorySlots) slot->Self().SetActive(slot->GetCategoryPurchasedState());
    }
    // OnSwitchOff cancels this call if the screen closes before the delay is over.
    CallAfter<InventoryManager>(0.08f, &InventoryManager::OpenSlot);
}

void InventoryManager::OpenSlotOnButtonClick(const std::string& category) {
    auto index = std::ranges::find(kCategoryNames, category) - kCategoryNames.begin();
    // One comparison covers two cases: "None" is at 12, and an unknown name gives 13, the end of
    // the array. "Rifle" gives 2 and goes on.
    if (index >= static_cast<int>(InventoryCategory::None)) return;
    OpenSlot(static_cast<InventoryCategory>(index));
    if (auto list = ItemContainer->GetInParents<ui::ScrollView>()) list->SetProgress(0);
}

void InventoryManager::OpenSlot() { OpenSlot(InventoryCategorySlots.at(0)->Category); }

// If no slot has the category, the old buttons are gone but currentSelectedCategory stays as it
// was, and the preview follows that.
void InventoryManager::OpenSlot(InventoryCategory category) {
    if (!Self().IsActive()) return;
    InventoryCategoryManager::HideCategoryItems(*ItemContainer);
    for (const Ref<InventoryCategoryManager>& slot : InventoryCategorySlots) {
        bool chosen = slot->Category == category;
        slot->EnableCategorySelectedSprite(chosen ? CategorySelectedSprite : CategoryNormalSprite);
        if (!chosen) {
            SetAllActive({slot->ItemObject}, false);
            continue;
        }
        // Must come before the buttons are shown, since selecting the first one reads the current
        // category through the manager.
        currentSelectedCategory = slot;
        if (isPurchasedInventory) {
            slot->ShowPurchasedItems(*ItemContainer);
        } else {
            slot->ShowCategoryItems(*ItemContainer);
            SetAllActive({slot->ItemObject}, true);
        }
    }
    for (const Characters& preview : CategoryCharacters) {
        bool chosen = currentSelectedCategory && preview.characterType == currentSelectedCategory->characterType;
        preview.Character->SetActive(chosen);
        if (!chosen) continue;
        // PlayCharacterAnimation plays on this model, so it is set first. The call made while the
        // buttons were being filled still went to the previous one.
        currentSelectedCategoryCharacter = preview.Character;
        PlayCharacterAnimation(*currentSelectedCategory);
    }
    buttonSound->Play();
    SetAllActive({MainCatButtonParticles}, true);
}

void InventoryManager::EquippItemNoe() {
    if (currentSelectedItem) currentSelectedItem->EquippedItem();
}

bool InventoryManager::GetCategoryPurchasedState(InventoryCategory category) const {
    for (auto& slot : InventoryCategorySlots) {
        if (slot->Category == category) return slot->GetCategoryPurchasedState();
    }
    return false;
}

void InventoryManager::PlayCharacterAnimation(const InventoryCategoryManager& slot) const {
    const Ref<Object>& model = currentSelectedCategoryCharacter;
    if (!model) return;
    bool vehicle = currentSelectedCategory->characterType == CharacterType::Vehicle;
    // A vehicle's animator is looked up through its parents, any other model's on the object
    // itself.
    Ref<Animator> animator = vehicle ? model->GetInParents<Animator>() : model->Get<Animator>();
    // While a category opens, the model is still that of the one before.
    if (animator && animator->HasState(slot.AnimationName)) animator->Play(slot.AnimationName);
}

void InventoryManager::ShowEquipButton(bool shown) const {
    if (equippedButton) equippedButton->Self().SetActive(shown);
}

void InventoryEnabler::OnSwitchOn() {
    bool teach = prefs::GetInt("InventoryTutorial") == 0;
    MainInventory->SetActive(!teach);
    SetAllActive({TutorialInventory, TutorialInventoryCharacters}, teach);
    // Saved as soon as the tutorial is shown, so leaving it halfway still counts as having seen
    // it.
    if (teach) prefs::SetInt("InventoryTutorial", 1);
}

void PurchasedInventoryManager::OnSwitchOn() {
    // A category that has no slot gives false, which leaves the button locked.
    weaponButton->interactable = inventoryManager->GetCategoryPurchasedState(inventoryCategory);
    Lock->SetActive(!weaponButton->interactable);
}

// A_Time starts at 0, so the first frame fires straight away and later shots follow every
// AnalyticsTime.
void ShootInShop::OnFrame() {
    A_Time -= timing::RealDelta();
    if (A_Time <= 0) {
        isFireMizzile = true;
        m_animator->Play(AnimationName);
        A_Time = AnalyticsTime;
    }
    ShootNow();
}

void ShootInShop::ShootNow() {
    // The flag is cleared as it is read. OnFrame uses it up in the frame that sets it, so the
    // repeating call from OnStart finds it false and doesn't add a second missile.
    if (std::exchange(isFireMizzile, false)) Self().Get<CarWeaponSystem>()->ShootMissile();
}

}  // namespace game
