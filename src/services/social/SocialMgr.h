#pragma once

#include <memory>
#include <optional>

#include "core/events/EventArgs.h"
#include "core/singleton/TSingleton.h"
#include "services/social/ISocialAdapter.h"

namespace Zeb {

/// The game's way to the phone's sharing and store, and the play-time bookkeeping behind the rating prompt.
class SocialMgr final : public TSingleton<SocialMgr>, public ISocialAdapter {
public:
    static constexpr std::string_view RATE_RECORD_KEY = "record_rate_1202";
    static constexpr std::string_view APP_RUNTIME_RECORD_KEY = "record_runtime_12143";
    static constexpr std::string_view SHARE_TIME_RECORD_KEY = "share_key100";
    static constexpr std::string_view ANDROID_FACEBOOK_PACKAGE = "com.facebook.katana";
    static constexpr std::string_view ANDROID_INSTAGRAM_PACKAGE = "com.instagram.android";
    static constexpr std::string_view ANDROID_TWITTER_PACKAGE = "com.twitter.android";

    SocialMgr();

    void Init();

    /// Seconds in focus, over all runs.
    float GetGameTotalPlayingTime() const;
    bool NeedShowRatePanel() const;
    /// The prompt has been offered: the next is due after another stretch of play.
    void RecordOpenRatePanel();
    /// The store's rating page has been opened: no prompt is due again.
    void RecordShowRatePanel();

    /// The number of texts shared.
    int GetShareTime() const;
    /// One of the social_adapter table's texts with that prefix, in the player's language if it has any.
    std::optional<std::string> GetRandomLanguageConfig(const std::string& prefix) const;

    bool supportShare2Social() const override;
    void ShareTextWithURL(std::string_view title, std::string_view msg, std::string_view url) override;
    void ShareTextWithURLByPackage(std::string_view title, std::string_view msg, std::string_view url,
                                   std::string_view package) override;
    void ShareImage(std::string_view title, std::string_view path) override;

    std::string GetMarketDetailPageURL() const override;
    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(std::string_view identifyer) override;
    void RecommandApp(std::string_view appId) override;

    void ShowLeaderboardUI() override;
    void ReportScore(std::string_view leaderboard, std::int64_t score) override;
    void ShowAchievmentsUI() override;
    void ReportAchievementsUI(std::string_view achievementID, double progress) override;
    void NotificationMessage(std::string_view title, std::string_view message, DateTime time) override;
    void CleanNotification() override;

    // The facade is no service itself: these throw.
    int GetPriorityScore() const override;
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;

private:
    void OnFocusChange(int key, const EventArgs& args);
    void CountTextShare();

    std::unique_ptr<ISocialAdapter> m_Adapter;
    /// When the present stretch of play began.
    std::int64_t m_StartRunningSecond;
};

}  // namespace Zeb
