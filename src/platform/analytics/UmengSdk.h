#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/PlatformService.h"
#include "platform/analytics/EventParams.h"

namespace Zeb::Platform {

/// The Umeng analytics SDK.
class UmengSdk : public PlatformService<UmengSdk> {
public:
    static std::unique_ptr<UmengSdk> CreateNative();

    virtual void StartWithAppKeyAndChannelId(std::string_view appKey, std::string_view channelId) = 0;
    virtual void ProfileSignIn(std::string_view userId) = 0;
    /// What the vendor's console needs in order to treat this device as a test device.
    virtual std::string GetTestDeviceInfo() = 0;

    virtual void StartLevel(std::string_view level) = 0;
    virtual void FinishLevel(std::string_view level) = 0;
    virtual void FailLevel(std::string_view level) = 0;
    virtual void SetUserLevel(int level) = 0;
    virtual void EventWithLabel(std::string_view event, std::optional<std::string_view> label) = 0;
    virtual void EventWithAttributes(std::string_view event, const EventParams& attributes) = 0;
};

}  // namespace Zeb::Platform
