/*
 * Changes values over time through callbacks. TweenValue appends an entry to a per-game deque, and
 * RunTweens has Advance turn the elapsed time of each entry into an eased value. An entry whose
 * owner reads as empty is over, whether it completed, was stopped or outlived its owner. Such
 * entries are erased only after the loop, so indices hold while callbacks run.
 */
#include "engine/scene/tween.h"

#include <deque>

#include "engine/core.h"
#include "engine/stages.h"

namespace engine {
namespace {

struct Running {
    Ref<Tracked> owner;  ///< emptied when the tween is over
    float from, to, seconds, elapsed;
    std::function<void(float)> apply;
    TweenOptions options;
};
// A deque, because a callback may add tweens while its own is in use.
using Tweens = std::deque<Running>;

// The arcs meet at 1, as 7.5625 is 2.75 squared: the second is 0.5 / 2.75 from its middle at
// either edge, giving 0.25 + 0.75.
float Bounce(float t) {
    auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

void Advance(Running& tween) {
    tween.elapsed += tween.options.realTime ? timing::RealDelta() : timing::Delta();
    if (tween.elapsed < 0) return;
    if (tween.elapsed < tween.seconds) {
        float t = Eased(tween.options.ease, tween.elapsed / tween.seconds);
        return tween.apply(tween.from + (tween.to - tween.from) * t);
    }
    // Emptied before the callbacks, so the tween is over even if one of them throws.
    tween.owner = nullptr;
    tween.apply(tween.to);
    if (tween.options.onComplete) tween.options.onComplete();
}

}  // namespace

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(t * kPi);
        case Ease::InBack: return t * t * (2.7f * t - 1.7f);
        // InBack mirrored: at 0.5 InBack gives -0.0875, so this overshoots to 1.0875.
        case Ease::OutBack: return 1 - Eased(Ease::InBack, left);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

void TweenValue(Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply,
                TweenOptions options) {
    PerGame<Tweens>().push_back({owner, from, to, seconds, -options.delay, std::move(apply), std::move(options)});
}

void TweenDelay(Tracked& owner, float seconds, std::function<void()> call, bool realTime) {
    TweenValue(owner, 0, 1, seconds, [](float) {}, {.realTime = realTime, .onComplete = std::move(call)});
}

void StopTweens(const Tracked& owner) {
    for (auto& tween : PerGame<Tweens>()) {
        if (tween.owner.Get() == &owner) tween.owner = nullptr;
    }
}

void stages::RunTweens() {
    auto& tweens = PerGame<Tweens>();
    // Tweens added by a callback lie beyond the count and first advance in the next run.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (tweens[i].owner) Guarded(*tweens[i].owner, "tween", [&] { Advance(tweens[i]); });
    }
    std::erase_if(tweens, [](const Running& tween) { return !tween.owner; });
}

}  // namespace engine
