// Contacts of spheres and capsules with boxes. Bullet's general search is imprecise on a box as large as the ground.
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/physics/simulation.h"

namespace engine::physics {

namespace {

Geometry GeometryOf(const btCollisionObjectWrapper& wrapper) {
    // The sizes come from the Shape, but its pose is that of the last Refresh. The wrapper has the
    // pose that Bullet is using now, with the part's place in its body included.
    Geometry geometry = static_cast<const Shape*>(wrapper.getCollisionShape()->getUserPointer())->geometry;
    geometry.center = FromBullet(wrapper.getWorldTransform().getOrigin());
    geometry.rotation = FromBullet(wrapper.getWorldTransform().getRotation());
    return geometry;
}

/// For a point inside too: the way out through the nearest face.
Gap SignedGap(const Geometry& box, Vec3 point) {
    if (Gap gap = box.GapTo(point); gap.distance > 0) return gap;
    // `depth` is the way to the nearer face on each axis. In a core of (10, 0.5, 10), the point
    // (3, 0.4, 0) has depths (7, 0.1, 10), so it leaves upwards with a gap of -0.1. Ties favour y.
    // Only the core is read, so the box must have no radius.
    Vec3 local = Inverse(box.rotation) * (point - box.center), depth = box.core - glm::abs(local), outward;
    int axis = depth.y <= std::min(depth.x, depth.z) ? 1 : depth.x <= depth.z ? 0 : 2;
    outward[axis] = local[axis] < 0 ? -1 : 1;
    outward = box.rotation * outward;
    return {-depth[axis], point + outward * depth[axis], outward};
}

class RoundOnBox : public btCollisionAlgorithm {
public:
    using Wrapper = const btCollisionObjectWrapper*;

    RoundOnBox(const btCollisionAlgorithmConstructionInfo& info, Wrapper a, Wrapper b)
        : btCollisionAlgorithm(info), boxFirst(a->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // The round body is put first in either case. The normals found here point out of the box,
        // and Bullet expects them to point from the second body to the first.
        manifold = m_dispatcher->getNewManifold((boxFirst ? b : a)->getCollisionObject(),
                                                (boxFirst ? a : b)->getCollisionObject());
    }
    ~RoundOnBox() override { m_dispatcher->releaseManifold(manifold); }

    void processCollision(Wrapper a, Wrapper b, const btDispatcherInfo&, btManifoldResult* result) override {
        Geometry round = GeometryOf(*(boxFirst ? b : a)), box = GeometryOf(*(boxFirst ? a : b));
        result->setPersistentManifold(manifold);
        // All points are computed anew each time, so old ones must not stay beside them.
        manifold->clearManifold();
        Vec3 axis = round.rotation * kUp;
        // Treats one point of the capsule's axis as the centre of a sphere.
        auto touchAt = [&](float along) {
            Gap gap = SignedGap(box, round.center + axis * along);
            result->addContactPoint(ToBullet(gap.normal), ToBullet(gap.point), gap.distance - round.radius);
        };
        // A capsule touches with its ends, or with its side on an edge.
        float half = round.core.y, side = 0;
        // Goes back and forth between the nearest point of the box and the nearest point of the
        // axis, which closes in on where the two are nearest. A sphere has no half length and
        // skips this.
        for (int i = 0; i < 4 && half > 0; ++i) {
            side = Clamp(Dot(box.GapTo(round.center + axis * side).point - round.center, axis), -half, half);
        }
        touchAt(-half);
        if (half > 0) touchAt(half);
        // At either end the contact exists already. For a sphere both values are 0, so its centre
        // is not added twice.
        if (std::abs(side) < half) touchAt(side);
    }
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        // A full fraction means that nothing is hit on the way; StopAtWalls deals with fast bodies
        // instead.
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override { manifolds.push_back(manifold); }

private:
    bool boxFirst;
    btPersistentManifold* manifold;
};

struct Maker : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info, RoundOnBox::Wrapper a,
                                                   RoundOnBox::Wrapper b) override {
        // Bullet destroys its algorithms and returns their memory to the dispatcher, so the memory
        // must come from there too.
        return new (info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(RoundOnBox))) RoundOnBox(info, a, b);
    }
};

}  // namespace

void RegisterRoundOnBox(btCollisionDispatcher& dispatcher) {
    // The dispatcher keeps only the pointer, so the maker has to outlive it. It holds no state and
    // can be shared.
    static Maker maker;
    for (int round : {SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE}) {
        dispatcher.registerCollisionCreateFunc(round, BOX_SHAPE_PROXYTYPE, &maker);
        // Bullet looks the pair up by the order of its types, so both orders need an entry.
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, round, &maker);
    }
}

}  // namespace engine::physics
