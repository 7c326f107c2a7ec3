// What each special attack looks and sounds like. All are templates that play when their object is switched on.
#pragma once

#include "core/prelude.h"

namespace content {
using namespace game;

/// Seconds, shared by an attack's animation, its effect and its rules.
namespace attack_times {
inline constexpr float kKick = 1, kSmash = 2, kRun = 2, kShark = 2.2f, kThunder = 2, kTornado = 2.6f, kStomp = .7f,
                       kLaunch = .7f, kSpin = 1.3f, kCast = 3.2f, kCastEffect = .6f, kPull = 3.6f, kCloth = 2.2f;
}

namespace attack_looks {
inline constexpr float kSpinReach = 9, kWhirlReach = 4.5f;

/// Calls the function every frame with the seconds since its object was switched on.
void Animate(Object& object, std::function<void(float)> atTime);

void Kick(Object& object);
void GroundSmash(Object& object);
void RunSmash(Object& object);
void Shark(Object& object);
void Thunder(Object& object);
void Tornadoes(Object& object);
void Stampede(Object& object);
void Spin(Object& object);
void Whirlwind(Object& object);

void FireRain(Object& object);
void HammerFall(Object& object);
void SwordRain(Object& object);
void BlueBlaze(Object& object);
void HandHammer(Object& object);
void HandSword(Object& object);
void Pull(Object& object);

/// What shows from the press until an attack's own effect starts, each ending by itself.
void SmashWindUp(Object& object);
void RunCharge(Object& object);
void FireballCharge(Object& object);
void StampedeCall(Object& object);
void FireRainCall(Object& object);
void BlazeCall(Object& object);

void Storm(Object& object);
void Lightning(Object& object);
void Gust(Object& object);
void ArmourBlast(Object& object);
}  // namespace attack_looks

}  // namespace content
