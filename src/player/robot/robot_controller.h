// The robot's hub, the input that it is fed and the base of the abilities that it drives.
#pragma once

#include "core/prelude.h"
#include "engine/animation/animator.h"

namespace engine {
class Body;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {
class CheckStateWithConfig;
}

namespace game::Ostrel {

class Health;
class RobotController;

/// One physics step of input.
struct InputModel {
    Vec3 freeMoveDirection;    ///< the stick in the camera's frame, pitch included
    Vec3 strafeMoveDirection;  ///< where the camera looks, or toward the locked target
    float horizontal = 0, vertical = 0, upDown = 0, leftRight = 0;
    /// Held.
    bool fireInput = false, lazerAttack = false, sprintInput = false, hulkSmash = false;
    /// Pressed since the last step.
    bool ropeInput = false, jumpInput = false, superKickInput = false, changeClothInput = false, fireTorchInput = false,
         fireBallThrowInput = false, tornadoInput = false, TtornadoInput = false, flyingInput = false,
         tornadoAttack = false, thunderAttack = false, sharkAttack = false, runAttack = false, WeatherEffect = false,
         BlueBlazeAttackInput = false, FireRainAttackInput = false, HammerMagicAttackInput = false,
         SwordMagicAttackInput = false, Attraction_AttackBool = false, rotatableTornado_AttackBool = false,
         Horse_AttackBool = false, Fireball_AttackBool = false;

    float MoveAmount() const { return std::min(std::abs(horizontal) + std::abs(vertical), 1.f); }
};

/// Which steps an ability wants. The hub calls every step whatever it says.
struct AbilityHelper {
    bool canBeCalledOnFixedUpdate = false, canBeCalledOnLateUpdte = false, canBeCalledOnUpdate = false,
         canBeCalledOnAnimatorMove = false, canCalledOnAnimatorIK = false, canCalledOnCollisonEnter = false,
         canCalledOnCollisonExit = false, canCalledOnCollisionStay = false, canCalledOnTriggerEnter = false,
         canCalledOnTriggerExit = false, canCalledOnTriggerStay = false;
};

/// Something that the robot can do. The hub calls every step; each ability minds `isAbilityActive` itself.
class CharacterAbility : public Component {
public:
    bool isAbilityActive = true;
    AbilityHelper abilityHelper;
    Ref<RobotController> playerController;
    /// The use allowance of a special attack.
    std::string AttackPrefsAttackCounter;
    Ref<CheckStateWithConfig> AttackLockingUnlocking;
    Ref<ui::Text> CurrentUseAvaibleAttack_text;

    virtual void InitAbility(RobotController& hub);
    virtual void UpdateSteps() {}
    virtual void FixedUpdateSteps() {}
    virtual void UpdateAnimator() {}
    virtual void OnAnimatorMoveStep() {}
    virtual void OnAnimationIKUpdateStep() {}
    virtual void OnCollisonEnterSteps(const Collision&) {}
    virtual void OnDead() = 0;
    /// The hub does not call these.
    virtual void LateUpdateStep() {}
    virtual void OnCollisionStayStep(const Collision&) {}
    virtual void OnCollisionExitStep(const Collision&) {}
    virtual void OnTriggerEnterStep(Collider&) {}
    virtual void OnTriggerStayStep(Collider&) {}
    virtual void OnTriggerExitStep(Collider&) {}

protected:
    RobotController& Hub() const;
    Object& Robot() const;
    Body& RobotBody() const;
    Animator& Anim() const;
    const InputModel& Pressed() const;
};

/// Holds the flags that the abilities share, and drives them in list order.
class RobotController : public Component, public RootMotionReceiver, public IkReceiver {
public:
    Ref<Health> playerHealth;
    Ref<Object> mTransform;
    Ref<Body> mRidibody;
    Ref<Animator> mAnimator;
    std::vector<Ref<CharacterAbility>> allAbilities;
    Ref<Object> cameraTrans;
    Event<> onInit;

    bool isGrounded = false;
    float groundCheckDistance = 0.3f, m_OrigGroundCheckDistance = 0;
    Vec3 groundNormal = kUp;
    bool isClimbing = false, isRopeActive = false, lazerEyeActive = false, isAiming = false, isStrafing = false;
    bool IsSprinting = false;  ///< asks the camera for its sprint framing
    bool isFlying = false, isGliding = false, isTornadoActive = false, isChangingCloth = false;
    bool customAction = false;  ///< an attack's animation owns the body
    bool isDead = false, isInit = false;
    InputModel actualInput;
    float delta = 0;  ///< of the last frame; abilities count by it even inside a physics step
    float fixedDelta = 0;

    /// Adds an ability to the robot's object and to the end of the list.
    template <class T>
    T& AddAbility() {
        T& ability = Self().Add<T>();
        allAbilities.emplace_back(ability);
        return ability;
    }

    void Input(InputModel model);
    void OnDead(bool fire);
    void OnHeal();
    void SetBodyTarget(Vec3 point);
    void PlayParticle() {}

    /// The two gates that the special attacks share.
    bool AllowsGroundAttack() const { return isGrounded && !lazerEyeActive && !customAction && !isDead; }
    bool AllowsAirOrGroundAttack() const {
        return (isGrounded || isFlying) && !isDead && !customAction && !isRopeActive && !isAiming;
    }

private:
    void OnSwitchOn() override;
    void OnSwitchOff() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override { fixedDelta = timing::Delta(); }
    void OnRootMotion() override { Dispatch(&CharacterAbility::OnAnimatorMoveStep); }
    void OnIk() override { Dispatch(&CharacterAbility::OnAnimationIKUpdateStep); }
    void OnCollisionEnter(const Collision& collision) override;
    void Dispatch(void (CharacterAbility::*step)());
};

}  // namespace game::Ostrel
