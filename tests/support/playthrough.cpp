/*
 * Boots the game for a test in the fixture's own data folder, with the test's patches merged into
 * a copy of the shipped remote values.
 */
#include "support/playthrough.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/storage/prefs.h"

using nlohmann::json;

void Playthrough::PatchRemote(const std::string& patch) { patches.push_back(patch); }

playtest::Driver& Playthrough::Start(playtest::Options options) {
    // The old game must be gone before its folder is written to and used again.
    driver.reset();
    if (!patches.empty()) {
        json values = json::parse(std::ifstream(engine::AssetDir() / "remote-config.json"));
        // Patches apply in order: a later one replaces the same keys and keeps their neighbours,
        // and a null removes a key.
        for (auto& patch : patches) values.merge_patch(json::parse(patch));
        std::ofstream(dataDir.path / "remote-config.json") << values;
    }
    options.dataDir = dataDir.path;
    return driver.emplace(options);
}

playtest::Driver& Playthrough::StartInCity(playtest::Options options, const std::function<void()>& prepare) {
    // Going in front lets a test's own patches override these.
    patches.insert(patches.begin(),
                   R"({"quest_Data": {"FirstCallTime": 86400}, "secretMode_Data": {"SecretModeTimer": 86400},
        "gameplay_Data": {"Interactable_Tutorial_Show": false, "WeaponEquip_Tutorial_Show": false, "isFreePanelShow": false}})");
    Start(options).SkipTo(6);
    // This is stored before the city loads, so the scene finds the tutorial done.
    engine::prefs::SetInt("TutorialPlayed", 1);
    if (prepare) prepare();
    // The city is built over many frames; its groups then come on a second apart.
    driver->Await(
        "the city", [] { return engine::CurrentSceneIndex() == 6; }, 10);
    driver->Wait(15);
    return *driver;
}

void Playthrough::TearDown() {
    driver.reset();
    EXPECT_THAT(engine::TakeFaults(), testing::IsEmpty());
}
