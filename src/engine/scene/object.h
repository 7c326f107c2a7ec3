// Scene objects and the components that they carry.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class Component;
struct Collision;

/// One bit for each of the 32 layers.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return (0u | ... | (1u << layers));
}

/// A node of the scene: a name, a place, children and components.
class Object final : public Tracked {
public:
    ~Object() override;

    std::string name;
    std::string tag;
    bool HasTag(std::string_view other) const { return tag == other; }
    int Layer() const { return layer; }
    Object& SetLayer(int value);
    Object& SetLayerDeep(int value);
    Object& SetTag(std::string_view value);

    /// Its own switch.
    bool IsOn() const { return on; }
    /// It and all its ancestors are on. Nothing is active while it is still being built.
    bool IsActive() const { return active; }
    Object& SetActive(bool value);
    /// Takes effect at the end of the frame, or after `delay` seconds of game time.
    void Destroy(float delay = 0);
    /// Keeps its whole tree when the scene changes.
    void KeepAcrossScenes();

    /// The child takes this object's layer.
    Object& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});
    Ref<Object> Parent() const { return parent; }
    Object& Root();
    void SetParent(Ref<Object> newParent, bool keepWorldPose = true);
    /// Copy the list before a loop that re-parents or adds children.
    const std::vector<Object*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    Object& Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// The first descendant of that name, depth first, on or off.
    Ref<Object> Find(std::string_view descendant) const;
    /// True of the object itself too.
    bool IsInside(const Object& ancestor) const;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Object& SetLocalPosition(Vec3 value);
    Object& SetLocalRotation(Quat value);
    Object& SetLocalScale(Vec3 value);
    Object& SetLocalPose(Vec3 position, Quat rotation);
    Vec3 Position() const { return Vec3(Matrix()[3]); }
    Quat Rotation() const { return Matrix(), rotation; }
    Vec3 Scale() const { return Matrix(), scale; }
    Object& SetPosition(Vec3 value);
    Object& SetRotation(Quat value);
    Object& SetPose(Vec3 position, Quat rotation);
    Object& TakePoseOf(const Object& other) { return SetPose(other.Position(), other.Rotation()); }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    float Yaw() const { return EulerAngles(Rotation()).y; }
    Object& LookAt(Vec3 point, Vec3 up = kUp);
    /// Moves and turns along its own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vec3 eulerAngles) { SetLocalRotation(glm::normalize(localRotation * Euler(eulerAngles))); }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(Matrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Local to world.
    const Mat4& Matrix() const {
        if (stale) Refresh();
        return matrix;
    }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(component));
        return *component;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// T is a component class or an interface. Searches of children and parents begin with the object itself.
    template <class T>
    Ref<T> Get() const;
    template <class T>
    Ref<T> GetInParents() const;
    template <class T>
    Ref<T> GetInChildren(bool includeOff = false) const;
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeOff = false) const;

private:
    friend class World;
    Object() = default;
    void Attach(std::unique_ptr<Component> component);
    void Moved();
    void Refresh() const;
    template <class T>
    void Collect(std::vector<Ref<T>>& found, bool includeOff) const;
    /// Forgets what Get has found; called whenever `components` changes.
    void ComponentsChanged() const { lookups.clear(); }

    Object* parent = nullptr;
    std::vector<Object*> children;  ///< owned
    std::vector<std::unique_ptr<Component>> components;
    /// What Get has found, or not found, since the components last changed: the interface walks its elements every
    /// frame and asks each for several kinds, and a failed dynamic cast costs a walk up the class's bases.
    struct Lookup {
        const void* kind;
        void* match;
        Component* owner;
    };
    mutable std::vector<Lookup> lookups;
    template <class T>
    static constexpr char kKindKey = 0;
    Vec3 localPosition, localScale{1};
    Quat localRotation;
    mutable Mat4 matrix;
    mutable Quat rotation;
    mutable Vec3 scale;
    mutable bool stale = true;
    int layer = 0;
    bool on = true, active = false, beingBuilt = false, kept = false, watched = false;
    friend class Component;
};

/// A behaviour on an object. Override the steps that it needs; the engine catches what they throw.
class Component : public Tracked {
public:
    /// The object that carries it. Not yet set in a constructor.
    Object& Self() const { return *self; }
    bool HasTag(std::string_view tag) const { return self->HasTag(tag); }
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return enabled && self->IsActive(); }
    /// Removes this component at the end of the frame.
    void DestroyComponent();

    /// Runs it up to its first wait. It ends when the object is switched off; none starts on an inactive object.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    /// Delayed calls count scaled time, and run even while the object is off.
    template <class T>
    void CallAfter(float seconds, void (T::*method)()) {
        Schedule(static_cast<Method>(method), seconds, -1);
    }
    template <class T>
    void CallEvery(float firstAfter, float interval, void (T::*method)()) {
        Schedule(static_cast<Method>(method), firstAfter, std::max(interval, 0.f));
    }
    template <class T>
    void CancelCall(void (T::*method)()) {
        Cancel(static_cast<Method>(method));
    }
    void CancelAllCalls() { Cancel(nullptr); }
    template <class T>
    bool IsCallPending(void (T::*method)()) const {
        return Pending(static_cast<Method>(method));
    }

    /// Contacts reach enabled components on both colliders' objects and on their bodies' objects.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    /// Once, the first time the object is active, even when the component is disabled.
    virtual void OnCreate() {}
    /// Whenever it becomes both active and enabled, and stops being so.
    virtual void OnSwitchOn() {}
    virtual void OnSwitchOff() {}
    /// Once, before its first step.
    virtual void OnStart() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}
    /// Asks for OnMoved. That runs when the world pose goes out of date, or the layer or parent changes, and not
    /// again until the pose has been read. It may only take a note: the scene is in the middle of a change.
    void WatchMoves() { self->watched = true; }

private:
    friend class Object;
    friend class World;
    friend class Scheduler;
    using Method = void (Component::*)();
    enum Step : uint8_t { kFrame, kPhysics, kLate, kStepCount };

    // A component that lacks a step is taken off that step's list the first time round.
    virtual void OnFrame() { Lacks(kFrame); }
    virtual void OnPhysicsStep() { Lacks(kPhysics); }
    virtual void OnLateFrame() { Lacks(kLate); }
    virtual void OnMoved() {}
    void Lacks(Step step) { hasStep[step] = false; }
    void Schedule(Method method, float seconds, float interval);
    void Cancel(Method method);
    bool Pending(Method method) const;

    Object* self = nullptr;
    uint64_t order = 0;
    int routineCount = 0;
    bool enabled = true, created = false, switchedOn = false, started = false, beingBuilt = false;
    bool hasStep[kStepCount] = {true, true, true}, listed[kStepCount] = {};
};

template <class T>
Ref<T> Object::Get() const {
    const void* kind = &kKindKey<T>;
    for (const Lookup& lookup : lookups) {
        if (lookup.kind == kind) return lookup.owner ? Ref<T>(static_cast<T*>(lookup.match), lookup.owner) : Ref<T>();
    }
    Lookup& lookup = lookups.emplace_back(Lookup{kind, nullptr, nullptr});
    for (auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            lookup = {kind, match, component.get()};
            return {match, component.get()};
        }
    }
    return {};
}

template <class T>
Ref<T> Object::GetInParents() const {
    for (const Object* object = this; object; object = object->parent) {
        if (Ref<T> match = object->Get<T>()) return match;
    }
    return {};
}

template <class T>
Ref<T> Object::GetInChildren(bool includeOff) const {
    if (Ref<T> match = Get<T>()) return match;
    for (Object* child : children) {
        if (!child->on && !includeOff) continue;
        if (Ref<T> match = child->GetInChildren<T>(includeOff)) return match;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Object::GetAllInChildren(bool includeOff) const {
    std::vector<Ref<T>> found;
    Collect(found, includeOff);
    return found;
}

template <class T>
void Object::Collect(std::vector<Ref<T>>& found, bool includeOff) const {
    for (auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match, component.get());
    }
    for (Object* child : children) {
        if (child->on || includeOff) child->Collect(found, includeOff);
    }
}

using ObjectList = std::vector<Ref<Object>>;
/// Switches every object of the list that still exists.
void SetAllActive(const ObjectList& objects, bool value);

}  // namespace engine
