/*
 * Runs the physics step on Bullet and keeps the trees of shapes that queries search. Changes only
 * mark a shape through Touch; Refresh later measures it, finds its body and files it in a tree, so
 * it must run before the trees are read. Step prepares the dynamic bodies, lends Bullet the fixed
 * and kinematic shapes near them, steps, writes the poses back and reports contacts last. A body
 * whose parts change is withdrawn from Bullet, and the next step assembles it again.
 */
#include "engine/physics/simulation.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/scene/per_game.h"
#include "engine/scene/timing.h"
#include "engine/stages.h"

namespace engine::physics {

namespace {

constexpr float kStep = timing::kPhysicsStep;
constexpr float kWorldReach = 5000;
// Bodies and the surroundings lent to Bullet share this limit.
constexpr unsigned kMostObjects = 8192;

// Ids follow the order of switching on, which repeats from run to run, unlike addresses.
bool ById(const Shape* a, const Shape* b) { return a->id < b->id; }

// Bodies enter the world with a mask that lets all groups through, so layers and ignored pairs are
// judged here, part by part. A shape without a Shape behind it passes.
bool BulletShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
    auto* first = static_cast<const Shape*>(a->getUserPointer());
    auto* second = static_cast<const Shape*>(b->getUserPointer());
    return !first || !second || Simulation::Get().Meet(*first, *second);
}

// Bullet puts a body's origin at its centre of mass, so that is subtracted. A part 1 above the
// object's origin, with the centre 0.25 above it, sits at 0.75. `solid.center` must be set
// beforehand.
btTransform PoseInBody(const Shape& shape, const Solid& solid) {
    Quat toBody = Inverse(solid.rotation);
    return btTransform(ToBullet(toBody * shape.geometry.rotation),
                       ToBullet(toBody * (shape.geometry.center - solid.position) - solid.center));
}

}  // namespace

// The sweep-and-prune broadphase finds its pairs in an order that does not depend on addresses, so runs repeat.
Simulation::Simulation()
    : broadphase(ToBullet(Vec3(-kWorldReach)), ToBullet(Vec3(kWorldReach)), kMostObjects, nullptr, true) {
    meets.fill(kAllLayers);
    RegisterRoundOnBox(dispatcher);
    // Overlaps deeper than 0.005 are pushed apart separately from the velocities, so that the push
    // does not turn into speed.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = -0.005f;
    gCompoundChildShapePairCallback = BulletShapesMeet;
    gCompoundCompoundChildShapePairCallback = BulletShapesMeet;
}

Simulation::~Simulation() = default;

Simulation& Simulation::Get() { return PerGame<Simulation>(); }

bool Simulation::Meet(const Shape& a, const Shape& b) const {
    // Equal bodies rule out parts of one body, and also two fixed shapes, whose body is null in
    // both.
    if (!(meets[a.layer] >> b.layer & 1) || a.body == b.body) return false;
    return std::ranges::none_of(a.ignored, [&](const Ref<Collider>& other) { return other.Get() == &b.collider; });
}

void Simulation::Add(Shape& shape) {
    // A fresh id at each switch-on lets contacts notice that a collider was off in between.
    shape.id = ++lastId;
    if (shape.trigger) triggers.push_back(&shape);
    Touch(shape);
}

void Simulation::Remove(Shape& shape) {
    if (shape.fixedObject) {
        // A sleeping body would stay hanging in the air when its ground goes, so those within 5 of
        // the shape are woken.
        for (Solid* solid : solids) {
            if (solid->simulated && Distance(shape.geometry.GapTo(solid->position).point, solid->position) < 5) {
                solid->rigid.activate(true);
            }
        }
    }
    // Must run while the id is still set. It also leaves the shape in `staleShapes`, which the
    // erase below depends on: it looks for the entry from the back and takes for granted that
    // there is one.
    Rebuild(shape);
    Attach(shape, nullptr);
    if (shape.trigger) std::erase(triggers, &shape);
    staleShapes.erase(std::find(staleShapes.rbegin(), staleShapes.rend(), &shape).base() - 1);
    if (shape.leaf) shape.tree->remove(shape.leaf);
    shape.leaf = nullptr;
    shape.stale = false;
    shape.id = 0;
}

void Simulation::Touch(Shape& shape) {
    // The flag keeps a shape from being listed twice, however often it changes before the next
    // Refresh.
    if (!std::exchange(shape.stale, true)) staleShapes.push_back(&shape);
}

void Simulation::Rebuild(Shape& shape) {
    if (!shape.id) return;
    // The compound and the fixed object point to the Bullet shape, so both must let go of it
    // before it is destroyed.
    if (shape.body && !shape.trigger) Withdraw(*shape.body);
    DropFixedObject(shape);
    shape.bulletShape.reset();
    Touch(shape);
}

void Simulation::DropFixedObject(Shape& shape) {
    if (!shape.fixedObject) return;
    world.removeCollisionObject(shape.fixedObject.get());
    shape.fixedObject.reset();
    std::erase(surroundings, &shape);
}

void Simulation::Attach(Shape& shape, Solid* body) {
    if (shape.body == body) return;
    // Both the body that loses the shape and the one that gains it must be assembled anew.
    // Triggers are not parts, so they disturb neither.
    for (Solid* changed : {shape.body, body}) {
        if (changed && !shape.trigger) Withdraw(*changed);
    }
    if (shape.body) std::erase(shape.body->shapes, &shape);
    shape.body = body;
    // Kept in id order, since the order of the parts decides the body's friction and which part
    // StopAtWalls probes.
    if (body) body->shapes.insert(std::ranges::upper_bound(body->shapes, &shape, ById), &shape);
}

void Simulation::Add(Solid& solid) {
    solid.on = true;
    solid.rigid.activate(true);
    solids.push_back(&solid);
    solidOf[&solid.body.Self()] = &solid;
    // Colliders below may have belonged to a body further up or to the fixed world. The next
    // Refresh lets them find this one through `solidOf`.
    TouchAllBelow(solid.body.Self());
}

void Simulation::Remove(Solid& solid) {
    Withdraw(solid);
    // The shapes are marked so that the next Refresh gives them to a body further up, or to the
    // fixed world.
    for (Shape* shape : std::exchange(solid.shapes, {})) {
        shape->body = nullptr;
        Touch(*shape);
    }
    solid.on = false;
    solid.force = solid.torque = {};
    std::erase(solids, &solid);
    solidOf.erase(&solid.body.Self());
}

void Simulation::TouchAllBelow(Object& object) {
    for (auto& collider : object.GetAllInChildren<Collider>()) {
        // Colliders that are switched off have id 0 and must not enter the list.
        if (collider->shape->id) Touch(*collider->shape);
    }
}

/// Takes it out of Bullet; the next step puts it back as it then is.
void Simulation::Withdraw(Solid& solid) {
    if (solid.simulated) world.removeRigidBody(&solid.rigid);
    solid.simulated = false;
    solid.parts.clear();
    while (int count = solid.compound.getNumChildShapes()) solid.compound.removeChildShapeByIndex(count - 1);
}

void Simulation::Place(Shape& shape) {
    Object& object = shape.collider.Self();
    Geometry measured = shape.Measure();
    // Compares sizes with some tolerance, so that rounding in the scale does not rebuild the
    // Bullet shape, which would also take its body out of the world.
    bool resized =
        Distance(measured.core, shape.geometry.core) + std::abs(measured.radius - shape.geometry.radius) > 1e-3f;
    if (shape.bulletShape && (resized || shape.layer != object.Layer())) Rebuild(shape);
    // Adds up over several refreshes until GatherSurroundings has passed the new pose on.
    shape.moved |= measured.center != shape.geometry.center || measured.rotation != shape.geometry.rotation;
    shape.geometry = measured;
    shape.bounds = measured.Extent();
    shape.layer = object.Layer();

    Solid* body = nullptr;
    // Starts at the collider's own object and climbs, so the nearest body wins.
    for (const Object* above = &object; above && !body; above = above->Parent().Get()) {
        if (auto found = solidOf.find(above); found != solidOf.end()) body = found->second;
    }
    Attach(shape, body);

    btDbvt* tree = &(shape.trigger ? triggerShapes : body ? carriedShapes : fixedShapes).layers.at(shape.layer);
    auto volume = btDbvtVolume::FromMM(ToBullet(shape.bounds.min), ToBullet(shape.bounds.max));
    if (shape.leaf && tree == shape.tree) {
        // The leaf is left alone while the new bounds fit in its old ones; otherwise it is stored
        // with 0.5 to spare. Small moves are cheap this way, but the trees' bounds are loose.
        tree->update(shape.leaf, volume, 0.5f);
    } else {
        if (shape.leaf) shape.tree->remove(shape.leaf);
        shape.tree = tree;
        shape.leaf = tree->insert(volume, &shape);
        ++unbalanced;
    }
    // Cleared last on purpose: while it is set, the Touch inside Rebuild adds nothing to the list
    // that Refresh is walking.
    shape.stale = false;
}

void Simulation::Refresh() {
    for (Shape* shape : staleShapes) Place(*shape);
    staleShapes.clear();
    // A scene's colliders come in rows, which makes lopsided trees.
    if (unbalanced > 100 + fixedShapes.Leaves() / 2) {
        // Waits for more inserts than 100 plus half the fixed shapes, so 1000 of them allow 600.
        // The cost of rebuilding stays in proportion to the growth.
        for (LayerTrees* trees : {&fixedShapes, &carriedShapes, &triggerShapes}) {
            for (btDbvt& tree : trees->layers) tree.optimizeTopDown(8);
        }
        unbalanced = 0;
    }
}

void Simulation::Assemble(Solid& solid) {
    Withdraw(solid);
    Vec3 weighted;
    float total = 0;
    for (Shape* shape : solid.shapes) {
        if (shape->trigger) continue;
        // A shape that stood in Bullet on its own must not remain there beside its body.
        DropFixedObject(*shape);
        solid.parts.push_back(shape);
        // Weighs each part by the box around it; the factor of 8 to the true volume cancels out.
        // Weights 1 and 3 at x = 0 and 4 put the centre at 3. The small addition keeps flat parts
        // from weighing nothing.
        Vec3 half = shape->geometry.core + shape->geometry.radius + 1e-3f;
        weighted += (shape->geometry.center - solid.position) * (half.x * half.y * half.z);
        total += half.x * half.y * half.z;
    }
    solid.center = solid.fixedCenter.value_or(total > 0 ? Inverse(solid.rotation) * (weighted / total) : Vec3());
    // Comes after the centre is known, because the poses are relative to it.
    for (Shape* part : solid.parts) solid.compound.addChildShape(PoseInBody(*part, solid), &part->BulletShape());
    if (!solid.parts.empty()) solid.rigid.setFriction(solid.parts[0]->friction);
    solid.ApplyMass();
    solid.reshaped = false;
}

/// Tells Bullet what the rules did to the body since the last step.
void Simulation::Prepare(Solid& solid) {
    Object& object = solid.body.Self();
    btRigidBody& rigid = solid.rigid;
    // Finish noted the pose it wrote, so a difference means that something else has moved the
    // object since.
    bool moved = object.Position() != solid.position || object.Rotation() != solid.rotation;
    solid.position = object.Position();
    solid.rotation = object.Rotation();
    if (!solid.simulated || solid.reshaped) Assemble(solid);
    for (int i = 0; i < std::ssize(solid.parts); ++i) {
        btTransform pose = PoseInBody(*solid.parts[i], solid);
        // Moves a part only for a visible change; 1e-5 is a squared distance, about 0.003. The
        // absolute value is needed because a quaternion and its negative are the same turn.
        const btTransform& known = solid.compound.getChildTransform(i);
        if (pose.getOrigin().distance2(known.getOrigin()) > 1e-5f ||
            std::abs(pose.getRotation().dot(known.getRotation())) < 0.99999f) {
            solid.compound.updateChildTransform(i, pose);
        }
    }
    if (moved || !solid.simulated) {
        rigid.setCenterOfMassTransform(
            btTransform(ToBullet(solid.rotation), ToBullet(solid.position + solid.rotation * solid.center)));
        rigid.activate(true);
    }
    if (!solid.simulated) {
        // A body without solid parts still falls and flies but must not be paired with anything.
        int mask = solid.parts.empty() ? 0 : btBroadphaseProxy::AllFilter;
        world.addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, mask);
        solid.simulated = true;
    }

    if (solid.force != Vec3() || solid.torque != Vec3()) rigid.activate(true);
    // The exchange empties the force, so it acts for one step. A force of 10 on a mass of 2 adds 5
    // times the step's length.
    Vec3 velocity = solid.body.Velocity() + std::exchange(solid.force, {}) * (kStep / solid.mass);
    Vec3 spin = solid.body.AngularVelocity() +
                FromBullet(rigid.getInvInertiaTensorWorld() * ToBullet(std::exchange(solid.torque, {}))) * kStep;
    constexpr float kFastestSpin = 20;  // radians a second
    // Dividing rather than subtracting means that strong drag can't turn the motion round: if drag
    // times step is 1, the speed halves. A frozen axis is multiplied by 0.
    solid.velocityBefore = velocity * solid.freeToMove / (1 + solid.drag * kStep);
    rigid.setLinearVelocity(ToBullet(solid.velocityBefore));
    rigid.setAngularVelocity(
        ToBullet(ClampLength(spin * solid.freeToTurn / (1 + solid.angularDrag * kStep), kFastestSpin)));
}

void Simulation::GatherSurroundings() {
    std::vector<Shape*> arrivals;
    for (Solid* solid : solids) {
        for (Shape* part : solid->parts) {
            auto keep = [&](Shape& other) {
                // Dynamic bodies are in Bullet themselves. Kinematic ones are treated like the
                // fixed world and get an object here.
                if ((other.body && other.body->IsDynamic()) || !Meet(*part, other)) return;
                // A body asleep on a platform has to notice that the platform moved.
                if (other.moved) solid->rigid.activate(true);
                // Stamps the shape with this step. Several parts may reach it, but only the first
                // one finds an older stamp and lists it.
                if (std::exchange(other.lastNeeded, stepCount) != stepCount && !other.fixedObject) {
                    arrivals.push_back(&other);
                }
            };
            Bounds reach{part->bounds.min - 0.2f, part->bounds.max + 0.2f};
            Within(fixedShapes, meets[part->layer], reach, keep);
            Within(carriedShapes, meets[part->layer], reach, keep);
        }
    }
    auto poseOf = [](const Shape& shape) {
        return btTransform(ToBullet(shape.geometry.rotation), ToBullet(shape.geometry.center));
    };
    // Walks a copy, because DropFixedObject erases from the list itself.
    for (Shape* shape : std::vector(surroundings)) {
        if (shape->lastNeeded != stepCount) {
            DropFixedObject(*shape);
        } else if (std::exchange(shape->moved, false)) {
            shape->fixedObject->setWorldTransform(poseOf(*shape));
        }
    }
    // The trees' order changes with their history, so the arrivals are sorted before Bullet sees
    // them.
    std::ranges::sort(arrivals, ById);
    for (Shape* shape : arrivals) {
        auto& object = *(shape->fixedObject = std::make_unique<btCollisionObject>());
        object.setCollisionShape(&shape->BulletShape());
        object.setWorldTransform(poseOf(*shape));
        object.setFriction(shape->friction);
        // Bullet skips pairs in which both sides are inactive, so a body asleep on the ground
        // costs nothing.
        object.setActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(&object, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
        surroundings.push_back(shape);
        shape->moved = false;
    }
}

/// Ends a fast body's step a little inside the first thing in its way, so that the contact is not missed.
void Simulation::StopAtWalls(Solid& solid) {
    if (solid.shapes.empty()) return;
    const Shape& probe = solid.parts.empty() ? *solid.shapes[0] : *solid.parts[0];
    btTransform pose = solid.rigid.getWorldTransform();
    // The Solid still has the pose from before the step, since Finish has not run yet.
    Vec3 start = solid.position + solid.rotation * solid.center;
    Vec3 motion = FromBullet(pose.getOrigin()) - start;
    float length = Length(motion);
    // So short a move can't carry the shape past a wall unnoticed.
    if (length < probe.geometry.InnerRadius() * 0.5f) return;
    Geometry shrunk = probe.geometry;
    // The smaller probe gets nearer to the wall than the real shape could. A sphere of radius 0.5
    // is swept with 0.425 and ends up about 0.075 inside.
    shrunk.radius *= 0.85f;
    if (shrunk.radius == 0) shrunk.core *= 0.85f;
    auto hits = Cast(shrunk, motion / length, length, true, meets[probe.layer], [&](const Shape& other) {
        // What the body already touched at the start is left out, or the floor would stop
        // everything that slides along it.
        return !other.trigger && Meet(probe, other) && other.geometry.GapTo(probe.geometry).distance > 0;
    });
    if (hits.empty()) return;
    pose.setOrigin(ToBullet(start + motion * (hits[0].gap.distance / length)));
    solid.rigid.setCenterOfMassTransform(pose);
}

void Simulation::Finish(Solid& solid) {
    Object& object = solid.body.Self();
    const btTransform& pose = solid.rigid.getWorldTransform();
    // With all turning frozen the object's own rotation is kept, so rounding in Bullet can't creep
    // in.
    Quat rotation = solid.freeToTurn == Vec3() ? solid.rotation : FromBullet(pose.getRotation());
    object.SetPose(FromBullet(pose.getOrigin()) - rotation * solid.center, rotation);
    // Reads the pose back instead of keeping the values just set, because the way through the
    // parents may round them and Prepare would take that for a move.
    solid.position = object.Position();
    solid.rotation = object.Rotation();
}

void Simulation::BeginStep() {
    // Has to come before Step, where a pose still blended for display would look like a move made
    // by the rules.
    for (SmoothMotion* motion : smoothed) motion->BeginStep();
}

void Simulation::Step() {
    ++stepCount;
    Refresh();
    for (Solid* solid : solids) {
        // Comes before GatherSurroundings, which searches around the parts that are assembled
        // here.
        if (solid->IsDynamic()) Prepare(*solid);
    }
    GatherSurroundings();
    // With 0 substeps Bullet advances by exactly this time, once, and does no catching up of its
    // own.
    world.stepSimulation(kStep, 0);
    std::vector<Solid*> awake;
    for (Solid* solid : solids) {
        // Sleeping bodies have not moved, so their objects need no new pose.
        if (solid->simulated && solid->rigid.isActive()) awake.push_back(solid);
    }
    for (Solid* solid : awake) {
        if (solid->continuous) StopAtWalls(*solid);
    }
    for (Solid* solid : awake) Finish(*solid);
    // Callbacks may add or remove bodies, so they run when the loops over the bodies are done and
    // the poses are final.
    ReportContacts();
}

void Simulation::Show() {
    float blend = timing::PhysicsBlend();
    for (SmoothMotion* motion : smoothed) motion->Show(blend);
}

btDiscreteDynamicsWorld& BulletWorld() { return Simulation::Get().world; }
btRigidBody& RigidBodyOf(Body& body) { return Simulation::SolidOf(body).rigid; }

}  // namespace engine::physics

namespace engine::stages {

void BeginPhysicsStep() { physics::Simulation::Get().BeginStep(); }
void SimulatePhysics() { physics::Simulation::Get().Step(); }
void ShowBodiesBetweenSteps() { physics::Simulation::Get().Show(); }

}  // namespace engine::stages
