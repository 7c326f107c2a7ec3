// The robot's special attacks and powers, with their buttons.
#pragma once

#include "content/robot/robot.h"
#include "content/ui/theme.h"

namespace game {
class GameManager;
}

namespace content {

/// For BuildRobot.
void AddAttackStates(AnimationController& controller);

/// Gives the robot every attack. Effects that stay where they were cast go below `world`. In a tutorial no use is
/// counted; anywhere else the robot also needs the tray.
void AddAttacks(Robot& robot, Object& world, bool tutorial = false);

/// Where the nth button of a page lies.
ui::Place AttackPlace(int index);
/// The button of one attack, by the name of its input.
ui::TouchButton& AddAttackButton(theme::Node parent, const std::string& input, ui::Place place, std::string key);
/// All the buttons in pages of five, with their locks, uses left and charges.
void AddAttackTray(Robot& robot, GameManager& game);

}  // namespace content
