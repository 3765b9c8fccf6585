#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/PlatformService.h"
#include "platform/analytics/EventParams.h"

namespace Zeb::Platform {

/// The attribution SDK: tells which campaign, if any, brought an install, and takes events.
class AppsFlyerSdk : public PlatformService<AppsFlyerSdk> {
public:
    static std::unique_ptr<AppsFlyerSdk> CreateNative();

    virtual void setAppsFlyerKey(std::string_view key) = 0;
    virtual void setIsDebug(bool debug) = 0;
    virtual void setAppID(std::string_view appId) = 0;
    virtual void init(std::string_view key) = 0;
    /// The report is JSON text, and may come on any thread.
    virtual void loadConversionData(std::function<void(std::string)> onReport) = 0;
    virtual std::string getAppsFlyerId() = 0;
    virtual void trackRichEvent(std::string_view event, const EventParams& values) = 0;
};

}  // namespace Zeb::Platform
