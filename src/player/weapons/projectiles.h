// What flies from the robot's weapons.
#pragma once

#include "core/prelude.h"

namespace game {
namespace Ostrel {

/// A pooled thing that switches itself off a while after each switch-on.
class ShortLived : public Component {
protected:
    explicit ShortLived(float seconds) : seconds(seconds) {}
    void OnSwitchOn() override { life = seconds; }
    void OnFrame() override;

private:
    float seconds, life = 0;
};

/// A rocket that explodes on the first solid thing that it enters.
class RpgProjectile : public ShortLived {
public:
    RpgProjectile() : ShortLived(8) {}

    float radius = 5, damage = 100;
    bool hasImpact = true;
    std::string impact = "explosion";  ///< a pool's id
    LayerMask blastLayers = kAllLayers;

private:
    void OnSwitchOn() override;
    void OnTriggerEnter(Collider& other) override;

    bool hasCollided = false;
};

/// A thrown ball that hurts what it strikes.
class ProjectileMover : public ShortLived {
public:
    ProjectileMover() : ShortLived(8) {}

private:
    void OnCollisionEnter(const Collision& collision) override;
};

/// The tracer of a shot that has already hit.
class BulletLine : public ShortLived {
public:
    BulletLine() : ShortLived(2) {}

    Vec3 direction;

private:
    void OnFrame() override;
};

/// A bullet that flies to a point, with a pooled trail.
class BulletProjectile : public Component {
public:
    void SetTargetPosition(Vec3 hitPoint);

private:
    void OnFrame() override;

    Ref<Object> trail;
    Vec3 targetPosition;
};

}  // namespace Ostrel

/// Holds effects for bullet hits.
class PlayerBulletHitPool : public Component {
public:
    static inline Ref<PlayerBulletHitPool> Instance;
    ObjectList PlayerBulletHitObjects;
    int Size = 0;

    void InstantiateBulletHit(Vec3) {}

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override { Size = static_cast<int>(PlayerBulletHitObjects.size()); }
};

}  // namespace game
