/*
 * Implements small scene components: a timed switch-off, hiding of canvas groups, a callback queue
 * drained frame by frame, time scaling by key, and a template copy that lives between switch-on
 * and switch-off.
 */
#include "core/utility/scene_helpers.h"

#include "engine/game.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/layout.h"

namespace game {

Routine AutoDisable::DisableLater() {
    // Game time follows the time scale: at scale 5, a DisableTime of 10 passes in 2 real seconds.
    Wait wait = notRealTime ? Seconds(DisableTime) : RealSeconds(DisableTime);
    co_await wait;
    Self().SetActive(false);
}

void OffCanvases::Show(bool shown) {
    for (auto& canvas : cavases) {
        auto group = canvas ? canvas->Get<ui::CanvasGroup>() : nullptr;
        if (!group) continue;
        group->alpha = shown ? 1 : 0;
        group->interactable = group->catchesTouches = shown;
    }
}

void MainThreadExecuter::OnCreate() {
    if (instance) return Self().Destroy();
    instance = this;
    Self().KeepAcrossScenes();
}

void MainThreadExecuter::OnFrame() {
    // With the limit at 5, 12 queued callbacks take three frames: 5, 5 and 2. Each is moved out
    // and popped before it runs, so it may queue more through Run.
    for (int run = 0; run < RunsPerFrame && !runnables.empty(); ++run) {
        Runnable next = std::move(runnables.front());
        runnables.pop_front();
        next();
    }
}

void NeverSleepInvoker::OnStart() { SetKeepScreenAwake(true); }

void SpeedUpTime::OnFrame() {
    if (input::KeyDown("F")) timing::SetScale(5);
    if (input::KeyUp("F")) timing::SetScale(1);
}

void EnableEnviroment::OnSwitchOn() {
    if (EnvPrefeb) go = Instantiate(EnvPrefeb).SetActive(true);
}

void EnableEnviroment::OnSwitchOff() {
    if (go) go->Destroy();
}

void ColliderCheck::OnCollisionEnter(const Collision& collision) {
    Log("Truck COllided With " + collision.Other().name);
}

}  // namespace game
