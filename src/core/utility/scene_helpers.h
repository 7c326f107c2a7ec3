// Small components that hide, show, place or time scene objects.
#pragma once

#include <deque>

#include "core/prelude.h"

namespace game {

/// Switches its object off a while after it is switched on.
class AutoDisable : public Component {
public:
    explicit AutoDisable(float seconds = 1, bool scaled = false) : notRealTime(scaled), DisableTime(seconds) {}
    bool notRealTime;
    float DisableTime;

private:
    void OnSwitchOn() override { StartRoutine(DisableLater()); }
    Routine DisableLater();
};

/// The same by a delayed call, which an earlier switch-off does not cancel.
class DeactiveDelay : public Component {
public:
    explicit DeactiveDelay(float seconds = 1) : LifeTime(seconds) {}
    float LifeTime;
    void Deactivate() { Self().SetActive(false); }

private:
    void OnCreate() override { _LifeTime = LifeTime; }
    void OnSwitchOn() override { CallAfter(LifeTime, &DeactiveDelay::Deactivate); }
    void OnSwitchOff() override { LifeTime = _LifeTime; }
    float _LifeTime = 0;
};

/// Hides a completion notice after a while.
class OnComplete : public Component {
public:
    explicit OnComplete(float seconds = 1) : TimeOfHiding(seconds) {}
    float TimeOfHiding;
    void HideMe() { Self().SetActive(false); }

private:
    void OnSwitchOn() override { CallAfter(TimeOfHiding, &OnComplete::HideMe); }
};

/// Lets a button or an animation event switch this object off.
class HIDE_ME : public Component {
public:
    void Hide() { Self().SetActive(false); }
};

/// Hides and locks canvas groups for as long as it is on.
class OffCanvases : public Component {
public:
    ObjectList cavases;

private:
    void OnSwitchOn() override { Show(false); }
    void OnSwitchOff() override { Show(true); }
    void Show(bool shown);
};

/// Runs queued callbacks a few to a frame. Kept across scenes.
class MainThreadExecuter : public Component {
public:
    using Runnable = std::function<void()>;
    int RunsPerFrame = 5;
    static Ref<MainThreadExecuter> Instance() { return instance; }
    void Run(Runnable runnable) { runnables.push_back(std::move(runnable)); }

private:
    void OnCreate() override;
    void OnFrame() override;
    static inline Ref<MainThreadExecuter> instance;
    std::deque<Runnable> runnables;
};

/// Keeps the screen from dimming.
class NeverSleepInvoker : public Component {
    void OnStart() override;
};

/// Five times the speed while F is held.
class SpeedUpTime : public Component {
    void OnFrame() override;
};

/// Switches other objects off when it starts.
class DisableWhenActive : public Component {
public:
    ObjectList DeactiveObjectsList;

private:
    void OnStart() override { SetAllActive(DeactiveObjectsList, false); }
};

/// Keeps a fresh copy of a template for as long as it is on.
class EnableEnviroment : public Component {
public:
    Ref<Object> go;
    Template EnvPrefeb;

private:
    void OnSwitchOn() override;
    void OnSwitchOff() override;
};

/// Takes another object's pose when switched on.
class ObjectPositionOnEnable : public Component {
public:
    Ref<Object> ReferenceTransform;

private:
    void OnSwitchOn() override { Self().TakePoseOf(*ReferenceTransform); }
};

/// Lets a scene bind operations to its object's switch.
class OnEnableDisableGameObject : public Component {
public:
    Event<> onEnableGameObject, onDisableGameObject;

private:
    void OnSwitchOn() override { onEnableGameObject.Raise(); }
    void OnSwitchOff() override { onDisableGameObject.Raise(); }
};

// Diagnostics that write to the debug log.
class ColliderCheck : public Component {
    void OnCollisionEnter(const Collision& collision) override;
};
class HitDetectorTest : public Component {
    void OnCollisionEnter(const Collision&) override { Log("COLLISION DETECTED SPINE COLLIDER"); }
};
class HowThisEnableDisable : public Component {
    void OnSwitchOn() override { Log(Self().name + " Enabled"); }
    void OnSwitchOff() override { Log(Self().name + " Disabled"); }
};

// Markers without behaviour.
class notFindAble : public Component {
public:
    bool isNotFindAble = false;
};
class NotificationTest : public Component {};
class StateManagerWithConfig : public Component {};
class TimeTest : public Component {};

}  // namespace game
