// The shop: skins by category, shown on a preview and equipped by a swap of textures. Every item is owned.
#pragma once

#include "core/prelude.h"
#include "engine/audio/audio.h"
#include "engine/ui/widgets.h"

namespace engine {
class Animator;
}

namespace game {

enum class InventoryCategory {
    Melee,
    Pistol,
    Rifle,
    ShotGun,
    SMG,
    Robot,
    Vehicle,
    Dragon,
    Horse,
    Eagle,
    Snake,
    Tiger,
    None
};
/// Also a preference key.
std::string NameOf(InventoryCategory category);
enum class CharacterType { Robot, Vehicle, Dragon, Snake, Horse, Eagle, Tiger };

bool IsItemEquipped(const std::string& itemId);

/// What an item button is copied from.
struct ItemData {
    std::string ItemID, ItemName, ItemDescription;
    float Damage = 0, Speed = 0, Range = 0;  ///< from 0 to 1
    std::vector<TexturePtr> ItemTexture;     ///< one for each material of its category
    bool isUnlocked = false, isEquiped = false;

    bool GetItemUnlockedState();
};

class InventoryManager;

/// One item's button.
class InventoryItem : public Component, public ItemData {
public:
    explicit InventoryItem(const ItemData& data) : ItemData(data) {}

    Ref<ui::Image> ItemButtonImage, ItemIcon;
    Ref<Object> LockIcon, PurchasedImage;

    void OnItemSelectionClick() { SetItemData(); }
    void SetItemData();
    void EquippedItem();
    int CheckhowManayItemsUnlocked() const;
    void SetCurrentRobotPref() const;
    void PlayClickSound() const;
    bool isItemUnlocked() { return GetItemUnlockedState(); }
    void SetLockImage() const;
    const std::string& NameForEvent() const { return ItemID; }

private:
    void OnSwitchOn() override;
    void checkIfEquipped() const;
    void ShowAsOwned() const;
    Ref<InventoryManager> inventoryManager;
};

/// The item buttons of the open category, in order.
class InventoryItemContainer : public Component {
public:
    std::vector<Ref<InventoryItem>> inventoryItems;
    Ref<InventoryManager> inventoryManager;

    void ClearItemContainer() { inventoryItems.clear(); }
    void AddItemInContainer(Object& button) { inventoryItems.push_back(button.Get<InventoryItem>()); }
    void ShowSpecificItemData(int index) const { inventoryItems.at(index)->SetItemData(); }
    int GetItemContainerSize() const { return static_cast<int>(inventoryItems.size()); }
    void EnableSelectedItemSprite(const InventoryItem& item) const;
};

/// One category's slot.
class InventoryCategoryManager : public Component {
public:
    InventoryCategory Category = InventoryCategory::None;
    std::vector<ItemData> InventoryItems;
    /// Makes the object the button of the item with that index.
    std::function<void(Object&, int index)> itemButton;
    Ref<InventoryItemContainer> ItemContainer;
    CharacterType characterType = CharacterType::Robot;
    Ref<Object> ItemObject;  ///< shown while the category is open
    std::vector<MaterialPtr> ItemMainMaterial, ItemShopMaterial;
    std::string AnimationName;
    Ref<ui::Image> CategoryImage;

    void ShowCategoryItems(Object& parent) { ShowItems(parent, false); }
    void ShowPurchasedItems(Object& parent) { ShowItems(parent, true); }
    static void HideCategoryItems(Object& parent);
    void SetSelectedItemTexture(const std::vector<TexturePtr>& textures) const;
    void SetShopItemTexture(const std::vector<TexturePtr>& textures) const;
    void EnableSelectedItemSprite(const InventoryItem& item) const { ItemContainer->EnableSelectedItemSprite(item); }
    void EnableCategorySelectedSprite(const ui::Sprite& sprite) const { CategoryImage->sprite = sprite; }
    bool GetCategoryPurchasedState();
    void SetCategoryPurchasedState() const;

private:
    void ShowItems(Object& parent, bool ownedOnly);
};

/// A preview model.
struct Characters {
    CharacterType characterType;
    Ref<Object> Character;
};

/// One shop screen.
class InventoryManager : public Component {
public:
    std::vector<Characters> CategoryCharacters;
    std::vector<Ref<InventoryCategoryManager>> InventoryCategorySlots;
    Ref<Object> ItemContainer;
    Ref<ui::Button> equippedButton;
    Ref<ui::Text> ItemNameText, ItemDescriptionText, TotalCoinsText;
    Ref<ui::Image> DamageFillImage, SpeedFillImage, RangeFillImage;
    ui::Sprite CategoryNormalSprite, CategorySelectedSprite, ItemNormalSprite, ItemSelectedSprite;
    Ref<Object> MainCatButtonParticles, SubCatButtonParticles, vehicleParticle;
    Ref<AudioSource> buttonSound, SubCatbuttonSound;
    bool isPurchasedInventory = false;  ///< the list of owned items, where choosing one equips it
    Ref<InventoryCategoryManager> currentSelectedCategory;
    Ref<InventoryItem> currentSelectedItem;

    /// Does nothing for a name that is not a category's.
    void OpenSlotOnButtonClick(const std::string& category);
    void OpenSlot();
    void OpenSlot(InventoryCategory category);
    void EquippItemNoe();
    bool GetCategoryPurchasedState(InventoryCategory category) const;
    void PlayCharacterAnimation(const InventoryCategoryManager& slot) const;
    void ShowEquipButton(bool shown) const;
    void SetCurrentSelectedItem(Ref<InventoryItem> item) { currentSelectedItem = std::move(item); }
    Ref<InventoryItem> GetCurrentSelectedItem() const { return currentSelectedItem; }
    void SetCurrentSelectedCategory(Ref<InventoryCategoryManager> slot) { currentSelectedCategory = std::move(slot); }
    Ref<InventoryCategoryManager> GetCurrentSelectedCategory() const { return currentSelectedCategory; }

private:
    void OnSwitchOn() override;
    void OnSwitchOff() override { CancelAllCalls(); }
    Ref<Object> currentSelectedCategoryCharacter;
};

/// Shows the tutorial's shop the first time, and the real one ever after.
class InventoryEnabler : public Component {
public:
    Ref<Object> MainInventory, TutorialInventory, TutorialInventoryCharacters;

private:
    void OnSwitchOn() override;
};

/// Locks a weapon category's button while nothing of it is owned.
class PurchasedInventoryManager : public Component {
public:
    Ref<InventoryManager> inventoryManager;
    InventoryCategory inventoryCategory = InventoryCategory::None;
    Ref<ui::Button> weaponButton;
    Ref<Object> Lock;

private:
    void OnSwitchOn() override;
};

/// Makes a preview show off its weapons at intervals. It needs a CarWeaponSystem on its object.
class ShootInShop : public Component {
public:
    float AnalyticsTime = 3;  ///< real seconds between shots
    Ref<Animator> m_animator;
    std::string AnimationName;
    Ref<Object> SmashParticle;

    void SmashNow() { SmashParticle->SetActive(true); }
    void JumpBoolFalse() { SmashParticle->SetActive(false); }

private:
    void OnStart() override { CallEvery(AnalyticsTime, AnalyticsTime, &ShootInShop::ShootNow); }
    void OnFrame() override;
    void ShootNow();
    float A_Time = 0;
    bool isFireMizzile = false;
};

}  // namespace game
