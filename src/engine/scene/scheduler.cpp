/*
 * Runs routines and delayed calls against the frame clock. A routine given to Start runs up to its
 * first wait; Suspend then notes in the current task what to resume and when, and Resume later
 * picks the tasks whose stage or time has come. Ending a task only marks it, and its coroutine
 * frame lives until DropStopped, so a routine can stop itself while it runs. Delayed calls have a
 * list of their own, where an emptied owner means the call is over.
 */
#include "engine/core.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
/// Frame times do not add up exactly; without this a wait of 1 s could take 61 frames.
constexpr double kSlack = 1e-5;
}  // namespace

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.Self().IsActive()) return 0;
    RoutineId id = ++lastId;
    auto start = routine.handle;
    ++owner.routineCount;
    // Each task has its own allocation, so the reference that Run holds stays good when the
    // routine starts another and the vector grows.
    Run(*tasks.emplace_back(new Task{id, owner, std::move(routine), start}));
    return id;
}

void Scheduler::Run(Task& task) {
    Task* outer = std::exchange(current, &task);
    // This may be an inner routine that the task awaits, which is why the end is tested on the
    // outer handle.
    task.waiter.resume();
    current = outer;
    if (!task.routine.handle.done()) return;
    Guarded(*task.owner, "routine", [&] { task.routine.await_resume(); });
    End(task);
}

void Scheduler::End(Task& task) {
    // A routine that stops itself and then finishes comes here twice, but is counted off once.
    if (!std::exchange(task.stopped, true)) --task.owner->routineCount;
}

void Scheduler::Stop(Component& owner, RoutineId id) {
    for (size_t i = 0; i < tasks.size() && owner.routineCount > 0; ++i) {
        if (tasks[i]->owner.Get() == &owner && (id == 0 || tasks[i]->id == id)) End(*tasks[i]);
    }
}

void Scheduler::Suspend(Wait wait, std::coroutine_handle<> waiter) {
    auto& clock = PerGame<FrameClock>();
    current->waiter = waiter;
    current->waitsFor = wait.kind;
    current->due = (wait.kind == Wait::Kind::RealSeconds ? clock.realNow : clock.now) + wait.seconds - kSlack;
    current->frame = clock.frame;
    current->pass = pass;
}

void Scheduler::Resume(Wait::Kind stage) {
    auto& clock = PerGame<FrameClock>();
    auto isDue = [&](const Task& task) {
        if (stage != Wait::Kind::Frame) return task.waitsFor == stage;
        if (task.frame == clock.frame) return false;
        switch (task.waitsFor) {
            case Wait::Kind::Frame: return true;
            case Wait::Kind::Seconds: return clock.now >= task.due;
            case Wait::Kind::RealSeconds: return clock.realNow >= task.due;
            default: return false;
        }
    };
    // A task that waits again during this pass gets the new number, so it cannot be resumed twice
    // in one pass.
    ++pass;
    for (size_t i = 0; i < tasks.size(); ++i) {
        Task& task = *tasks[i];
        if (!task.stopped && task.pass != pass && isDue(task)) Run(task);
    }
}

void Scheduler::DropStopped() {
    std::erase_if(tasks, [](auto& task) { return task->stopped; });
}

void Scheduler::RunCalls() {
    double now = PerGame<FrameClock>().now;
    for (size_t i = 0, count = calls.size(); i < count; ++i) {
        if (calls[i].due - kSlack > now || !calls[i].owner) continue;
        Call call = calls[i];
        if (call.interval < 0) calls[i].owner = nullptr;
        // Counting from the due time avoids drift: due at 2 with interval 0.5, a call made at 2.01
        // comes next at 2.5. After a long frame ending at 4 the missed repeats are dropped.
        calls[i].due = std::max(call.due + call.interval, now + 2 * kSlack);
        Guarded(*call.owner, "delayed call", [&] { (*call.owner.*call.method)(); });
    }
    std::erase_if(calls, [](const Call& call) { return !call.owner; });
}

void Wait::await_suspend(std::coroutine_handle<> waiter) const { PerGame<Scheduler>().Suspend(*this, waiter); }

RoutineId Component::StartRoutine(Routine routine) { return PerGame<Scheduler>().Start(*this, std::move(routine)); }

void Component::StopRoutine(RoutineId id) {
    // Stop takes 0 to mean all routines, whereas here 0 is what a refused start returned.
    if (id != 0) PerGame<Scheduler>().Stop(*this, id);
}

void Component::StopAllRoutines() {
    if (routineCount > 0) PerGame<Scheduler>().Stop(*this, 0);
}

void Component::Schedule(Method method, float seconds, float interval) {
    PerGame<Scheduler>().calls.push_back({this, method, PerGame<FrameClock>().now + seconds, interval});
}

void Component::Cancel(Method method) {
    for (auto& call : PerGame<Scheduler>().calls) {
        if (call.owner.Get() == this && (!method || call.method == method)) call.owner = nullptr;
    }
}

bool Component::Pending(Method method) const {
    return std::ranges::any_of(PerGame<Scheduler>().calls,
                               [&](auto& call) { return call.owner.Get() == this && call.method == method; });
}

}  // namespace engine
