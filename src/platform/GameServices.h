/*
 * Declares the interface to leaderboards and achievements, reached through the single instance
 * that PlatformService holds. Logging in and reporting end in a Result callback; the state queries
 * answer by return value.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/PlatformService.h"

namespace Zeb::Platform {

/// The phone's own leaderboards and achievements. Called, and answering, on the main thread.
class GameServices : public PlatformService<GameServices> {
public:
    static std::unique_ptr<GameServices> CreateNative();

    using Result = std::function<void(bool success)>;

    virtual bool hasLocalPlayer() const = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void Authenticate(Result onResult) = 0;

    // The two screens take no callback, so a caller does not learn when they close.
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ReportScore(std::string_view leaderboard, std::int64_t score, Result onResult) = 0;
    virtual void ReportProgress(std::string_view achievement, double progress, Result onResult) = 0;
};

}  // namespace Zeb::Platform
