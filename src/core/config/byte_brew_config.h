#pragma once

#include "core/config/records.h"
#include "core/prelude.h"

namespace game {

/// The store of the remotely tunable rules. It starts with the shipped values; an answer replaces whole records.
class byteBrewConfig : public Component, public RemoteRecords {
public:
    byteBrewConfig() : RemoteRecords(ShippedRecords()) {}

    static inline Ref<byteBrewConfig> Instance;
    bool ConfigLoaded = false;
    ModeLevelData CareerModeData;

    void SetConfigData() { StartRoutine(SetByteBrewData()); }
    /// Fills the first 50 levels of CareerModeData from the five parts.
    void setCareerModData();

private:
    void OnCreate() override;
    Routine SetByteBrewData();
    void Update(const std::vector<std::string>& defaults);
};

/// The store's records; in a scene that runs without the store, the shipped values.
RemoteRecords& Config();

/// Holds every remote field in one flat record.
class DataManager : public Component {
public:
    static inline Ref<DataManager> Instance;
    ServerGameData _ServerGameData;

    void SetDataFromServer(const std::string& json) { FromJson(_ServerGameData, json); }

private:
    void OnCreate() override;
};

/// Publishes the bike mode's level list, which the remote service may replace, and probes the network once.
class BikeModeDataManager : public Component {
public:
    static inline Ref<BikeModeDataManager> Instance;
    ModeLevelData BikeModeData;
    std::string ModeDataString, FireBaseConfigKey = "BikeModeData";
    std::string probeAddress;  ///< empty: no probe
    bool isDebug = false;

    void SetDataFromServer(const std::string& json);
    Routine FetchRemoteConfigData();

private:
    void OnCreate() override;
    void OnSwitchOn() override { *ModeDataManager::BikeModeData = BikeModeData; }
    void OnStart() override;
    Routine ProbeConnection();
    void Debug(std::string_view line) const;
    std::string defaultJson;
};

}  // namespace game
