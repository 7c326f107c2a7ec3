// The engine's own bookkeeping of objects, steps and routines.
#pragma once

#include <deque>
#include <map>
#include <optional>

#include "engine/math/random.h"
#include "engine/scene/scene.h"

namespace engine {

struct FrameClock {
    float delta = 0, realDelta = 0, scale = 1;
    double now = 0, realNow = 0, physicsNow = 0, sceneLoadedAt = 0;
    int frame = 0;
    bool inPhysicsStep = false;
};

/// Runs routines and delayed calls.
class Scheduler {
public:
    RoutineId Start(Component& owner, Routine routine);
    /// Id 0 stops all of the owner's routines.
    void Stop(Component& owner, RoutineId id);
    void Suspend(Wait wait, std::coroutine_handle<> waiter);
    /// Resumes the routines that wait for this stage; timed waits end at the Frame stage.
    void Resume(Wait::Kind stage);
    void RunCalls();
    void DropStopped();

private:
    friend class Component;
    struct Task {
        RoutineId id;
        Ref<Component> owner;
        Routine routine;
        std::coroutine_handle<> waiter;
        Wait::Kind waitsFor = Wait::Kind::Frame;
        double due = 0;
        int frame = 0;
        uint64_t pass = 0;
        bool stopped = false;
    };
    struct Call {
        Ref<Component> owner;  ///< emptied when the call is over
        Component::Method method;
        double due;
        float interval;  ///< negative for a single call
    };
    void Run(Task& task);
    void End(Task& task);

    std::vector<std::unique_ptr<Task>> tasks;
    std::vector<Call> calls;
    Task* current = nullptr;
    RoutineId lastId = 0;
    uint64_t pass = 0;
};

/// Owns every object, and calls their components.
class World {
public:
    Object& Create(std::string name, Object* parent);
    void Build(const std::function<void()>& builder);
    void Later(std::function<void()> step);
    /// True while a slice of the next scene is being built, behind the current one.
    bool BuildingNextScene() const { return buildingNext; }
    void Attached(Component& component);
    std::vector<Object*>& SiblingsOf(const Object& object) { return object.parent ? object.parent->children : roots; }
    /// Brings a subtree in line with its switches.
    void Sync(Object& object);
    void Settle(Component& component);

    void RunStarts();
    void RunFrameSteps() { RunSteps(Component::kFrame, &Component::OnFrame, "OnFrame"); }
    void RunPhysicsSteps() { RunSteps(Component::kPhysics, &Component::OnPhysicsStep, "OnPhysicsStep"); }
    void RunLateSteps() { RunSteps(Component::kLate, &Component::OnLateFrame, "OnLateFrame"); }
    void DestroyDoomed();
    void ChangeSceneIfDue();
    void Unload(bool keptToo);

    struct Scene {
        std::string name;
        std::function<void()> builder;
    };
    struct Load {
        int index;
        std::shared_ptr<SceneLoad> state;
    };
    struct Doomed {
        Ref<Object> object;
        double due;
    };
    std::vector<Object*> roots;
    std::vector<Doomed> doomed;
    std::vector<Ref<Component>> doomedComponents;
    std::map<int, Scene> scenes;
    std::vector<Load> loads;
    int sceneIndex = -1, liveObjects = 0;

private:
    using Steps = std::deque<std::function<void()>>;
    /// The scene that a load builds, a step a frame, while the current one runs on. Nothing in it is awake yet.
    struct Next {
        Load load;
        Steps steps;
        ObjectList objects;
        std::vector<Ref<Component>> components;
        int done = 0;
        /// The build draws from a copy of the game's random source, so that the scene comes out the same however many
        /// frames of the current one it takes; the new scene goes on with it.
        RandomStream random;
    };
    void RunStep(const std::function<void()>& step, Steps& rest);
    void BuildNextSlice();
    void Activate();
    void Wake(const ObjectList& objects, const std::vector<Ref<Component>>& components);
    void Propagate(Object& object, std::vector<Component*>& changed);
    void Enlist(Component& component);
    void RunSteps(Component::Step step, Component::Method method, const char* name);
    void Delete(const std::vector<Object*>& objects);
    void Finish(Component& component);

    int buildDepth = 0;
    bool buildingNext = false;
    std::optional<Next> next;
    std::vector<std::function<void()>>* laterSteps = nullptr;  ///< of the step that runs
    ObjectList builtObjects;
    std::vector<Ref<Component>> builtComponents, toStart;
    std::vector<Ref<Component>> stepping[Component::kStepCount], joining[Component::kStepCount];
    uint64_t lastOrder = 0;
};

}  // namespace engine
