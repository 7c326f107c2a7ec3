// What each engine service does in a frame. Only the game loop calls these.
#pragma once

namespace engine::stages {

void BeginPhysicsStep();
void SimulatePhysics();
void ShowBodiesBetweenSteps();
void RunInput();
/// Before each physics step: gives it its part of the look pads' movement.
void ShareOutSwipes();
void RunTweens();
void RunNavigation();
/// After the late steps, so that what opened in this frame already covers what it hides.
void ShowKeyCaps();
/// When the scene changes: the light that the new one set while it was built takes over.
void TakeNextSceneLighting();
void MixSound();
/// From a frame's start, changes of preferences wait for its drawing stage.
void HoldPreferences(bool hold);
/// Writes the changes that wait, in one transaction.
void SavePreferences();

}  // namespace engine::stages
