/*
 * Checks how remote answers are taken into the game's records. The fixture patches a shipped
 * record, feeds it back through RecordFromJson and returns what was written to stderr, so silence
 * means that every value was accepted. One test expects silence, one expects a single complaint
 * and the shipped value kept, and the last goes a step earlier, to the file that the answers are
 * fetched from.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/config/records.h"
#include "platform/remote_values.h"
#include "support/game_test.h"

using namespace game;
using nlohmann::json;

namespace {

struct RemoteRecordsTest : GameTest {
    /// The shipped record under `key` with `patch` merged in, as a remote answer.
    std::string Said(const std::string& key, const json& patch) {
        json record = json::parse(RecordToJson(ShippedRecords(), key));
        // Objects are merged key by key, but an array in the patch replaces the whole shipped
        // array. A patch of {2, -5} therefore leaves a list of exactly those two.
        record.merge_patch(patch);
        // The capture surrounds only the reading, so the returned text holds nothing from the
        // steps before it.
        testing::internal::CaptureStderr();
        // A value out of range does not make the whole record fail: the call must still return
        // true, and the refusal shows only in the text.
        EXPECT_TRUE(RecordFromJson(records, key, record.dump())) << key;
        return testing::internal::GetCapturedStderr();
    }
    // What was read stays here between calls, so a test that compares fields has to put the
    // shipped records back first.
    RemoteRecords records = ShippedRecords();
};

TEST_F(RemoteRecordsTest, TheShippedValuesAndThoseThatTheGameNamesAllPass) {
    // An empty patch sends each shipped record through writing and reading unchanged, so a shipped
    // value outside its own allowed range would show up here.
    for (const std::string& key : RemoteKeys()) EXPECT_EQ(Said(key, json::object()), "") << key;
    const std::pair<const char*, json> named[] = {
        {"gameplay_Data", {{"isFreePanelShow_time", 60}, {"PlayerWalkSpeed", 1.5}, {"PlayerRunSpeed", 2}}},
        {"gameplay_Data", {{"isFreePanelShow_time", 20}, {"RedirectMMStartQuest", 1}, {"RedirectMMSequence", 1}}},
        {"secretMode_Data", {{"SecretModeTimer", 3700}, {"SecretModeVideoCount", 0}}},
        {"secretMode_Data", {{"SecretModeTimer", 10}, {"SecretModeLevelEnemies", {2, 4}}}},
        {"quest_Data", {{"TimeAfterCutSceneSkippableQuest", 10}, {"FirstCallTime", 2}, {"SecondCallTime", 5}}},
        {"quest_Data", {{"FirstCallTime", 86400}}},
        {"stamina_Data",
         {{"maxStamina", 100}, {"staminaReductionRate", 5}, {"totalTriesBeforeShowingStaminaPopup", 6}}},
        {"rateUs_Data", {{"ShowRateUsOnQuest", 3}, {"ShowRateUsOnStar", 4}}},
        {"mainCutscene_Data", {{"DirectADButtonColorInCutscenes", 2}, {"WatchAdButtonColor", 1}}},
        {"shop_Data", {{"ShopRvButtonColor", 99}, {"MeleeVideoCount", 0}}},
        {"careerModeLevels_Part1", json::parse(R"({"CareerModeLevels": [
            {"LevelNo": 1, "LevelType": 1, "EnemyType": 5, "LevelKills": 4},
            {"LevelNo": 2, "LevelType": 2, "EnemyType": 1, "LevelPoints": 1000}]})")},
    };
    // Keys may repeat in the list, because each patch is merged into a fresh shipped record and
    // not into the result of the one before.
    for (auto& [key, patch] : named) EXPECT_EQ(Said(key, patch), "") << key << " " << patch.dump();
}

TEST_F(RemoteRecordsTest, AValueOutOfItsRangeKeepsTheShippedOneAndSaysWhichOnce) {
    struct Case {
        const char* key;
        json patch;
        // The full path expected in the message, with an index for a list entry, such as
        // SecretModeLevelEnemies[1] for the second number.
        const char* named;
        // Reads the field back as a double, so that whole and fractional fields fit one signature.
        std::function<double(const RemoteRecords&)> field;
    };
    // A field of a record set to a value, and the field read back.
    // clang-format off
#define PLAIN(record, name, value) Case{#record, {{#name, value}}, #record "." #name, [](auto& r) { return r.record.name; }}
    // clang-format on
    const Case cases[] = {
        PLAIN(gameplay_Data, isFreePanelShow_time, 0),
        PLAIN(gameplay_Data, isFreePanelShow_time, -1),
        PLAIN(gameplay_Data, PlayerWalkSpeed, 0),
        PLAIN(gameplay_Data, RedirectMMSequence, 0),
        PLAIN(quest_Data, FirstCallTime, INT_MAX),
        PLAIN(quest_Data, SecondCallTime, -1),
        PLAIN(stamina_Data, maxStamina, -1000),
        PLAIN(secretMode_Data, SecretModeTimer, INT_MAX),
        {"secretMode_Data",
         {{"SecretModeLevelEnemies", {2, -5}}},
         "secretMode_Data.SecretModeLevelEnemies[1]",
         [](auto& r) { return r.secretMode_Data.SecretModeLevelEnemies[1]; }},
        PLAIN(allAttacksCounter_Data, AttackUsageCounter, -1),
        PLAIN(atv_Data, AtvBike_3, -1),
        {"careerModeLevels_Part2",
         json::parse(R"({"CareerModeLevels": [{"LevelNo": 11, "LevelType": 1, "EnemyType": 1, "LevelKills": 0}]})"),
         "careerModeLevels_Part2.CareerModeLevels[0].LevelKills",
         [](auto& r) { return r.careerModeLevels_Part2.CareerModeLevels[0].LevelKills; }},
    };
#undef PLAIN
    const RemoteRecords shipped = ShippedRecords();
    for (auto& test : cases) {
        SCOPED_TRACE(test.named);
        // Each case starts from the shipped values, so nothing taken from an earlier patch can
        // hide a failure.
        records = shipped;
        json patch = test.patch;
        // Another field of the same record still takes its new value.
        bool other = test.key == std::string("gameplay_Data");
        // A bad value must cost only its own field. For the gameplay record a good value travels
        // in the same patch and has to arrive.
        if (other) patch["ShowSpinnerInGP"] = 7;
        std::string said = Said(test.key, patch);
        // One line break means one complaint: the bad value is reported, and reported once.
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_THAT(said, testing::HasSubstr(test.named));
        // A PlayerWalkSpeed of 0, for example, must leave the shipped speed in place and not 0 or
        // some nearest allowed value.
        EXPECT_EQ(test.field(records), test.field(shipped));
        if (other) {
            EXPECT_EQ(records.gameplay_Data.ShowSpinnerInGP, 7);
        }
    }
}

TEST(RemoteValues, AFileOfManyMegabytesIsRefused) {
    TempDir dir;
    {
        // The inner scope closes the file, so all of it is on disk before the game looks for it.
        std::ofstream file(dir.path / "remote-config.json");
        // 5 << 20 is 5,242,880 characters of padding. The JSON is well formed and its maxStamina
        // is an ordinary number, so size is the only ground for refusing it.
        file << R"({"stamina_Data": {"maxStamina": 7}, "padding": ")" << std::string(5 << 20, 'x') << R"("})";
    }
    engine::Game game({dir.path});
    // Left empty until the callback runs, which tells an answer of false from no answer at all.
    std::optional<bool> answered;
    testing::internal::CaptureStderr();
    platform::RemoteValues().Fetch([&](bool values) { answered = values; });
    game.RunFrame(1.f / 60);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("MB"));
    EXPECT_EQ(answered, false);
    // Get hands back the fallback it was given, so not even the small record at the front of the
    // file was kept.
    EXPECT_EQ(platform::RemoteValues().Get("stamina_Data", "shipped"), "shipped");
}

}  // namespace
