#include "engine/audio/speech.h"

#include <flite/flite.h>

#include <mutex>

extern "C" {
cst_voice* register_cmu_us_slt(const char*);
cst_voice* register_cmu_us_rms(const char*);
cst_voice* register_cmu_us_awb(const char*);
cst_voice* register_cmu_us_kal16(const char*);
}

namespace engine {

AudioClip::Samples Speak(const std::string& text, Voice voice) {
    static std::mutex oneAtATime;
    std::unique_lock lock(oneAtATime);
    static cst_voice* const speakers[] = {register_cmu_us_slt(nullptr), register_cmu_us_rms(nullptr),
                                          register_cmu_us_awb(nullptr), register_cmu_us_kal16(nullptr)};
    cst_voice* speaker = speakers[static_cast<int>(voice.speaker)];
    // The pitch comes from playing it faster or slower, so the speaking rate makes up for that.
    feat_set_float(speaker->features, "duration_stretch", voice.pitch / voice.pace);
    std::unique_ptr<cst_wave, void (*)(cst_wave*)> wave(flite_text_to_wave(text.c_str(), speaker), delete_wave);
    lock.unlock();
    if (!wave || wave->num_samples == 0) return {std::vector<float>(1)};

    AudioClip::Samples spoken{{wave->samples, wave->samples + wave->num_samples},
                              static_cast<int>(static_cast<float>(wave->sample_rate) * voice.pitch)};
    size_t echo = spoken.rate / 110;
    float peak = 1;
    for (size_t i = 0; i < spoken.values.size(); ++i) {
        if (i >= echo) spoken.values[i] += 0.6f * voice.metallic * spoken.values[i - echo];
        peak = std::max(peak, std::abs(spoken.values[i]));
    }
    // Speech packs more power under its peak than the game's other sounds; this keeps a line as loud as they are.
    for (float& value : spoken.values) value *= 0.55f / peak;
    return spoken;
}

}  // namespace engine
