/*
 * Plays the game frame by frame on its own clock. Waiting, tapping and waiting for a condition
 * come down to Frame, which moves the swiping fingers and then has the application run 1/fps
 * seconds. Touches reach the game through the input layer as numbered fingers, and their controls
 * are looked up by name among those visible and usable at that moment. Held fingers stay in a map
 * under the control's name until they are released. The display is made on first need, and the
 * analytics log is read on from where the last reading stopped.
 */
#include "playtest/driver.h"

#include <cxxabi.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "engine/ui/widgets.h"

namespace playtest {
namespace {

constexpr int kLoadingScene = 2;
/// Reference units a second at full deflection.
constexpr float kSwipeSpeed = 1500;

platform::Options DeviceOf(const Options& options) {
    // A fixed date keeps runs repeatable.
    auto now = [] {
        using namespace std::chrono;
        // Game time is added in whole seconds, as the cast drops the fraction: 90.7 seconds in,
        // the date reads 12:01:30.
        return sys_days(2025y / June / 1) + 12h + seconds(static_cast<int64_t>(timing::RealNow()));
    };
    return {options.memoryMb, options.osLevel, options.adsFill, now};
}

bool IsA(const std::type_info& type, const std::string& name) {
    // The mangled name holds the plain one, and is far cheaper to search.
    if (std::string_view(type.name()).find(name) != std::string_view::npos && ClassName(type) == name) return true;
    // The climb to the bases uses the C++ ABI's own type records: one kind for a class with a
    // single plain base, another for several or virtual ones. A class without bases is neither,
    // which ends the recursion with false.
    if (auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) return IsA(*single->__base_type, name);
    auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    // The record declares an array of one base but is laid out with __base_count of them, so the
    // span takes its length from the count.
    return several && std::ranges::any_of(std::span(&several->__base_info[0], several->__base_count),
                                          [&](auto& base) { return IsA(*base.__base_type, name); });
}

// A log that does not exist yet counts as empty, so that reading starts at its first byte.
std::uintmax_t SizeOf(const std::filesystem::path& file) {
    std::error_code missing;
    auto size = std::filesystem::file_size(file, missing);
    return missing ? 0 : size;
}

}  // namespace

// Members are set up in the order of the header, so options comes first; the others read from it,
// since `given` has been moved from by then. The log is measured last, and what it holds from
// earlier runs is not reported as new.
Driver::Driver(Options given)
    : options(std::move(given)),
      game({options.dataDir, options.seed, options.size}, DeviceOf(options)),
      eventsRead(SizeOf(options.dataDir / "analytics.jsonl")) {}

Driver::~Driver() = default;

void Driver::MoveFingers() {
    for (auto& [name, finger] : fingers) {
        if (finger.swipe == Vec2(0)) continue;
        // At 60 frames a second and a screen scale of 1, full deflection moves the finger 1500 /
        // 60 = 25 pixels a frame. The point is kept, so each frame goes on from the last one.
        finger.point += finger.swipe * kSwipeSpeed * ui::ScreenScale() / options.fps;
        input::FingerMove(finger.id, finger.point);
    }
}

void Driver::Frame() {
    // The fingers move first, so that this very frame sees their new places.
    MoveFingers();
    game.RunFrame(1 / options.fps, Presenting());
}

std::function<void()> Driver::Presenting() {
    if (!options.window) return {};
    // Screen() runs here and not within the frame, so the display exists before the first frame
    // that draws on it.
    return [&screen = Screen()] { screen.Draw(); };
}

void Driver::Wait(float seconds) {
    // The time is rounded to whole frames: 0.035 seconds at 60 frames a second are 2.1, which
    // makes 2.
    for (long frames = std::lround(seconds * options.fps); frames > 0; --frames) Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the clock. With 0 seconds it is still asked once, and one
    // that comes true in the last frame counts as met.
    for (double end = Time() + seconds; !condition(); Frame()) {
        if (Time() >= end) return false;
    }
    return true;
}

void Driver::Await(const std::string& what, const std::function<bool()>& condition, float seconds) {
    if (WaitUntil(condition, seconds)) return;
    std::vector<std::string> usable;
    for (auto& control : ui::VisibleControls()) {
        if (control.usable) usable.push_back(control.object->name);
    }
    throw std::runtime_error(fmt::format("waited in vain for {}; scene {} shows [{}] with the controls [{}]", what,
                                         CurrentSceneIndex(), fmt::join(ui::VisibleTexts(), " | "),
                                         fmt::join(usable, ", ")));
}

void Driver::SkipTo(int scene) {
    // Any scene from the loading screen on will do, so a boot that is already past it is not
    // waited for.
    WaitUntil([] { return CurrentSceneIndex() >= kLoadingScene; }, 30);
    Wait(0.1f);
    // The first pass through the loading screen counts as made, or the next one would lead to the story.
    prefs::SetInt("MainCutScene", 1);
    LoadScene(scene);
}

std::optional<ui::ControlInfo> Driver::Usable(const std::string& name) const {
    for (auto& control : ui::VisibleControls()) {
        // The first usable control of that name wins where several share it.
        if (control.usable && control.object->name == name) return control;
    }
    return {};
}

bool Driver::CanTap(const std::string& control) const { return Usable(control).has_value(); }

bool Driver::Shows(const std::string& words) const {
    return std::ranges::any_of(ui::VisibleTexts(), [&](auto& text) { return text.find(words) != text.npos; });
}

// Looks for the control once, then presses its middle and lets go. At 60 frames a second that
// takes four frames: one after the press, two for the wait and one in which the game sees the
// release. Other fingers stay down and go on swiping meanwhile.
bool Driver::TapIfUsable(const std::string& name) {
    auto control = Usable(name);
    if (!control) return false;
    // Taps and holds draw on the same counter, so a tap cannot take the number of a finger that is
    // still down.
    int finger = ++lastFinger;
    input::FingerDown(finger, control->rect.Center());
    // Long enough for a physics step to see a held button.
    Frame();
    Wait(0.035f);
    input::FingerUp(finger);
    Frame();
    return true;
}

void Driver::Tap(const std::string& control) {
    if (!TapIfUsable(control)) throw std::runtime_error("no usable control is named " + control);
}

void Driver::TapWhenUsable(const std::string& control, float seconds) {
    // Await runs no further frame once the condition holds, so Tap finds the screen on which the
    // control was seen.
    Await(
        "the control " + control, [&] { return CanTap(control); }, seconds);
    Tap(control);
}

// Puts a finger down or changes one that is there, but runs no frame; the game responds in the
// frames that the caller runs next. When the control is not usable, an earlier finger of that name
// stays as it was, and lifting it is up to the caller.
bool Driver::HoldIfUsable(const std::string& name, Vec2 deflection) {
    auto control = Usable(name);
    if (!control) return false;
    auto held = fingers.find(name);
    // A finger has to be put down anew if there was none, if the name now belongs to another
    // object, or if the control no longer counts itself as pressed.
    bool letGo = held == fingers.end() || held->second.control != control->object ||
                 !control->object->Get<ui::Control>()->IsPressed();
    if (letGo) {
        // The old entry must go first: emplace leaves an existing one alone, and the old finger
        // would never be lifted.
        Release(name);
        held = fingers.emplace(name, Finger{++lastFinger, control->object, control->rect.Center()}).first;
        input::FingerDown(lastFinger, held->second.point);
    }
    // A swiped control only notes the deflection, and MoveFingers carries it out frame by frame.
    // One with pointFor has its finger moved at once to the point that stands for the deflection.
    if (control->swiped) held->second.swipe = deflection;
    if (control->pointFor) input::FingerMove(held->second.id, control->pointFor(deflection));
    return true;
}

void Driver::Hold(const std::string& control, Vec2 deflection) {
    if (!HoldIfUsable(control, deflection)) throw std::runtime_error("no usable control is named " + control);
}

void Driver::Release(const std::string& control) {
    // Extracting a name that is not held gives an empty node, so releasing twice does no harm.
    if (auto finger = fingers.extract(control)) input::FingerUp(finger.mapped().id);
}

void Driver::ReleaseAll() {
    while (!fingers.empty()) Release(std::string(fingers.begin()->first));
}

ObjectList Driver::Find(const std::string& className) const {
    std::unordered_map<const std::type_info*, bool> known;
    return FindObjects([&](const Object& object) {
        return std::ranges::any_of(object.Components(), [&](auto& owned) {
            const Component& component = *owned;
            // The answer is kept for each class during this search, so the climb through the bases
            // is made once per class and not once per component.
            auto [entry, fresh] = known.try_emplace(&typeid(component));
            if (fresh) entry->second = IsA(*entry->first, className);
            return entry->second;
        });
    });
}

std::vector<AnalyticsEvent> Driver::TakeEvents() {
    auto path = options.dataDir / "analytics.jsonl";
    // A log shorter than what was read has been started anew, so it is read from the beginning.
    if (SizeOf(path) < eventsRead) eventsRead = 0;
    std::ifstream file(path);
    file.seekg(static_cast<std::streamoff>(eventsRead));
    std::vector<AnalyticsEvent> events;
    // The position moves on by the line and its newline, 121 bytes for a line of 120, also for
    // lines that are passed over below.
    for (std::string line; std::getline(file, line); eventsRead += line.size() + 1) {
        // With exceptions turned off, a line that is not JSON gives a discarded value, which is no
        // object and so is skipped.
        auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object()) events.push_back({event.value("service", ""), event.value("name", ""), line});
    }
    return events;
}

// Moves the same reading position as TakeEvents, so events taken by one are gone for the other.
std::vector<std::string> Driver::TakeEventNames() {
    std::vector<std::string> names;
    for (auto& event : TakeEvents()) names.push_back(event.name);
    return names;
}

app::Display& Driver::Screen() {
    if (!display)
        display = std::make_unique<app::Display>(
            WindowOptions{.title = "Alloy City", .size = options.size, .offscreen = !options.window});
    return *display;
}

void Driver::Shot(const std::filesystem::path& file) {
    // A portrait is asked for by one drawing and ready in the next.
    for (int pass = 0; pass < 2; ++pass) Screen().Draw();
    WritePng(Screen().renderer.ReadPicture(), file);
}

Driver::Profile Driver::Measure(float seconds, bool draw) {
    Profile profile;
    // In a window the frames are drawn even when `draw` is false, but then the triangles and draw
    // calls stay 0.
    std::function<void()> drawing = Presenting();
    if (draw) {
        drawing = [&screen = Screen(), &profile, shown = options.window] {
            screen.Draw();
            if (!shown) screen.renderer.Finish();
            // The heaviest frame is kept, not the average.
            profile.triangles = std::max(profile.triangles, screen.renderer.LastFrame().triangles);
            profile.drawCalls = std::max(profile.drawCalls, screen.renderer.LastFrame().drawCalls);
        };
    }
    // At least one frame is run, or the picks from the sorted times would have nothing to index.
    std::vector<double> times(std::max(std::lround(seconds * options.fps), 1L));
    for (double& time : times) {
        auto start = std::chrono::steady_clock::now();
        MoveFingers();
        game.RunFrame(1 / options.fps, drawing);
        time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::ranges::sort(times);
    // Ten seconds at 60 frames a second give 600 times: the median is number 300 and the 99th
    // percentile number 594, counted from 0. With a single time all three are the same.
    profile.medianMs = times[times.size() / 2];
    profile.p99Ms = times[times.size() * 99 / 100];
    profile.maxMs = times.back();
    double pages = 0;
    // The first field is the total size, which the second, the resident pages, overwrites. At 4096
    // bytes a page, 51200 pages are 200 MB.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    profile.residentMb = pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
    return profile;
}

}  // namespace playtest
