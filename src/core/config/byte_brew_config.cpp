/*
 * Fetches remote values and lays them over the local ones, along two separate paths.
 * byteBrewConfig writes its records out as JSON defaults, starts a fetch and reads the answers
 * back key by key, while Config() hands out the records it holds. BikeModeDataManager fetches a
 * single key and copies an accepted level list on to ModeDataManager.
 */
#include "core/config/byte_brew_config.h"

#include "core/cross_scene.h"
#include "platform/device.h"
#include "platform/remote_values.h"
#include "services/ads/ads_manager_wrapper.h"

namespace game {

RemoteRecords& Config() {
    struct Shipped {
        RemoteRecords records = ShippedRecords();
    };
    return byteBrewConfig::Instance ? *byteBrewConfig::Instance : PerGame<Shipped>().records;
}

void byteBrewConfig::OnCreate() { KeepFirstCopy(*this); }

Routine byteBrewConfig::SetByteBrewData() {
    Log("Start");
    // Taken before the fetch, so the fallback for a key is what the store holds now.
    std::vector<std::string> defaults;
    for (const std::string& key : RemoteKeys()) defaults.push_back(RecordToJson(*this, key));
    // The answer may come when the component is gone, so the callback tests its Ref before using
    // it.
    platform::RemoteValues().Fetch([self = Ref(*this), defaults](bool answered) {
        if (answered && self) self->Update(defaults);
    });
    // The wait is fixed and does not look at the answer: ConfigLoaded turns true after a failed
    // fetch too, and a late answer still changes the records.
    co_await RealSeconds(3);
    ConfigLoaded = true;
    if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->isInternetAvailable();
}

void byteBrewConfig::Update(const std::vector<std::string>& defaults) {
    for (size_t i = 0; i < defaults.size(); ++i) {
        // The defaults were built by walking RemoteKeys(), so one index means the same record in
        // both lists.
        const std::string& key = RemoteKeys()[i];
        std::string value = platform::RemoteValues().Get(key, defaults[i]);
        Log(" " + key + ": " + value);
        if (!RecordFromJson(*this, key, value)) {
            return Warn("the remote value of " + key + " is not such a record; it and the later ones are ignored");
        }
    }
}

void byteBrewConfig::setCareerModData() {
    const CareerModeLevelsPart* parts[] = {&careerModeLevels_Part1, &careerModeLevels_Part2, &careerModeLevels_Part3,
                                           &careerModeLevels_Part4, &careerModeLevels_Part5};
    for (size_t i = 0; i < std::min<size_t>(CareerModeData.ModeLevels.size(), 50); ++i) {
        // Level 23, counted from 0, comes from parts[2], entry 3. Where a part is too short, the
        // level keeps what it held.
        auto& levels = parts[i / 10]->CareerModeLevels;
        if (i % 10 < levels.size()) CareerModeData.ModeLevels[i] = levels[i % 10];
    }
}

void DataManager::OnCreate() {
    // Unlike KeepFirstCopy, this lets the newest copy win.
    if (Instance) Instance->DestroyComponent();
    Instance = this;
    Self().KeepAcrossScenes();
    Log(ToJson(_ServerGameData));
}

void BikeModeDataManager::OnCreate() { KeepFirstCopy(*this); }

void BikeModeDataManager::OnStart() {
    // FetchRemoteConfigData passes this text as its fallback, so it needs OnStart to have run.
    defaultJson = ToJson(BikeModeData);
    if (!probeAddress.empty()) StartRoutine(ProbeConnection());
}

Routine BikeModeDataManager::ProbeConnection() {
    using Status = platform::WebRequest::Status;
    platform::WebRequest request(probeAddress);
    while (request.Poll() == Status::Running) co_await NextFrame();
    if (request.Poll() == Status::Succeeded) Debug("CheckInternetConnection: True");
}

Routine BikeModeDataManager::FetchRemoteConfigData() {
    // Shared with the callback, so the slot stays alive even if this routine ends first. Empty
    // means no answer yet; the inner bool tells success from failure.
    auto answered = std::make_shared<std::optional<bool>>();
    platform::RemoteValues().Fetch([answered](bool result) { *answered = result; });
    co_await NextFrame();
    if (!*answered) Debug("Latest Fetch call still pending.");
    while (!*answered) co_await NextFrame();
    if (**answered) {
        ModeDataString = platform::RemoteValues().Get(FireBaseConfigKey, defaultJson);
        SetDataFromServer(ModeDataString);
    } else {
        Debug("Fetch failed for unknown reason");
    }
}

void BikeModeDataManager::SetDataFromServer(const std::string& json) {
    // A refused text leaves both this list and the published one as they were.
    if (FromJson(BikeModeData, json)) *ModeDataManager::BikeModeData = BikeModeData;
}

void BikeModeDataManager::Debug(std::string_view line) const {
    if (isDebug) Log(line);
}

}  // namespace game
