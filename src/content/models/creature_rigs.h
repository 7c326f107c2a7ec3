// The measures that the creatures' models and their clips share.
#pragma once

#include "engine/math/math.h"

namespace content {

/// Body > ForeLegL > ForeShinL > ForePawL, and the same for Hind and for R. The legs rest straight.
struct FourLegs {
    float bodyHeight, bone, pawHeight;
    engine::Vec3 fore, hind;  ///< the right sockets, from the body
};
inline const FourLegs kTigerLegs{1.02f, .44f, .09f, {.26f, -.12f, .62f}, {.25f, -.12f, -.66f}};
inline const FourLegs kHorseLegs{1.5f, .62f, .12f, {.24f, -.17f, .62f}, {.25f, -.17f, -.66f}};

/// Tails are chains of joints, Tail1 onward.
inline constexpr int kSnakeLinks = 10, kDragonTailLinks = 4, kTigerTailLinks = 3;

}  // namespace content
