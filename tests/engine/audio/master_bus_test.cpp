#include "engine/audio/master_bus.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

using engine::audio::MasterBus;

namespace {

constexpr int kRate = 44100;

/// A stereo tone whose loudness jumps: quiet, then a burst far over the ceiling, then quiet again.
std::vector<float> QuietBurstQuiet(float quiet, float loud, float seconds) {
    std::vector<float> samples;
    auto frames = static_cast<size_t>(seconds * kRate);
    for (size_t i = 0; i < 3 * frames; ++i) {
        float level = i / frames == 1 ? loud : quiet;
        float wave = level * std::sin(2 * std::numbers::pi_v<float> * 220 * static_cast<float>(i) / kRate);
        samples.insert(samples.end(), {wave, -wave});
    }
    return samples;
}

float Peak(const std::vector<float>& samples, size_t from, size_t to) {
    float peak = 0;
    for (size_t i = 2 * from; i < 2 * to; ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

TEST(MasterBus, LiftsTheMixEvenlyAndHoldsABurstUnderTheCeilingInSmallBlocks) {
    const float gain = 2, ceiling = 0.84f;
    auto samples = QuietBurstQuiet(0.1f, 0.9f, 0.5f);
    auto frames = samples.size() / 2, third = frames / 3;
    MasterBus bus(kRate, gain, ceiling);
    // As a sound card asks: a few hundred frames at a time, which the look-ahead spans.
    for (size_t at = 0; at < frames; at += 333)
        bus.Process(samples.data() + 2 * at, std::min<size_t>(333, frames - at));

    EXPECT_LE(Peak(samples, 0, frames), ceiling);
    EXPECT_NEAR(Peak(samples, third / 2, third), 0.1f * gain, 0.005f) << "the quiet part is lifted by the gain alone";
    EXPECT_GT(Peak(samples, third + third / 2, 2 * third), 0.97f * ceiling) << "the burst is held at the ceiling";
    EXPECT_NEAR(Peak(samples, 2 * third + third / 2, frames), 0.1f * gain, 0.005f) << "and lets go after it";
}

TEST(MasterBus, ASingleSpikeIsCaughtBeforeItLeaves) {
    std::vector<float> samples(2 * 4000, 0.f);
    samples[2 * 2000] = 4, samples[2 * 2000 + 1] = -4;
    MasterBus bus(kRate, 1, 0.84f);
    bus.Process(samples.data(), 4000);
    float peak = Peak(samples, 0, 4000);
    EXPECT_LE(peak, 0.84f);
    EXPECT_GT(peak, 0.5f) << "the spike still sounds";
    // Only the limiter's gain shapes the spike's neighbours, which were silent.
    EXPECT_EQ(std::ranges::count_if(samples, [](float s) { return s != 0; }), 2);
}

}  // namespace
