/*
 * Declares the event and user-property calls of Firebase Analytics, behind the one instance that
 * PlatformService holds.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/PlatformService.h"
#include "platform/analytics/EventParams.h"

namespace Zeb::Platform {

/// Firebase Analytics.
class FirebaseAnalytics : public PlatformService<FirebaseAnalytics> {
public:
    static std::unique_ptr<FirebaseAnalytics> CreateNative();

    static constexpr std::string_view EVENT_LEVEL_UP = "level_up";

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void LogEvent(std::string_view event, const EventParams& parameters) = 0;
    // Takes one integer parameter directly, so that it stays a number, where EventParams would
    // carry it as text.
    virtual void LogEvent(std::string_view event, std::string_view parameter, std::int64_t value) = 0;
};

}  // namespace Zeb::Platform
