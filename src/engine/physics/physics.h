// Colliders, bodies and queries.
#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace engine {

class Body;

namespace physics {
struct Shape;
struct Solid;
class Simulation;
}  // namespace physics

/// A shape that belongs to the nearest body at or above its object, or else to the fixed world.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const;
    Collider& SetTrigger(bool trigger = true);
    Collider& SetFriction(float friction);
    Vec3 Center() const;
    void SetCenter(Vec3 center);
    Ref<Body> AttachedBody() const;
    Bounds WorldBounds() const;
    /// A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const;

protected:
    enum class Kind { Box, Sphere, Capsule };
    Collider(Kind kind, Vec3 size, Vec3 center);
    Vec3 LocalSize() const;
    void Resize(Vec3 size);

private:
    friend class physics::Simulation;
    friend struct physics::Shape;
    void OnSwitchOn() override;
    void OnSwitchOff() override;
    void OnMoved() override;

    std::unique_ptr<physics::Shape> shape;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size, Vec3 center = {});
    Vec3 Size() const;
    void SetSize(Vec3 size);
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius, Vec3 center = {});
    float Radius() const;
    void SetRadius(float radius);
};

/// Upright; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius, float height, Vec3 center = {});
    float Radius() const;
    float Height() const;
    void SetShape(float radius, float height);
};

/// Shows an object that moves in physics steps between its last two poses. Inside a step it has its true pose.
class SmoothMotion : public Component {
protected:
    void OnSwitchOn() override;
    void OnSwitchOff() override;

private:
    friend class physics::Simulation;
    struct Pose {
        Vec3 position;
        Quat rotation;
        bool operator==(const Pose&) const = default;
    };
    Pose LocalPose() const { return {Self().LocalPosition(), Self().LocalRotation()}; }
    void AdoptOutsideMoves();
    void BeginStep();
    void Show(float blend);

    Pose previous, current, shown;
    Ref<Object> parent;
    bool stepping = false;
};

/// Moves its object by physics. Setting the object's pose moves the body.
class Body : public SmoothMotion {
public:
    explicit Body(float mass = 1);
    ~Body() override;

    float Mass() const;
    Body& SetMass(float mass);
    bool UsesGravity() const;
    Body& SetGravity(bool uses);
    bool IsKinematic() const;
    Body& SetKinematic(bool kinematic = true);
    Body& SetDrag(float linear, float angular);
    /// For bodies fast enough to pass through a wall in one step.
    Body& SetContinuous(bool continuous = true);
    Body& FreezePosition(bool x, bool y, bool z);
    Body& FreezeRotation(bool x = true, bool y = true, bool z = true);
    Body& Unfreeze();
    /// In the object's axes. Until it is set, it is the middle of the solid colliders.
    Body& SetCenterOfMass(Vec3 center);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;  ///< radians a second
    void SetAngularVelocity(Vec3 velocity);
    /// Acts during the next step.
    void AddForce(Vec3 force);
    void AddTorque(Vec3 torque);
    /// Acts at once.
    void AddImpulse(Vec3 impulse);
    /// A force away from `origin` that fades to nothing at `radius`; `lift` lowers the point that it seems to come
    /// from.
    void AddExplosionForce(float force, Vec3 origin, float radius, float lift = 0);
    void Sleep();
    void WakeUp();

private:
    friend class physics::Simulation;
    void OnSwitchOn() override;
    void OnSwitchOff() override;

    std::unique_ptr<physics::Solid> solid;
};

struct Collision {
    Collider& collider;  ///< the other one
    Vec3 point, normal;  ///< the normal points away from the other
    Vec3 relativeVelocity;
    /// The other's body's object, or else its collider's.
    Object& Other() const;
};

struct RayHit {
    Ref<Collider> collider;
    Vec3 point, normal;
    float distance = 0;
    /// The object of the collider's body, or else of the collider.
    Object& Other() const;
};

namespace physics {

inline const Vec3 kGravity{0, -9.81f, 0};

void SetLayersCollide(int a, int b, bool collide);
bool LayersCollide(int a, int b);
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
/// Layers that queries skip unless they name them.
void SetIgnoredLayers(LayerMask layers);
LayerMask DefaultLayers();

struct Filter {
    LayerMask layers = DefaultLayers();
    bool triggers = true;
    bool bodies = true;  ///< false: only the fixed world
};

/// A cast does not hit a collider that it starts inside. Lists of hits are nearest first.
std::optional<RayHit> Raycast(Ray ray, float distance = kInfinity, Filter filter = {});
std::vector<RayHit> RaycastAll(Ray ray, float distance = kInfinity, Filter filter = {});
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, Filter filter = {});
std::optional<RayHit> SphereCast(Ray ray, float radius, float distance = kInfinity, Filter filter = {});
std::vector<RayHit> SphereCastAll(Ray ray, float radius, float distance = kInfinity, Filter filter = {});
std::optional<RayHit> BoxCast(Ray ray, Vec3 halfSize, Quat rotation, float distance = kInfinity, Filter filter = {});
std::vector<RayHit> BoxCastAll(Ray ray, Vec3 halfSize, Quat rotation, float distance = kInfinity, Filter filter = {});
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, Filter filter = {});

}  // namespace physics
}  // namespace engine
