// The city's everyday cars.
#pragma once

#include "content/models/kit.h"

namespace content {

enum class CarBody { Saloon, Hatchback, Taxi, Van, Pickup, Coupe, Count };

inline constexpr float kCarWheelRadius = 0.36f;
/// Width, height and length.
Vec3 CarSize(CarBody body);
/// Stands on the object's origin and faces +Z. Its joints are "Body", "WheelFL", "WheelFR", "WheelBL" and "WheelBR".
void AddCar(Object& object, CarBody body, uint32_t color);
/// A navy saloon with white doors and a bar of lamps, built as AddCar builds its saloon.
void AddPoliceCar(Object& object);

}  // namespace content
