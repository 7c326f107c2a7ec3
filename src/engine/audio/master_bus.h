// The last stage of the mix, between the mixed sources and the speakers or a recording.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace engine::audio {

/// Lifts the whole mix by one gain, so that every part keeps its balance, and holds its peaks under a ceiling with a
/// short look-ahead, so that a fight that peaks never clips.
class MasterBus {
public:
    explicit MasterBus(int rate, float gain = 1, float ceiling = 1);

    const float gain, ceiling;

    /// Left and right in turn, in place. What comes out lags what went in by the look-ahead.
    void Process(float* samples, size_t frames);

private:
    struct Floor {
        size_t frame;
        float gain;
    };
    const size_t lookAhead;
    const float attack, release;
    std::vector<float> delay;  ///< the look-ahead's frames, left and right in turn
    std::deque<Floor> floors;  ///< the lowest gains that the frames in the look-ahead need, rising
    size_t frame = 0;
    float current = 1;
};

}  // namespace engine::audio
