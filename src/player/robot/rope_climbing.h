// Roping to walls and climbing them, and pulling things with the rope.
#pragma once

#include "engine/physics/physics.h"
#include "player/robot/robot_controller.h"

namespace game::Ostrel {

class Rope;

class IRopeInteractable {
public:
    virtual ~IRopeInteractable() = default;
};

class IRopeClimbable : public IRopeInteractable {};

class IRopeDragable : public IRopeInteractable {
public:
    virtual Ref<Body> GetRigidBody() const = 0;
    virtual void OnPush() = 0;
};

/// Marks its object as climbable.
class DummyClimableBuilding : public Component, public IRopeClimbable {};

/// Marks its object as something that the rope pulls at.
class DrageableTessting : public Component, public IRopeDragable {
public:
    Ref<Body> GetRigidBody() const override { return rb; }
    void OnPush() override {}

private:
    void OnStart() override;

    Ref<Body> rb;
};

/// Two rays that tell whether a wall is in front of the robot and whether its top is reached.
class ClimbingSensors : public Component {
public:
    float RaycastLength = 1;
    Ref<Object> TopPoint, BottomPoint, playerTransform;
    LayerMask HookLayerMask = layers::Solid;
    int maxNoWallTick = 10;  ///< checks for which a lost wall still counts
    float disableTime = 1;

    void CheckWall(bool& hasWall, bool& shouldClimbToTop);
    void DisableSensorsForJumpOffTheWall();
    void EnableSensors() { disabled = false; }

private:
    bool prevHasWall = false, disabled = false;
    int timer = 0;
    float lastCheckTime = 0;
};

/// Shoots the rope along the aim: flies to a building and climbs it, or pulls a car or a person.
class RopeClimbingAbility : public CharacterAbility {
public:
    enum class RopeShootState { FlyStarting, DragStarting, Flying, Default };

    float ropeCheckDistance = 250;
    float ropeExpandTime = 0.25f, ropeStaraighteningTime = 0.15f;
    float forceToPull = 20;  ///< metres a second
    float dragDelay = 1.2f, flyStartDelay = 0.4f, extraDelayForReshoot = 0.8f;
    LayerMask ropeLayerMask = layers::Solid;
    float ropeStartForce = 300;
    float ropeForce = 500;           ///< times the physics step, the speed of the flight
    float climbDotParameter = 0.5f;  ///< a surface whose normal points up more than this is not climbed
    Vec3 movingTargetOffset{0, 0.5f, 0};
    Ref<ClimbingSensors> climbingSensor;
    Ref<Rope> actualRope;

    bool ropeIsActive = false, isClimbing = false;
    RopeShootState ropeState = RopeShootState::Default;

    void RopeButtonClick();
    void HandleRopeStages();
    void ShootRope();
    void BeginRopeFlyStage();
    void RopeFlyStart();
    void RopeFlying();
    bool IsClimbAngle(Vec3 normal) const { return std::abs(normal.y) < climbDotParameter; }
    void RopeFlyFinish();
    void CancelRopeFly();
    void BeginDragStage();
    void DragObject();
    void Push(Body& body);
    void LookAtTargetPoint();
    Vec3 targetDirection() const { return Normalize(target.point - Robot().Position()); }
    void ShowHideWeapon(bool val);

    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnAnimatorMoveStep() override;
    void OnCollisonEnterSteps(const Collision& collision) override;
    void OnDead() override;

private:
    void Climb();
    void ClimbOverTop();
    void LeaveWall(float force, bool turnsAway);
    void BeginStage(RopeShootState stage, std::string_view animation);
    void EndRopeAction();
    void LetGo();
    void ShareFlags();
    std::optional<RayHit> FeelAhead(float distance) const;

    RayHit target;
    float startTime = 0, shootDelay = 0, giveUpTime = 0;
    float climbingDelay = 0;  ///< seconds of settling on the wall left
    bool hasWall = false, climbToTop = false;
    float horizontal = 0, vertical = 0;
};

}  // namespace game::Ostrel
