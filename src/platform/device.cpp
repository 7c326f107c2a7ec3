/*
 * Answers questions about the machine from the installed options first and from the system
 * otherwise. It also reads the operator's settings once per game, and guards the ways out: links
 * and web requests both pass the same address check. A web request moves forward only when it is
 * polled.
 */
#include "platform/device.h"

#include <SDL.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/game.h"
#include "engine/scene/fault.h"
#include "engine/scene/per_game.h"
#include "platform/ads.h"
#include "platform/platform.h"

namespace platform {

using engine::PerGame;

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Settings, adKey, rewardedUnit, appOpenUnit, testDevices, rateUsLink,
                                                moreGamesLink, privacyPolicyLink, probeAddress)

void Install(Options options) {
    // Must be read before the next line moves the options away.
    LocalAds().fill = options.adsFill;
    PerGame<Options>() = std::move(options);
}

int MemoryMb() { return PerGame<Options>().memoryMb > 0 ? PerGame<Options>().memoryMb : SDL_GetSystemRAM(); }
int OsLevel() { return PerGame<Options>().osLevel; }

std::chrono::system_clock::time_point Now() {
    return PerGame<Options>().now ? PerGame<Options>().now() : std::chrono::system_clock::now();
}

bool IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // One interface that is running and is not the loopback is enough. This says nothing of
        // whether a given host answers.
        reachable |= (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return reachable;
}

const Settings& OperatorSettings() {
    auto& settings = PerGame<std::optional<Settings>>();
    if (settings) return *settings;
    try {
        // A missing file also ends in the handler, since parsing an empty stream throws. A key
        // missing from a valid file keeps its default.
        settings = nlohmann::json::parse(std::ifstream(engine::AssetDir() / "settings.json")).get<Settings>();
    } catch (const nlohmann::json::exception&) {
        // The parser's message quotes the file, which holds the ad key.
        engine::Warn("settings.json cannot be read; all settings are empty");
        settings.emplace();
    }
    return *settings;
}

bool IsWebAddress(const std::string& address) {
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::none_of(address, [](unsigned char c) { return c <= ' '; });
}

bool OpenLink(const std::string& address) { return IsWebAddress(address) && SDL_OpenURL(address.c_str()) == 0; }

struct WebRequest::State {
    CURLM* transfers = curl_multi_init();
    CURL* request = curl_easy_init();
    Status status = Status::Running;
};

WebRequest::WebRequest(const std::string& address) : state(std::make_unique<State>()) {
    if (!state->transfers || !state->request || !IsWebAddress(address)) {
        // A refused address never reaches curl, and the first Poll reports the failure.
        state->status = Status::Failed;
        return;
    }
    curl_easy_setopt(state->request, CURLOPT_URL, address.c_str());
    // Only the headers are asked for, so there is no body to store.
    curl_easy_setopt(state->request, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(state->request, CURLOPT_NOSIGNAL, 1L);
    // Without this, an HTTP error such as 404 would count as a success.
    curl_easy_setopt(state->request, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(state->request, CURLOPT_TIMEOUT, 10L);
    curl_multi_add_handle(state->transfers, state->request);
}

WebRequest::~WebRequest() {
    // The request has to leave the multi handle before either of them is cleaned up.
    curl_multi_remove_handle(state->transfers, state->request);
    curl_easy_cleanup(state->request);
    curl_multi_cleanup(state->transfers);
}

WebRequest::Status WebRequest::Poll() {
    int count = 0;
    if (state->status != Status::Running) return state->status;
    if (curl_multi_perform(state->transfers, &count) != CURLM_OK) return state->status = Status::Failed;
    // A message arrives only when the transfer has ended; until then the status stays Running. A
    // final status is kept, and later polls return it without touching curl.
    if (CURLMsg* message = curl_multi_info_read(state->transfers, &count)) {
        state->status = message->data.result == CURLE_OK ? Status::Succeeded : Status::Failed;
    }
    return state->status;
}

}  // namespace platform
