/*
 * Plays the part of an ad network with the game's own clips. A load fills one slot per format, a
 * show empties it and freezes time and sound, and Close restores both. Results are raised as
 * events on a later frame, so a caller never gets its answer inside its own request.
 */
#include "platform/ads.h"

#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/input/input.h"
#include "engine/scene/per_game.h"
#include "engine/scene/timing.h"

namespace platform {

using namespace engine;

HouseAds& LocalAds() { return PerGame<HouseAds>(); }
AdService& Ads() { return LocalAds(); }

void HouseAds::Initialize(const Account&) {
    PostToNextFrame([this] { onInitialized.Raise(); });
}

void HouseAds::Load(AdFormat format, const std::string& unitId) {
    PostToNextFrame([=, this] {
        if (fill) loadedUnits[static_cast<int>(format)] = unitId;
        (fill ? onLoaded : onLoadFailed).Raise(format);
    });
}

void HouseAds::Show(AdFormat format) {
    if (showing || !IsReady(format)) return;
    showing = format;
    // Taking the unit out of its slot means that each showing needs a fresh load.
    AdInfo info{"House", *std::exchange(loadedUnits[static_cast<int>(format)], std::nullopt),
                format == AdFormat::Rewarded ? "REWARDED" : "APPOPEN"};
    PostToNextFrame([=, this] {
        timeScaleBefore = timing::Scale();
        volumeBefore = audio::ListenerVolume();
        timing::SetScale(0);
        audio::SetListenerVolume(0);
        input::ReleaseAll();
        onRevenuePaid.Raise(info);
        onPresent.Raise(format);
        // With nobody to draw the clip, nobody would call Close, and the game would stay frozen.
        if (!onPresent.HasListeners()) Close(true);
    });
}

void HouseAds::Close(bool watchedToEnd) {
    if (!showing) return;
    // Clearing showing first makes a second Close return early, so the reward is raised once at
    // most.
    AdFormat format = *std::exchange(showing, std::nullopt);
    // A real-time step of the game may have set these under the clip; its word is the later one.
    if (timing::Scale() == 0) timing::SetScale(timeScaleBefore);
    if (audio::ListenerVolume() == 0) audio::SetListenerVolume(volumeBefore);
    PostToNextFrame([=, this] {
        if (watchedToEnd && format == AdFormat::Rewarded) onReward.Raise();
        onHidden.Raise(format);
    });
}

}  // namespace platform
