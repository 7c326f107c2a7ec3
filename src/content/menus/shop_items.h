// The shop's 42 items: their words from `assets/shop-items.json`, and their looks from the skins.
#pragma once

#include "content/models/skins.h"
#include "content/ui/theme.h"
#include "core/skin_swap.h"
#include "menus/shop/inventory.h"

namespace content {

inline constexpr int kShopCategories = static_cast<int>(InventoryCategory::None);
inline SkinSet SkinSetOf(InventoryCategory category) { return static_cast<SkinSet>(category); }
inline bool IsWeapon(InventoryCategory category) { return category < InventoryCategory::Robot; }

std::vector<ItemData> ShopItems(InventoryCategory category);
/// The category's model, in that material, at its size in play.
Object& AddItemModel(Object& parent, InventoryCategory category, MaterialPtr material);
/// A form's model, sized for the podium, with the states "Idle" and "Shop_" followed by the category's name.
Object& AddFormPreview(Object& parent, InventoryCategory category, MaterialPtr material);
theme::Sprite ItemPortrait(InventoryCategory category, int index);
/// Those skins of the robot, car, tiger and SMG, for the materials of play.
FourSkins SkinsFor(int robot, int car, int tiger, int gun);

}  // namespace content
