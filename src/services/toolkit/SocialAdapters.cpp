/*
 * Connects the social calls to the platform's game services, or to nothing but the rating record
 * where there is no store. In the first adapter, initialisation starts the sign-in, and the state
 * it keeps decides whether the later calls reach the service.
 */
#include "services/toolkit/SocialAdapters.h"

#include "core/Run.h"
#include "core/log/Log.h"
#include "platform/GameServices.h"
#include "services/config/SDKConfig.h"
#include "services/social/SocialMgr.h"
#include "tables/service/TDSocialAdapterTable.h"

namespace Zeb {

using Platform::GameServices;

bool IOSSocialAdapter::DoAdapterInit(const SDKConfig& /*config*/, const SDKAdapterConfig* /*adapterConfig*/) {
    GameServices& services = GameServices::Current();
    if (!services.hasLocalPlayer()) return false;
    services.Authenticate(Run<bool>(Bind(this, &IOSSocialAdapter::OnAuthenticatedEvent)));
    // Covers a player who is signed in already; OnAuthenticatedEvent refreshes the state when the
    // answer comes. Success here means that sign-in was started, not that it is complete.
    m_GameCenterState = services.isAuthenticated();
    return true;
}

void IOSSocialAdapter::OnAuthenticatedEvent(bool result) {
    // The service's own state is what counts; the reported result is only logged.
    m_GameCenterState = GameServices::Current().isAuthenticated();
    Log::i("[GameCenter]OnAuthenticatedEvent:{0} Auth:{1}", result, m_GameCenterState);
}

std::string IOSSocialAdapter::GetMarketDetailPageURL() const {
    return "itms-apps://itunes.apple.com/app/id" + SDKConfig::Effective().iosAppID;
}

void IOSSocialAdapter::ShowLeaderboardUI() {
    if (m_GameCenterState) {
        GameServices::Current().ShowLeaderboardUI();
    } else {
        Log::i("GameCenter Not Auth Now.");
    }
}

void IOSSocialAdapter::ReportScore(std::string_view leaderboard, std::int64_t score) {
    if (!m_GameCenterState) return;
    if (leaderboard.empty()) {
        Log::e("Invalid Leaderboard.");
        return;
    }
    // Callers pass the game's own key; the table row's param1 holds the name that the service is
    // given. A missing row or an empty param1 drops the score with a warning.
    const auto row = TDSocialAdapterTable::GetData(std::string(leaderboard));
    if (!row) {
        Log::w("Not Find Leaderboard Data:{0}", leaderboard);
    } else if (row->param1.empty()) {
        Log::w("Invalid GameCenter leaderboard Config");
    } else {
        GameServices::Current().ReportScore(row->param1, score,
                                            [](bool result) { Log::i("[GameCenter]OnReportScoreEvent:{0}", result); });
    }
}

void IOSSocialAdapter::ShowAchievmentsUI() {
    if (m_GameCenterState) GameServices::Current().ShowAchievementsUI();
}

void IOSSocialAdapter::ReportAchievementsUI(std::string_view achievementID, double progress) {
    if (!m_GameCenterState) return;
    GameServices::Current().ReportProgress(
        achievementID, progress, [](bool result) { Log::i("[GameCenter]OnReportAchievementsEvent:{0}", result); });
}

void DefauleSocialAdapter::OpenMarketRatePage() {
    SocialMgr::S()->RecordShowRatePanel();
}

void DefauleSocialAdapter::OpenMarketDownloadPage(std::string_view /*identifyer*/) {
    // The identifier plays no part: this has the same effect as asking for the rating page.
    SocialMgr::S()->RecordShowRatePanel();
}

}  // namespace Zeb
