/*
 * Reports levels and the ads paid during them, with the level id attached. LevelStarted stores the
 * id, clears the ad counts and notes the time; AdPaid then counts, and LevelEnded turns the counts
 * and the time into events. LevelStarted therefore has to come first for the numbers to belong to
 * the level.
 */
#include "services/analytics/byte_brew_controller.h"

#include "platform/ads.h"
#include "platform/analytics.h"

namespace game {

using Tags = ByteBrewEventTags;

void ByteBrewController::OnCreate() {
    if (!Instance) Instance = this;
}

void ByteBrewController::LevelStarted(std::string levelId) {
    level = std::move(levelId);
    adCounts.clear();
    startTime = timing::Now();
    SendForLevel(Tags::LEVEL_START_KEY);
    SendProgression("Started");
}

void ByteBrewController::LevelEnded() {
    // Banners are counted but left out: two rewarded ads, one interstitial and three banners give
    // 3. A type without an entry reads as 0.
    int total = adCounts[ByteBrewAdTypes::Reward] + adCounts[ByteBrewAdTypes::Interstitial];
    SendForLevel(Tags::LEVEL_AD, {{"total_ads", std::to_string(total)}});
    SendForLevel(Tags::LEVEL_COMPLETE_KEY, {{Tags::time, std::to_string(std::lrint(timing::Now() - startTime))}});
    SendProgression("Completed");
}

void ByteBrewController::AdPaid(ByteBrewAdTypes type, const platform::AdInfo& ad) {
    ++adCounts[type];
    if (type == ByteBrewAdTypes::Banner) return;
    EventParameters parameters{{"network_name", ad.networkName},
                               {"location", std::to_string(static_cast<int>(screen))}};
    SendForLevel("level_ad_detail", parameters);
    SendForLevel(type == ByteBrewAdTypes::Reward ? Tags::REWARDEDAD : Tags::INTERSTIALAD, parameters);
}

void ByteBrewController::Send(const char* name, const EventParameters& parameters) {
    platform::GameAnalytics().Send(name, {parameters.begin(), parameters.end()});
}

// The map is taken by value, so the two keys added here do not reach the caller's copy, which
// AdPaid sends twice.
void ByteBrewController::SendForLevel(const char* name, EventParameters parameters) const {
    parameters[Tags::LEVEL_ID] = level;
    parameters[Tags::ENVIRONMENT] = "LVL";
    Send(name, parameters);
}

void ByteBrewController::SendProgression(const char* status) const {
    Send("progression", {{"status", status}, {Tags::ENVIRONMENT, "Levels"}, {"stage", level}});
}

}  // namespace game
