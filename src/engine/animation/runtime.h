// An animator's working state, shared by its source files.
#pragma once

#include <map>

#include "engine/animation/controller.h"

namespace engine {

using JointChanges = std::vector<JointChange>;

/// One state as it plays.
struct Animator::Playback {
    int state = -1;
    float time = 0;     ///< normalised
    float seconds = 0;  ///< for the clips of a blend that run freely
    bool raisesEvents = true, fresh = true;
    std::vector<float> weights;  ///< of the state's motions
};

struct Animator::LayerRun {
    struct Request {
        int state;
        float seconds, time;
    };
    Playback current, fading;  ///< a fade without a fading state starts from `frozen`
    float fadeSeconds = 0, fadeElapsed = 0;
    JointChanges shown, frozen;
    std::optional<Request> request;
    float weight = 1;
    std::vector<bool> masked;  ///< joints that it leaves alone

    bool IsFading() const { return fadeElapsed < fadeSeconds; }
    float Arrived() const { return IsFading() ? SmoothStep(fadeElapsed / fadeSeconds) : 1; }
};

struct Animator::Runtime {
    struct Joint {
        Ref<Object> object;
        JointChange rest;
    };
    struct Goal {
        Vec3 position;
        Quat rotation;
        float weight = 0;
    };
    struct Parameter {
        float value = 0, velocity = 0;
    };

    Parameter& operator[](std::string_view name);
    float Value(std::string_view name) const;

    std::map<std::string, Parameter, std::less<>> parameters;
    std::map<std::string, Event<>> events;
    std::vector<LayerRun> layers;
    std::map<int, std::vector<std::unique_ptr<StateBehaviour>>> behaviours;  ///< by state
    std::vector<const std::string*> dueEvents;
    Vec3 rootMotion;
    int resets = 0;  ///< tells a run that a callback switched the object off under it
    bool listed = false, bound = false;

    std::vector<Joint> joints;
    JointChanges fadePose, clipPose, under;
    Ref<RootMotionReceiver> rootReceiver;
    Ref<IkReceiver> ikReceiver;
    std::array<std::array<Ref<Object>, 3>, 2> arms;
    Ref<Object> head, chest;
    std::array<Goal, 2> hands;
    Goal look;
    float lookBodyWeight = 0;
};

}  // namespace engine
