/*
 * Keeps the object tree, its components and their cached world poses. Setters store local values
 * and mark the object and everything below it stale; the world matrix is rebuilt only when it is
 * read, parents first. So no object is up to date below a stale one, and Moved relies on that.
 * Changes of activity and delayed removals are handed to the game's World.
 */
#include "engine/core.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
Vec3 Divide(Vec3 v, Vec3 by) {
    return {by.x != 0 ? v.x / by.x : 0, by.y != 0 ? v.y / by.y : 0, by.z != 0 ? v.z / by.z : 0};
}
}  // namespace

Object::~Object() {
    Expire();
    for (Object* child : std::exchange(children, {})) delete child;
    // One at a time, so that a destructor that looks at its object finds only whole components.
    while (!components.empty()) {
        // Taken out of the list and the lookups before it is destroyed at the end of this pass, so
        // Get cannot return it.
        auto last = std::move(components.back());
        components.pop_back();
        ComponentsChanged();
    }
    --PerGame<World>().liveObjects;
}

Object& Object::SetLayer(int value) {
    if (std::exchange(layer, value) != value && watched) {
        for (auto& component : components) component->OnMoved();
    }
    return *this;
}

Object& Object::SetLayerDeep(int value) {
    for (Object* child : children) child->SetLayerDeep(value);
    return SetLayer(value);
}

Object& Object::SetTag(std::string_view value) {
    tag = value;
    return *this;
}

Object& Object::SetActive(bool value) {
    if (std::exchange(on, value) != value) PerGame<World>().Sync(*this);
    return *this;
}

void Object::Destroy(float delay) { PerGame<World>().doomed.push_back({this, PerGame<FrameClock>().now + delay}); }
void Object::KeepAcrossScenes() { Root().kept = true; }

Object& Object::AddChild(std::string childName, Vec3 position, Quat turn) {
    return PerGame<World>().Create(std::move(childName), this).SetLocalPose(position, turn);
}

Object& Object::Root() { return parent ? parent->Root() : *this; }

void Object::SetParent(Ref<Object> newParent, bool keepWorldPose) {
    if (newParent.Get() == parent) return;
    // A loop of parents would make Root and Refresh recurse without end.
    if (newParent && newParent->IsInside(*this)) throw std::logic_error(name + " cannot be put inside itself");
    auto& world = PerGame<World>();
    // Read while the old parent still applies. Reading also clears the stale mark, without which
    // Moved below would return at once and tell nobody.
    Vec3 oldPosition = Position(), oldScale = Scale();
    Quat oldRotation = Rotation();
    // The sibling list depends on the parent, so it is fetched once before the change and once
    // after.
    std::erase(world.SiblingsOf(*this), this);
    parent = newParent.Get();
    world.SiblingsOf(*this).push_back(this);
    Moved();
    if (keepWorldPose) {
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5.
        SetPose(oldPosition, oldRotation).SetLocalScale(parent ? Divide(oldScale, parent->Scale()) : oldScale);
    }
    world.Sync(*this);
}

Object& Object::Child(int index) const { return *children.at(index); }

int Object::SiblingIndex() const {
    auto& siblings = PerGame<World>().SiblingsOf(*this);
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = PerGame<World>().SiblingsOf(*this);
    std::erase(siblings, this);
    // The index counts places after the removal: in A, B, C, moving A to 5 clamps to 2 and gives
    // B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Ref<Object> Object::Find(std::string_view descendant) const {
    for (Object* child : children) {
        if (child->name == descendant) return child;
        if (auto found = child->Find(descendant)) return found;
    }
    return {};
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Object& Object::SetLocalPosition(Vec3 value) { return SetLocalPose(value, localRotation); }
Object& Object::SetLocalRotation(Quat value) { return SetLocalPose(localPosition, value); }

Object& Object::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value) Moved();
    return *this;
}

Object& Object::SetLocalPose(Vec3 position, Quat turn) {
    if (position == localPosition && turn == localRotation) return *this;
    // One NaN or infinity spoils the whole sum, so a single test covers all four numbers. It comes
    // before storing, so the old pose survives the throw.
    if (!std::isfinite(position.x + position.y + position.z + turn.w)) {
        throw std::domain_error(name + " was given a pose that is not a number");
    }
    localPosition = position;
    localRotation = turn;
    Moved();
    return *this;
}

Object& Object::SetPosition(Vec3 value) { return SetLocalPosition(parent ? parent->ToLocal(value) : value); }

Object& Object::SetRotation(Quat value) {
    return SetLocalRotation(glm::normalize(parent ? Inverse(parent->Rotation()) * value : value));
}

Object& Object::SetPose(Vec3 position, Quat turn) { return SetPosition(position).SetRotation(turn); }

Object& Object::LookAt(Vec3 point, Vec3 up) {
    Vec3 direction = Normalize(point - Position());
    return direction == Vec3(0) ? *this : SetRotation(LookRotation(direction, up));
}

// Undoes Matrix in reverse: offset, turn, then scale. An axis of zero scale gives 0.
Vec3 Object::ToLocal(Vec3 worldPoint) const { return Divide(Inverse(Rotation()) * (worldPoint - Position()), Scale()); }

void Object::Attach(std::unique_ptr<Component> component) {
    component->self = this;
    components.emplace_back(std::move(component));
    // Get may have remembered that this kind was missing.
    ComponentsChanged();
    PerGame<World>().Attached(*components.back());
}

// Everything below a stale object is stale already.
void Object::Moved() {
    // Further moves before the next read stop here, so they cost no second walk and no second
    // OnMoved.
    if (std::exchange(stale, true)) return;
    if (watched) {
        for (auto& component : components) component->OnMoved();
    }
    for (Object* child : children) child->Moved();
}

void Object::Refresh() const {
    Vec3 position = localPosition;
    rotation = localRotation;
    scale = localScale;
    if (parent) {
        // ToWorld refreshes the parent, which is why its rotation and scale can be read directly
        // afterwards; this line must stay ahead of them.
        position = parent->ToWorld(localPosition);
        rotation = parent->rotation * localRotation;
        scale *= parent->scale;
    }
    glm::mat3 axes = glm::mat3_cast(rotation);
    matrix = {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
    stale = false;
}

void Component::SetEnabled(bool value) {
    // Without an object yet, as in a constructor, only the flag is set.
    if (std::exchange(enabled, value) != value && self) PerGame<World>().Settle(*this);
}

void Component::DestroyComponent() { PerGame<World>().doomedComponents.emplace_back(this); }

void SetAllActive(const ObjectList& objects, bool value) {
    for (auto& object : objects) {
        if (object) object->SetActive(value);
    }
}

}  // namespace engine
