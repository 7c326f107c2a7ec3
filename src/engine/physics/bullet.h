// The way to Bullet itself, for the vehicle kit. No public header includes this.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics.h"

namespace engine::physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

/// It holds the dynamic bodies and only what is near them, so rays go through physics::Raycast or WheelRaycaster.
btDiscreteDynamicsWorld& BulletWorld();
/// It lives as long as the body. Its origin is the centre of mass: see Body::SetCenterOfMass.
btRigidBody& RigidBodyOf(Body& body);

/// Lets a Bullet vehicle's wheels find the solid colliders of some layers.
class WheelRaycaster : public btVehicleRaycaster {
public:
    explicit WheelRaycaster(LayerMask layers) : layers(layers) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

private:
    LayerMask layers;
};

}  // namespace engine::physics
