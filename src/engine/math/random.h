#pragma once

#include "engine/math/math.h"

namespace engine {

/// A repeatable stream of random numbers.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : state(seed) {}

    /// In [0, 1).
    float Value();
    float Range(float min, float max);
    /// Excludes `max`; gives `min` for an empty range.
    int Range(int min, int max);
    bool Chance(float probability) { return Value() < probability; }
    Vec3 InsideSphere();
    Vec2 InsideCircle();
    template <class List>
    auto& Pick(List& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }

private:
    uint64_t Next();
    uint64_t state;
};

/// The game's one seeded source. Generators of fixed content keep a stream of their own.
RandomStream& Random();

}  // namespace engine
