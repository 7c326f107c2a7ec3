/*
 * Carries out one line of text on the driver and answers with one line of JSON. Execute is the way
 * in: Run takes the command word, then its arguments from Words, and either returns data or acts
 * and returns an empty object. Reading uses the words up, so each command must take them in the
 * order they are written. Bad input is thrown from wherever it is found, and Execute turns it into
 * an answer with ok false and the reason.
 */
#include "playtest/commands.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/audio/output.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "playtest/bot.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

class Words {
public:
    explicit Words(const std::string& line) : stream(line) {}

    // Skips blanks before looking, so spaces after the last argument don't count as another one.
    bool AtEnd() { return (stream >> std::ws).eof(); }
    std::string Word() {
        std::string word;
        if (!(stream >> word)) throw std::invalid_argument("an argument is missing");
        return word;
    }
    float Number(float low = -1e6f, float high = 1e6f) {
        std::string word = Word();
        char* end = nullptr;
        float value = std::strtof(word.c_str(), &end);
        // A leftover character refuses words like 12x. The range test is negated so that nan,
        // which strtof accepts and which fails every comparison, is refused too.
        if (*end != 0 || !(value >= low && value <= high)) {
            throw std::invalid_argument(fmt::format("{} is not a number from {} to {}", word, low, high));
        }
        return value;
    }
    float Seconds() { return Number(0); }
    // For names with spaces inside: "New Game \r" gives "New Game". When nothing but blanks
    // follows the first word, find_last_not_of gives npos, and npos + 1 is 0, so nothing is added.
    std::string Rest() {
        std::string first = Word(), rest;
        std::getline(stream, rest);
        return first + rest.substr(0, rest.find_last_not_of(" \r") + 1);
    }

private:
    std::istringstream stream;
};

// Three decimals: 1.23456 becomes 1.235.
double Rounded(double value) { return std::round(value * 1000) / 1000; }
Json ToJson(Vec3 v) { return {Rounded(v.x), Rounded(v.y), Rounded(v.z)}; }

Json State(Driver& driver) {
    // What may be missing starts as null, so a reader finds the same keys in the same order in
    // every answer.
    Json state{{"scene", CurrentSceneIndex()},
               {"time", Rounded(driver.Time())},
               {"timeScale", timing::Scale()},
               {"objects", LiveObjectCount()},
               {"coins", prefs::GetInt("Coins")},
               {"form", nullptr},
               {"player", nullptr},
               {"camera", nullptr},
               {"goal", nullptr}};
    if (CurrentSceneIndex() < 0) state["scene"] = nullptr;
    if (auto form = driver.Form()) state["form"] = *form;
    if (auto player = driver.Player())
        state["player"] = {{"position", ToJson(player->Position())}, {"yaw", Rounded(player->Yaw())}};
    if (auto camera = Camera::Current()) {
        state["camera"] = {{"position", ToJson(camera->Self().Position())},
                           {"forward", ToJson(camera->Self().Forward())}};
    }
    if (auto goal = driver.Goal()) state["goal"] = ToJson(*goal);
    return state;
}

Json Screen() {
    Json controls = Json::array();
    for (auto& control : ui::VisibleControls()) {
        // Counted from the top left, as in a screenshot.
        Vec2 corner{control.rect.min.x, ScreenSize().y - control.rect.max.y}, size = control.rect.Size();
        Json rect = {std::lround(corner.x), std::lround(corner.y), std::lround(size.x), std::lround(size.y)};
        controls.push_back({{"name", control.object->name}, {"rect", rect}, {"usable", control.usable}});
    }
    return {{"texts", ui::VisibleTexts()}, {"controls", controls}};
}

Json Find(Driver& driver, const std::string& className) {
    Json objects = Json::array();
    for (auto& object : driver.Find(className)) {
        objects.push_back({{"name", object->name},
                           {"tag", object->tag},
                           {"position", ToJson(object->Position())},
                           {"yaw", Rounded(object->Yaw())}});
    }
    return {{"objects", objects}};
}

Json Preference(Words& words) {
    std::string key = words.Word();
    if (!words.AtEnd()) {
        // With false, a parse that fails gives a discarded value instead of throwing. It matches
        // no kind below and ends in the error there, as a string without quotes does.
        Json value = Json::parse(words.Rest(), nullptr, false);
        if (value.is_string()) {
            prefs::SetString(key, value);
        } else if (value.is_number_float()) {
            prefs::SetFloat(key, value);
        } else if (value.is_number() && value == value.get<int>()) {
            // Reached only if the number survives the cast to int: 3000000000 would come back as
            // -1294967296 and is refused. A 2.0 has already gone the float way.
            prefs::SetInt(key, value);
        } else {
            throw std::invalid_argument("a preference is a 32-bit whole number, a number or a string");
        }
    }
    // Read back after any write, so the answer shows what is stored, or null if the key has
    // nothing.
    auto stored = prefs::Get(key);
    return {{"value", stored ? std::visit([](auto& value) { return Json(value); }, *stored) : Json()}};
}

Json Profile(Driver& driver, Words& words) {
    float seconds = words.Seconds();
    bool draw = !words.AtEnd();
    if (draw && words.Word() != "draw") throw std::invalid_argument("profile takes S and, to draw, the word draw");
    auto profile = driver.Measure(seconds, draw);
    Json answer{{"medianMs", Rounded(profile.medianMs)},
                {"p99Ms", Rounded(profile.p99Ms)},
                {"maxMs", Rounded(profile.maxMs)},
                {"residentMb", Rounded(profile.residentMb)}};
    if (draw) answer.update({{"triangles", profile.triangles}, {"drawCalls", profile.drawCalls}});
    return answer;
}

Json Run(Driver& driver, const std::string& line) {
    Words words(line);
    std::string command = words.Word();
    if (command == "state") return State(driver);
    if (command == "screen") return Screen();
    if (command == "find") return Find(driver, words.Word());
    if (command == "pref") return Preference(words);
    if (command == "profile") return Profile(driver, words);
    if (command == "sounds") return {{"sounds", audio::TakeStartedClips()}};
    if (command == "events") {
        Json events = Json::array();
        // Parsed again so that events nest as JSON, not as quoted text.
        for (auto& event : driver.TakeEvents()) events.push_back(Json::parse(event.line));
        return {{"events", events}};
    }
    if (command == "wait") {
        driver.Wait(words.Seconds());
    } else if (command == "tap") {
        driver.Tap(words.Rest());
    } else if (command == "hold") {
        std::string name = words.Word();
        // The name is a single word here, because numbers may follow it; without them the hold is
        // at zero.
        driver.Hold(name, words.AtEnd() ? Vec2() : Vec2{words.Number(-1, 1), words.Number(-1, 1)});
    } else if (command == "release") {
        driver.Release(words.Rest());
    } else if (command == "place") {
        // Braces fix the order of reading as x, y, z; arguments in parentheses could be read in
        // any order. The yaw comes last, in the next statement.
        Vec3 position{words.Number(), words.Number(), words.Number()};
        driver.Place(position, words.Number());
    } else if (command == "shot") {
        driver.Shot(words.Rest());
    } else if (command == "play") {
        std::string goal = words.Word();
        goal == "monkey" ? PlayMonkey(driver, words.Seconds()) : Play(driver, goal);
    } else {
        throw std::invalid_argument("unknown command " + command);
    }
    return Json::object();
}

}  // namespace

Answer Execute(Driver& driver, const std::string& line) {
    Json answer{{"ok", true}};
    std::vector<std::string> errors;
    try {
        answer.update(Run(driver, line));
    } catch (const std::exception& error) {
        errors.push_back(error.what());
    }
    // Outside the try, so faults are reported even when the command threw, and a command that did
    // its work still answers false if there were any.
    if (auto faults = TakeFaults(); !faults.empty())
        errors.push_back(fmt::format("{} faults, the first in {}", faults.size(), faults[0]));
    // Replaces the whole answer, so no data goes out beside an error.
    if (!errors.empty()) answer = {{"ok", false}, {"error", fmt::format("{}", fmt::join(errors, "; "))}};
    // Bytes that aren't valid UTF-8 are replaced; by default dump would throw on them, and here
    // nothing would catch it.
    return {errors.empty(), answer.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

}  // namespace playtest
