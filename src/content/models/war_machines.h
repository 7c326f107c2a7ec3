// Armed vehicles. Each is built below `object`, faces +Z with its origin on the ground, and returns its "Rig".
#pragma once

#include "content/models/kit.h"

namespace content {

namespace armed_car {
inline constexpr float kWheelRadius = 0.46f;
inline const Vec3 kFrontRightWheel{1, kWheelRadius, 1.45f}, kSize{2.2f, 1.4f, 4.7f};
}  // namespace armed_car

/// The player's car, with the joints "Body", "FrontWheelL", "RearWheelL", "GunL" (spins about Z) and the sockets
/// "MuzzleL", "LauncherL", "ExhaustL" (and R). Without a material it wears the equipped skin.
Object& AddArmedCar(Object& object, MaterialPtr material = {});
/// With "Turret", "Barrel" and "Muzzle".
Object& AddTank(Object& object);
/// A tank on four jets, with "Body", "Turret", "Barrel", "Muzzle", "JetFrontL" and "JetRearL" (and R).
Object& AddFlyingTank(Object& object);
/// With "Body", "Rotor" (spins about Y), "TailRotor" (about X) and "Muzzle". A gunship, unless given another skin.
Object& AddHelicopter(Object& object, MaterialPtr material = {});
/// A missile platform on the biped rig's legs, with "Muzzle".
inline constexpr float kWalkerLegLength = 2.2f;
Object& AddWalker(Object& object);

}  // namespace content
