// Hand weapons. Each points along +Z with its handle at the origin, and is sized in rig units to go in a Grip.
#pragma once

#include "content/models/kit.h"

namespace content {

enum class WeaponModel { Melee, Pistol, Rifle, ShotGun, SMG, Launcher };

/// Returns the weapon, with the children "Muzzle" (a blade's tip) and "Foregrip", for the other hand. Without a
/// material it wears the equipped skin. The sword's blade stands up along +Y.
Object& AddWeapon(Object& parent, WeaponModel weapon, MaterialPtr material = {});
/// What enemies' weapons wear.
MaterialPtr EnemyWeaponMaterial();
/// About 0.8 m long, along +Z.
Object& AddRocket(Object& parent);

}  // namespace content
