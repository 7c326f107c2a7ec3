// The parts that everything that fights or can be shot is put together from.
#pragma once

#include "content/models/people.h"
#include "engine/audio/audio.h"

namespace engine {
class NavAgent;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {
class EnemyHealth;
class Shooter;
}  // namespace game

namespace content {

/// The frame of an enemy. Its first child is the lock point, and holds everything that is seen while it lives.
struct Combatant {
    /// Tags it "Enemy" and gives it a body that nothing pushes. `middle` and `top` are heights above its object.
    Combatant(Object& object, std::string name, float middle, float top);

    /// With an AgentStride.
    NavAgent& AddAgent(float speed, float radius) const;
    /// Add its collider first. `size` is the radius of its death's blast; without one it does not burst.
    EnemyHealth& AddHealth(int points, float size) const;
    Object& AddRangeTrigger(float radius) const;
    /// The ray, flash, tracer and impact of a gun whose barrel ends at `muzzle`.
    void Arm(Shooter& shooter, Object& muzzle, Color color, float size, AudioClipPtr sound = {}) const;
    /// A mark over its head, and at the screen's edge while it is out of view. It is off.
    Object& AddMark() const;

    Object& object;
    Object& lockPoint;
    Object& model;  ///< at the object's origin
    float middle, top;
};

/// Returns the part that fills. Its canvas, which is off, is its grandparent.
ui::Image& AddHealthBar(Object& parent, float height, float width = 1.4f);
/// These are off. The first bursts `model` into its parts with a bang, and the second is a person who falls over.
Object& AddWreckage(Object& parent, Object& model, float height, float size);
Object& AddFallenPerson(Object& parent, Person kind, int variant);

/// What each kind is made of. They leave the object on.
enum class Gunner { Thug, Gangster, Raider, Police, CarBot };
Combatant MakeGunner(Object& object, Gunner kind, int variant = 0);
Combatant MakeDroid(Object& object);
Combatant MakeWalker(Object& object);
Combatant MakeTank(Object& object);
Combatant MakeHelicopter(Object& object);
Combatant MakeDragon(Object& object);
Combatant MakeFlyingTank(Object& object);

}  // namespace content
