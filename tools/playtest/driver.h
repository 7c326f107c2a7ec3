#pragma once

#include <map>
#include <optional>

#include "app/application.h"
#include "engine/core.h"
#include "engine/ui/ui.h"

namespace playtest {
using namespace engine;

struct Options {
    std::filesystem::path dataDir;
    uint64_t seed = 1;
    glm::ivec2 size{1280, 720};
    float fps = 60;
    int memoryMb = 4096, osLevel = 30;
    bool adsFill = true;
    bool window = false;  ///< every frame is drawn and shown in a real window
};

struct AnalyticsEvent {
    std::string service, name;
    std::string line;  ///< as in the file
};

/// The whole game on a virtual clock, worked by touch. What cannot be done throws.
class Driver {
public:
    explicit Driver(Options options);
    ~Driver();

    void Frame();
    void Wait(float seconds);
    /// False when the time ran out.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);
    /// Throws when the time runs out, naming `what` and what is on the screen.
    void Await(const std::string& what, const std::function<bool()>& condition, float seconds);
    double Time() const { return timing::RealNow(); }
    /// Boots as far as the loading screen and has that scene loaded next, skipping the menus.
    void SkipTo(int scene);

    bool CanTap(const std::string& control) const;
    /// Whether a visible text holds these words.
    bool Shows(const std::string& words) const;
    void Tap(const std::string& control);
    bool TapIfUsable(const std::string& control);
    void TapWhenUsable(const std::string& control, float seconds = 30);
    /// Holding again changes the deflection, and presses again if the control let go.
    void Hold(const std::string& control, Vec2 deflection = {});
    bool HoldIfUsable(const std::string& control, Vec2 deflection = {});
    void Release(const std::string& control);
    void ReleaseAll();

    /// The body that the player steers; empty where there is none.
    Ref<Object> Player() const;
    std::optional<std::string> Form() const;
    std::optional<Vec3> Goal() const;
    /// The active objects that carry a component of that class.
    ObjectList Find(const std::string& className) const;
    void Place(Vec3 position, float yaw);

    /// Those since the last call.
    std::vector<AnalyticsEvent> TakeEvents();
    std::vector<std::string> TakeEventNames();
    void Shot(const std::filesystem::path& file);

    struct Profile {
        double medianMs = 0, p99Ms = 0, maxMs = 0, residentMb = 0;
        int triangles = 0, drawCalls = 0;
    };
    Profile Measure(float seconds, bool draw);

    const Options options;

private:
    struct Finger {
        int id;
        Ref<Object> control;
        Vec2 point, swipe;
    };
    std::optional<ui::ControlInfo> Usable(const std::string& control) const;
    void MoveFingers();
    app::Display& Screen();
    /// What each frame draws: nothing, or in a window all of it.
    std::function<void()> Presenting();

    std::unique_ptr<app::Display> display;
    app::Application game;
    std::map<std::string, Finger> fingers;
    int lastFinger = 0;
    std::uintmax_t eventsRead = 0;
};

}  // namespace playtest
