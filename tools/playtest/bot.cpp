#include "playtest/bot.h"

#include "missions/tutorial/tutorial.h"

namespace playtest {

void Play(Driver& driver, const std::string& goal) {
    static const std::map<std::string, void (*)(Driver&)> kGoals = {
        {"quest", PlayQuest},       {"career", PlayCareer},      {"ring", PlayRing},
        {"tutorial", PlayTutorial}, {"first-run", PlayFirstRun}, {"waves", PlayWaves},
    };
    auto found = kGoals.find(goal);
    if (found == kGoals.end()) throw std::invalid_argument("unknown goal " + goal);
    found->second(driver);
}

namespace {

/// What touches can change: where the game is, what can be touched there, and where the player stands.
std::string StateOf(const Driver& driver) {
    std::vector<std::string> controls;
    for (auto& control : ui::VisibleControls()) {
        if (control.usable) controls.push_back(control.object->name);
    }
    std::ranges::sort(controls);
    std::string state =
        fmt::format("{} {} [{}]", CurrentSceneIndex(), driver.Form().value_or("-"), fmt::join(controls, ","));
    if (auto player = driver.Player()) {
        Vec3 at = glm::round(player->Position()) + Vec3(0);  // and -0 is 0
        state += fmt::format(" {} {} {}", at.x, at.y, at.z);
    }
    return state;
}

}  // namespace

void PlayMonkey(Driver& driver, float seconds) {
    // The longest stretch that rightly offers nothing to touch is a cutscene or the loading screen.
    constexpr float kLongestIdle = 90;
    // A panel may stop the clock, and one touch or another closes it; a minute of that is a dead end. So is any
    // place where five minutes of touches change nothing.
    constexpr double kLongestStill = 60, kLongestUnchanged = 300;
    float clock = timing::Now();
    std::string state = StateOf(driver);
    double clockMoved = driver.Time(), stateChanged = driver.Time();
    auto stuck = [&](const char* how) {
        return std::runtime_error(fmt::format("a dead end: {}; scene {} shows [{}]", how, CurrentSceneIndex(),
                                              fmt::join(ui::VisibleTexts(), " | ")));
    };
    RandomStream random(driver.options.seed + static_cast<uint64_t>(timing::Frame()));
    auto holdsAny = [](const std::string& name, std::initializer_list<const char*> words) {
        return std::ranges::any_of(words, [&](auto word) { return name.find(word) != name.npos; });
    };
    std::vector<std::string> names;
    auto findUsable = [&] {
        names.clear();
        for (auto& control : ui::VisibleControls()) {
            if (control.usable && !holdsAny(control.object->name, {"ExitGame", "Link"}))
                names.push_back(control.object->name);
        }
        // Outside the tutorial, being able to look round is no way on.
        return std::ranges::any_of(names, [](auto& name) { return name != "Look" || game::Tutorial::Instance; });
    };
    for (double end = driver.Time() + seconds; driver.Time() < end; driver.Wait(random.Range(0.05f, 0.7f))) {
        driver.Await("anything to touch", findUsable, kLongestIdle);
        const std::string& name = random.Pick(names);
        // Taken as often as the others, the ways out would keep it on loading screens and in the menu.
        if (timing::Now() != std::exchange(clock, timing::Now())) clockMoved = driver.Time();
        if (driver.Time() - clockMoved > kLongestStill)
            throw stuck("the clock has stood still for a minute of touches");
        if (std::string now = StateOf(driver); now != state) {
            state = std::move(now), stateChanged = driver.Time();
        }
        if (driver.Time() - stateChanged > kLongestUnchanged) throw stuck("five minutes of touches changed nothing");
        if (holdsAny(name, {"Home", "Restart", ".BackTo", "Pause"}) && random.Chance(0.9f)) continue;
        if (random.Chance(0.25f)) driver.ReleaseAll();
        if (random.Chance(0.4f)) driver.HoldIfUsable("Move", {random.Range(-1.f, 1.f), random.Range(-0.3f, 1.f)});
        if (random.Chance(0.3f)) {
            driver.HoldIfUsable(name, random.InsideCircle());
        } else {
            driver.Release(name);
            driver.TapIfUsable(name);
        }
    }
    driver.ReleaseAll();
}

}  // namespace playtest
