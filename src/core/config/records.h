// The records of the remote configuration. A field's name is its name in JSON.
#pragma once

#include "missions/career/mode_level.h"

namespace game {

/// General switches.
struct Generic_Data {
    bool ShowMedRec = false;
    float TimeToForceDisplayAd = 0;
    int PlayerHealth = 0, EnemyDifficulty = 0, CareerUnlockedIndex = 0, NumberToSpawnTrafficInHighDevices = 0,
        NumberToSpawnTrafficInLowDevices = 0, NumberToSpawnTrafficCareerMode = 0, ShowDestructionParticles = 0,
        TotalCareerModeLevels = 0, ShowCareerMode = 0, ShowNativeAd = 0;
};

/// The app-open ad, the story cutscene and skip buttons.
struct MainCutscene_Data {
    bool OpenAd = false;
    int ShowInstantTapToSkipButton = 0, ShowMainCutscene = 0, showCutSceneTimer = 0;
    float TimeAfterCutSceneSkippable = 0;
    int ShowDirectAdButtonInCutscenes = 0, WatchAdButtonColor = 0, DirectADButtonColorInCutscenes = 0,
        ShowMiniPopupOnRvComplete = 0;
};

/// The main menu. The delays are real seconds before a screen's Next button shows.
struct MainMenu_Data {
    int ShowSpinnerInMM = 0, FirstAdInMM = 0, SecondAdInMM = 0, ShowNewStoreInMainMenu = 0, ShowCoffeeAdInGameplay = 0;
    float MainMenu_Next_Delay = 1, RobotSelection_Next_Delay = 1, CharacterSelection_Next_Delay = 1,
          WeatherSelection_Next_Delay = 1, ModesSelection_Next_Delay = 1;
};

/// The look of the shop's video button, and the videos that unlock an item.
struct Shop_Data {
    int ShopRvButtonColor = 0, MeleeVideoCount = 0, PistolVideoCount = 0, RifleVideoCount = 0, ShotgunVideoCount = 0,
        SMGVideoCount = 0, RobotSkinVideoCount = 0, VehicleVideoCount = 0, HorseVideoCount = 0, TigerVideoCount = 0,
        EagleVideoCount = 0, SnakeVideoCount = 0, DragonVideoCount = 0;
};

struct Tutorial_Data {
    int showTutorialTimer = 0;
    float TimeAfterTutorialSkippable = 0;
    int ShowAdAtEndTutorial = 0;
};

/// Videos for each form.
struct AllStatesCounter_Data {
    int CarStateVideoCount = 0, StuntBikeStateVideoCount = 0, TigerStateVideoCount = 0, EagleStateVideoCount = 0,
        SnakeStateVideoCount = 0, DragonStateVideoCount = 0;
};

/// Videos for each stunt.
struct BikeStuntCounter_Data {
    int Stunt1 = 0, Stunt2 = 0, Stunt3 = 0, Stunt4 = 0, Stunt5 = 0;
};

/// Videos for each special attack, and how often one may be used before it locks.
struct AllAttacksCounter_Data {
    int AttractionAttackVideoCount = 0, SwordMagicAttackVideoCount = 0, HammerMagicAttackVideoCount = 0,
        FireRainAttackVideoCount = 0, BlueBlazeAttackVideoCount = 0, MizzileAttackVideoCount = 0,
        SharkAttackVideoCount = 0, RoarAttackVideoCount = 0, FireballAttackVideoCount = 0,
        GroundSmashAttackVideoCount = 0, TornadoAttackVideoCount = 0, RunSmashAttackVideoCount = 0,
        MagicAttackVideoCount = 0, NewTornadoAttackVideoCount = 0, NewFireballAttackVideoCount = 0,
        HorseAttackVideoCount = 0, AttackUsageCounter = 0;
};

/// Videos for each parked car.
struct EnviromentCars_Data {
    int Red_SportsCarVideoCount = 0, Blue_SportsCarVideoCount = 0, Green_SportsCarVideoCount = 0,
        Yellow_SportsCarVideoCount = 0, Green_GangsterCarVideoCount = 0, Blue_GangsterCarVideoCount = 0,
        Yellow_GangsterCarVideoCount = 0, Red_FireCarVideoCount = 0;
};

/// Videos for each opponent.
struct RingFight_Data {
    int RingFightWith_ReflectorVideoCount = 0, RingFightWith_K9VideoCount = 0, RingFightWith_AlphaVideoCount = 0,
        RingFightWith_ScrapVideoCount = 0, RingFightWith_AshVideoCount = 0;
};

/// Videos for each helicopter.
struct Helicopter_Data {
    int Helicopter_1 = 0, Helicopter_2 = 0, Helicopter_3 = 0, Helicopter_4 = 0, Helicopter_5 = 0, Helicopter_6 = 0,
        Helicopter_7 = 0, Helicopter_8 = 0, Helicopter_9 = 0, Helicopter_10 = 0, Helicopter_11 = 0;
};

/// Videos for each ATV.
struct Atv_Data {
    int AtvBike_1 = 0, AtvBike_2 = 0, AtvBike_3 = 0, AtvBike_4 = 0, AtvBike_5 = 0, AtvBike_6 = 0, AtvBike_7 = 0,
        AtvBike_8 = 0, AtvBike_9 = 0, AtvBike_10 = 0, AtvBike_11 = 0, AtvBike_12 = 0;
};

/// Ad steps of play, the way back to the menu, first-play hints and walking speeds.
struct Gameplay_Data {
    int ShowRewardedInterstitial = 0, ShowInterstitialIfNoAdAvailable = 0, ShowSpinnerInGP = 0,
        ShowQuestCelebartion = 0, ShowTapToContinue = 0;
    bool AdShowOnNextBtn = false, isGPTwoAds = false, isMMTwoAds = false, isRedirectMMStrategy = false;
    int RedirectMMStartQuest = 1, RedirectMMSequence = 1;
    bool Interactable_Tutorial_Show = false, WeaponEquip_Tutorial_Show = false;
    float isFreePanelShow_time = 60;
    bool isFreePanelShow = false, AdsShowCrossBtn = false, AdsShowPasueClick = false, No_Internet_Show = false,
         isMain_Tutorial_Show = false;
    float PlayerWalkSpeed = 1.5f, PlayerRunSpeed = 2;
};

/// The rates are for a second.
struct Stamina_Data {
    int maxStamina = 0, staminaReductionRate = 0, staminaRefillRate = 0, totalTriesBeforeShowingStaminaPopup = 0;
};

struct RateUs_Data {
    int ShowRateUs = 0, ShowRateUsOnQuest = 0, ShowRateUsOnStar = 0, showRateUsOnEven = 0, showRateUsOnOdd = 0;
};

/// Phone calls and quest cutscenes. Times are seconds.
struct Quest_Data {
    int FirstCallTime = 0, SecondCallTime = 0, RejectCallButton = 0;
    float TimeAfterCutSceneSkippableQuest = 0;
    std::vector<int> QuestOrder;
    int ShowQuestCutscene = 0, showQuestCutSceneTimer = 0, ShowInstantTapToSkipButtonQuestCutscene = 0;
};

/// How "Zozoz Ivarir" opens, and the size of its enemy groups by level.
struct SecretMode_Data {
    int SMOldImplementation = 0, SecretModeTimer = 0, SecretModeVideoCount = 0;
    std::vector<int> SecretModeLevelEnemies;
};

/// Ten levels of the career.
struct CareerModeLevelsPart {
    std::vector<ModeLevel> CareerModeLevels;
};
using CareerModeLevels_Part1 = CareerModeLevelsPart;
using CareerModeLevels_Part2 = CareerModeLevelsPart;
using CareerModeLevels_Part3 = CareerModeLevelsPart;
using CareerModeLevels_Part4 = CareerModeLevelsPart;
using CareerModeLevels_Part5 = CareerModeLevelsPart;

/// Every record, under its remote key.
struct RemoteRecords {
    Generic_Data generic_Data;
    MainCutscene_Data mainCutscene_Data;
    MainMenu_Data mainMenu_Data;
    Shop_Data shop_Data;
    Tutorial_Data tutorial_Data;
    AllStatesCounter_Data allStatesCounter_Data;
    BikeStuntCounter_Data bikeStuntCounter_Data;
    AllAttacksCounter_Data allAttacksCounter_Data;
    EnviromentCars_Data enviromentCars_Data;
    RingFight_Data ringFight_Data;
    Helicopter_Data helicopter_Data;
    Atv_Data atv_Data;
    Gameplay_Data gameplay_Data;
    Stamina_Data stamina_Data;
    RateUs_Data rateUs_Data;
    Quest_Data quest_Data;
    SecretMode_Data secretMode_Data;
    CareerModeLevels_Part1 careerModeLevels_Part1;
    CareerModeLevels_Part2 careerModeLevels_Part2;
    CareerModeLevels_Part3 careerModeLevels_Part3;
    CareerModeLevels_Part4 careerModeLevels_Part4;
    CareerModeLevels_Part5 careerModeLevels_Part5;
};

/// The fields of all records in one flat list.
struct ServerGameData : Generic_Data,
                        MainCutscene_Data,
                        MainMenu_Data,
                        Shop_Data,
                        Tutorial_Data,
                        AllStatesCounter_Data,
                        BikeStuntCounter_Data,
                        AllAttacksCounter_Data,
                        EnviromentCars_Data,
                        RingFight_Data,
                        Helicopter_Data,
                        Atv_Data,
                        Gameplay_Data,
                        Stamina_Data,
                        RateUs_Data,
                        Quest_Data,
                        SecretMode_Data {};

/// The keys, in the order in which they are fetched.
const std::vector<std::string>& RemoteKeys();
std::string RecordToJson(const RemoteRecords& records, const std::string& key);
std::string ToJson(const ServerGameData& data);
std::string ToJson(const ModeLevelData& data);
/// Each replaces the record whole. A text that is not such a record changes nothing and gives false.
bool RecordFromJson(RemoteRecords& records, const std::string& key, const std::string& text);
bool FromJson(ServerGameData& data, const std::string& text);
bool FromJson(ModeLevelData& data, const std::string& text);
/// What `assets/remote-config.json` holds.
RemoteRecords ShippedRecords();

}  // namespace game
