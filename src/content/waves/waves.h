// The scene of "Zozoz Ivarir": a brawl eastward along the south shore road at dusk.
#pragma once

#include "content/models/robots.h"

namespace content {

void BuildWaveScene();

namespace waves {

inline constexpr float kStart = -64, kAreaLength = 28, kLaneZ = -293, kLaneHalf = 4;
inline constexpr int kAreas = 4;

/// The hero in the mode's own material, with an animator that has every fighter's states.
void AddHeroModel(Object& object);
MaterialPtr HeroMaterial();
/// The robot skin that the hero wears here: the one that the shop showed last ("CurrentRobot"), else the first.
int HeroSkin();
void AddFighterModel(Object& object, const RobotDesign& design);
void MakePlayer(Object& object);
/// `level` counts from 0, and makes it tougher.
void MakeEnemy(Object& object, const RobotDesign& design, bool boss, int level);

}  // namespace waves
}  // namespace content
