/*
 * Drives queued moves and turns from the physics step. A tween takes its start from the object
 * when queued, advances one fixed step at a time, and is erased after the pass in which it arrives
 * or its object is found gone.
 */
#include "core/utility/tweener.h"

namespace game::Ostrel {

float Tweener::Tween::Advance() {
    Timeout += timing::kPhysicsStep;
    // Fifty steps of 0.02 s add up to just under a second.
    if (Timeout >= Time - 1e-4f) Timeout = std::max(Timeout, Time);
    // A time of zero or less counts as arrived on the first step, without dividing.
    return Time > 0 ? Timeout / Time : 1;
}

template <class Kind>
Kind& Tweener::Queue(Object& object, float time, OnFinish callback) {
    auto& tween = *tweens.emplace_back(std::make_unique<Kind>());
    tween.Transform = object;
    tween.Time = time;
    tween.callback = std::move(callback);
    return static_cast<Kind&>(tween);
}

void Tweener::MoveTo(Object& object, Vec3 target, float time, OnFinish callback) {
    auto& tween = Queue<TweenPos>(object, time, std::move(callback));
    tween.StartPos = object.Position();
    tween.TargetPos = target;
}

void Tweener::RotateTo(Object& object, Quat target, float time, OnFinish callback) {
    auto& tween = Queue<TweenRot>(object, time, std::move(callback));
    tween.StartRot = object.Rotation();
    tween.TargetRot = target;
}

void Tweener::OnPhysicsStep() {
    // What a callback queues lies past `count`, and so starts with the next step.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        Tween& tween = *tweens[i];
        if (!tween.Transform) continue;
        tween.Update();
        if (tween.Timeout < tween.Time) continue;
        // Marks it for the erase below. Erasing waits until the loop ends, and `tween` stays valid
        // if the callback grows the list, since the list holds pointers.
        tween.Transform = nullptr;
        if (tween.callback) tween.callback();
    }
    std::erase_if(tweens, [](auto& tween) { return !tween->Transform; });
}

}  // namespace game::Ostrel
