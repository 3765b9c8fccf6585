#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/system/Json.h"
#include "engine/system/Names.h"
#include "platform/PlatformService.h"

namespace Zeb::Platform {

ZEB_ENUM(LastFetchStatus, Success, Failure, Pending);

/// One remote value, read as each type. A reading that does not fit is zero, false or empty.
struct ConfigValue {
    bool booleanValue = false;
    std::int64_t longValue = 0;
    double doubleValue = 0;
    std::string stringValue;
};

/// Firebase Remote Config: values by key, which are fetched and then activated together.
class RemoteConfigSdk : public PlatformService<RemoteConfigSdk> {
public:
    static std::unique_ptr<RemoteConfigSdk> CreateNative();

    /// Values fetched within the expiry are not asked for again. Answers once, on a thread of the SDK.
    virtual void Fetch(int cacheExpirySeconds, std::function<void(LastFetchStatus)> onEnd) = 0;
    virtual void ActivateFetched() = 0;
    /// What the keys that the server does not define read as.
    virtual void SetDefaults(const Engine::Json::Object& defaults) = 0;
    virtual ConfigValue GetValue(std::string_view key) const = 0;
};

}  // namespace Zeb::Platform
