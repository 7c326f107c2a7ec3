// What each engine service does in a frame. Only the game loop calls these.
#pragma once

namespace engine::stages {

void BeginPhysicsStep();
void SimulatePhysics();
void ShowBodiesBetweenSteps();
void RunTweens();
void RunNavigation();

}  // namespace engine::stages
