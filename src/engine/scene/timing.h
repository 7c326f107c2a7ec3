// Game time. No rule reads the wall clock.
#pragma once

namespace engine::timing {

inline constexpr float kPhysicsStep = 0.02f;
inline constexpr float kLongestFrame = 1.f / 3;

/// Scaled seconds of this frame; the step time inside a physics step.
float Delta();
float RealDelta();
/// Scaled seconds since the game began.
float Now();
double RealNow();
float SinceSceneLoad();
int Frame();
float Scale();
void SetScale(float scale);
bool InPhysicsStep();
/// How far this frame lies between the last physics step and the next, from 0 to 1.
float PhysicsBlend();

}  // namespace engine::timing
