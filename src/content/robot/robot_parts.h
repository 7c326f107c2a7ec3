// What the files that build the robot share.
#pragma once

#include "content/robot/robot.h"

namespace content {

/// What the robot's attacks hurt, and what its rope takes hold of or is stopped by.
inline constexpr LayerMask kRobotTargets = MaskOf(layers::Enemy, layers::Civilian, layers::Traffic);
inline constexpr LayerMask kRopeLayers = layers::Solid | kRobotTargets;

/// The hit boxes, the seven slots, their abilities and the pools of their shots.
void AddWeapons(Robot& robot);
void AddControls(Robot& robot, Object& screens);

}  // namespace content
