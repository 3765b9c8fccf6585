#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/PlatformService.h"

namespace Zeb::Platform {

/// Firebase Instance ID: the token by which messages reach this installation.
class InstanceIdSdk : public PlatformService<InstanceIdSdk> {
public:
    static std::unique_ptr<InstanceIdSdk> CreateNative();

    /// Answers once, on a thread of the SDK; with no token when the request failed or was cancelled.
    virtual void GetToken(std::function<void(std::optional<std::string>)> onAnswer) = 0;
};

}  // namespace Zeb::Platform
