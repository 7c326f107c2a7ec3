/*
 * Turns an inventory category into what the shop shows for it: item data, a model, a podium
 * preview and small portraits. The category's number is the key to nearly everything, being cast
 * straight to a skin set, a weapon model or a creature, so those enums must keep matching orders.
 * Words and stats come from a JSON table that is read once and cached, while names and textures
 * come from the skins at the same index.
 */
#include "content/menus/shop_items.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "content/menus/stage.h"
#include "content/models/creatures.h"
#include "content/models/robots.h"
#include "content/models/war_machines.h"
#include "content/models/weapons.h"
#include "engine/animation/controller.h"
#include "engine/game.h"

namespace content {

namespace {

using Category = InventoryCategory;

// Counts from the dragon, so Dragon gives 0 and the category after it gives 1. A category before
// Dragon would give a negative number, so callers must deal with weapons, robot and car first.
Creature CreatureOf(Category category) {
    return static_cast<Creature>(static_cast<int>(category) - static_cast<int>(Category::Dragon));
}

ControllerPtr FormShow(Category category) {
    auto controller = std::make_shared<AnimationController>();
    bool car = category == Category::Vehicle;
    // Key times are fractions of the clip, not absolute times: 0.5 would lie beyond the end of a
    // 0.16 clip. In the recoil below, the kick peaks at 0.2 x 0.7 = 0.14.
    Clip idle = car ? Clip("Idle", 0.16f).Key(0, {}).Key(0.5f, {{"Body", {}, {0, 0.008f, 0}}}).Loop()
                    : clips::CreatureIdle(CreatureOf(category));
    Clip show = car ? Clip("Recoil", 0.7f).Key(0, {}).Key(0.2f, {{"Body", {-3, 0, 0}, {0, 0.04f, -0.08f}}}).Key(1, {})
                    : clips::CreatureAttack(CreatureOf(category));
    controller->State("Idle", idle);
    // InventoryCategoryManager's `AnimationName` is built from the same prefix and name, so the
    // two must change together.
    controller->State("Shop_" + NameOf(category), show).Then("Idle");
    return controller;
}

}  // namespace

std::vector<ItemData> ShopItems(Category category) {
    auto table = Cached("shop-items.json", [] {
        return std::make_shared<nlohmann::json>(nlohmann::json::parse(std::ifstream(AssetDir() / "shop-items.json")));
    });
    SkinSet set = SkinSetOf(category);
    std::vector<ItemData> items;
    for (const auto& row : table->at(NameOf(category))) {
        // The row's position picks the skin: the third row gets index 2 for both name and texture.
        // Rows must therefore follow the skins' order, and there may not be more rows than skins.
        int index = static_cast<int>(items.size());
        items.push_back({row.at("id"),
                         SkinsOf(set).at(index).name,
                         row.at("description"),
                         row.at("damage"),
                         row.at("speed"),
                         row.at("range"),
                         {SkinTexture(set, index)}});
    }
    return items;
}

Object& AddItemModel(Object& parent, Category category, MaterialPtr material) {
    if (IsWeapon(category)) return AddWeapon(parent, static_cast<WeaponModel>(category), material);
    if (category == Category::Robot) return AddHero(parent, material);
    if (category == Category::Vehicle) return AddArmedCar(parent, material);
    return AddCreature(parent, CreatureOf(category), material);
}

Object& AddFormPreview(Object& parent, Category category, MaterialPtr material) {
    if (category == Category::Robot) return AddStageHero(parent, material);
    static const std::map<Category, float> scales{{Category::Vehicle, 0.8f}, {Category::Dragon, 0.55f},
                                                  {Category::Horse, 0.9f},   {Category::Eagle, 0.85f},
                                                  {Category::Snake, 0.85f},  {Category::Tiger, 1}};
    // The scale goes on a wrapper, leaving the model inside at its size in play. A weapon has no
    // entry here, and `at` would throw.
    Object& model = parent.AddChild(NameOf(category)).SetLocalScale(Vec3(scales.at(category)));
    AddItemModel(model, category, material);
    model.Add<Animator>(Cached("Show " + NameOf(category), [&] { return FormShow(category); }));
    return model.SetLayerDeep(layers::Preview);
}

theme::Sprite ItemPortrait(Category category, int index) {
    theme::PortraitView view{125, 16};
    if (IsWeapon(category)) view = {100, 8};
    if (category == Category::Robot) view = {160, 4, 0.42f};
    if (category == Category::Eagle || category == Category::Dragon) view = {140, 32};
    return theme::Portrait(
        fmt::format("{} {}", NameOf(category), index),
        [&](Object& sitter) {
            // The material is made for this one skin, so portraits of the same category can
            // differ.
            Object& model = AddItemModel(sitter, category, FixedMaterial(SkinSetOf(category), index));
            if (IsWeapon(category)) model.SetLocalRotation(Euler(category == Category::Melee ? 42 : -28, 0, 0));
        },
        view);
}

// Materials and textures are matched by position, so both halves must list robot, car, tiger and
// SMG in the same order. The arguments are skin indices.
FourSkins SkinsFor(int robot, int car, int tiger, int gun) {
    return {{PlayMaterial(SkinSet::Robot)},       {PlayMaterial(SkinSet::Vehicle)},
            {PlayMaterial(SkinSet::Tiger)},       {PlayMaterial(SkinSet::SMG)},
            {SkinTexture(SkinSet::Robot, robot)}, {SkinTexture(SkinSet::Vehicle, car)},
            {SkinTexture(SkinSet::Tiger, tiger)}, {SkinTexture(SkinSet::SMG, gun)}};
}

}  // namespace content
