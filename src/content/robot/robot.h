// The playable robot, with its camera and its controls. Every scene in which it walks builds it here.
#pragma once

#include "content/robot/robot_states.h"
#include "engine/ui/graphics.h"
#include "player/camera/aim_lock.h"
#include "player/robot/character_input.h"

namespace game {
class AmmoCounter;
class PlayerStamina;
namespace Ostrel {
class CharacterInventory;
}
}  // namespace game

namespace content {
using namespace game;

/// The two crosshairs of a form.
struct Crosshairs {
    Ref<Object> normal;
    Ref<ui::Box> locked;
};
Crosshairs AddCrosshairs(Object& screen);

struct Robot {
    Ref<Object> body;   ///< carries the hub, the abilities, the animator and the collider
    Ref<Object> model;  ///< all that is seen of it; the rig's joints are found below this
    Ref<Ostrel::RobotController> hub;
    Ref<Ostrel::CharacterInventory> inventory;
    Ref<Ostrel::HandleGamePlayButtons> buttons;  ///< a special attack's button goes into its `abilitiesButtons`
    Ref<Object> camera, rayPoint;
    Ref<Object> frontCamera;  ///< off; it looks the robot in the face

    Ref<Object> controls;  ///< a screen
    Ref<Object> stick, lookPad, fireButton, jumpButton, sprintButton, ropeButton, flyButton;
    Crosshairs crosshairs;
    Ref<AmmoCounter> ammo;

    _PlayerTransformation AimedForm() const {
        return {PlayerMode::Robot, body, camera, crosshairs.normal, crosshairs.locked, rayPoint};
    }
};

/// The robot stands at the origin of `world`; its controls go below `screens`. The scene also needs a Tweener and an
/// aim lock. More abilities go on with `hub->AddAbility`.
Robot BuildRobot(Object& world, Object& screens, const AddStates& addStates = {});
/// Tuned for the city.
AimLockController& AddAimLock(Object& object);
/// The button that leads to the choice of weapon.
void AddWeaponButton(const Robot& robot, Action action);
/// With its bar among the controls and its prompt below `panels`.
PlayerStamina& AddStamina(const Robot& robot, Object& panels);

/// The picture of a weapon slot, bare hands included.
ui::Sprite WeaponPicture(int slot);

}  // namespace content
