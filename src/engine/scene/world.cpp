/*
 * Creates, wakes, steps and destroys objects and their components, and changes scenes. What is
 * made inside a build stays asleep until Wake lifts its beingBuilt flag. Propagate works out which
 * objects are active, and Settle turns the result into OnCreate and the switch callbacks, leaving
 * OnStart to RunStarts. RunSteps then calls the started components in a fixed order. A scene load
 * is built step by step in `next`, apart from the running scene, until Activate unloads the old
 * scene and wakes the new one.
 */
#include "engine/scene/world.h"

#include "engine/core.h"
#include "engine/stages.h"

namespace engine {

Object& World::Create(std::string name, Object* parent) {
    auto* object = new Object;
    object->name = std::move(name);
    object->parent = parent;
    object->layer = parent ? parent->layer : 0;
    object->beingBuilt = buildDepth > 0;
    // An object made in a build starts inactive even under an active parent, so that Propagate
    // later sees a change and reports its components.
    object->active = !object->beingBuilt && (!parent || parent->active);
    SiblingsOf(*object).push_back(object);
    if (object->beingBuilt) builtObjects.emplace_back(object);
    ++liveObjects;
    return *object;
}

void World::Build(const std::function<void()>& builder) {
    std::exception_ptr error;
    ++buildDepth;
    try {
        Steps steps;
        RunStep(builder, steps);
        while (!steps.empty()) {
            auto step = std::move(steps.front());
            steps.pop_front();
            RunStep(step, steps);
        }
    } catch (...) {
        error = std::current_exception();
    }
    // Only the outermost build wakes anything. The lists are taken out first because a callback
    // may start a build of its own, and what a failed builder made is woken before its error goes
    // on.
    if (--buildDepth == 0) Wake(std::exchange(builtObjects, {}), std::exchange(builtComponents, {}));
    if (error) std::rethrow_exception(error);
}

void World::Later(std::function<void()> step) {
    if (!laterSteps) return step();
    laterSteps->push_back(std::move(step));
}

// What a step adds comes before the steps that were there already, as if each had run where it was given.
void World::RunStep(const std::function<void()>& step, Steps& rest) {
    std::vector<std::function<void()>> added;
    auto* outer = std::exchange(laterSteps, &added);
    // This must run on a throw too, or laterSteps would go on pointing at the local `added`. If a
    // step adds A and B while C waits, the order becomes A, B, C.
    auto putBack = [&] {
        laterSteps = outer;
        rest.insert(rest.begin(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    };
    try {
        step();
    } catch (...) {
        putBack();
        throw;
    }
    putBack();
}

void World::Wake(const ObjectList& objects, const std::vector<Ref<Component>>& components) {
    // A builder may have destroyed some of what it made.
    for (auto& object : objects) {
        if (object) object->beingBuilt = false;
    }
    for (auto& component : components) {
        if (component) component->beingBuilt = false;
    }
    std::vector<Component*> changed;
    for (auto& object : objects) {
        if (object) Propagate(*object, changed);
    }
    for (Component* component : changed) Settle(*component);
    // Components added to objects that were already active are not in `changed`, so they are
    // settled here. For those settled above, this second call finds nothing to do.
    for (auto& component : components) {
        if (component) Settle(*component);
    }
}

void World::Attached(Component& component) {
    component.beingBuilt = buildDepth > 0;
    if (component.beingBuilt) builtComponents.emplace_back(component);
    Settle(component);
}

// The whole subtree changes before any callback runs, so that each callback sees a consistent scene.
void World::Sync(Object& object) {
    std::vector<Component*> changed;
    Propagate(object, changed);
    for (Component* component : changed) Settle(*component);
}

void World::Propagate(Object& object, std::vector<Component*>& changed) {
    bool active = object.on && !object.beingBuilt && (!object.parent || object.parent->active);
    // Children depend on an object only through `active`, so when that stays the same nothing
    // below it can change and the descent ends.
    if (active == object.active) return;
    object.active = active;
    for (auto& component : object.components) {
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (Object* child : object.children) Propagate(*child, changed);
}

void World::Settle(Component& component) {
    if (component.beingBuilt) return;
    if (component.self->active && !component.created) {
        component.created = true;
        // The order is given on first waking, not on attaching, and it decides the place in each
        // step list.
        component.order = ++lastOrder;
        Guarded(component, "OnCreate", [&] { component.OnCreate(); });
    }
    // Asked only now, because OnCreate may have switched the component off. Comparing with
    // switchedOn makes repeated calls harmless and lets the switch callbacks alternate.
    bool wanted = component.IsActiveAndEnabled();
    if (wanted == component.switchedOn) return;
    component.switchedOn = wanted;
    if (!wanted) return Guarded(component, "OnSwitchOff", [&] { component.OnSwitchOff(); });
    if (component.started) {
        Enlist(component);
    } else {
        // A component that goes off and on again before it starts is listed twice here; RunStarts
        // skips the second entry by its `started` flag.
        toStart.emplace_back(component);
    }
    Guarded(component, "OnSwitchOn", [&] { component.OnSwitchOn(); });
}

void World::Enlist(Component& component) {
    for (int step = 0; step < Component::kStepCount; ++step) {
        // `listed` stays true until RunSteps drops the entry, so a component switched off and on
        // between two passes is not entered twice.
        if (component.hasStep[step] && !std::exchange(component.listed[step], true)) {
            joining[step].emplace_back(component);
        }
    }
}

void World::RunStarts() {
    // The size is read anew each time, so components that an OnStart switches on are started in
    // this same run.
    for (size_t i = 0; i < toStart.size(); ++i) {
        Component* component = toStart[i].Get();
        if (!component || !component->switchedOn || std::exchange(component->started, true)) continue;
        Enlist(*component);
        Guarded(*component, "OnStart", [&] { component->OnStart(); });
    }
    toStart.clear();
}

void World::RunSteps(Component::Step step, Component::Method method, const char* name) {
    RunStarts();
    auto& list = stepping[step];
    // Decides whether an entry goes and records the answer in `listed` at once, so that Enlist can
    // enter a dropped component again later.
    auto leaves = [step](const Ref<Component>& component) {
        return !component || !(component->listed[step] = component->switchedOn && component->hasStep[step]);
    };
    std::erase_if(list, leaves);
    std::erase_if(joining[step], leaves);
    if (!joining[step].empty()) {
        auto earlier = [](const Ref<Component>& a, const Ref<Component>& b) { return a->order < b->order; };
        std::ranges::sort(joining[step], earlier);
        // The list stays sorted by order: with 2, 5, 9 in it and 7, 3 joining, the newcomers are
        // sorted to 3, 7 and merged to 2, 3, 5, 7, 9. Empty references had to go first, since the
        // comparison dereferences them.
        auto joined = list.insert(list.end(), joining[step].begin(), joining[step].end());
        std::inplace_merge(list.begin(), joined, list.end(), earlier);
        joining[step].clear();
    }
    for (auto& entry : list) {
        Component& component = *entry;
        // An earlier component in this pass may have switched this one off.
        if (component.switchedOn) Guarded(component, name, [&] { (component.*method)(); });
    }
}

void World::Finish(Component& component) {
    // The flag bars it from waking again.
    if (std::exchange(component.beingBuilt, true)) return;
    component.StopAllRoutines();
    // A component that never woke had no OnCreate, and so gets no OnDestroy.
    if (component.created) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
}

void World::Delete(const std::vector<Object*>& objects) {
    std::vector<Component*> changed;
    // The flag makes Propagate count these objects as inactive, so their subtrees get OnSwitchOff
    // while all the objects still exist.
    for (Object* object : objects) object->beingBuilt = true;
    for (Object* object : objects) Propagate(*object, changed);
    for (Component* component : changed) Settle(*component);
    for (Object* object : objects) {
        for (auto& component : object->GetAllInChildren<Component>(true)) Finish(*component);
    }
    // Frees the stopped coroutine frames while the components they belong to still exist.
    PerGame<Scheduler>().DropStopped();
    // Held as references, so that an object already gone with an earlier one in the list is
    // skipped, not deleted twice.
    for (auto& object : ObjectList(objects.begin(), objects.end())) {
        if (!object) continue;
        std::erase(SiblingsOf(*object), object.Get());
        delete object.Get();
    }
}

void World::DestroyDoomed() {
    double now = PerGame<FrameClock>().now;
    // Callbacks may doom more objects or components, so this goes round until a pass finds nothing
    // due. Objects with a later due time stay in the list.
    while (true) {
        for (auto& component : std::exchange(doomedComponents, {})) {
            if (!component) continue;
            component->SetEnabled(false);
            Finish(*component);
            PerGame<Scheduler>().DropStopped();
            auto& owned = component->self->components;
            auto place = std::ranges::find(owned, component.Get(), &std::unique_ptr<Component>::get);
            // Moved out so that the component is destroyed at the end of this turn, after the
            // owner's list has been closed up and ComponentsChanged has run.
            std::unique_ptr<Component> last = std::move(*place);
            owned.erase(place);
            last->self->ComponentsChanged();
        }
        std::vector<Object*> due;
        std::erase_if(doomed, [&](const Doomed& entry) {
            if (entry.object && entry.due <= now) due.push_back(entry.object.Get());
            return !entry.object || entry.due <= now;
        });
        if (due.empty() && doomedComponents.empty()) break;
        Delete(due);
    }
    PerGame<Scheduler>().DropStopped();
}

void World::Unload(bool keptToo) {
    // Switching off may make new objects.
    while (true) {
        std::vector<Object*> leaving = roots;
        // The next scene, while it is built, is not part of the current one.
        std::erase_if(leaving, [&](Object* root) { return !keptToo && (root->kept || root->beingBuilt); });
        if (leaving.empty()) return;
        Delete(leaving);
    }
}

void World::BuildNextSlice() {
    // For the length of one step the next scene's lists and random source take the place of the
    // world's, so Create and Attached need not know which scene they serve. The raised buildDepth
    // keeps a nested Build from waking anything.
    std::swap(builtObjects, next->objects);
    std::swap(builtComponents, next->components);
    std::swap(Random(), next->random);
    ++buildDepth;
    buildingNext = true;
    auto step = std::move(next->steps.front());
    next->steps.pop_front();
    Guarded(*this, "building the scene", [&] { RunStep(step, next->steps); });
    buildingNext = false;
    --buildDepth;
    std::swap(Random(), next->random);
    std::swap(builtObjects, next->objects);
    std::swap(builtComponents, next->components);
    auto& progress = next->load.state->progress;
    float built = static_cast<float>(++next->done) / static_cast<float>(next->done + next->steps.size());
    // If the first step adds four more, progress is 0.9 * 1 / 5 = 0.18. Steps that add steps can
    // lower the share, and max keeps progress from falling.
    progress = std::max(progress, 0.9f * built);
}

void World::ChangeSceneIfDue() {
    if (!next) {
        if (loads.empty()) return;
        // The first load asked for is the one built; Activate clears the whole list, later
        // requests included.
        next.emplace(Next{.load = loads.front(), .random = Random()});
        next->steps.push_back(scenes.at(next->load.index).builder);
        // A load that nobody holds is ready from the start; the others take a frame at least.
        bool waited = next->load.state->progress > 0;
        // This raises progress, so `waited` has to be read before it.
        BuildNextSlice();
        if (!waited) return;
    } else if (!next->steps.empty()) {
        BuildNextSlice();
    }
    if (next->steps.empty() && next->load.state->allowActivation) Activate();
}

void World::Activate() {
    Next built = std::move(*next);
    next.reset();
    Unload(false);
    stages::TakeNextSceneLighting();
    // Set after Unload, so that draws made by the old scene's last callbacks do not affect the new
    // one.
    Random() = built.random;
    loads.clear();
    sceneIndex = built.load.index;
    built.load.state->progress = 1;
    PerGame<FrameClock>().sceneLoadedAt = PerGame<FrameClock>().now;
    Guarded(*this, "waking the scene", [&] { Wake(built.objects, built.components); });
    // A second copy of a cross-scene object must be gone before anything starts.
    DestroyDoomed();
    Guarded(*this, "SceneLoaded", [] { SceneLoaded.Raise(); });
}

Object& NewObject(std::string name, Vec3 position, Quat rotation) {
    return PerGame<World>().Create(std::move(name), nullptr).SetLocalPose(position, rotation);
}

void Build(const std::function<void()>& builder) { PerGame<World>().Build(builder); }

void BuildLater(std::function<void()> step) { PerGame<World>().Later(std::move(step)); }

// Outside a build the copy is awake on return; inside one it still sleeps until the outermost
// build ends. An empty parent puts it at the top of the scene.
Object& Instantiate(const Template& fill, Vec3 position, Quat rotation, Ref<Object> parent) {
    Object* made = nullptr;
    Build([&] {
        made = &PerGame<World>().Create("Copy", parent.Get()).SetPose(position, rotation);
        fill(*made);
    });
    return *made;
}

const std::vector<Object*>& RootObjects() { return PerGame<World>().roots; }
int LiveObjectCount() { return PerGame<World>().liveObjects; }

ObjectList FindObjects(const std::function<bool(const Object&)>& matches) {
    ObjectList found;
    // The lambda is passed to itself so that it can recurse. An inactive object ends its whole
    // branch, and a parent is found before its children.
    auto visit = [&](auto& self, const std::vector<Object*>& objects) -> void {
        for (Object* object : objects) {
            if (!object->IsActive()) continue;
            if (matches(*object)) found.emplace_back(object);
            self(self, object->Children());
        }
    };
    visit(visit, RootObjects());
    return found;
}

Ref<Object> FindObject(std::string_view name) {
    auto found = FindObjects([&](const Object& object) { return object.name == name; });
    return found.empty() ? nullptr : found.front();
}

ObjectList FindAllTagged(std::string_view tag) {
    return FindObjects([&](const Object& object) { return object.HasTag(tag); });
}

Ref<Object> FindTagged(std::string_view tag) {
    auto found = FindAllTagged(tag);
    return found.empty() ? nullptr : found.front();
}

void RegisterScene(int index, std::string name, std::function<void()> builder) {
    PerGame<World>().scenes[index] = {std::move(name), std::move(builder)};
}

std::shared_ptr<SceneLoad> LoadSceneAsync(int index) {
    auto& world = PerGame<World>();
    if (!world.scenes.contains(index)) throw std::out_of_range(fmt::format("there is no scene {}", index));
    world.loads.push_back({index, std::make_shared<SceneLoad>()});
    return world.loads.back().state;
}

// Progress above 0 tells ChangeSceneIfDue that nobody holds this load, so a scene built in a
// single step changes in the same call.
void LoadScene(int index) { LoadSceneAsync(index)->progress = 0.9f; }

void LoadScene(std::string_view name) {
    // The map goes by index, so of two scenes with one name the lower index is loaded.
    for (auto& [index, scene] : PerGame<World>().scenes) {
        if (scene.name == name) return LoadScene(index);
    }
    throw std::out_of_range(fmt::format("there is no scene {}", name));
}

int CurrentSceneIndex() { return PerGame<World>().sceneIndex; }

std::string CurrentSceneName() {
    auto& world = PerGame<World>();
    return world.sceneIndex < 0 ? "" : world.scenes.at(world.sceneIndex).name;
}

}  // namespace engine
