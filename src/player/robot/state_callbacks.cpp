/*
 * Ties animation states to the robot's abilities. Each callback starts from the animator's object
 * and finds its target there or among its children, so hit boxes, the end of a reload and the
 * customAction flag follow the animation's progress and need no timers.
 */
#include "player/robot/state_callbacks.h"

namespace game::Ostrel {

namespace {
RobotController& HubOf(Animator& animator) { return *animator.Self().Get<RobotController>(); }
}  // namespace

// Both comparisons are strict, and enableTrigger makes each switch happen once per crossing. With
// a window of 0.2 to 0.5, an update at 0.3 switches on and one at 0.6 switches off.
void HitWindow::OnStateUpdate(Animator& animator, float time) {
    if (time > enableColliderNormalizedTime && time < disableCameraNormalizeTime && !enableTrigger) {
        Switch(animator, enableTrigger = true);
    } else if (time > disableCameraNormalizeTime && enableTrigger) {
        Switch(animator, enableTrigger = false);
    }
}

CombatAnimCallBack::CombatAnimCallBack(BodyPart part, float from, float to) : part(part) {
    enableColliderNormalizedTime = from;
    disableCameraNormalizeTime = to;
}

void CombatAnimCallBack::Switch(Animator& animator, bool on) {
    animator.Self().GetInChildren<CombatAbility>()->EnableDiableHitbox(on, part);
}

void MellWeaponAnimCallBack::OnStateEnter(Animator& animator, float) {
    animator.Self().GetInChildren<MelleAbility>()->EnableDisableTrigger(true);
}

void MellWeaponAnimCallBack::OnStateExit(Animator& animator, float) {
    animator.Self().GetInChildren<MelleAbility>()->EnableDisableTrigger(false);
}

void ReloadAnimatioCallBack::OnStateExit(Animator& animator, float) {
    if (Ref<ShooterAbility> shooter = animator.Self().GetInChildren<ShooterAbility>()) shooter->ReloadingComplete();
}

void CustomActionCallBack::OnStateEnter(Animator& animator, float) { HubOf(animator).customAction = true; }

void CustomActionCallBack::OnStateUpdate(Animator& animator, float time) {
    if (time > 0.9f) HubOf(animator).customAction = false;
}

void CustomActionCallBack::OnStateExit(Animator& animator, float) { HubOf(animator).customAction = false; }

void CancelCustomAction::OnStateEnter(Animator& animator, float) {
    // While lazerEyeActive is set, the flag is left as it is.
    if (!HubOf(animator).lazerEyeActive) HubOf(animator).customAction = false;
}

void FlyingRopeAnimation::OnStateEnter(Animator& animator, float) {
    if (!animator.GetBool("canPlayAddition")) return;
    // Advances before use, so the poses run 1, 2, 0, and then 1 again.
    index = (index + 1) % 3;
    animator.SetInt("ropeRandomAnimations", index);
}

}  // namespace game::Ostrel
