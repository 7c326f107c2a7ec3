/*
 * Turns a 64-bit state into repeatable random numbers and points. Every draw goes through Next, so
 * the number and order of calls decide what later callers get.
 */
#include "engine/math/random.h"

#include "engine/scene/per_game.h"

namespace engine {

// SplitMix64: unlike the standard distributions, it gives the same city with every compiler.
uint64_t RandomStream::Next() {
    uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

// The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up to
// 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // The 64-bit span can't overflow, even from the lowest int to the highest.
    return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
}

Vec3 RandomStream::InsideSphere() {
    while (true) {
        Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (Length(point) <= 1) return point;
    }
}

Vec2 RandomStream::InsideCircle() {
    while (true) {
        Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (Length(point) <= 1) return point;
    }
}

RandomStream& Random() { return PerGame<RandomStream>(); }

}  // namespace engine
