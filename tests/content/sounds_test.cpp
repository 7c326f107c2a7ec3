/*
 * Judges sounds by their samples, both in the clips themselves and in the recorded mix. Peak
 * reduces either to its loudest value, and the mix tests compare such peaks between channels,
 * settings or numbers of copies. Recording has to start before the sound does, and each
 * TakeRecording follows a stretch of running time.
 */
#include "content/sounds/sounds.h"

#include "engine/audio/output.h"
#include "support/game_test.h"

using namespace engine;
using namespace content;

namespace {

using Sound = GameTest;

// The mix alternates left and right samples, so first 0 with stride 2 reads the left channel and
// first 1 the right. An empty list gives 0.
float Peak(const std::vector<float>& samples, size_t first = 0, size_t stride = 1) {
    float peak = 0;
    for (size_t i = first; i < samples.size(); i += stride) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

TEST_F(Sound, ClipsAreAudibleUnclippedAndAsLongAsTheySay) {
    for (auto& clip : {sounds::Click(), sounds::Explosion(), sounds::Fanfare(), sounds::Engine(), music::Fight(),
                       Line("The city needs you."), Line("Never.", voices::Villain)}) {
        auto& data = clip->Data();
        EXPECT_THAT(Peak(data.values), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.95f))) << clip->name;
        EXPECT_NEAR(clip->Length(), static_cast<float>(data.values.size()) / data.rate, 0.01) << clip->name;
        EXPECT_NEAR(data.values.back(), data.values.front(), 0.08) << clip->name << " clicks";
    }
}

TEST_F(Sound, SourcePlaysByRealTimeWithoutASoundCard) {
    auto& source = NewObject("source").Add<AudioSource>();
    // With the game clock stopped, the clip can only reach its end by real time.
    timing::SetScale(0);
    source.PlayOneShot(sounds::Explosion());
    RunFor(sounds::Explosion()->Length() - 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(audio::TakeStartedClips(), testing::ElementsAre("explosion"));
}

TEST_F(Sound, MixPlacesSoundsAndHonoursTheListener) {
    ASSERT_TRUE(audio::StartRecording());
    auto& source = AddLoop(NewObject("right", {5, 0, 0}), sounds::Engine(), 1, true);
    RunFor(0.5f);
    auto mix = audio::TakeRecording();
    EXPECT_GT(Peak(mix, 1, 2), 1.5f * Peak(mix, 0, 2));
    audio::SetListenerVolume(0);
    for (bool ignores : {false, true}) {
        source.ignoreListenerVolume = ignores;
        RunFor(0.3f);
        // This stretch is thrown away, so the peak below is measured once the new setting has
        // settled.
        audio::TakeRecording();
        RunFor(0.3f);
        EXPECT_EQ(Peak(audio::TakeRecording()) > 0.01f, ignores);
    }
}

TEST_F(Sound, SharedSourceHeardFromTheWorldPlaceItIsGivenAtItsOwnVolume) {
    ASSERT_TRUE(audio::StartRecording());
    // The source stands far to the right while the sound is placed to the left, so a louder left
    // channel shows that the given place wins.
    auto& shared = NewObject("shared", {20, 0, 0}).Add<AudioSource>();
    for (float volume : {0.f, 1.f}) {
        shared.volume = volume;
        shared.PlayOneShotAt(sounds::Explosion(), {-8, 0, 2});
        RunFor(0.5f);
        auto mix = audio::TakeRecording();
        if (volume > 0) {
            EXPECT_GT(Peak(mix, 0, 2), 1.5f * Peak(mix, 1, 2));
        } else {
            EXPECT_LT(Peak(mix), 0.001f);
        }
    }
}

TEST_F(Sound, CopiesOfAClipStartedTogetherSwellWithoutStackingUp) {
    ASSERT_TRUE(audio::StartRecording());
    std::vector<float> peaks;
    for (int copies : {1, 4}) {
        for (int i = 0; i < copies; ++i) audio::Play(sounds::Punch(), 0.25f);
        RunFor(0.5f);
        peaks.push_back(Peak(audio::TakeRecording()));
    }
    // Four copies may peak at about twice one copy, the square root of their number, and not at
    // four times. If one peaks at 0.2, four must lie between 0.36 and 0.44.
    EXPECT_NEAR(peaks[1], 2 * peaks[0], 0.2f * peaks[0]);
}

}  // namespace
