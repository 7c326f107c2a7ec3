// Small components of the forms' bodies and of their effects.
#pragma once

#include "core/prelude.h"

namespace engine {
class Animator;
class Camera;
struct Texture;
}  // namespace engine

namespace game {

/// A body takes the place of one of another size and attitude. This levels it, stops it, and moves it clear of walls.
class SafeArrival : public Component {
public:
    explicit SafeArrival(float radius) : radius(radius) {}
    float radius;  ///< of the room that the body needs

private:
    void OnSwitchOn() override;
    bool HasRoomAt(Vec3 feet) const;
};

/// The weight and footing of an animal, whose mover only pushes it forward.
class AnimalFooting : public Component {
public:
    float extraGravity = 14;

private:
    void OnPhysicsStep() override;
};

/// Hides a model for as long as its effect plays.
class EnableModelAfterAnimation : public Component {
public:
    Ref<Animator> playerTransformationAnimation;
    Ref<Object> ModelToEnableAfterAnimation;

private:
    void OnSwitchOn() override { StartRoutine(Play()); }
    Routine Play();
};

/// Holds notices that a scene may bind.
class EnableParticlesDuringTransformation : public Component {
public:
    static inline Ref<EnableParticlesDuringTransformation> Instance;
    Event<> OnEnableAnimation, DuringAnimation, onDisableAnimation;

private:
    void OnSwitchOn() override {
        if (!Instance) Instance = this;
    }
};

/// These only mark their objects.
class iamPlayer : public Component {
public:
    bool robot = false, car = false, tiger = false, flyShark = false;
};
class showTarget : public Component {
public:
    std::shared_ptr<Texture> TargetLockOnTexture, TargetLockedTexture;
    Ref<Camera> CurrentCamera;
};

}  // namespace game
