#pragma once

#include "engine/system/Handle.h"
#include "services/social/ISocialAdapter.h"

// The social adapters of the platforms that this build is not for.

namespace Zeb {

/// Leaderboards and achievements through the platform's game services, once the player has signed in.
class IOSSocialAdapter final : public AbstractSDKAdapter, public ISocialAdapter, public Trackable {
public:
    bool supportShare2Social() const override { return true; }
    std::string GetMarketDetailPageURL() const override;

    void ShowLeaderboardUI() override;
    void ReportScore(std::string_view leaderboard, std::int64_t score) override;
    void ShowAchievmentsUI() override;
    void ReportAchievementsUI(std::string_view achievementID, double progress) override;

private:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;
    void OnAuthenticatedEvent(bool result);

    bool m_GameCenterState = false;
};

/// For a platform without a store: a request for one only ends the rating prompts.
class DefauleSocialAdapter final : public AbstractSDKAdapter, public ISocialAdapter {
public:
    bool supportShare2Social() const override { return false; }
    std::string GetMarketDetailPageURL() const override { return {}; }
    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(std::string_view identifyer) override;
};

}  // namespace Zeb
