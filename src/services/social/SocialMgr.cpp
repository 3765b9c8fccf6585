/*
 * Passes social calls on to one platform adapter and adds the bookkeeping around them: play time,
 * share count, events and analytics. Play time is a stored total plus the stretch since
 * m_StartRunningSecond, and focus changes move that stretch into the store. The rating prompt is
 * timed against this total, not against the clock. Init has to run before play time is stored,
 * since it registers the focus handler.
 */
#include "services/social/SocialMgr.h"

#include <stdexcept>

#include "core/events/EventSystem.h"
#include "core/helpers/Helper.h"
#include "core/helpers/RandomHelper.h"
#include "core/log/Log.h"
#include "core/time/Timer.h"
#include "engine/system/Preferences.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "services/config/SDKConfig.h"
#include "services/social/AndroidSocialAdapter.h"
#include "tables/language/I18Mgr.h"
#include "tables/service/TDSocialAdapterTable.h"

namespace Zeb {
namespace {

constexpr float SECONDS_BETWEEN_PROMPTS = 1200;
// Any negative record switches the prompt off, because NeedShowRatePanel asks for a record of zero
// or more.
constexpr float NEVER_PROMPT = -1;
/// The share sheet does not say when it is done.
constexpr float IMAGE_SHARE_SECONDS = 5;

}  // namespace

SocialMgr::SocialMgr()
    : m_Adapter(std::make_unique<AndroidSocialAdapter>()), m_StartRunningSecond(Helper::GetCurrentTimeSecond()) {}

void SocialMgr::Init() {
    m_Adapter->InitWithConfig(SDKConfig::Effective(), nullptr);
    m_StartRunningSecond = Helper::GetCurrentTimeSecond();
    EventSystem::S()->Register(EngineEventID::OnApplicationFocusChange, Bind(this, &SocialMgr::OnFocusChange));
    Log::i("Init[SocialMgr]");
}

// Losing focus stores the total, and both directions restart the stretch, so time spent in the
// background is dropped when focus returns.
void SocialMgr::OnFocusChange(int /*key*/, const EventArgs& args) {
    if (!args.Get<bool>(0)) {
        // The total has to be stored before the stretch restarts below. With 600 stored and a
        // stretch of 30 seconds, 630 is written and the new stretch begins at 0, so nothing is
        // counted twice.
        Preferences::SetFloat(APP_RUNTIME_RECORD_KEY, GetGameTotalPlayingTime());
        Preferences::Save();
    }
    m_StartRunningSecond = Helper::GetCurrentTimeSecond();
}

float SocialMgr::GetGameTotalPlayingTime() const {
    const auto stretch = static_cast<float>(Helper::GetCurrentTimeSecond() - m_StartRunningSecond);
    return stretch + Preferences::GetFloat(APP_RUNTIME_RECORD_KEY);
}

// Without a record the last offer counts as made at second 1, so the first prompt is due once play
// time passes 1201 seconds. After an offer at 1500 the next is due past 2700.
bool SocialMgr::NeedShowRatePanel() const {
    const float lastOffer = Preferences::GetFloat(RATE_RECORD_KEY, 1);
    return lastOffer >= 0 && GetGameTotalPlayingTime() - lastOffer > SECONDS_BETWEEN_PROMPTS;
}

// Overwrites whatever the record holds, so it belongs before RecordShowRatePanel: called after it,
// it would replace the negative mark and let prompts come due again.
void SocialMgr::RecordOpenRatePanel() {
    Preferences::SetFloat(RATE_RECORD_KEY, GetGameTotalPlayingTime());
    Preferences::Save();
}

void SocialMgr::RecordShowRatePanel() {
    Preferences::SetFloat(RATE_RECORD_KEY, NEVER_PROMPT);
    Preferences::Save();
    DataAnalysisMgr::S()->CustomEvent(DataAnalysisDefine::OPEN_MARKET);
}

int SocialMgr::GetShareTime() const {
    return Preferences::GetInt(SHARE_TIME_RECORD_KEY);
}

// Rows are keyed by prefix and language: a "_Count" row gives the number of texts, and "_0", "_1"
// and so on hold them. Gives nullopt, with a log entry, when the count row or the chosen text row
// is missing.
std::optional<std::string> SocialMgr::GetRandomLanguageConfig(const std::string& prefix) const {
    std::string key = prefix + I18Mgr::S()->langugePrefix();
    // The fallback to the bare prefix hangs on the count row alone. A language that has a count
    // but lacks the chosen text gives nullopt, not the general text.
    if (!TDSocialAdapterTable::GetData(key + "_Count")) key = prefix;
    const auto countRow = TDSocialAdapterTable::GetData(key + "_Count");
    if (!countRow) {
        Log::e("Not Find RandomLanguageConfig:{0}", prefix);
        return std::nullopt;
    }
    const int count = Helper::String2Int(countRow->param1);
    // A count of zero or less skips the random draw and tries the row ending in "_0".
    const auto row =
        TDSocialAdapterTable::GetData(Format("{0}_{1}", key, count > 0 ? RandomHelper::Range(0, count) : 0));
    if (!row) {
        Log::e("Invalid Count Config For RandomLanguageConfig:{0}", prefix);
        return std::nullopt;
    }
    return row->param1;
}

bool SocialMgr::supportShare2Social() const {
    return m_Adapter->supportShare2Social();
}

void SocialMgr::ShareTextWithURL(std::string_view title, std::string_view msg, std::string_view url) {
    m_Adapter->ShareTextWithURL(title, msg, url);
    CountTextShare();
}

void SocialMgr::ShareTextWithURLByPackage(std::string_view title, std::string_view msg, std::string_view url,
                                          std::string_view package) {
    m_Adapter->ShareTextWithURLByPackage(title, msg, url, package);
    CountTextShare();
}

// Both ways of sharing text end here. The share is counted as soon as the adapter returns, whether
// or not the player goes through with it. Images do not raise this count.
void SocialMgr::CountTextShare() {
    Preferences::SetInt(SHARE_TIME_RECORD_KEY, GetShareTime() + 1);
    EventSystem::S()->Send(EngineEventID::OnShare2Social);
    DataAnalysisMgr::S()->CustomEventWithAppsflyer(DataAnalysisDefine::SHARE_POSTCARD);
}

void SocialMgr::ShareImage(std::string_view title, std::string_view path) {
    m_Adapter->ShareImage(title, path);
    // The finish event is sent after a fixed wait, so it tells listeners that time has passed, not
    // that the image was really shared.
    Timer::S()->Post2Really([] { EventSystem::S()->Send(SDKEventID::OnShareImageFinish); }, IMAGE_SHARE_SECONDS);
    DataAnalysisMgr::S()->CustomEventWithAppsflyer(DataAnalysisDefine::SHARE_POSTCARD);
}

std::string SocialMgr::GetMarketDetailPageURL() const {
    return m_Adapter->GetMarketDetailPageURL();
}

// Opening the page is enough to end the prompts; whether the player rates is not known here.
void SocialMgr::OpenMarketRatePage() {
    m_Adapter->OpenMarketRatePage();
    RecordShowRatePanel();
}

void SocialMgr::OpenMarketDownloadPage(std::string_view identifyer) {
    m_Adapter->OpenMarketDownloadPage(identifyer);
    DataAnalysisMgr::S()->CustomEventWithAppsflyer(DataAnalysisDefine::CROSS_EXT, identifyer);
}

void SocialMgr::RecommandApp(std::string_view appId) {
    m_Adapter->RecommandApp(appId);
}

void SocialMgr::ShowLeaderboardUI() {
    m_Adapter->ShowLeaderboardUI();
}

void SocialMgr::ReportScore(std::string_view leaderboard, std::int64_t score) {
    m_Adapter->ReportScore(leaderboard, score);
}

void SocialMgr::ShowAchievmentsUI() {
    m_Adapter->ShowAchievmentsUI();
}

void SocialMgr::ReportAchievementsUI(std::string_view achievementID, double progress) {
    m_Adapter->ReportAchievementsUI(achievementID, progress);
}

void SocialMgr::NotificationMessage(std::string_view title, std::string_view message, DateTime time) {
    m_Adapter->NotificationMessage(title, message, time);
}

void SocialMgr::CleanNotification() {
    m_Adapter->CleanNotification();
}

int SocialMgr::GetPriorityScore() const {
    throw std::logic_error("SocialMgr::GetPriorityScore is not implemented");
}

bool SocialMgr::InitWithConfig(const SDKConfig& /*config*/, const SDKAdapterConfig* /*adapterConfig*/) {
    throw std::logic_error("SocialMgr::InitWithConfig is not implemented");
}

}  // namespace Zeb
