// The player's forms other than the robot. Any scene can build them: none needs the game-play manager.
#pragma once

#include "content/robot/robot.h"
#include "player/forms/form_records.h"

namespace content {

/// A form's body, camera and controls, all switched off, and its effects of unfolding and folding away.
/// The body's origin is on the ground under it. The record has no form buttons yet.
struct Form {
    PlayerTransformation objects;
    PlayerTransformationAnimation effects;

    _PlayerTransformation AimedForm() const;
};

// Body and camera go below `world`, and the controls below `screens`. Every form's stick is "Move".

/// "CarNos", "MachineGunFire", "MissileFire", "Handbrake" and the radio.
Form BuildArmedCar(Object& world, Object& screens);
Form BuildStuntBike(Object& world, Object& screens);
Form BuildHoverBike(Object& world, Object& screens);
/// "Throttle", "Brake" and "MissileFire".
Form BuildEagle(Object& world, Object& screens);
/// The body carries a MobileDroneMovement. The stick holds the virtual keys W, A, S and D; the buttons are "I" and "K"
/// (up, down), "J" and "L" (turn), "MachineGunFire" (breath) and "MissileFire";
/// "Look" feeds "DragonHorizontal".
Form BuildDragon(Object& world, Object& screens);
Form BuildTiger(Object& world, Object& screens);
Form BuildSnake(Object& world, Object& screens);

/// The robot's own unfolding and folding away.
PlayerTransformationAnimation AddTransformation(const Robot& robot);

/// A picture of the form, for a button.
ui::Sprite FormPicture(PlayerMode form);

}  // namespace content
