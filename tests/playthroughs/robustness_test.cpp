#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "content/ui/theme.h"
#include "core/game_manager.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "playtest/commands.h"
#include "support/playthrough.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr int kMenu = 4, kCity = 6, kWaves = 7;

/// Every number, switch and list in `values` becomes `odd`.
void Spoil(json& values, const json& odd) {
    for (json& value : values) {
        if (value.is_object() || (value.is_array() && odd.is_number())) {
            Spoil(value, odd);
        } else if (value.is_array() || !odd.is_array()) {
            if (!value.is_boolean() || !odd.is_number()) value = odd;
        }
    }
}

struct Robustness : Playthrough {
    void Monkey(
        int scene, uint64_t seed, float seconds, const std::function<void()>& prepare = [] {}) {
        Start({.seed = seed}).SkipTo(scene);
        prefs::SetInt("TutorialPlayed", 1);
        prefs::SetInt("GamePlayFirstRun", 1);
        prepare();
        playtest::PlayMonkey(*driver, seconds);
    }
};

struct FromScene : Robustness, testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Robustness, FromScene, testing::Values(kMenu, kCity, kWaves),
                         testing::PrintToStringParamName());

TEST_P(FromScene, RandomTouchesFindNoFaultAndNoDeadEnd) { Monkey(GetParam(), 1, 240); }

TEST_P(FromScene, OddRemoteValuesDoNoHarm) {
    for (json odd : {json(-1), json(0), json(INT_MAX), json(INT_MIN), json(1e30), json("text"), json::array()}) {
        SCOPED_TRACE(odd.dump());
        json values = json::parse(std::ifstream(AssetDir() / "remote-config.json"));
        Spoil(values, odd);
        // These only say how long a button stays hidden, and a huge one rightly hides it for good.
        values.erase("mainMenu_Data");
        PatchRemote(values.dump());
        // Past the minute after which a clock that stands still is a dead end.
        Monkey(GetParam(), 2, odd.is_number() ? 65 : 30);
        EXPECT_THAT(TakeFaults(), testing::IsEmpty());
    }
}

TEST_P(FromScene, OddStoredValuesDoNoHarm) {
    for (prefs::Value odd : std::vector<prefs::Value>{-1, INT_MAX, INT_MIN, 1e30f, ""}) {
        Monkey(GetParam(), 3, 30, [&] {
            std::ifstream keys(AssetDir() / "../tests/support/stored_keys.txt");
            ASSERT_TRUE(keys);
            for (std::string key; keys >> key;) {
                if (auto* whole = std::get_if<int>(&odd)) prefs::SetInt(key, *whole);
                if (auto* real = std::get_if<float>(&odd)) prefs::SetFloat(key, *real);
                if (auto* text = std::get_if<std::string>(&odd)) prefs::SetString(key, *text);
            }
        });
        EXPECT_THAT(TakeFaults(), testing::IsEmpty());
    }
}

/// Holds the clock still, as a panel would that no touch could close.
class StopTheClock : public Component {
    void OnFrame() override { timing::SetScale(0); }
};

/// Keeps the game's controls away, so that only a button that does nothing is left to touch.
class HideTheControls : public Component {
    void OnFrame() override { game::GameManager::Instance->UserInterface->SetActive(false); }
};

TEST_F(Robustness, RandomTouchesTellADeadEndFromPlay) {
    // Only a button that does nothing is left to touch.
    auto wall = [] {
        using namespace content::theme;
        Object& screen = Screen(NewObject("Wall"), "Wall", order::Ad + 1);
        screen.Add<HideTheControls>();
        TextButton(screen, "Nothing", Center(0, 0, 500, 140), {"Wall.Nothing", [] {}});
    };
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"the clock has stood still", [&] { wall(), NewObject("Still").Add<StopTheClock>(); }},
        {"changed nothing", wall},
    };
    for (auto& [end, build] : ends) {
        StartInCity();
        build();
        double start = driver->Time();
        try {
            playtest::PlayMonkey(*driver, 400);
            ADD_FAILURE() << "no dead end was seen";
        } catch (const std::runtime_error& stuck) {
            EXPECT_THAT(stuck.what(), testing::HasSubstr(end));
        }
        EXPECT_LT(driver->Time() - start, 320) << end;
    }
}

TEST_F(Robustness, OneSeedAndOneScriptRepeatExactly) {
    auto run = [&] {
        driver.reset();
        std::filesystem::remove_all(dataDir.path);
        std::filesystem::create_directory(dataDir.path);
        Monkey(kCity, 5, 0);
        std::string answers;
        for (auto* line :
             {"play quest", "state", "play monkey 60", "state", "screen", "find Body", "events", "sounds"}) {
            answers += playtest::Execute(*driver, line).json + "\n";
        }
        return answers;
    };
    std::string first = run();
    EXPECT_THAT(first, testing::Not(testing::HasSubstr(R"("ok":false)")));
    EXPECT_TRUE(first == run());
}

TEST_F(Robustness, TheCityIsBuiltOverManyFramesWhileTheLoadingScreenGoesOn) {
    auto& game = Start();
    game.SkipTo(kCity);
    std::set<std::string> percentages;
    int frames = 0;
    for (; CurrentSceneIndex() != kCity && frames < 600; ++frames) {
        EXPECT_FALSE(FindComponent<game::GameManager>());
        for (auto& text : ui::VisibleTexts()) {
            if (text.ends_with('%')) percentages.insert(text);
        }
        game.Wait(1.f / 60);
    }
    EXPECT_GT(frames, 20);
    EXPECT_GT(percentages.size(), 1u) << "the loading bar stood still";
    EXPECT_TRUE(FindComponent<game::GameManager>());
}

TEST_F(Robustness, ChangesOfSceneLeaveNothingBehind) {
    Start().SkipTo(kMenu);
    std::vector<int> objectsInTheMenu;
    std::vector<double> memoryInTheMenu;
    for (int round = 0; round < 5; ++round) {
        for (int scene : {kCity, kWaves, 3, kMenu}) {
            LoadScene(scene);
            driver->Wait(scene == kCity ? 14 : 2);
        }
        objectsInTheMenu.push_back(LiveObjectCount());
        memoryInTheMenu.push_back(driver->Measure(0.1f, false).residentMb);
    }
    EXPECT_THAT(objectsInTheMenu, testing::Each(objectsInTheMenu[0]));
    // The first rounds fill the caches of models, clips and pictures, and the threads that make clips their pools;
    // after that the twenty changes of scene may leave no more behind.
    EXPECT_LT(memoryInTheMenu.back(), memoryInTheMenu[2] * 1.03) << testing::PrintToString(memoryInTheMenu);
}

}  // namespace
