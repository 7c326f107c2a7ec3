// The clips that only the hero has.
#pragma once

#include "content/animations/biped_clips.h"

namespace content::clips::hero {

Clip Tired();
/// In the air with the right knee leading; `rise` runs from -1, falling, to 1.
Clip Leap(float rise);
Clip Land();
Clip Glide();
/// Leaning by the stick: x is right and y forward.
Clip Fly(engine::Vec2 lean);
Clip RopeThrow();
/// Three styles, from 0.
Clip RopeFlight(int style);
Clip RopeDrag();
/// On a wall: x is right and y up.
Clip Climb(engine::Vec2 direction);
Clip ClimbOver();
Clip FlipOver();
Clip JumpFromWall();
Clip Backhand();
Clip SpinSlash();
/// Of the arms and trunk only.
Clip Reload();

}  // namespace content::clips::hero
