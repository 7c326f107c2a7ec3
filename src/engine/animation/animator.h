#pragma once

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace engine {

class Animator;
class AnimationController;

/// Rides on a state of a controller; each animator has its own copy. `time` is the state's normalised time.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator&, float /*time*/) {}
    virtual void OnStateUpdate(Animator&, float /*time*/) {}
    virtual void OnStateMove(Animator&, float /*time*/) {}
    virtual void OnStateExit(Animator&, float /*time*/) {}
};

/// A component beside an animator that applies the root motion itself.
class RootMotionReceiver {
public:
    virtual ~RootMotionReceiver() = default;
    virtual void OnRootMotion() = 0;
};

/// A component beside an animator that sets its hand and look goals, every frame.
class IkReceiver {
public:
    virtual ~IkReceiver() = default;
    virtual void OnIk() = 0;
};

enum class Hand { Left, Right };

/// Poses the named joints below its object by a controller. Switching the object off resets it.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimationController> controller);
    ~Animator() override;

    float speed = 1;
    bool appliesRootMotion = false;
    bool realTime = false;

    /// A parameter reads as 0 until it is set.
    void SetFloat(std::string_view name, float value);
    void SetFloat(std::string_view name, float value, float dampTime, float delta);
    void SetInt(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    /// These find the state in whichever layer has it, and enter it at this frame's animation stage.
    /// A state that no layer has is a fault.
    void Play(std::string_view state, float normalizedTime = 0);
    void CrossFade(std::string_view state, float seconds);
    bool HasState(std::string_view state) const;
    /// While it fades, it is in the state that it fades to.
    bool IsInState(std::string_view state, int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    float NormalizedTime(int layer = 0) const;
    void SetLayerWeight(int layer, float weight);

    /// This frame's root motion, in world space.
    Vec3 DeltaPosition() const;
    /// Goals last one frame. They move the joints ArmL, ForearmL, HandL (and R), Head and Chest. A limb rests
    /// hanging down; the goal's forward axis is where the fingers point.
    void SetHandGoal(Hand hand, Vec3 position, Quat rotation, float weight);
    void SetLookAt(Vec3 point, float weight, float bodyWeight = 0);

    /// The event that clips raise under this name.
    Event<>& ClipEvent(const std::string& name);

    /// Runs every animator for one frame.
    static void RunAll();

private:
    struct Playback;
    struct LayerRun;
    struct Runtime;
    void OnSwitchOn() override;
    void OnSwitchOff() override;
    void Run();
    void Reset();
    void BindJoints();
    void Request(std::string_view state, float seconds, float normalizedTime);
    void ChooseState(int layer);
    void Enter(int layer, int state, float seconds, float normalizedTime);
    void Advance(Playback& playback, float delta, float weight);
    void Notify(const Playback& playback, void (StateBehaviour::*step)(Animator&, float));
    void PoseJoints();
    void PassRootMotion();
    void SolveGoals();

    std::shared_ptr<const AnimationController> controller;
    std::unique_ptr<Runtime> runtime;
};

}  // namespace engine
