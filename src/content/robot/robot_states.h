// The robot's animation controller.
#pragma once

#include "engine/animation/controller.h"

namespace content {

/// The weapon slots, which are also the animation's "weaponId".
namespace weapon_slots {
enum : int { Fists, Pistol, Rifle, SMG, Melee, ShotGun, Launcher, Count };
}

using AddStates = std::function<void(engine::AnimationController&)>;

/// `addStates` adds to the whole-body layer. Its states end by going to "Move", which finds the right state from there.
engine::ControllerPtr RobotStates(const AddStates& addStates = {});

}  // namespace content
