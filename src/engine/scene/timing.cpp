/*
 * Answers questions about game time from the per-game frame clock, giving step time in place of
 * frame time inside a physics step.
 */
#include "engine/core.h"
#include "engine/scene/world.h"

namespace engine::timing {
namespace {
FrameClock& Clock() { return PerGame<FrameClock>(); }
}  // namespace

float Delta() { return Clock().inPhysicsStep ? kPhysicsStep : Clock().delta; }
float RealDelta() { return Clock().realDelta; }
float Now() { return static_cast<float>(Clock().inPhysicsStep ? Clock().physicsNow : Clock().now); }
double RealNow() { return Clock().realNow; }
float SinceSceneLoad() { return static_cast<float>(Clock().now - Clock().sceneLoadedAt); }
int Frame() { return Clock().frame; }
float Scale() { return Clock().scale; }
// Zero, negative and NaN scales all become 0.
void SetScale(float scale) { Clock().scale = scale > 0 ? std::min(scale, 100.f) : 0; }
bool InPhysicsStep() { return Clock().inPhysicsStep; }
// With now at 1.03 and physicsNow at 1.02 this gives 0.5.
float PhysicsBlend() { return Clamp01(static_cast<float>(Clock().now - Clock().physicsNow) / kPhysicsStep); }

}  // namespace engine::timing
