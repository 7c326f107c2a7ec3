// Values that change over time.
#pragma once

#include "engine/scene/object.h"

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack, OutBounce };
float Eased(Ease ease, float t);

struct TweenOptions {
    Ease ease = Ease::OutQuad;
    float delay = 0;
    bool realTime = false;
    std::function<void()> onComplete;
};

/// Hands `apply` a value every frame, ending exactly on `to`. It runs while `owner` is off and ends with it.
void TweenValue(Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply,
                TweenOptions options = {});
void TweenDelay(Tracked& owner, float seconds, std::function<void()> call, bool realTime = false);
/// Ends the owner's tweens where they are, without completing them.
void StopTweens(const Tracked& owner);

}  // namespace engine
