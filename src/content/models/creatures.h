// The animal forms, on the four-legged, winged and serpent rigs, and their clips.
#pragma once

#include "content/models/kit.h"
#include "engine/animation/clip.h"

namespace content {

enum class Creature { Dragon, Horse, Eagle, Snake, Tiger };

/// Builds it below `object`, facing +Z, and returns its "Rig". It has the joints "Body", "Head", "Jaw" and the socket
/// "Mouth". Without a material it wears the equipped skin. The origin is on the ground, under it.
/// Sizes in metres: tiger 1.5 high and 3.8 long, horse 2.6 high, snake 1.9 high and 5 long, eagle 5 across with its
/// body 1.1 up, dragon 8 across and 8 long with its body 1.7 up.
Object& AddCreature(Object& object, Creature creature, MaterialPtr material = {});

namespace clips {
/// "Idle": the winged ones hover.
Clip CreatureIdle(Creature creature);
/// "Move": a walk or gallop, a slither, or flight; `speed` in metres a second is also its root motion.
Clip CreatureMove(Creature creature, float speed);
/// "Attack", once: a pounce, a stamp, a strike or a breath, which lands half way.
Clip CreatureAttack(Creature creature);
/// "Glide" for the winged ones; a leap's stretch for the others.
Clip CreatureGlide(Creature creature);
}  // namespace clips

}  // namespace content
