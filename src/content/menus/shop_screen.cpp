/*
 * Assembles the shop's screen from cards, previews and a details panel, and wires them to an
 * InventoryManager that runs it. A category card carries a slot with its items, materials and
 * animation name; pressing it asks the manager to open that slot, and the slot's callback turns
 * objects into item cards. The same manager and slots also make the smaller list of owned weapons,
 * which has no previews or details and equips on a press. The item row must exist before any slot
 * is added, because a slot takes its container from the manager.
 */
#include "content/menus/shop_screen.h"

#include "content/effects/effects.h"
#include "content/forms/launchers.h"
#include "content/menus/stage.h"
#include "content/play/play_interface.h"
#include "content/sounds/sounds.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"

namespace content {

using namespace theme;
using Category = InventoryCategory;

namespace shop_look {

Sprite Normal() { return Card(Rgb(0x22345A), Rgb(0x4A6496)); }
Sprite Selected() { return Card(Rgb(0x34569A), colors::Accent); }

// Six cards fit: 6 x 112 + 5 x 14 = 742 of the 760. A seventh would need 868.
Object& CategoryColumn(Node screen) { return Column(screen, Left(30, -30, 310, 760), 14); }
// Item cards are 178 wide, so six take 6 x 178 + 5 x 14 = 1138 of the 1160.
Object& ItemRow(Node screen) { return Row(screen, Bottom(0, 28, 1160, 210), 14); }

ui::Image& CategoryCard(Node column, Category category) {
    ui::Image& card = Picture(column, Normal(), Sized(310, 112));
    Picture(card, ItemPortrait(category, 0), Left(10, 0, 100, 100));
    // Only the label is respelled. NameOf itself also keys the item table and the animation
    // states, so it must stay as it is.
    std::string name = category == Category::ShotGun ? "Shotgun" : NameOf(category);
    Label(card, name, Inset(122, 8, 12, 8), 36, colors::Text, kAlignLeft).bold = true;
    return card;
}

// Dresses an object that already exists, since the slot's callback is handed one to fill. The
// returned image is the background, which is what changes between the normal and selected looks.
ui::Image& ItemCard(Object& card, Category category, int index) {
    card.Add<ui::Box>(Sized(178, 210));
    ui::Image& face = card.Add<ui::Image>(Normal());
    Picture(card, ItemPortrait(category, index), Top(0, 10, 150, 150));
    Label(card, SkinsOf(SkinSetOf(category)).at(index).name, BottomStrip(10, 36, 10), 25).bold = true;
    return face;
}

// Members are initialised in the order they are declared, so `panel` must stay first: the others
// are built inside it. The button's place spans 412 to 512 from the top of the 540 panel, below
// the last bar, which starts at 342.
Details::Details(Node screen)
    : panel(Panel(screen, "Details", Right(30, 60, 440, 540))),
      name(Heading(panel, "", TopStrip(22, 60, 28), 48, colors::Accent, kAlignLeft)),
      description(Label(panel, "", TopStrip(92, 120, 28), 29, colors::Text, kAlignTopLeft)),
      damage(AddStatBar(panel, "DAMAGE", 238, colors::Bad)),
      speed(AddStatBar(panel, "SPEED", 290, colors::Energy)),
      range(AddStatBar(panel, "RANGE", 342, colors::Good)) {}

}  // namespace shop_look

namespace {

/// Shows its mark while the item is the equipped one.
class EquippedMark : public Component {
public:
    EquippedMark(std::string item, Object& mark) : item(std::move(item)), mark(mark) {}

private:
    // Asking on every late frame keeps the mark right wherever the item was equipped from. The
    // component is on the card, so hiding the mark does not stop the check that must show it
    // again.
    void OnLateFrame() override { mark->SetActive(IsItemEquipped(item)); }
    std::string item;
    Ref<Object> mark;
};

CharacterType PreviewOf(Category category) {
    switch (category) {
        case Category::Vehicle: return CharacterType::Vehicle;
        case Category::Dragon: return CharacterType::Dragon;
        case Category::Horse: return CharacterType::Horse;
        case Category::Eagle: return CharacterType::Eagle;
        case Category::Snake: return CharacterType::Snake;
        case Category::Tiger: return CharacterType::Tiger;
        // The weapons and the robot itself share the robot's preview.
        default: return CharacterType::Robot;
    }
}

// `index` picks both the item's data and its skin. The press handler keeps a reference to the item
// component, which lives on the same card as the button.
void BuildItemButton(Object& card, const InventoryCategoryManager& slot, int index, bool equipsAtOnce) {
    ui::Image& face = shop_look::ItemCard(card, slot.Category, index);
    auto& item = card.Add<InventoryItem>(slot.InventoryItems.at(index));
    item.ItemButtonImage = face;
    item.LockIcon = Icon(card, "lock", TopLeft(10, 10, 40, 40)).Self();
    card.Add<EquippedMark>(
        item.ItemID,
        Heading(card, "<icon=check-circle>", TopRight(6, 6, 52, 52), 42, colors::Good).Self().SetActive(false));
    MakeButton(card, {"InventoryItem.OnItemSelectionClick(" + item.ItemID + ")",
                      [&item, equipsAtOnce] {
                          // Only a press equips: opening a category shows its first item too.
                          if (equipsAtOnce) GameManager::Instance->CheckIfInventoryOpened(true);
                          item.OnItemSelectionClick();
                          if (equipsAtOnce) GameManager::Instance->CheckIfInventoryOpened(false);
                      }})
        .clickSound = {};
}

// The manager, its row and the row's container point at one another here, before any slot exists.
// Both sounds play from sources on the screen, which is why the cards' own click sounds are
// cleared.
InventoryManager& AddManager(Object& screen, Object& itemRow) {
    auto& shop = screen.Add<InventoryManager>();
    shop.ItemContainer = itemRow;
    itemRow.Add<InventoryItemContainer>().inventoryManager = shop;
    shop.CategoryNormalSprite = shop.ItemNormalSprite = shop_look::Normal();
    shop.CategorySelectedSprite = shop.ItemSelectedSprite = shop_look::Selected();
    shop.buttonSound = screen.Add<AudioSource>(sounds::Whoosh());
    shop.buttonSound->volume = 0.4f;
    shop.SubCatbuttonSound = screen.Add<AudioSource>(sounds::Click());
    return shop;
}

InventoryCategoryManager& AddSlot(InventoryManager& shop, ui::Image& card, Category category) {
    auto& slot = card.Self().Add<InventoryCategoryManager>();
    slot.Category = category;
    slot.InventoryItems = ShopItems(category);
    // `isPurchasedInventory` is read when a card is filled, not when the slot is made, so setting
    // it later still counts for cards not yet filled. The slot and the manager are held by
    // reference and must outlive the callback.
    slot.itemButton = [&slot, &shop](Object& copy, int index) {
        BuildItemButton(copy, slot, index, shop.isPurchasedInventory);
    };
    slot.ItemContainer = shop.ItemContainer->Get<InventoryItemContainer>();
    slot.characterType = PreviewOf(category);
    slot.ItemMainMaterial = {PlayMaterial(SkinSetOf(category))};
    slot.ItemShopMaterial = {ShopMaterial(SkinSetOf(category))};
    slot.AnimationName = "Shop_" + NameOf(category);
    slot.CategoryImage = card;
    // The slot is opened by name, so the string passed here must be the one NameOf gives for
    // `slot.Category`.
    MakeButton(card, ACTION(shop, InventoryManager, OpenSlotOnButtonClick, NameOf(category))).clickSound = {};
    shop.InventoryCategorySlots.emplace_back(slot);
    return slot;
}

// Expects a finished preview that has an Animator and a part called "LauncherR". The launcher's
// world position is converted to the car's own space because the rack is attached to the car.
void ArmPreview(Object& car) {
    auto& demo = car.Add<ShootInShop>();
    demo.m_animator = car.Get<Animator>();
    demo.AnimationName = "Shop_Vehicle";
    car.Add<CarWeaponSystem>().MissileLuncherA =
        AddShowMissileRack(car, car.ToLocal(car.Find("LauncherR")->Position()));
}

// Previews are shared by character type. In the weapon shop the first category, Melee, creates the
// robot and the other five find it again; in the character shop each category makes its own.
void AddPreview(InventoryManager& shop, InventoryCategoryManager& slot, Object& stage) {
    auto known = std::ranges::find(shop.CategoryCharacters, slot.characterType, &Characters::characterType);
    if (known == shop.CategoryCharacters.end()) {
        Category form = IsWeapon(slot.Category) ? Category::Robot : slot.Category;
        Object& model = AddFormPreview(stage, form, ShopMaterial(SkinSetOf(form))).SetActive(false);
        if (form == Category::Vehicle) ArmPreview(model);
        // Inserting can move the vector's contents and invalidate `known`, so the returned
        // iterator replaces it for the use below.
        known = shop.CategoryCharacters.insert(known, {slot.characterType, model});
    }
    if (!IsWeapon(slot.Category)) return;
    // Every weapon hangs in the same hand, so all start off and the selected one can be shown
    // alone.
    slot.ItemObject = AddItemModel(*known->Character->Find("GripR"), slot.Category, slot.ItemShopMaterial[0])
                          .SetLocalScale(Vec3(1.2f))
                          .SetActive(false);
    // A weapon is shown on the robot as it looks in play.
    WhenOn(*slot.ItemObject,
           [] { SwapTextures({ShopMaterial(SkinSet::Robot)}, {PlayMaterial(SkinSet::Robot)->GetTexture()}); });
}

}  // namespace

Categories WeaponCategories() {
    return {Category::Melee, Category::Pistol, Category::Rifle, Category::ShotGun, Category::SMG};
}

Categories FormCategories() {
    return {Category::Vehicle, Category::Tiger, Category::Eagle, Category::Dragon, Category::Snake, Category::Horse};
}

InventoryManager& BuildShopScreen(Object& parent, const Categories& categories) {
    Object& screen = Screen(parent, "Shop");
    InventoryManager& shop = AddManager(screen, shop_look::ItemRow(screen));
    Object& column = shop_look::CategoryColumn(screen);
    Object& turntable = AddTurntable(screen);
    for (Category category : categories) {
        InventoryCategoryManager& slot = AddSlot(shop, shop_look::CategoryCard(column, category), category);
        AddPreview(shop, slot, turntable);
        // Turns the podium back to its starting angle when a category is pressed, so a new model
        // is not first seen from behind. The angle is captured now, before the player can turn it.
        slot.Self().Get<ui::Button>()->onClick.Subscribe(
            turntable, [&turntable, start = turntable.LocalRotation()] { turntable.SetLocalRotation(start); });
    }
    shop.MainCatButtonParticles =
        effects::AddOneOff(screen, "Ring", effects::ShockRing(2.6f), {0, 0.05f, 0}).SetLayerDeep(layers::Preview);
    shop.SubCatButtonParticles =
        effects::AddOneOff(screen, "Aura", effects::Aura(colors::Energy)).SetLayerDeep(layers::Preview);
    // Weapons and the missile rack were attached after AddFormPreview set its layer, so the whole
    // turntable is set again once the loop is done.
    turntable.SetLayerDeep(layers::Preview);

    shop_look::Details details(screen);
    shop.ItemNameText = details.name;
    shop.ItemDescriptionText = details.description;
    shop.DamageFillImage = details.damage;
    shop.SpeedFillImage = details.speed;
    shop.RangeFillImage = details.range;
    for (ui::Image* bar : {&details.damage, &details.speed, &details.range}) bar->fillAmount = 0;
    shop.equippedButton = TextButton(details.panel, "EQUIP", details.buttonPlace,
                                     ACTION(shop, InventoryManager, EquippItemNoe), Tone::Good, "E");
    shop.equippedButton->clickSound = sounds::Reload();
    shop.equippedButton->Self().SetActive(false);
    // It lies under the button, and shows when that is gone.
    Heading(details.panel, "<icon=check-circle> EQUIPPED", details.buttonPlace, 38, colors::Good)
        .Self()
        .SetSiblingIndex(1);
    return shop;
}

InventoryManager& BuildOwnedItems(Object& panel) {
    InventoryManager& list = AddManager(panel, Row(panel, Bottom(0, 10, 600, 210), 18));
    // Makes the item cards equip as soon as they are pressed, as this list has no EQUIP button.
    list.isPurchasedInventory = true;
    Object& tabs = Row(panel, TopStrip(10, 116), 12);
    for (Category category : WeaponCategories()) {
        ui::Image& card = Picture(tabs, shop_look::Normal(), Sized(116, 116));
        Picture(card, ItemPortrait(category, 0), Fill(8));
        AddSlot(list, card, category);
        auto& gate = card.Self().Add<PurchasedInventoryManager>();
        gate.inventoryManager = list;
        gate.inventoryCategory = category;
        // AddSlot is what puts the button on the card, so it has to come before this lookup. The
        // lock then covers the middle 56 x 56 of the 116 card.
        gate.weaponButton = card.Self().Get<ui::Button>();
        gate.Lock = Icon(card, "lock", Fill(30)).Self();
    }
    return list;
}

}  // namespace content
