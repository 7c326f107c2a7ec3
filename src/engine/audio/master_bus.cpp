#include "engine/audio/master_bus.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

namespace {
constexpr float kLookAheadSeconds = 0.005f, kReleaseSeconds = 0.15f;
}  // namespace

MasterBus::MasterBus(int rate, float gain, float ceiling)
    : gain(gain),
      ceiling(ceiling),
      lookAhead(static_cast<size_t>(kLookAheadSeconds * static_cast<float>(rate))),
      // The gain comes down within the look-ahead, so the loud frame meets it already lowered.
      attack(1 - std::exp(-5.f / static_cast<float>(lookAhead))),
      release(1 - std::exp(-1 / (kReleaseSeconds * static_cast<float>(rate)))),
      delay(2 * (lookAhead + 1), 0.f) {}

void MasterBus::Process(float* samples, size_t frames) {
    for (size_t i = 0; i < frames; ++i, ++frame) {
        float left = samples[2 * i] * gain, right = samples[2 * i + 1] * gain;
        float peak = std::max(std::abs(left), std::abs(right));
        float needed = peak > ceiling ? ceiling / peak : 1;
        while (!floors.empty() && floors.back().gain >= needed) floors.pop_back();
        floors.push_back({frame, needed});
        // The window spans the frame that leaves the delay now and every frame behind it.
        while (floors.front().frame + lookAhead + 1 < frame) floors.pop_front();
        float target = floors.front().gain;
        current += (target - current) * (target < current ? attack : release);

        size_t slot = 2 * (frame % (lookAhead + 1));
        float outLeft = delay[slot], outRight = delay[slot + 1];
        delay[slot] = left, delay[slot + 1] = right;
        // The smoothed gain may still lie a hair above what a sudden peak needs: never let that through.
        samples[2 * i] = std::clamp(outLeft * current, -ceiling, ceiling);
        samples[2 * i + 1] = std::clamp(outRight * current, -ceiling, ceiling);
    }
}

}  // namespace engine::audio
