// Distances and sweeps. Points are measured in closed form, which stays exact on a ground hundreds of metres wide.
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/simulation.h"

namespace engine::physics {

namespace {

// Sweeps end within this distance, and Bullet shapes are given at least this size.
constexpr float kTouching = 1e-3f;

/// Bullet drops a compound's contact as soon as the bounds part, which a body set exactly on the ground may do.
template <class BulletShape>
struct Padded : BulletShape {
    using BulletShape::BulletShape;
    // Only the bounds grow, so a pair stays known while the measured contacts remain exact. A
    // sphere of radius 0.5 gets bounds 0.52 from its centre.
    void getAabb(const btTransform& pose, btVector3& low, btVector3& high) const override {
        BulletShape::getAabb(pose, low, high);
        low -= ToBullet(Vec3(0.02f));
        high += ToBullet(Vec3(0.02f));
    }
};

btBoxShape CoreOf(const Geometry& geometry) {
    btBoxShape box({1, 1, 1});
    // Setting the margin changes the box's dimensions, so the core is written afterwards. It is
    // written directly because it may be zero along an axis, as a capsule's is along x and z.
    box.setMargin(0);
    box.setImplicitShapeDimensions(ToBullet(geometry.core));
    return box;
}

/// The part of a shape that can be nearest to `other`; Bullet's search loses its precision on a huge box.
Geometry PartNear(Geometry shape, const Geometry& other) {
    // Cuts the core to a window around the other's centre. With a ground core of (100, 0.5, 100)
    // and another shape of core length 0.5 at local x = 30, the reach is 1.5, and the part left
    // spans x from 28.5 to 31.5. A centre far outside leaves a flat piece of the nearest face.
    Vec3 local = Inverse(shape.rotation) * (other.center - shape.center);
    float reach = Length(other.core) + 1;
    Vec3 low = glm::clamp(local - reach, -shape.core, shape.core);
    Vec3 high = glm::clamp(local + reach, -shape.core, shape.core);
    shape.center += shape.rotation * ((low + high) * 0.5f);
    shape.core = (high - low) * 0.5f;
    return shape;
}

}  // namespace

Bounds Geometry::Extent() const {
    glm::mat3 axes = glm::mat3_cast(rotation);
    // Each turned axis adds its share to the world axes: a core of (2, 1, 1) turned by 90 degrees
    // about z gives (1, 2, 1). The radius is the same in all directions.
    Vec3 half = glm::abs(axes[0]) * core.x + glm::abs(axes[1]) * core.y + glm::abs(axes[2]) * core.z + radius;
    return {center - half, center + half};
}

Gap Geometry::GapTo(Vec3 point) const {
    Vec3 local = Inverse(rotation) * (point - center);
    Vec3 outward = local - glm::clamp(local, -core, core);
    float length = Length(outward);
    // Within the radius there is no usable direction, and dividing by a zero length must be
    // avoided, so the point itself and an upward normal stand in. A box without a radius answers 0
    // however deep the point lies.
    if (length <= radius) return {length - radius, point, kUp};
    Vec3 normal = rotation * (outward / length);
    return {length - radius, point - normal * (length - radius), normal};
}

Gap Geometry::GapTo(const Geometry& other) const {
    Gap gap = GapTo(other.center);
    gap.distance -= other.radius;
    // Without a core the other is a sphere or a point, and this result is exact. If its centre is
    // already within reach, the shapes overlap and no search is needed.
    if (other.core == Vec3() || gap.distance <= 0) return gap;

    Geometry part = PartNear(*this, other);
    btBoxShape mine = CoreOf(part), theirs = CoreOf(other);
    btGjkEpaSolver2::sResults result;
    // Both poses are relative to the part's centre, which keeps the numbers small far from the
    // world's origin. The centre is added back to the witness point below.
    btTransform myPose(ToBullet(rotation)), theirPose(ToBullet(other.rotation), ToBullet(other.center - part.center));
    if (!btGjkEpaSolver2::Distance(&mine, myPose, &theirs, theirPose, {1, 0, 0}, result)) return {0, gap.point, kUp};
    // Bullet gives the normal in the first box's axes and pointing towards it, hence the turn and
    // the sign. The cores were compared without radii, so cores 1 apart with radii 0.3 and 0.2
    // leave a gap of 0.5.
    Vec3 normal = rotation * -FromBullet(result.normal);
    return {result.distance - radius - other.radius, part.center + FromBullet(result.witnesses[0]) + normal * radius,
            normal};
}

std::optional<Gap> Sweep(Geometry moving, Vec3 direction, float distance, const Geometry& target) {
    Gap gap = target.GapTo(moving);
    if (gap.distance <= 0) return {};
    // Both shapes are convex, so moving up to the plane that separates them never overshoots.
    Vec3 start = moving.center;
    float travelled = 0;
    for (int round = 0; round < 32; ++round) {
        // This is how much of each unit travelled closes the gap. A gap of 3 met at 0.5 allows a
        // move of 6. Moving along the plane or away from it can't hit.
        float approach = -Dot(gap.normal, direction);
        if (approach < 1e-6f) return {};
        travelled += gap.distance / approach;
        if (travelled > distance) return {};
        moving.center = start + direction * travelled;
        Gap next = target.GapTo(moving);
        if (next.distance < kTouching) {
            Vec3 point = moving.core == Vec3() ? moving.center - gap.normal * moving.radius : gap.point;
            return Gap{travelled, point, gap.normal};
        }
        gap = next;
    }
    return {};
}

Geometry Shape::Measure() const {
    Object& object = collider.Self();
    // A mirrored object has a negative scale, but sizes must stay positive.
    Vec3 half = glm::abs(size * object.Scale()) * 0.5f;
    Geometry measured{object.ToWorld(center), object.Rotation()};
    switch (kind) {
        case Collider::Kind::Box: measured.core = half; break;
        // Uneven scale can't make an ellipsoid, so the largest axis sets the radius.
        case Collider::Kind::Sphere: measured.radius = std::max({half.x, half.y, half.z}); break;
        case Collider::Kind::Capsule:
            measured.radius = std::max(half.x, half.z);
            // The core runs between the cap centres. Half sizes (0.5, 1, 0.5) give radius 0.5 and
            // core 0.5; a height below the two caps gives 0, a sphere.
            measured.core.y = std::max(0.f, half.y - measured.radius);
            break;
    }
    return measured;
}

btCollisionShape& Shape::BulletShape() {
    // Built on first use from the measured geometry and kept until Rebuild drops it, so the shape
    // must have been placed before.
    if (bulletShape) return *bulletShape;
    float radius = std::max(geometry.radius, kTouching);
    switch (kind) {
        case Collider::Kind::Box:
            bulletShape = std::make_unique<btBoxShape>(ToBullet(glm::max(geometry.core, kTouching)));
            break;
        case Collider::Kind::Sphere: bulletShape = std::make_unique<Padded<btSphereShape>>(radius); break;
        case Collider::Kind::Capsule:
            bulletShape = std::make_unique<Padded<btCapsuleShape>>(radius, geometry.core.y * 2);
            break;
    }
    // The way back from Bullet to the Shape, which contacts, pair filters and the sphere and
    // capsule algorithm rely on.
    bulletShape->setUserPointer(this);
    return *bulletShape;
}

}  // namespace engine::physics
