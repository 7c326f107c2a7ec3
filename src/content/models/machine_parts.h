// Cylinders that lie down, which most machines need.
#pragma once

#include "content/models/kit.h"

namespace content {

/// Along Z.
inline Shape Disc(float radius, float depth, Paint paint, int sides = 8) {
    return Cylinder(radius, depth, paint, sides).Turned(90);
}
/// Along X.
inline Shape Axle(float radius, float width, Paint paint, int sides = 8) {
    return Cylinder(radius, width, paint, sides).Turned(0, 0, 90);
}

}  // namespace content
