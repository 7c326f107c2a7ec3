// Values that an operator can change without a new release.
#pragma once

#include <functional>
#include <string>

namespace platform {

class RemoteValueService {
public:
    virtual ~RemoteValueService() = default;

    /// `done` runs on a later frame, and hears whether values came.
    virtual void Fetch(std::function<void(bool answered)> done) = 0;
    /// As JSON text.
    virtual std::string Get(const std::string& key, const std::string& fallback) const = 0;
};

/// The local form reads `remote-config.json` in the data folder: one object, a member per key.
RemoteValueService& RemoteValues();

}  // namespace platform
