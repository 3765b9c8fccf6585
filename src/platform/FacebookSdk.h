#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/PlatformService.h"
#include "platform/analytics/EventParams.h"

namespace Zeb::Platform {

/// The Facebook SDK. Called on the main thread.
class FacebookSdk : public PlatformService<FacebookSdk> {
public:
    static std::unique_ptr<FacebookSdk> CreateNative();

    virtual bool isInitialized() const = 0;
    /// `onComplete` may be empty.
    virtual void Init(std::function<void()> onComplete) = 0;
    virtual void LogAppEvent(std::string_view event, float valueToSum, const EventParams& parameters) = 0;
};

}  // namespace Zeb::Platform
