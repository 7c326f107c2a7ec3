// The game-play scene is put together by one builder for each feature; this is what they share.
#pragma once

#include "core/game_manager.h"

namespace game {
class CustomeAdCaller;
}

namespace content {
using namespace game;

/// The manager's world groups and interface groups exist before any feature is built:
///
///     MasterUserInterface     off during the first-play hints and changes of form
///       UserInterface         off during calls, cutscenes and shops
///         IndicatorCanvas     markers of what is off screen
///         AllControls         each form's controls and form buttons
///         PlayerInterface     health, coins, pause, shops, the quest's texts
///         NavigationInterface the two maps
///
/// They are plain objects: a feature adds a theme::Screen of its own to the right one.
struct GameplayScene {
    GameManager& game;
    CustomeAdCaller& ads;
    Object& managers;  ///< always on, and created before everything else
    Object& world;     ///< always on
    Object& panels;    ///< always on: for screens that show without the master interface
};

void BuildGameplayScene();

}  // namespace content
