/*
 * Implements colliders, smoothed motion and bodies as components over the physics simulation. A
 * collider keeps its settings in a Shape and a body in a Solid; setters write there, and many then
 * tell the Simulation or Bullet. SmoothMotion holds the poses before and after the latest step and
 * shows a blend of them: BeginStep comes before each step and Show after the last. Body builds on
 * it, so a body's object is shown between steps rather than at its simulated place.
 */
#include "engine/physics/simulation.h"

namespace engine {

using physics::FromBullet;
using physics::Simulation;
using physics::ToBullet;

Collider::Collider(Kind kind, Vec3 size, Vec3 center)
    : shape(std::make_unique<physics::Shape>(*this, kind, size, center)) {}
Collider::~Collider() = default;

bool Collider::IsTrigger() const { return shape->trigger; }

Collider& Collider::SetTrigger(bool trigger) {
    if (trigger == shape->trigger) return *this;
    bool on = shape->id != 0;
    // The shape is removed while it still has the flag it was added with, then added again with
    // the new one. A collider that is off only stores the flag.
    if (on) OnSwitchOff();
    shape->trigger = trigger;
    if (on) OnSwitchOn();
    return *this;
}

Collider& Collider::SetFriction(float friction) {
    shape->friction = friction;
    Simulation::Get().Rebuild(*shape);
    return *this;
}

Vec3 Collider::Center() const { return shape->center; }

void Collider::SetCenter(Vec3 center) {
    shape->center = center;
    Simulation::Get().Rebuild(*shape);
}

Vec3 Collider::LocalSize() const { return shape->size; }

void Collider::Resize(Vec3 size) {
    shape->size = size;
    Simulation::Get().Rebuild(*shape);
}

Ref<Body> Collider::AttachedBody() const { return Self().GetInParents<Body>(); }
Bounds Collider::WorldBounds() const { return shape->Measure().Extent(); }
Vec3 Collider::ClosestPoint(Vec3 point) const { return shape->Measure().GapTo(point).point; }

void Collider::OnSwitchOn() {
    WatchMoves();
    Simulation::Get().Add(*shape);
}

void Collider::OnSwitchOff() { Simulation::Get().Remove(*shape); }

void Collider::OnMoved() {
    if (shape->id) Simulation::Get().Touch(*shape);
}

BoxCollider::BoxCollider(Vec3 size, Vec3 center) : Collider(Kind::Box, size, center) {}
Vec3 BoxCollider::Size() const { return LocalSize(); }
void BoxCollider::SetSize(Vec3 size) { Resize(size); }

// Size holds the diameter, so a radius of 0.5 is stored as 1 and halved again when read. The
// capsule does the same for x and z.
SphereCollider::SphereCollider(float radius, Vec3 center) : Collider(Kind::Sphere, Vec3(radius * 2), center) {}
float SphereCollider::Radius() const { return LocalSize().x / 2; }
void SphereCollider::SetRadius(float radius) { Resize(Vec3(radius * 2)); }

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 center)
    : Collider(Kind::Capsule, {radius * 2, height, radius * 2}, center) {}
float CapsuleCollider::Radius() const { return LocalSize().x / 2; }
float CapsuleCollider::Height() const { return LocalSize().y; }
void CapsuleCollider::SetShape(float radius, float height) { Resize({radius * 2, height, radius * 2}); }

void SmoothMotion::OnSwitchOn() {
    // All three poses start out equal, so the first Show doesn't blend in from an earlier place.
    previous = current = shown = LocalPose();
    parent = Self().Parent();
    stepping = false;
    Simulation::Get().smoothed.push_back(this);
}

void SmoothMotion::OnSwitchOff() { std::erase(Simulation::Get().smoothed, this); }

/// What a rule set between steps is the truth from then on; what it left alone keeps moving smoothly.
void SmoothMotion::AdoptOutsideMoves() {
    Pose pose = LocalPose();
    if (pose == shown) return;
    for (int axis = 0; axis < 3; ++axis) {
        bool resting = previous.position[axis] == current.position[axis];
        // Works axis by axis. Say x is moving from 2 to 3 and shows 2.5 while y rests at 1; a rule
        // that sets y to 3 changes only y, and x goes on to 3. A resting axis takes any change, a
        // moving one only those above 1e-4, so that rounding doesn't halt it.
        if (resting || std::abs(pose.position[axis] - shown.position[axis]) > 1e-4f) {
            previous.position[axis] = current.position[axis] = pose.position[axis];
        }
    }
    if (pose.rotation != shown.rotation) previous.rotation = current.rotation = pose.rotation;
}

void SmoothMotion::BeginStep() {
    // Runs only for the first step after a Show. The object then stands at a blended pose, such as
    // 2.5 on the way to 3, and has to go back to 3 before the simulation carries on. Further steps
    // before the next Show start where the last one ended.
    if (!stepping) {
        AdoptOutsideMoves();
        if (LocalPose() != current) Self().SetLocalPose(current.position, current.rotation);
    }
    previous = LocalPose();
    parent = Self().Parent();
    stepping = true;
}

void SmoothMotion::Show(float blend) {
    constexpr float kLongestStride = 4;  // anything farther in one step is a jump to another place
    if (stepping) {
        current = LocalPose();
        // Local poses under different parents can't be blended, and a jump should not sweep across
        // the scene. Both show the new pose at once.
        if (parent != Self().Parent() || Distance(previous.position, current.position) > kLongestStride) {
            previous = current;
        }
    } else {
        // No step ran since the last Show, so BeginStep hasn't picked up outside changes yet.
        AdoptOutsideMoves();
    }
    stepping = false;
    Pose between{
        Lerp(previous.position, current.position, blend),
        previous.rotation == current.rotation ? current.rotation : Slerp(previous.rotation, current.rotation, blend)};
    if (LocalPose() != between) Self().SetLocalPose(between.position, between.rotation);
    // Read back rather than copied from `between`, as AdoptOutsideMoves takes any difference from
    // it for an outside move.
    shown = LocalPose();
}

physics::Solid::Solid(Body& body) : body(body), rigid(1, nullptr, &compound) {
    rigid.setUserPointer(this);
    // Gravity is set for each body in ApplyMass; without this flag Bullet would replace it with
    // the world's when the body is added.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid.setSleepingThresholds(0.1f, 0.15f);
}

void physics::Solid::ApplyMass() {
    // An empty compound has no extent to work an inertia out from, so until there are parts the
    // mass itself serves on each axis.
    btVector3 inertia(mass, mass, mass);
    if (!parts.empty()) compound.calculateLocalInertia(mass, inertia);
    rigid.setMassProps(mass, inertia);
    // A factor of 0 freezes an axis and 1 leaves it free.
    rigid.setLinearFactor(ToBullet(freeToMove));
    rigid.setAngularFactor(ToBullet(freeToTurn));
    rigid.setGravity(ToBullet(gravity ? kGravity : Vec3()));
    rigid.updateInertiaTensor();
    // A sleeping body wouldn't react to new gravity or freed axes, so it is woken.
    rigid.activate(true);
}

Body::Body(float mass) : solid(std::make_unique<physics::Solid>(*this)) { SetMass(mass); }
Body::~Body() = default;

float Body::Mass() const { return solid->mass; }

Body& Body::SetMass(float mass) {
    // Bullet treats a mass of 0 as an immovable body, and AddImpulse divides by the mass, so it is
    // kept above 0.
    solid->mass = std::max(mass, 1e-4f);
    solid->ApplyMass();
    return *this;
}

bool Body::UsesGravity() const { return solid->gravity; }

Body& Body::SetGravity(bool uses) {
    solid->gravity = uses;
    solid->ApplyMass();
    return *this;
}

bool Body::IsKinematic() const { return solid->kinematic; }

Body& Body::SetKinematic(bool kinematic) {
    if (kinematic == solid->kinematic) return *this;
    // The speeds are cleared before the flag is set, because SetVelocity and SetAngularVelocity
    // ignore kinematic bodies.
    SetVelocity({});
    SetAngularVelocity({});
    solid->kinematic = kinematic;
    solid->force = solid->torque = {};
    if (solid->on) Simulation::Get().Withdraw(*solid);
    return *this;
}

Body& Body::SetDrag(float linear, float angular) {
    solid->drag = linear;
    solid->angularDrag = angular;
    return *this;
}

Body& Body::SetContinuous(bool continuous) {
    solid->continuous = continuous;
    return *this;
}

Body& Body::FreezePosition(bool x, bool y, bool z) {
    solid->freeToMove = Vec3(!x, !y, !z);
    solid->ApplyMass();
    return *this;
}

Body& Body::FreezeRotation(bool x, bool y, bool z) {
    solid->freeToTurn = Vec3(!x, !y, !z);
    solid->ApplyMass();
    return *this;
}

Body& Body::Unfreeze() { return FreezePosition(false, false, false).FreezeRotation(false, false, false); }

Body& Body::SetCenterOfMass(Vec3 center) {
    solid->fixedCenter = center;
    solid->reshaped = true;
    return *this;
}

Vec3 Body::Velocity() const { return FromBullet(solid->rigid.getLinearVelocity()); }

void Body::SetVelocity(Vec3 velocity) {
    // One test on the squared length catches NaN or infinity in any component. It also turns away
    // speeds whose square overflows a float, such as 1e20.
    if (solid->kinematic || !std::isfinite(Dot(velocity, velocity))) return;
    solid->rigid.setLinearVelocity(ToBullet(velocity));
    // Setting zero doesn't wake the body, which lets Sleep use this without undoing itself.
    if (velocity != Vec3()) WakeUp();
}

Vec3 Body::AngularVelocity() const { return FromBullet(solid->rigid.getAngularVelocity()); }

void Body::SetAngularVelocity(Vec3 velocity) {
    if (solid->kinematic || !std::isfinite(Dot(velocity, velocity))) return;
    solid->rigid.setAngularVelocity(ToBullet(velocity));
    if (velocity != Vec3()) WakeUp();
}

void Body::AddForce(Vec3 force) {
    // Forces add up in the solid instead of going straight to Bullet. Sleep and a change of
    // SetKinematic drop what has gathered.
    if (!solid->kinematic) solid->force += force;
}

void Body::AddTorque(Vec3 torque) {
    if (!solid->kinematic) solid->torque += torque;
}

// Acts at once, unlike a force: an impulse of 10 on a mass of 2 adds a speed of 5. Kinematic
// bodies ignore it.
void Body::AddImpulse(Vec3 impulse) { SetVelocity(Velocity() + impulse / solid->mass); }

void Body::AddExplosionForce(float force, Vec3 origin, float radius, float lift) {
    Vec3 center = Self().Position() + Self().Rotation() * solid->center;
    // Fades evenly to nothing at the radius: 4 away with a radius of 10 leaves 0.6. A radius of 0
    // or less means full strength at any distance.
    float strength = radius > 0 ? Clamp01(1 - Distance(center, origin) / radius) : 1;
    // Lift is added before normalizing, so it tilts the push upwards without making it stronger.
    AddForce(Normalize(center - origin + kUp * lift) * force * strength);
}

void Body::Sleep() {
    SetVelocity({});
    SetAngularVelocity({});
    solid->force = solid->torque = {};
    solid->rigid.setActivationState(ISLAND_SLEEPING);
}

void Body::WakeUp() { solid->rigid.activate(true); }

void Body::OnSwitchOn() {
    // The poses are taken before the solid joins the simulation, so a step finds them ready.
    SmoothMotion::OnSwitchOn();
    Simulation::Get().Add(*solid);
}

void Body::OnSwitchOff() {
    SmoothMotion::OnSwitchOff();
    Simulation::Get().Remove(*solid);
}

namespace {
// A collider on a child of a body stands for the body's object, so hits on any of its parts name
// the same owner. Without a body it is the collider's own object.
Object& OwnerOf(const Collider& collider) {
    Ref<Body> body = collider.AttachedBody();
    return body ? body->Self() : collider.Self();
}
}  // namespace

Object& Collision::Other() const { return OwnerOf(collider); }
Object& RayHit::Other() const { return OwnerOf(*collider); }

}  // namespace engine
