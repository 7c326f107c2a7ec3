// Finding what touches what, and telling the components.
#include "engine/physics/simulation.h"
#include "engine/scene/fault.h"

namespace engine::physics {

namespace {

// Bullet also keeps points of shapes that are near but apart; a point counts as touching only
// below this distance. A contact that exists already lasts up to twice as far, 0.04.
constexpr float kContactGap = 0.02f;

// A body's object carries its Solid, and the child index picks the part, because Assemble fills
// the compound and `parts` in the same order. Surroundings get no user pointer of their own, so
// their Shape comes from the Bullet shape. An index outside the list, such as -1, means the first
// part.
const Shape* ShapeAt(const btCollisionObject& object, int child) {
    auto* solid = static_cast<const Solid*>(object.getUserPointer());
    if (!solid) return static_cast<const Shape*>(object.getCollisionShape()->getUserPointer());
    return solid->parts[child >= 0 && child < std::ssize(solid->parts) ? child : 0];
}

// This is the speed set before the solver ran. Afterwards a ball that hit the floor has already
// lost its speed, and the contact would report nearly none.
Vec3 VelocityOf(const Shape& shape) {
    return shape.body && shape.body->simulated ? shape.body->velocityBefore : Vec3();
}

bool Intersect(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
           b.min.z <= a.max.z;
}

// The shape with the larger core does the measuring, because GapTo treats its argument as a point
// with a radius when that has no core. A sphere against a box is thus measured in closed form,
// whichever comes first.
float GapBetween(const Geometry& a, const Geometry& b) {
    bool aIsLarger = Dot(a.core, a.core) > Dot(b.core, b.core);
    return (aIsLarger ? a.GapTo(b) : b.GapTo(a)).distance;
}

template <class Call>
void Tell(Object& object, const char* step, const Call& call) {
    // A callback may add components, so the list is indexed afresh each time.
    for (size_t i = 0, count = object.Components().size(); i < count; ++i) {
        Component& component = *object.Components()[i];
        if (component.IsActiveAndEnabled()) Guarded(component, step, [&] { call(component); });
    }
}

}  // namespace

// Reduces each manifold to its deepest point. Distances are negative inside, so of 0.03, 0.01 and
// -0.004 the first fails the gap, the second is taken and the third replaces it.
void Simulation::FindCollisions(std::vector<Contact>& found) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btManifoldPoint* deepest = nullptr;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() < (deepest ? deepest->getDistance() : kContactGap)) deepest = &point;
        }
        if (!deepest) continue;
        const Shape* a = ShapeAt(*manifold.getBody0(), deepest->m_index0);
        const Shape* b = ShapeAt(*manifold.getBody1(), deepest->m_index1);
        Vec3 normal = FromBullet(deepest->m_normalWorldOnB);
        // Bullet may name the two bodies in either order. The lower id goes first so that a pair
        // has the same key in each step. The normal points from b to a, and turning it along with
        // the swap keeps that true.
        if (a->id > b->id) {
            std::swap(a, b);
            normal = -normal;
        }
        found.push_back({{a->id, b->id},
                         a->collider,
                         b->collider,
                         false,
                         FromBullet(deepest->m_positionWorldOnB),
                         normal,
                         VelocityOf(*b) - VelocityOf(*a)});
    }
}

/// A resting contact lasts through small bounces, until the shapes really part.
void Simulation::KeepRestingContacts(std::vector<Contact>& found) {
    // `contacts` still holds the last step's list here, and a contact that is kept carries its old
    // point, normal and velocity along.
    for (const Contact& contact : contacts) {
        if (contact.trigger || !contact.a || !contact.b) continue;
        const Shape &a = ShapeOf(*contact.a), &b = ShapeOf(*contact.b);
        // A collider that was switched off has id 0, or a new id if it is on again, so its old
        // contact ends here. Meet is asked again because layers, ignored pairs or bodies may have
        // changed.
        if (std::pair(a.id, b.id) != contact.ids || !Meet(a, b)) continue;
        if (std::ranges::count(found, contact.ids, &Contact::ids) > 0) continue;
        // A gap of 0.03 is too wide to begin a contact but keeps one going, which spares a
        // trembling box a run of exits and enters.
        if (GapBetween(a.geometry, b.geometry) < 2 * kContactGap) found.push_back(contact);
    }
}

void Simulation::FindOverlaps(std::vector<Contact>& found) {
    for (const Shape* trigger : triggers) {
        auto test = [&](const Shape& other) {
            // Two triggers would find each other twice. Triggers 3 and 7 are recorded from 3
            // alone, and a trigger that finds itself is dropped too.
            if (other.trigger && other.id <= trigger->id) return;
            // The trees hold bounds with some slack, so the exact bounds are compared before the
            // dearer gap is measured.
            if (!Meet(*trigger, other) || !Intersect(trigger->bounds, other.bounds)) return;
            if (GapBetween(trigger->geometry, other.geometry) > 0) return;
            const Shape &a = trigger->id < other.id ? *trigger : other, &b = trigger->id < other.id ? other : *trigger;
            found.push_back({{a.id, b.id}, a.collider, b.collider, true});
        };
        const LayerMask met = meets[trigger->layer];
        Within(carriedShapes, met, trigger->bounds, test);
        Within(triggerShapes, met, trigger->bounds, test);
        // A fixed trigger skips the fixed world, since Meet refuses two shapes without a body
        // anyway.
        if (trigger->body) Within(fixedShapes, met, trigger->bounds, test);
    }
}

void Simulation::ReportContacts() {
    std::vector<Contact> found;
    found.reserve(contacts.size() + 16);
    FindCollisions(found);
    // The bodies have just been moved, and both steps below measure the shapes' geometry, so it
    // has to be brought up to date first.
    Refresh();
    KeepRestingContacts(found);
    FindOverlaps(found);
    // The binary search in `has` needs this order. Being stable, the sort also decides which of
    // several equal pairs stays: the one found first.
    std::ranges::stable_sort(found, {}, &Contact::ids);
    found.erase(std::ranges::unique(found, {}, &Contact::ids).begin(), found.end());

    std::vector<Contact> before = std::exchange(contacts, std::move(found));
    auto has = [](const std::vector<Contact>& list, const Contact& contact) {
        return std::ranges::binary_search(list, contact.ids, {}, &Contact::ids);
    };
    // Exits come first, so that stepping from one floor to the next ends with "touching".
    for (const Contact& contact : before) {
        if (!has(contacts, contact)) Report(contact, Phase::Exit);
    }
    for (const Contact& contact : contacts) Report(contact, has(before, contact) ? Phase::Stay : Phase::Enter);
}

void Simulation::Report(const Contact& contact, Phase phase) {
    // Callbacks run between reports and may destroy a collider or switch it off. The ids then no
    // longer match, and neither side is told.
    if (!contact.a || !contact.b) return;
    Shape &a = ShapeOf(*contact.a), &b = ShapeOf(*contact.b);
    if (std::pair(a.id, b.id) != contact.ids) return;

    struct Side {
        Object* object;
        Object* carrier;
        Collision seen;
    };
    auto carrierOf = [](const Shape& shape) { return shape.body ? &shape.body->body.Self() : nullptr; };
    // The stored velocity is b's minus a's. If b falls at (0, -3, 0) onto a resting a, then a sees
    // the other come at (0, -3, 0), and b sees it come at (0, 3, 0).
    const Side sides[] = {
        {&a.collider.Self(), carrierOf(a), {b.collider, contact.point, contact.normal, contact.velocity}},
        {&b.collider.Self(), carrierOf(b), {a.collider, contact.point, -contact.normal, -contact.velocity}}};
    // The tables are indexed by Phase, so its values must run Enter, Stay, Exit from 0.
    static constexpr std::array onTrigger{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                          &Component::OnTriggerExit};
    static constexpr std::array onCollision{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                            &Component::OnCollisionExit};
    static constexpr const char* names[2][3] = {{"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
                                                {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"}};
    int index = static_cast<int>(phase);
    for (const Side& side : sides) {
        auto call = [&](Component& component) {
            if (contact.trigger) return (component.*onTrigger[index])(side.seen.collider);
            (component.*onCollision[index])(side.seen);
        };
        Tell(*side.object, names[contact.trigger][index], call);
        // The body's object hears of contacts on colliders below it. When it holds the collider
        // itself it has been told already.
        if (side.carrier && side.carrier != side.object) Tell(*side.carrier, names[contact.trigger][index], call);
    }
}

}  // namespace engine::physics
