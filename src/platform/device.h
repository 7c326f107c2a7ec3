// Facts about the machine, the operator's settings, and the ways out to the network.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace platform {

int MemoryMb();
int OsLevel();
/// The calendar's date and time.
std::chrono::system_clock::time_point Now();
/// Whether any network interface but the loopback is up.
bool IsNetworkReachable();

/// What `assets/settings.json` holds.
struct Settings {
    std::string adKey, rewardedUnit, appOpenUnit;
    std::vector<std::string> testDevices;
    std::string rateUsLink, moreGamesLink, privacyPolicyLink, probeAddress;
};
const Settings& OperatorSettings();

bool IsWebAddress(const std::string& address);
/// Opens an http or https address in the browser; anything else is refused.
bool OpenLink(const std::string& address);

/// A request that never blocks, and keeps nothing of the answer.
class WebRequest {
public:
    explicit WebRequest(const std::string& address);
    ~WebRequest();

    enum class Status { Running, Succeeded, Failed };
    /// Call it every frame until it is no longer running.
    Status Poll();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace platform
