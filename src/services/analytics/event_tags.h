/*
 * Keeps the strings of the analytics events in one place, so that the classes sending them agree
 * on the spelling. Some are event names, some are parameter keys and some are values, and a few
 * serve in two roles. The text on the right is what the service receives, so changing it starts a
 * new name there, while renaming a constant affects only the code. They are plain character
 * pointers: compare them as strings, since == between two of them compares addresses.
 */
#pragma once

namespace game {

/// The analytics names that several classes share.
struct ByteBrewEventTags {
    // The string set as the ad detail becomes the name of the event that LogAdsAnaytics sends, not
    // a value inside it.
    static constexpr const char* MAIN_MENU_AD_DETAIL = "mainmenu_ad_detail";
    static constexpr const char* GAME_PLAY_AD_DETAIL = "gameplay_ad_detail";
    static constexpr const char* CombatFight_AD_DETAIL = "combatFight_ad_detail";
    static constexpr const char* Main_Cutscene_AD_DETAIL = "main_Cutscne_ad_detail";
    static constexpr const char* Tutorial_AD_DETAIL = "tutorial_ad_detail";
    // A parameter key; game_play below is one of the values sent under it.
    static constexpr const char* ENVIRONMENT = "environment";
    static constexpr const char* MAIN_MENU = "main_menu";
    static constexpr const char* GAME_PLAY = "game_play";
    // MainCS_CompleteEvent sends this both as the event name and as the environment.
    static constexpr const char* Main_Cutscene = "main_Cutscne";
    static constexpr const char* Tutorial_Scene = "tutorial_Scene";
    static constexpr const char* CombatFight_Scene = "CombatMode";
    static constexpr const char* FIRST_SCREEN = "first_screen";
    static constexpr const char* SPONSER_SCREEN_ONE = "pre_gameplay_adOne";
    static constexpr const char* SPONSER_SCREEN_TWO = "pre_gameplay_adTwo";
    static constexpr const char* TOP_BAR = "topbarAd";
    static constexpr const char* FREE_COINS_AD = "freeCoin_Rewarded";
    static constexpr const char* FREE_DOUBLE_COINS_AD = "freeDoubleCoinsShop";
    static constexpr const char* CAR_SELECTION = "carSelection";
    static constexpr const char* WEATHER_SELECTION = "weatherSelection";
    static constexpr const char* LEVEL_SELECTION = "levelSelection";
    static constexpr const char* MODE_SELECTION = "modeSelection";
    static constexpr const char* LEVEL = "level";
    static constexpr const char* MODE = "mode";
    static constexpr const char* Main_Cutscene_AD = "main_Cutscne_ad";
    static constexpr const char* Tutorial_skip_AD = "tutorial_skip_ad";
    // Both front ends send this and level_complete, but with different parameters around the level
    // id.
    static constexpr const char* LEVEL_START_KEY = "level_start";
    static constexpr const char* LEVEL_COMPLETE_KEY = "level_complete";
    static constexpr const char* LEVEL_FAILED_KEY = "level_failed";
    static constexpr const char* MCS_START_KEY = "MCS_start";
    static constexpr const char* MCS_COMPLETE_KEY = "MCS_complete";
    static constexpr const char* Tutorial_START_KEY = "tutorial_start";
    static constexpr const char* Tutorial_COMPLETE_KEY = "tutorial_complete";
    static constexpr const char* CombatFight_START_KEY = "CombatFight_start";
    static constexpr const char* CombatFight_COMPLETE_KEY = "CombatFight_complete";
    // The key under which the reports here send the level id; progression events use "stage" for
    // it instead.
    static constexpr const char* LEVEL_ID = "level_ID";
    // Names the event that carries a level's ad totals, not a single ad.
    static constexpr const char* LEVEL_AD = "level_ad";
    // The value under this key is the length of the level in whole seconds, sent as text.
    static constexpr const char* time = "time";
    static constexpr const char* PAUSE_AD = "pause_ad";
    static constexpr const char* FAILED_AD = "failed_ad";
    static constexpr const char* REVIVE_AD = "revive_ad";
    static constexpr const char* FREE_AD = "free_ad";
    static constexpr const char* GIFT_AD = "gift_ad";
    static constexpr const char* BONUS_AD = "bonus_ad";
    static constexpr const char* COMPLETE_AD = "complete_ad";
    static constexpr const char* COMPLETE_NEXT_AD = "complete_next_ad";
    static constexpr const char* CLOSE_PANEL_FREE_AD = "close_panel_Free_ad";
    static constexpr const char* CLOSE_PANEL_GIFT_AD = "close_panel_Gift_ad";
    static constexpr const char* CLOSE_PANEL_BONUS_AD = "close_panel_Bonus_ad";
    static constexpr const char* COMPLETE_HOME_AD = "complete_home_ad";
    static constexpr const char* Vehcile_Unlock_AD = "vehicle";
    static constexpr const char* MODESTRATEGY = "modestrayegy";
    // This and the next name the event sent for one paid impression, chosen by the type of ad.
    // Banners have no such event.
    static constexpr const char* REWARDEDAD = "RewardedAd";
    static constexpr const char* INTERSTIALAD = "InterstialAd";
};

}  // namespace game
