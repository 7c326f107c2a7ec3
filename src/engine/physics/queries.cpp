/*
 * Answers what a ray, sphere or box hits on its way and what a sphere overlaps, and sets which
 * layers and colliders meet. The public casts go through Hits to Simulation::Cast, which walks the
 * layer trees for candidates and lets Sweep decide. Hits and OverlapSphere refresh the trees
 * first, since changed colliders wait there to be placed. Cast does not, so whoever calls it
 * directly must know that the trees are current, as the wheel caster does inside Bullet's step.
 */
#include "engine/physics/simulation.h"

namespace engine::physics {

namespace {

// Turning `bodies` off leaves out colliders of kinematic bodies too, because having a body at all
// is what counts.
bool Passes(const Shape& shape, const Filter& filter) {
    return (filter.layers >> shape.layer & 1) && (filter.triggers || !shape.trigger) && (filter.bodies || !shape.body);
}

std::vector<RayHit> Hits(const Geometry& moving, Vec3 direction, float distance, const Filter& filter,
                         bool nearestOnly) {
    std::vector<RayHit> hits;
    // With unit length, distances come out in world units however long the caller's direction is.
    // A direction without length hits nothing.
    direction = Normalize(direction);
    if (direction == Vec3()) return hits;
    auto accepts = [&](const Shape& shape) { return Passes(shape, filter); };
    Simulation::Get().Refresh();
    for (auto& [shape, gap] :
         Simulation::Get().Cast(moving, direction, distance, nearestOnly, filter.layers, accepts)) {
        hits.push_back({shape->collider, gap.point, gap.normal, gap.distance});
    }
    return hits;
}

std::optional<RayHit> First(const std::vector<RayHit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits[0]);
}

}  // namespace

std::vector<Simulation::Hit> Simulation::Cast(const Geometry& moving, Vec3 direction, float distance, bool nearestOnly,
                                              LayerMask layers, const std::function<bool(const Shape&)>& accepts) {
    Bounds start = moving.Extent();
    Vec3 inverse;
    // An axis with almost no motion gets a huge finite factor. An infinite one could meet a zero
    // in the products below and give NaN.
    for (int axis = 0; axis < 3; ++axis)
        inverse[axis] = std::abs(direction[axis]) > 1e-12f ? 1 / direction[axis] : 1e12f;
    // Shrinks the moving shape to a point by growing the node's bounds by its extent, then asks
    // when that point is within them on all axes. Moving along x from 0 with half size 0.5 towards
    // a node from 5 to 6, it is inside from 4.49 to 6.51, including the slack of 0.01.
    auto enters = [&](const btDbvtVolume& volume) {
        Vec3 a = (FromBullet(volume.Mins()) - start.max - 0.01f) * inverse;
        Vec3 b = (FromBullet(volume.Maxs()) - start.min + 0.01f) * inverse;
        Vec3 in = glm::min(a, b), out = glm::max(a, b);
        return std::max({in.x, in.y, in.z, 0.f}) <= std::min({out.x, out.y, out.z, distance});
    };
    std::vector<Hit> hits;
    auto visit = [&](Shape& shape) {
        if (!accepts(shape)) return;
        auto gap = Sweep(moving, direction, distance, shape.geometry);
        if (!gap) return;
        hits.push_back({&shape, *gap});
        // `enters` and Sweep read the same variable, so from now on whatever lies beyond this hit
        // is skipped. A hit at an equal distance still gets in.
        if (nearestOnly) distance = gap->distance;
    };
    for (const LayerTrees* trees : {&fixedShapes, &carriedShapes, &triggerShapes}) Walk(*trees, layers, enters, visit);
    // Equal distances are settled by id, so the answer does not depend on the order in which the
    // trees are walked.
    std::ranges::sort(hits, {}, [](const Hit& hit) { return std::pair(hit.gap.distance, hit.shape->id); });
    if (nearestOnly && hits.size() > 1) hits.resize(1);
    return hits;
}

// Both rows are changed because Meet reads only the first shape's. For layers 2 and 5 this sets or
// clears bit 5 of row 2 and bit 2 of row 5.
void SetLayersCollide(int a, int b, bool collide) {
    auto& meets = Simulation::Get().meets;
    meets.at(a) = collide ? meets.at(a) | MaskOf(b) : meets.at(a) & ~MaskOf(b);
    meets.at(b) = collide ? meets.at(b) | MaskOf(a) : meets.at(b) & ~MaskOf(a);
}

bool LayersCollide(int a, int b) { return Simulation::Get().meets.at(a) & MaskOf(b); }

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // Each side notes the other, since Meet looks only into its first shape's list.
    for (auto [one, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        Shape& shape = Simulation::ShapeOf(*one);
        Collider* partner = other;
        // Removing the partner first prevents double entries, and references to destroyed
        // colliders go in the same sweep.
        std::erase_if(shape.ignored, [&](const Ref<Collider>& known) { return !known || known.Get() == partner; });
        if (ignore) shape.ignored.emplace_back(partner);
        // Takes the shape out of Bullet, and with it the contacts that Bullet still keeps for the
        // pair. A collider that is switched off is left alone but keeps its list.
        Simulation::Get().Rebuild(shape);
    }
}

void SetIgnoredLayers(LayerMask layers) { Simulation::Get().ignoredLayers = layers; }
LayerMask DefaultLayers() { return ~Simulation::Get().ignoredLayers; }

std::optional<RayHit> Raycast(Ray ray, float distance, Filter filter) { return SphereCast(ray, 0, distance, filter); }

std::vector<RayHit> RaycastAll(Ray ray, float distance, Filter filter) {
    return SphereCastAll(ray, 0, distance, filter);
}

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, Filter filter) {
    // The direction's length does not count in Hits, so the distance has to be passed as well. Two
    // equal points give no hit.
    return Raycast({from, to - from}, Distance(from, to), filter);
}

std::optional<RayHit> SphereCast(Ray ray, float radius, float distance, Filter filter) {
    return First(Hits({ray.origin, {}, {}, radius}, ray.direction, distance, filter, true));
}

std::vector<RayHit> SphereCastAll(Ray ray, float radius, float distance, Filter filter) {
    return Hits({ray.origin, {}, {}, radius}, ray.direction, distance, filter, false);
}

std::optional<RayHit> BoxCast(Ray ray, Vec3 halfSize, Quat rotation, float distance, Filter filter) {
    return First(Hits({ray.origin, rotation, halfSize}, ray.direction, distance, filter, true));
}

std::vector<RayHit> BoxCastAll(Ray ray, Vec3 halfSize, Quat rotation, float distance, Filter filter) {
    return Hits({ray.origin, rotation, halfSize}, ray.direction, distance, filter, false);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, Filter filter) {
    Simulation& simulation = Simulation::Get();
    simulation.Refresh();
    std::vector<Shape*> shapes;
    for (const LayerTrees* trees : {&simulation.fixedShapes, &simulation.carriedShapes, &simulation.triggerShapes}) {
        Simulation::Within(*trees, filter.layers, {center - radius, center + radius}, [&](Shape& shape) {
            // The tree search covers the cube around the sphere, whose corners reach too far, so
            // the gap decides. Just touching counts as overlapping.
            if (Passes(shape, filter) && shape.geometry.GapTo(center).distance <= radius) shapes.push_back(&shape);
        });
    }
    // Sorts by when the colliders were switched on, because the order within the trees changes as
    // things move.
    std::ranges::sort(shapes, {}, &Shape::id);
    std::vector<Ref<Collider>> found;
    for (Shape* shape : shapes) found.emplace_back(shape->collider);
    return found;
}

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    // This runs inside Bullet's step, where the trees are up to date and no body may be withdrawn.
    Vec3 way = FromBullet(to - from);
    auto hits =
        Simulation::Get().Cast({FromBullet(from)}, Normalize(way), Length(way), true, layers, [&](const Shape& shape) {
            // Wheels roll over triggers as if they were not there, but stand on bodies as well as
            // on the fixed world.
            return Passes(shape, {layers, false});
        });
    if (hits.empty()) return nullptr;
    result.m_hitPointInWorld = ToBullet(hits[0].gap.point);
    result.m_hitNormalInWorld = ToBullet(hits[0].gap.normal);
    // Bullet wants a share of the ray: a hit 1.5 along a ray of length 2 gives 0.75.
    result.m_distFraction = hits[0].gap.distance / Length(way);
    return hits[0].shape;
}

}  // namespace engine::physics
