#pragma once

#include "core/prelude.h"

namespace game::Ostrel {

/// Moves or turns objects to a target, a physics step at a time, and calls back on arrival.
class Tweener : public Component {
public:
    using OnFinish = std::function<void()>;

    struct Tween {
        virtual ~Tween() = default;
        virtual void Update() = 0;
        Ref<Object> Transform;
        float Time = 0, Timeout = 0;  ///< its duration, and how much of that has passed
        OnFinish callback;

    protected:
        /// Counts a step; gives how far along that leaves it.
        float Advance();
    };
    struct TweenPos : Tween {
        void Update() override { Transform->SetPosition(Lerp(StartPos, TargetPos, Advance())); }
        Vec3 TargetPos, StartPos;
    };
    struct TweenRot : Tween {
        void Update() override { Transform->SetRotation(Slerp(StartRot, TargetRot, Advance())); }
        Quat TargetRot, StartRot;
    };

    static inline Ref<Tweener> Instance;
    void MoveTo(Object& object, Vec3 target, float time, OnFinish callback = {});
    void RotateTo(Object& object, Quat target, float time, OnFinish callback = {});

private:
    void OnCreate() override { Instance = this; }
    void OnPhysicsStep() override;
    template <class Kind>
    Kind& Queue(Object& object, float time, OnFinish callback);

    std::vector<std::unique_ptr<Tween>> tweens;
};

}  // namespace game::Ostrel
