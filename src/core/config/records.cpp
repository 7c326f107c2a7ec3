#include "core/config/records.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/game.h"
#include "engine/scene/fault.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// Fields(record, visit) calls visit(name, field) for each field in order.
#define VISIT_FIELD(name) visit(#name, record.name);
#define FIELDS(Record, ...) \
    void Fields(Record& record, auto& visit) { NLOHMANN_JSON_PASTE(VISIT_FIELD, __VA_ARGS__) }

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
    FieldsOfBases<Generic_Data, MainCutscene_Data, MainMenu_Data, Shop_Data, Tutorial_Data, AllStatesCounter_Data,
                  BikeStuntCounter_Data, AllAttacksCounter_Data, EnviromentCars_Data, RingFight_Data, Helicopter_Data,
                  Atv_Data, Gameplay_Data, Stamina_Data, RateUs_Data, Quest_Data, SecretMode_Data>(record, visit);
}

template <class T>
constexpr bool kIsList = std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<ModeLevel>>;

template <class T>
Json Write(T value) {
    Json json;
    if constexpr (kIsList<T>) {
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
    bool fits = true;
    if constexpr (kIsList<T>) {
        if (!json.is_array()) return false;
        for (const Json& item : json) fits &= Read(item, value.emplace_back());
    } else if constexpr (std::is_aggregate_v<T>) {
        if (!json.is_object()) return false;
        auto visit = [&](const char* name, auto& field) { fits &= !json.contains(name) || Read(json[name], field); };
        Fields(value, visit);
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        fits = json.type() == Json(value).type();
        if (fits) value = json.get<T>();
    } else {
        fits = json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<int>::max();
        if (fits) value = json.get<T>();
    }
    return fits;
}

template <class T>
bool Replace(T& record, const std::string& text) {
    T fresh;
    if (!Read(Json::parse(text, nullptr, false), fresh)) return false;
    record = std::move(fresh);
    return true;
}

}  // namespace

const std::vector<std::string>& RemoteKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> names;
        RemoteRecords records;
        auto visit = [&](const char* name, auto&) { names.emplace_back(name); };
        Fields(records, visit);
        return names;
    }();
    return keys;
}

std::string RecordToJson(const RemoteRecords& records, const std::string& key) { return Write(records).at(key).dump(); }
std::string ToJson(const ServerGameData& data) { return Write(data).dump(); }
std::string ToJson(const ModeLevelData& data) { return Write(data).dump(); }
bool FromJson(ServerGameData& data, const std::string& text) { return Replace(data, text); }
bool FromJson(ModeLevelData& data, const std::string& text) { return Replace(data, text); }

bool RecordFromJson(RemoteRecords& records, const std::string& key, const std::string& text) {
    bool replaced = false;
    auto visit = [&](const char* name, auto& record) { replaced |= name == key && Replace(record, text); };
    Fields(records, visit);
    return replaced;
}

RemoteRecords ShippedRecords() {
    RemoteRecords records;
    if (!Read(Json::parse(std::ifstream(engine::AssetDir() / "remote-config.json"), nullptr, false), records)) {
        engine::ReportFault("ShippedRecords", "assets/remote-config.json is missing or damaged");
    }
    return records;
}

}  // namespace game
