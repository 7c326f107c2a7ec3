// The abilities that keep the robot on the ground and move it over and above it.
#pragma once

#include "player/damage.h"
#include "player/robot/robot_controller.h"

namespace game {

class PlayerStamina;

/// On a player body's foot trigger: whether it stands on open ground.
class checkIsGrounded : public Component {
public:
    bool isGrounded = false;

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnSwitchOff() override { isGrounded = false; }
};

namespace Ostrel {

/// Finds the ground and holds the robot's feet on it.
class CheckGrounded : public CharacterAbility {
public:
    bool isGrounded = false;
    LayerMask groundedLayerMask = layers::Solid;

    void CheckGroundStatus();
    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnDead() override {}

private:
    bool IsWedged() const;
};

/// Walks and sprints in the camera's frame, at the pace of the animation.
class FreeMovementAbility : public CharacterAbility {
public:
    Ref<PlayerStamina> playerStamina;
    Event<bool> isSprintingEvent;
    Ref<Object> sprintParticles;
    float freeMoveMultiplier = 1, sprintMultiplier = 2, tornadoMovement = 1;  ///< of the root motion
    float sprintAddition = 1.5f;
    float rotateSpeed = 8;
    float moveAmount = 0;  ///< above 1 while sprinting
    float mAmt = 0;        ///< the same, smoothed

    bool CanRotate() const;
    bool CanMove() const;
    void RotateCharacter();
    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnAnimatorMoveStep() override;
    void OnDead() override {}

private:
    void OnCreate() override;

    std::string scene;
};

/// Moves in any direction while facing the aim.
class StrafeMovementAbility : public CharacterAbility {
public:
    float strafeSpeedMultiplier = 1;
    float rotateSpeed = 8;
    float forward = 0, strafe = 0;
    bool canStrafe = false;

    bool CanRotate() const;
    bool CanMove() const;
    void RotateCharacter();
    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnAnimatorMoveStep() override;
    void OnDead() override {}
};

/// Jumps, with a blast that hurts everything near.
class JumpAbility : public CharacterAbility {
public:
    float jumpPower = 6;  ///< metres a second
    float m_RunCycleLegOffset = 0.2f;
    LayerMask layerMask = 0;
    Ref<Object> Particle;
    float particlesEnableTime = 0;  ///< seconds from take-off to the blast
    int radius = 0;

    bool CanJump() const;
    void Jump();
    void JumpNow();
    void CastDamage();
    void InitAbility(RobotController& hub) override;
    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnDead() override {}

private:
    float moveAmount = 0;
    Ref<IHitable> ownHitable;
};

/// Adds gravity in the air, and turns a long fall into a glide.
class AirborneAbility : public CharacterAbility {
public:
    float fallToGlideSpeed = 10;
    float m_GravityMultiplier = 2;
    LayerMask groundCheckLayerMask = layers::Solid;
    float minHeightForGlide = 5;
    bool isGliding = false;
    Ref<Object> particles;

    bool CanCheckForAirborne();
    bool EnoughHeightForGlide() const;
    void SetGliding(bool val);
    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnDead() override {}

private:
    void OnSwitchOff() override;
};

/// Free flight in the camera's frame, from one press of its button to the next.
class FlyingAbility : public CharacterAbility {
public:
    bool isFlying = false;
    float flyingMovementSpeed = 0, upDownSpeed = 0;  ///< metres a second
    ObjectList buttonToTurnOn, buttonToTurnOff;      ///< in flight

    bool canFly() const;
    void HardEndFlying() { SetFlying(false); }
    void AttiveDeactiveButton(bool flying);
    void InitAbility(RobotController& hub) override;
    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnDead() override;

private:
    void SetFlying(bool flying);
};

}  // namespace Ostrel
}  // namespace game
