#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/system/DateTime.h"
#include "services/AbstractSDKAdapter.h"

namespace Zeb {

/// One platform's sharing, store, leaderboards and notifications. What a platform lacks does nothing.
class ISocialAdapter : public virtual ISDKAdapter {
public:
    virtual void ShowLeaderboardUI() {}
    virtual void ReportScore(std::string_view /*leaderboard*/, std::int64_t /*score*/) {}
    virtual void ShowAchievmentsUI() {}
    virtual void ReportAchievementsUI(std::string_view /*achievementID*/, double /*progress*/) {}

    virtual bool supportShare2Social() const = 0;
    virtual void ShareTextWithURL(std::string_view /*title*/, std::string_view /*msg*/, std::string_view /*url*/) {}
    virtual void ShareTextWithURLByPackage(std::string_view /*title*/, std::string_view /*msg*/,
                                           std::string_view /*url*/, std::string_view /*package*/) {}
    virtual void ShareImage(std::string_view /*title*/, std::string_view /*path*/) {}

    /// This game's page in the store.
    virtual std::string GetMarketDetailPageURL() const = 0;
    virtual void OpenMarketRatePage() {}
    virtual void OpenMarketDownloadPage(std::string_view /*identifyer*/) {}
    virtual void RecommandApp(std::string_view /*appId*/) {}

    virtual void NotificationMessage(std::string_view /*title*/, std::string_view /*message*/, DateTime /*time*/) {}
    virtual void CleanNotification() {}
};

}  // namespace Zeb
