// The inside of the physics service. Only the engine includes this.
#pragma once

#include <array>
#include <bit>
#include <unordered_map>

#include "engine/physics/bullet.h"

namespace engine::physics {

/// The nearest place on a shape, seen from outside it.
struct Gap {
    float distance = 0;  ///< 0 or less: touching or inside
    Vec3 point, normal;
};

/// A collider's place in the world. Every shape is a box with rounded edges: a sphere's box is a point, a capsule's
/// a line.
struct Geometry {
    Vec3 center;
    Quat rotation;
    Vec3 core;  ///< half the box's size
    float radius = 0;

    Bounds Extent() const;
    Gap GapTo(Vec3 point) const;
    Gap GapTo(const Geometry& other) const;
    float InnerRadius() const { return radius + std::min({core.x, core.y, core.z}); }
};

/// Where `moving` first touches `target` on its way along a unit direction; nothing if it starts inside.
std::optional<Gap> Sweep(Geometry moving, Vec3 direction, float distance, const Geometry& target);

void RegisterRoundOnBox(btCollisionDispatcher& dispatcher);

struct Shape {
    Shape(Collider& collider, Collider::Kind kind, Vec3 size, Vec3 center)
        : collider(collider), kind(kind), size(size), center(center) {}
    Geometry Measure() const;
    btCollisionShape& BulletShape();

    Collider& collider;
    Collider::Kind kind;
    Vec3 size, center;
    bool trigger = false;
    float friction = 0.7f;
    std::vector<Ref<Collider>> ignored;

    uint64_t id = 0;  ///< new at every switch-on, and 0 while off; it orders hits and contacts
    bool stale = false;
    bool moved = false;  ///< since the fixed object last followed it
    int layer = 0;
    Geometry geometry;
    Bounds bounds;
    Solid* body = nullptr;
    btDbvt* tree = nullptr;
    btDbvtNode* leaf = nullptr;

    std::unique_ptr<btCollisionShape> bulletShape;
    std::unique_ptr<btCollisionObject> fixedObject;  ///< only while a dynamic body is near
    int lastNeeded = 0;
};

struct Solid {
    explicit Solid(Body& body);
    bool IsDynamic() const { return on && !kinematic; }
    void ApplyMass();

    Body& body;
    float mass = 1, drag = 0, angularDrag = 0.05f;
    bool gravity = true, kinematic = false, continuous = false, on = false;
    Vec3 freeToMove{1}, freeToTurn{1};
    std::optional<Vec3> fixedCenter;
    Vec3 force, torque;

    btCompoundShape compound{false};
    btRigidBody rigid;
    std::vector<Shape*> shapes;  ///< by id, triggers included
    std::vector<Shape*> parts;   ///< the compound's children
    bool simulated = false, reshaped = true;
    Vec3 center;  ///< of mass, from the object along its axes
    Vec3 position, velocityBefore;
    Quat rotation;
};

/// Shapes of one kind, in a tree for each layer: a query for a few layers walks only theirs, and the city's many
/// walls and floors are out of the way of a search for the few enemies among them.
struct LayerTrees {
    std::array<btDbvt, 32> layers;

    int Leaves() const {
        int leaves = 0;
        for (const btDbvt& tree : layers) leaves += tree.m_leaves;
        return leaves;
    }
};

/// Keeps every collider in trees for queries and triggers, and hands Bullet the dynamic bodies and what is near them.
class Simulation {
public:
    Simulation();
    ~Simulation();
    static Simulation& Get();
    static Shape& ShapeOf(const Collider& collider) { return *collider.shape; }
    static Solid& SolidOf(const Body& body) { return *body.solid; }

    void Add(Shape& shape);
    void Remove(Shape& shape);
    void Touch(Shape& shape);
    /// For a change of size, kind or filter, which Bullet must hear of.
    void Rebuild(Shape& shape);
    void Add(Solid& solid);
    void Remove(Solid& solid);
    void Withdraw(Solid& solid);
    /// Brings the trees up to date with the scene.
    void Refresh();

    void BeginStep();
    void Step();
    void Show();

    bool Meet(const Shape& a, const Shape& b) const;

    /// Visits the shapes under every node whose box `enters` accepts.
    template <class Enters, class Visit>
    static void Walk(const btDbvtNode* node, const Enters& enters, const Visit& visit) {
        if (!node || !enters(node->volume)) return;
        if (node->isleaf()) return visit(*static_cast<Shape*>(node->data));
        Walk(node->childs[0], enters, visit);
        Walk(node->childs[1], enters, visit);
    }
    /// The same in the trees of those layers, the lowest layer first.
    template <class Enters, class Visit>
    static void Walk(const LayerTrees& trees, LayerMask layers, const Enters& enters, const Visit& visit) {
        for (; layers != 0; layers &= layers - 1) Walk(trees.layers[std::countr_zero(layers)].m_root, enters, visit);
    }
    template <class Visit>
    static void Within(const LayerTrees& trees, LayerMask layers, const Bounds& bounds, const Visit& visit) {
        auto volume = btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
        Walk(
            trees, layers, [&](const btDbvtVolume& node) { return Intersect(node, volume); }, visit);
    }

    struct Hit {
        Shape* shape;
        Gap gap;
    };
    /// Nearest first.
    std::vector<Hit> Cast(const Geometry& moving, Vec3 direction, float distance, bool nearestOnly, LayerMask layers,
                          const std::function<bool(const Shape&)>& accepts);

    LayerTrees fixedShapes, carriedShapes, triggerShapes;
    std::array<LayerMask, 32> meets;
    LayerMask ignoredLayers = 0;
    std::vector<SmoothMotion*> smoothed;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    bt32BitAxisSweep3 broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

private:
    /// Two colliders that touch; `a` has the lower id, and the normal points from `b` to `a`.
    struct Contact {
        std::pair<uint64_t, uint64_t> ids;
        Ref<Collider> a, b;
        bool trigger = false;
        Vec3 point, normal, velocity;
    };
    enum class Phase { Enter, Stay, Exit };

    void Place(Shape& shape);
    void Attach(Shape& shape, Solid* body);
    void TouchAllBelow(Object& object);
    void DropFixedObject(Shape& shape);
    void Prepare(Solid& solid);
    void Assemble(Solid& solid);
    void GatherSurroundings();
    void StopAtWalls(Solid& solid);
    void Finish(Solid& solid);
    void FindCollisions(std::vector<Contact>& found);
    void KeepRestingContacts(std::vector<Contact>& found);
    void FindOverlaps(std::vector<Contact>& found);
    void ReportContacts();
    static void Report(const Contact& contact, Phase phase);

    std::vector<Shape*> staleShapes, triggers, surroundings;
    std::vector<Solid*> solids;
    std::unordered_map<const Object*, Solid*> solidOf;
    std::vector<Contact> contacts;
    uint64_t lastId = 0;
    int stepCount = 0, unbalanced = 0;
};

}  // namespace engine::physics
