/*
 * Turns the configuration records into JSON and back, and brings remote values within sane bounds.
 * A record's fields are listed once with FIELDS, and Write, Read, Limit and the key list walk that
 * listing through Fields, going down into nested records and lists. Replace takes an incoming
 * text: it parses it, reads it into a fresh record, limits that record if the caller gave it a
 * place name, and only then moves it over the old one. The values of the bundled file, cached by
 * Shipped, stand in for remote ones that are out of range.
 */
#include "core/config/records.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/game.h"
#include "engine/scene/fault.h"
#include "engine/scene/per_game.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// Fields(record, visit) calls visit(name, field) for each field in order.
#define VISIT_FIELD(name) visit(#name, record.name);
// Makes one overload of Fields. The JSON name and the member come from the same token, so they
// cannot drift apart. The overloads have to stand above the templates that call them.
#define FIELDS(Record, ...) \
    void Fields(Record& record, auto& visit) { NLOHMANN_JSON_PASTE(VISIT_FIELD, __VA_ARGS__) }

// A field added to a struct must be added to its list here too; otherwise it is neither read,
// written nor limited, and nothing reports it. The order of a list is the order of the fields in
// the JSON that Write makes.
FIELDS(Generic_Data, ShowMedRec, TimeToForceDisplayAd, PlayerHealth, EnemyDifficulty, CareerUnlockedIndex,
       NumberToSpawnTrafficInHighDevices, NumberToSpawnTrafficInLowDevices, NumberToSpawnTrafficCareerMode,
       ShowDestructionParticles, TotalCareerModeLevels, ShowCareerMode, ShowNativeAd)
FIELDS(MainCutscene_Data, OpenAd, ShowInstantTapToSkipButton, ShowMainCutscene, showCutSceneTimer,
       TimeAfterCutSceneSkippable, ShowDirectAdButtonInCutscenes, WatchAdButtonColor, DirectADButtonColorInCutscenes,
       ShowMiniPopupOnRvComplete)
FIELDS(MainMenu_Data, ShowSpinnerInMM, FirstAdInMM, SecondAdInMM, ShowNewStoreInMainMenu, ShowCoffeeAdInGameplay,
       MainMenu_Next_Delay, RobotSelection_Next_Delay, CharacterSelection_Next_Delay, WeatherSelection_Next_Delay,
       ModesSelection_Next_Delay)
FIELDS(Shop_Data, ShopRvButtonColor, MeleeVideoCount, PistolVideoCount, RifleVideoCount, ShotgunVideoCount,
       SMGVideoCount, RobotSkinVideoCount, VehicleVideoCount, HorseVideoCount, TigerVideoCount, EagleVideoCount,
       SnakeVideoCount, DragonVideoCount)
FIELDS(Tutorial_Data, showTutorialTimer, TimeAfterTutorialSkippable, ShowAdAtEndTutorial)
FIELDS(AllStatesCounter_Data, CarStateVideoCount, StuntBikeStateVideoCount, TigerStateVideoCount, EagleStateVideoCount,
       SnakeStateVideoCount, DragonStateVideoCount)
FIELDS(BikeStuntCounter_Data, Stunt1, Stunt2, Stunt3, Stunt4, Stunt5)
FIELDS(AllAttacksCounter_Data, AttractionAttackVideoCount, SwordMagicAttackVideoCount, HammerMagicAttackVideoCount,
       FireRainAttackVideoCount, BlueBlazeAttackVideoCount, MizzileAttackVideoCount, SharkAttackVideoCount,
       RoarAttackVideoCount, FireballAttackVideoCount, GroundSmashAttackVideoCount, TornadoAttackVideoCount,
       RunSmashAttackVideoCount, MagicAttackVideoCount, NewTornadoAttackVideoCount, NewFireballAttackVideoCount,
       HorseAttackVideoCount, AttackUsageCounter)
FIELDS(EnviromentCars_Data, Red_SportsCarVideoCount, Blue_SportsCarVideoCount, Green_SportsCarVideoCount,
       Yellow_SportsCarVideoCount, Green_GangsterCarVideoCount, Blue_GangsterCarVideoCount,
       Yellow_GangsterCarVideoCount, Red_FireCarVideoCount)
FIELDS(RingFight_Data, RingFightWith_ReflectorVideoCount, RingFightWith_K9VideoCount, RingFightWith_AlphaVideoCount,
       RingFightWith_ScrapVideoCount, RingFightWith_AshVideoCount)
FIELDS(Helicopter_Data, Helicopter_1, Helicopter_2, Helicopter_3, Helicopter_4, Helicopter_5, Helicopter_6,
       Helicopter_7, Helicopter_8, Helicopter_9, Helicopter_10, Helicopter_11)
FIELDS(Atv_Data, AtvBike_1, AtvBike_2, AtvBike_3, AtvBike_4, AtvBike_5, AtvBike_6, AtvBike_7, AtvBike_8, AtvBike_9,
       AtvBike_10, AtvBike_11, AtvBike_12)
FIELDS(Gameplay_Data, ShowRewardedInterstitial, ShowInterstitialIfNoAdAvailable, ShowSpinnerInGP, ShowQuestCelebartion,
       ShowTapToContinue, AdShowOnNextBtn, isGPTwoAds, isMMTwoAds, isRedirectMMStrategy, RedirectMMStartQuest,
       RedirectMMSequence, Interactable_Tutorial_Show, WeaponEquip_Tutorial_Show, isFreePanelShow_time, isFreePanelShow,
       AdsShowCrossBtn, AdsShowPasueClick, No_Internet_Show, isMain_Tutorial_Show, PlayerWalkSpeed, PlayerRunSpeed)
FIELDS(Stamina_Data, maxStamina, staminaReductionRate, staminaRefillRate, totalTriesBeforeShowingStaminaPopup)
FIELDS(RateUs_Data, ShowRateUs, ShowRateUsOnQuest, ShowRateUsOnStar, showRateUsOnEven, showRateUsOnOdd)
FIELDS(Quest_Data, FirstCallTime, SecondCallTime, RejectCallButton, TimeAfterCutSceneSkippableQuest, QuestOrder,
       ShowQuestCutscene, showQuestCutSceneTimer, ShowInstantTapToSkipButtonQuestCutscene)
FIELDS(SecretMode_Data, SMOldImplementation, SecretModeTimer, SecretModeVideoCount, SecretModeLevelEnemies)
FIELDS(ModeLevel, LvlName, LevelNo, LevelType, EnemyType, MaxEnemies, LevelKills, LevelPoints)
FIELDS(ModeLevelData, ModeLevels)
FIELDS(CareerModeLevelsPart, CareerModeLevels)
FIELDS(RemoteRecords, generic_Data, bikeStuntCounter_Data, mainCutscene_Data, mainMenu_Data, shop_Data, tutorial_Data,
       allStatesCounter_Data, allAttacksCounter_Data, enviromentCars_Data, ringFight_Data, helicopter_Data, atv_Data,
       gameplay_Data, stamina_Data, rateUs_Data, quest_Data, secretMode_Data, careerModeLevels_Part1,
       careerModeLevels_Part2, careerModeLevels_Part3, careerModeLevels_Part4, careerModeLevels_Part5)

template <class... Bases>
void FieldsOfBases(ServerGameData& record, auto& visit) {
    (Fields(static_cast<Bases&>(record), visit), ...);
}
void Fields(ServerGameData& record, auto& visit) {
    // Walks the bases one after another, so their fields land side by side in one JSON object
    // instead of in nested ones. A field name must therefore be unique across these bases. The
    // five career parts do not belong to the flat record.
    FieldsOfBases<Generic_Data, MainCutscene_Data, MainMenu_Data, Shop_Data, Tutorial_Data, AllStatesCounter_Data,
                  BikeStuntCounter_Data, AllAttacksCounter_Data, EnviromentCars_Data, RingFight_Data, Helicopter_Data,
                  Atv_Data, Gameplay_Data, Stamina_Data, RateUs_Data, Quest_Data, SecretMode_Data>(record, visit);
}

// A vector is not an aggregate, so a list type that is missing here would be handled as a plain
// value. A field with a new element type needs its vector added.
template <class T>
constexpr bool kIsList = std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<ModeLevel>>;

template <class T>
Json Write(T value) {
    // The value is a copy because Fields takes its record by non-const reference. The type picks
    // the branch at compile time: a list becomes an array, a record an object, and the rest a
    // plain JSON value.
    Json json;
    if constexpr (kIsList<T>) {
        // Without this an empty list would be written as null, which Read refuses for a list.
        json = Json::array();
        for (auto& item : value) json.push_back(Write(item));
    } else if constexpr (std::is_aggregate_v<T>) {
        auto visit = [&](const char* name, auto& field) { json[name] = Write(field); };
        Fields(value, visit);
    } else {
        json = value;
    }
    return json;
}

/// Stricter than the library, which would take true for 1 and wrap a number that is too large.
template <class T>
bool Read(const Json& json, T& value) {
    // Reading goes on after a misfit, so on false the value may be partly filled. Replace throws
    // such a value away; ShippedRecords keeps what did fit.
    bool fits = true;
    if constexpr (kIsList<T>) {
        if (!json.is_array()) return false;
        // Items are appended, so the list has to be empty on entry, as it is in a fresh record.
        for (const Json& item : json) fits &= Read(item, value.emplace_back());
    } else if constexpr (std::is_aggregate_v<T>) {
        if (!json.is_object()) return false;
        // A missing name leaves the field at its default and is no error, and names the record
        // does not know are ignored. The test for presence must come first, since a const JSON
        // object may not be indexed with a key it lacks. A null counts as present and does not
        // fit.
        auto visit = [&](const char* name, auto& field) { fits &= !json.contains(name) || Read(json[name], field); };
        Fields(value, visit);
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        // The JSON type must match exactly: a bool field refuses 1, and a string field refuses a
        // bare number.
        fits = json.type() == Json(value).type();
        if (fits) value = json.get<T>();
    } else {
        // The limit holds for float fields as well as int ones: 3000000000 is refused for both. A
        // fraction is accepted for an int and cut, so 2.7 becomes 2. The type test comes first
        // because get would throw on a text.
        fits = json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<int>::max();
        if (fits) value = json.get<T>();
    }
    return fits;
}

/// The sane values of each field that is a time, a speed, a count or an index. A switch takes any number, as the
/// game tests it against 1 or 0; a field that nothing reads, or that its reader brings within what it holds (the
/// career list's length, a batch's size), is left out.
struct Range {
    // Both ends belong to the range. A double holds each int exactly, so one type serves both
    // kinds of field.
    double lowest, highest;
};
constexpr double kDay = 24 * 60 * 60, kVideos = 100;
// Keyed by the bare field name, without its record, so a name has the same range wherever it
// appears. The views stay valid because the names are string literals.
const std::unordered_map<std::string_view, Range>& Ranges() {
    static const std::unordered_map<std::string_view, Range> ranges = [] {
        std::unordered_map<std::string_view, Range> table = {
            // Generic_Data
            {"TimeToForceDisplayAd", {0, kDay}},
            {"PlayerHealth", {1, 1e6}},
            {"CareerUnlockedIndex", {0, 1000}},
            {"NumberToSpawnTrafficInHighDevices", {0, 50}},
            {"NumberToSpawnTrafficInLowDevices", {0, 50}},
            {"NumberToSpawnTrafficCareerMode", {0, 50}},
            // MainCutscene_Data. A look that does not exist is drawn plainly, so its index is not limited.
            {"TimeAfterCutSceneSkippable", {0, 600}},
            // MainMenu_Data
            {"MainMenu_Next_Delay", {0, 60}},
            {"RobotSelection_Next_Delay", {0, 60}},
            {"CharacterSelection_Next_Delay", {0, 60}},
            {"WeatherSelection_Next_Delay", {0, 60}},
            {"ModesSelection_Next_Delay", {0, 60}},
            // Tutorial_Data
            {"TimeAfterTutorialSkippable", {0, 600}},
            // AllAttacksCounter_Data
            {"AttackUsageCounter", {0, 1000}},
            // Gameplay_Data. A free-coins offer that came back at once after "No thanks" would stop time for good.
            {"RedirectMMStartQuest", {0, 1000}},
            {"RedirectMMSequence", {1, 1000}},
            {"isFreePanelShow_time", {10, kDay}},
            {"PlayerWalkSpeed", {0.25, 10}},
            {"PlayerRunSpeed", {0.25, 10}},
            // Stamina_Data
            {"maxStamina", {1, 1000}},
            {"staminaReductionRate", {0, 1000}},
            {"staminaRefillRate", {0, 1000}},
            {"totalTriesBeforeShowingStaminaPopup", {0, 100}},
            // RateUs_Data
            {"ShowRateUsOnQuest", {0, 10000}},
            {"ShowRateUsOnStar", {0, 5}},
            // Quest_Data
            {"FirstCallTime", {0, kDay}},
            {"SecondCallTime", {0, kDay}},
            {"TimeAfterCutSceneSkippableQuest", {0, 600}},
            {"QuestOrder", {0, 1000}},
            // SecretMode_Data
            {"SecretModeTimer", {0, kDay}},
            {"SecretModeVideoCount", {0, kVideos}},
            {"SecretModeLevelEnemies", {1, 10}},
            // ModeLevel
            {"LevelNo", {1, 1000}},
            {"LevelType", {1, 2}},
            {"EnemyType", {1, 5}},
            {"LevelKills", {1, 10000}},
            {"LevelPoints", {1, 1e7}},
        };
        // Every number of videos that unlocks something.
        auto counts = [&](auto&& record) {
            // An entry made above wins over this one: AttackUsageCounter is visited with the
            // attack counts but keeps its range of 0 to 1000.
            auto visit = [&](const char* name, auto&) { table.try_emplace(name, Range{0, kVideos}); };
            Fields(record, visit);
        };
        counts(Shop_Data{});
        counts(AllStatesCounter_Data{});
        counts(BikeStuntCounter_Data{});
        counts(EnviromentCars_Data{});
        counts(RingFight_Data{});
        counts(Helicopter_Data{});
        counts(Atv_Data{});
        counts(AllAttacksCounter_Data{});
        // It sits in Shop_Data but counts no videos, so the range it was just given is taken away
        // again and it stays unlimited. This has to come after the walk over Shop_Data.
        table.erase("ShopRvButtonColor");
        return table;
    }();
    return ranges;
}

template <class T>
std::string Shown(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        // An enum is shown as its number, the form it has in the JSON.
        return std::to_string(static_cast<int>(value));
    } else {
        return fmt::format("{}", value);
    }
}

/// Puts back, field by field, the value of `kept` where `fresh` holds one out of its range; a list item that
/// `kept` lacks is brought to the nearest sane value.
template <class T>
void Limit(T& fresh, const T* kept, const std::string& where, std::string_view name = {}) {
    if constexpr (kIsList<T>) {
        for (size_t i = 0; i < fresh.size(); ++i) {
            // Items are paired by position. The list's own name goes down to its items, so each
            // number in SecretModeLevelEnemies is held to 1 to 10. A 12 there gives way to the
            // kept number at that position, or becomes 10 if the kept list is shorter.
            auto* keptItem = kept && i < kept->size() ? &(*kept)[i] : nullptr;
            Limit(fresh[i], keptItem, fmt::format("{}[{}]", where, i), name);
        }
    } else if constexpr (std::is_aggregate_v<T>) {
        // Fields walks one record at a time, so the two are paired in two passes: the first notes
        // the addresses of the kept fields, the second visits the fresh ones in the same order.
        // The const_cast only serves the signature; nothing is written through it.
        std::vector<const void*> keptFields;
        auto collect = [&](const char*, auto& field) { keptFields.push_back(&field); };
        if (kept) Fields(const_cast<T&>(*kept), collect);
        size_t index = 0;
        auto visit = [&](const char* field, auto& value) {
            using Field = std::decay_t<decltype(value)>;
            // The cast back from void is right only because both passes walk the same type, and
            // because the index moves on for each field.
            auto* keptField = kept ? static_cast<const Field*>(keptFields[index]) : nullptr;
            ++index;
            Limit(value, keptField, where + "." + field, field);
        };
        Fields(fresh, visit);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        auto range = Ranges().find(name);
        // A field without an entry in the table passes unchanged, whatever its value.
        if (std::is_same_v<T, bool> || range == Ranges().end()) return;
        auto [lowest, highest] = range->second;
        double number = static_cast<double>(fresh);
        if (number >= lowest && number <= highest) return;
        // The kept value is taken as it is, without a check against the range. With none to fall
        // back on, the number moves to the nearer end: LevelKills of 0 in an added level becomes
        // 1.
        T sane = kept ? *kept : static_cast<T>(std::clamp(number, lowest, highest));
        engine::Warn(fmt::format("The remote {} is {}, out of its range {} to {}; {} {} stays.", where, Shown(fresh),
                                 lowest, highest, kept ? "the shipped" : "the nearest", Shown(sane)));
        fresh = sane;
    }
}

template <class T>
bool Replace(T& record, const std::string& text, const T* kept = nullptr, const std::string& where = {}) {
    // Starts from the struct's defaults, not from the record's current values. The text {} for
    // stamina_Data thus gives a maxStamina of 0, which is below 1 and goes back to the shipped
    // value, while a staminaRefillRate of 0 is in range and stays 0.
    T fresh;
    // With exceptions off, a broken text parses to a discarded value, which is neither an object
    // nor an array, so Read refuses it.
    if (!Read(Json::parse(text, nullptr, false), fresh)) return false;
    // An empty place name switches the limits off.
    if (!where.empty()) Limit(fresh, kept, where);
    record = std::move(fresh);
    return true;
}

// What RecordFromJson falls back on. These are the bundled values, not the current ones, so an
// earlier remote answer never becomes the fallback for a later one.
const RemoteRecords& Shipped() {
    struct Cache {
        RemoteRecords records = ShippedRecords();
    };
    return engine::PerGame<Cache>().records;
}

}  // namespace

const std::vector<std::string>& RemoteKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> names;
        RemoteRecords records;
        auto visit = [&](const char* name, auto&) { names.emplace_back(name); };
        // The order is that of the FIELDS list, where bikeStuntCounter_Data is second, not that of
        // the struct, where it is seventh. It matters to byteBrewConfig::Update, which stops at
        // the first bad record.
        Fields(records, visit);
        return names;
    }();
    return keys;
}

// Writes out the whole set to pick one record from it. An unknown key makes at() throw, so keys
// should come from RemoteKeys().
std::string RecordToJson(const RemoteRecords& records, const std::string& key) { return Write(records).at(key).dump(); }
std::string ToJson(const ServerGameData& data) { return Write(data).dump(); }
std::string ToJson(const ModeLevelData& data) { return Write(data).dump(); }
// Passes no place name, so the flat record takes its numbers without range checks.
bool FromJson(ServerGameData& data, const std::string& text) { return Replace(data, text); }
bool FromJson(ModeLevelData& data, const std::string& text) {
    // The levels held at the time of the call are the fallback, position by position; added levels
    // are clamped instead.
    ModeLevelData kept = data;
    return Replace(data, text, &kept, "BikeModeData");
}

bool RecordFromJson(RemoteRecords& records, const std::string& key, const std::string& text) {
    bool replaced = false;
    std::vector<const void*> shipped;
    auto collect = [&](const char*, auto& record) { shipped.push_back(&record); };
    Fields(const_cast<RemoteRecords&>(Shipped()), collect);
    size_t index = 0;
    auto visit = [&](const char* name, auto& record) {
        // The index must advance for each record, not just for the one that matches, or the kept
        // record would be of another type.
        auto* kept = static_cast<const std::decay_t<decltype(record)>*>(shipped[index++]);
        // The name is compared first, so the text is parsed only for its own record. An unknown
        // key matches nothing and gives false. The name also serves as the place in warnings, as
        // in stamina_Data.maxStamina.
        replaced |= name == key && Replace(record, text, kept, name);
    };
    Fields(records, visit);
    return replaced;
}

RemoteRecords ShippedRecords() {
    RemoteRecords records;
    // A failure is reported but does not stop the game: a file that cannot be parsed leaves the
    // struct defaults, and one with a misfit keeps the fields that could be read. No ranges are
    // applied here.
    if (!Read(Json::parse(std::ifstream(engine::AssetDir() / "remote-config.json"), nullptr, false), records)) {
        engine::ReportFault("ShippedRecords", "assets/remote-config.json is missing or damaged");
    }
    return records;
}

}  // namespace game
