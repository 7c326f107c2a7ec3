// What the player rides and drives. Each is built below `object`, and faces +Z with its origin on the ground.
// Wheels are joints whose names begin with "WheelF", if they steer, or "WheelB".
#pragma once

#include "content/models/kit.h"

namespace content {

enum class Ride { StuntBike, HoverBike, Atv, Skateboard };
void AddRide(Object& object, Ride ride, uint32_t color);
/// The hero, posed on it.
void AddRider(Object& object, Ride ride);

enum class StreetCar { Sports, Gangster, Fire };
void AddStreetCar(Object& object, StreetCar car, uint32_t color);

}  // namespace content
