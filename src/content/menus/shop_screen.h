// The shop's screens, and the pieces of them that its tutorial shares.
#pragma once

#include "content/menus/shop_items.h"

namespace content {

using Categories = std::vector<InventoryCategory>;
/// The five weapons, and the car and the five animals.
Categories WeaponCategories();
Categories FormCategories();

/// Categories on the left, items below, details on the right, and the previews on the stage at the parent's origin.
InventoryManager& BuildShopScreen(Object& parent, const Categories& categories);
/// The list of owned weapon looks, which fills `panel`; choosing one equips it.
InventoryManager& BuildOwnedItems(Object& panel);

namespace shop_look {
theme::Sprite Normal();
theme::Sprite Selected();
Object& CategoryColumn(theme::Node screen);
ui::Image& CategoryCard(theme::Node column, InventoryCategory category);
Object& ItemRow(theme::Node screen);
/// Makes the object a card.
ui::Image& ItemCard(Object& card, InventoryCategory category, int index);

struct Details {
    explicit Details(theme::Node screen);
    Object& panel;
    ui::Text &name, &description;
    ui::Image &damage, &speed, &range;
    /// Of the panel's one button.
    theme::Place buttonPlace = theme::Bottom(0, 28, 384, 100);
};
}  // namespace shop_look

}  // namespace content
