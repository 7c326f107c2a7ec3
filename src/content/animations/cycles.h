// Waves for clips that go round, by laps instead of radians.
#pragma once

#include "engine/math/math.h"

namespace content::clips {

inline float Sine(float laps) { return std::sin(2 * engine::kPi * laps); }
inline float Cosine(float laps) { return std::cos(2 * engine::kPi * laps); }

}  // namespace content::clips
