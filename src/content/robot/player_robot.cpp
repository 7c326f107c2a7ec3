/*
 * Builds the robot with its attack states and registers it with the game manager as a form and as
 * the active player. BuildRobot has to come first, as the attacks, tray, stamina and weapon button
 * are all fitted to the robot it returns.
 */
#include "content/robot/player_robot.h"

#include "content/attacks/attacks.h"
#include "content/forms/forms.h"
#include "content/robot/robot.h"

namespace content {

void BuildPlayerRobot(GameplayScene& scene) {
    GameManager& game = scene.game;
    // Not among the other players: it is seen before the world is switched on.
    Robot robot = BuildRobot(scene.world, *game.AllControls, AddAttackStates);
    AddAttacks(robot, scene.world);
    AddAttackTray(robot, game);
    AddStamina(robot, scene.panels);
    AddWeaponButton(robot, ACTION(game, GameManager, OpenInventory));
    AddAimLock(scene.managers);

    // The form's record and its transformation animation go into two separate lists, one entry
    // each, so they share an index. The active fields below repeat the same objects, because this
    // form is the one in use at the start.
    game.playerTransformations.push_back({.Player = robot.body,
                                          .PlayerCamera = robot.camera,
                                          .PlayerCanvas = robot.controls,
                                          .PlayerFrontCamera = robot.frontCamera,
                                          .normalCrossHair = robot.crosshairs.normal,
                                          .lockedCrossHair = robot.crosshairs.locked,
                                          .RayPoint = robot.rayPoint});
    game.playerTransformationAnimations.push_back(AddTransformation(robot));
    game.ActivePlayer = robot.body;
    game.activeCamera = robot.camera;
    game.ActivePlayerControls = robot.controls;
    game.ActivePlayerFrontCamera = robot.frontCamera;
    game.TPI = robot.inventory;
    game.AmmoCounterWindow = robot.ammo;
    game.JumpButton = game.JumpButtonSprite = robot.jumpButton;
}

}  // namespace content
