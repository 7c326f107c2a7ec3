// What the player's attacks look for on the colliders that they touch.
#pragma once

#include "core/prelude.h"

namespace game {

/// Marks what the aim lock may lock on. The object's first child is its lock point.
class IAimLockable {
public:
    virtual ~IAimLockable() = default;
};

namespace Ostrel {

/// Whatever can be hurt. It sits on the same object as its collider.
class IHitable {
public:
    virtual ~IHitable() = default;
    /// `fire`: the hit comes from fire or an explosion.
    virtual void ApplyDamage(float amount, bool fire) = 0;
};

/// Lets a target stop steering itself while a kick throws it.
class IKickHelper {
public:
    virtual ~IKickHelper() = default;
    virtual void PauseForAWhile() = 0;
};

/// Hurts the receiver of every collider in the sphere, once for each collider, except `spared`.
void DamageArea(Vec3 center, float radius, LayerMask mask, float amount, bool fire, const Ref<IHitable>& spared = {});

}  // namespace Ostrel
}  // namespace game
