// The player's launchers, ready to fire, and the looks of their shots.
#pragma once

#include "world/vehicles/car_weapons.h"

namespace content {
using namespace game;

/// What the player's shots strike.
inline constexpr LayerMask kShotLayers = layers::Solid | MaskOf(layers::Enemy, layers::Civilian, layers::Traffic);

/// Each is a child of `mount` that faces forward. Given a camera it aims through the crosshair, else straight ahead.
kits::Launcher& AddMiniGun(Object& mount, Vec3 position, Ref<Camera> camera, Color color);
/// Seeking missiles, from `position` and its mirror image in turn.
kits::Launcher& AddMissileRack(Object& mount, Vec3 position, Ref<Camera> camera);
/// The same rack for a model on a stage: its missiles are slow, strike nothing and show only to stage cameras.
kits::Launcher& AddShowMissileRack(Object& mount, Vec3 position);
/// A seeking ball of fire that explodes.
kits::Launcher& AddFireballLauncher(Object& mount, Vec3 position, Ref<Camera> camera, Color color);
/// A stream of fire from `mouth`, a joint below `mount`.
kits::Launcher& AddFlameThrower(Object& mount, Object& mouth, Ref<Camera> camera);

}  // namespace content
