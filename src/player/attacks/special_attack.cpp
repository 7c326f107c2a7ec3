/*
 * Gives the special attacks their common steps: test the input, claim the robot, play a state,
 * damage an area and count the use. The caller owns the `running` flag, and Begin sets it together
 * with the robot's customAction. Uses are counted in prefs under keys built from
 * AttackPrefsAttackCounter, so the count does not live in this object.
 */
#include "player/attacks/special_attack.h"

#include "core/config/byte_brew_config.h"
#include "core/game_manager.h"
#include "engine/physics/physics.h"
#include "engine/storage/prefs.h"
#include "menus/locks/lock_managers.h"

namespace game::Ostrel {

namespace {
int UseLimit() { return Config().allAttacksCounter_Data.AttackUsageCounter; }
}  // namespace

void SpecialAttack::InitAbility(RobotController& hub) {
    CharacterAbility::InitAbility(hub);
    ownHitable = Self().GetInParents<IHitable>();
}

bool SpecialAttack::WantsGroundAttack(bool& copy, bool InputModel::*input, bool running) const {
    if (!isAbilityActive) return false;
    // Not reached while the ability is inactive, so `copy` then keeps its former value.
    copy = Pressed().*input;
    return copy && !running && Hub().AllowsGroundAttack();
}

void SpecialAttack::Begin(bool& running, std::string_view state) const {
    // Claimed at once: a second attack in this step would take the animation, and this one would never end.
    running = Hub().customAction = true;
    Anim().CrossFade(state, .02f);
}

void SpecialAttack::HaltAndPlay(std::string_view state) const {
    RobotBody().SetVelocity({});
    Anim().CrossFade(state, .02f);
    if (Hub().isFlying) return;
    Vec3 aim = Flat(Pressed().strafeMoveDirection);
    // Without a movement direction the robot keeps its facing, as a zero vector gives LookRotation
    // nothing to face.
    if (glm::dot(aim, aim) < 1e-10f) aim = Robot().Forward();
    // A delta of 0.02 gives a weight of 1 and the full turn; 0.01 turns half way.
    Robot().SetRotation(glm::slerp(Robot().Rotation(), LookRotation(aim), Clamp01(Hub().delta * 50)));
}

void SpecialAttack::Blast(float radius) const {
    DamageArea(Self().Position(), radius, layerMask, kDamage, false, ownHitable);
}

void SpecialAttack::CountUse() {
    const std::string& stem = AttackPrefsAttackCounter;
    const int uses = prefs::GetInt(stem + "Counter") + 1;
    prefs::SetInt(stem + "Counter", uses);
    if (uses >= UseLimit()) {
        // The keys go before CheckState runs and before the text is redrawn, so both see the count
        // already reset.
        for (const std::string& key : {stem + "Counter", stem + "VideoCount", stem}) prefs::Delete(key);
        AttackLockingUnlocking->CheckState(stem);
    }
    ShowUsesLeft();
}

void SpecialAttack::ShowUsesLeft() const {
    CurrentUseAvaibleAttack_text->text =
        std::to_string(UseLimit() - prefs::GetInt(AttackPrefsAttackCounter + "Counter"));
}

void SpecialAttack::ActivateGun(int slot) {
    if (GameManager::Instance) GameManager::Instance->ActivateGun(slot);
}

}  // namespace game::Ostrel
