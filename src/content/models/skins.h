// The shop's skins, and the shared materials that wear them.
#pragma once

#include "content/models/kit.h"

namespace content {

/// What a set of skins is for, in the order of the shop's categories.
enum class SkinSet { Melee, Pistol, Rifle, ShotGun, SMG, Robot, Vehicle, Dragon, Horse, Eagle, Snake, Tiger };

struct ShopSkin {
    std::string name;
    SkinColors colors;
};

/// Six for the robot and the vehicle, three for the others.
const std::vector<ShopSkin>& SkinsOf(SkinSet set);
TexturePtr SkinTexture(SkinSet set, int index);
/// The material of the models in play, and that of the shop's preview. Both start with the first skin.
MaterialPtr PlayMaterial(SkinSet set);
MaterialPtr ShopMaterial(SkinSet set);
/// A material that always wears this skin, for portraits and showcases.
MaterialPtr FixedMaterial(SkinSet set, int index);

}  // namespace content
