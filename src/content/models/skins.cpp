/*
 * Holds the table of shop skins and turns its entries into textures and materials. A request goes
 * from the set to its row, from the index to a skin, and then on to Skin and SkinMaterial, which
 * are given a name along with the content. Materials named by purpose start with the first skin
 * and are meant to change, while those named after a skin keep it. Nothing here records which skin
 * is equipped.
 */
#include "content/models/skins.h"

namespace content {

namespace {

using namespace palette;

// Main, second, trim, frame, dark, light, glass, extra.
const std::vector<ShopSkin> kSkins[] = {
    {{"Ion Blade", {Silver, Blue, Amber, Gunmetal, Black, Cyan}},
     {"Ember Blade", {Charcoal, Crimson, Gold, Gunmetal, Black, Orange}},
     {"Venom Blade", {White, Purple, Silver, Charcoal, Black, Lime}}},
    {{"Sidekick", {Silver, Blue, Amber, Gunmetal, Black, Cyan}},
     {"Gilded Fang", {Gold, Black, White, Charcoal, Black, Red}},
     {"Neon Sting", {Purple, White, Pink, Charcoal, Black, Magenta}}},
    {{"Longarm", {Slate, White, Amber, Gunmetal, Black, Cyan}},
     {"Dune Viper", {Sand, Brown, Olive, Charcoal, Black, Amber}},
     {"Red Comet", {Red, Charcoal, White, Gunmetal, Black, Yellow}}},
    {{"Door Knocker", {Steel, Brown, Gold, Gunmetal, Black, Orange}},
     {"Frostbite", {White, Sky, Navy, Slate, Black, Cyan}},
     {"Hazard", {Yellow, Black, Red, Charcoal, Black, Red}}},
    {{"Hornet", {Orange, Charcoal, White, Gunmetal, Black, Yellow}},
     {"Jungle Buzz", {Green, Olive, Sand, Charcoal, Black, Lime}},
     {"Night Chatter", {Navy, Purple, Silver, Charcoal, Black, Magenta}}},
    {{"Vanguard", {Blue, White, Amber, Gunmetal, Black, Cyan}},
     {"Inferno", {Red, Charcoal, Gold, Slate, Black, Amber}},
     {"Ranger", {Olive, Sand, Orange, Charcoal, Black, Lime}},
     {"Phantom", {Charcoal, Purple, Silver, Slate, Black, Magenta}},
     {"Glacier", {White, Teal, Navy, Slate, Black, Cyan}},
     {"Sovereign", {Gold, Black, White, Gunmetal, Black, Red}}},
    {{"Interceptor", {Blue, White, Amber, Gunmetal, Black, Cyan}},
     {"Firebolt", {Red, Charcoal, Gold, Gunmetal, Black, Amber}},
     {"Trooper", {Olive, Sand, Orange, Charcoal, Black, Lime}},
     {"Midnight", {Charcoal, Purple, Silver, Slate, Black, Magenta}},
     {"Blizzard", {White, Teal, Navy, Slate, Black, Cyan}},
     {"Gold Rush", {Gold, Black, White, Gunmetal, Black, Red}}},
    {{"Cinder", {Red, Amber, Orange, Crimson, Black, Yellow, Glass, Cream}},
     {"Jade", {Green, Cream, Lime, Forest, Black, Yellow, Glass, White}},
     {"Tempest", {Navy, Silver, Sky, Charcoal, Black, Cyan, Glass, White}}},
    {{"Chestnut", {0x9A5A2E, White, Blue, Bark, Black, Cyan, Glass, Gold}},
     {"Silver Wind", {White, Steel, Red, Slate, Black, Cyan, Glass, Gold}},
     {"Nightfall", {Gunmetal, Silver, Purple, Magenta, Black, Magenta, Glass, Silver}}},
    {{"Sky Warden", {Brown, White, Amber, Bark, Black, Cyan, Glass, Tan}},
     {"Phoenix", {Red, Yellow, Gold, Crimson, Black, Cyan, Glass, Orange}},
     {"Storm Wing", {Slate, Sky, Silver, Navy, Black, Yellow, Glass, Blue}}},
    {{"Emerald Cobra", {Green, Cream, Yellow, Forest, Black, Amber}},
     {"Coral Fang", {Red, Cream, White, Black, Black, Yellow}},
     {"Void Serpent", {Purple, Silver, Cyan, Charcoal, Black, Cyan}}},
    {{"Bengal", {Orange, White, Pink, Black, Black, Lime}},
     {"Snow Stalker", {White, Silver, Pink, Charcoal, Black, Cyan}},
     {"Shadow Claw", {Gunmetal, Steel, Purple, Cyan, Black, Cyan}}},
};

// Gives each purpose and set its own name, such as "Play 5" and "Shop 5" for the robot, so the
// shop's preview can change without touching the model in play.
std::string Named(const char* use, SkinSet set) { return fmt::format("{} {}", use, static_cast<int>(set)); }

}  // namespace

// The enum's number is the row, so the table must follow the order of SkinSet and have a row for
// each value; nothing checks this. The reference points into a constant table and stays valid
// while the program runs.
const std::vector<ShopSkin>& SkinsOf(SkinSet set) { return kSkins[static_cast<int>(set)]; }

// An index past the end makes at() throw std::out_of_range, and so does a negative one, which
// turns into a huge unsigned number. The texture goes by the skin's bare name, so names must be
// unique across all sets, not just within one.
TexturePtr SkinTexture(SkinSet set, int index) {
    const ShopSkin& skin = SkinsOf(set).at(index);
    return Skin(skin.name, skin.colors);
}

// Index 0 is valid because no row of the table is empty.
MaterialPtr PlayMaterial(SkinSet set) { return SkinMaterial(Named("Play", set), SkinTexture(set, 0)); }
MaterialPtr ShopMaterial(SkinSet set) { return SkinMaterial(Named("Shop", set), SkinTexture(set, 0)); }
// Named after the skin, not the set, so it is separate from the play and shop materials even when
// it shows the same first skin. A bad index throws here as in SkinTexture.
MaterialPtr FixedMaterial(SkinSet set, int index) {
    return SkinMaterial(SkinsOf(set).at(index).name, SkinTexture(set, index));
}

}  // namespace content
