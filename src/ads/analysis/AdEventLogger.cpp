/*
 * Turns the steps of a slot's ad, from request to completed show, into analytics events. The
 * constructor picks the event keys by ad type; other types leave them empty, and an empty state
 * key silences every method, just as isEnable does while it is false. A completed show also raises
 * the slot's stored count in AdAnalysisMgr.
 */
#include "ads/analysis/AdEventLogger.h"

#include "ads/AdDefine.h"
#include "ads/analysis/AdAnalysisMgr.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "tables/service/TDAdConfigTable.h"

namespace Zeb {

// There is no final else on purpose of the guard: a type without keys is muted by isSending, so
// callers need not check the type themselves.
AdEventLogger::AdEventLogger(int adType) {
    if (adType == AdType::RewardedVideo) {
        m_StateEventKey = DataAnalysisDefine::REWARD_VIDEO_STATE;
        m_IPUEventKey = DataAnalysisDefine::REWARD_VIDEO_IPU;
        m_ImpressionKey = DataAnalysisDefine::IMPRESSION_VIDEO;
    } else if (adType == AdType::Interstitial) {
        m_StateEventKey = DataAnalysisDefine::INTERSTITIAL_STATE;
        m_IPUEventKey = DataAnalysisDefine::INTERSTITIAL_IPU;
        m_ImpressionKey = DataAnalysisDefine::IMPRESSION_INTERSTITIAL;
    }
}

void AdEventLogger::Log(const std::string& label) const {
    if (isSending()) DataAnalysisMgr::S()->CustomEventWithAppsflyer(m_StateEventKey, label);
}

void AdEventLogger::LogRequest(const TDAdConfig& row) const {
    if (!isSending()) return;
    DataAnalysisMgr::S()->CustomEvent(DataAnalysisDefine::AD_REQUEST_PLATFORM_COUNT, row.adPlatform);
    DataAnalysisMgr::S()->CustomEvent(DataAnalysisDefine::AD_REQUEST_UNITID_COUNT, row.id);
}

void AdEventLogger::LogFill(const TDAdConfig& row) const {
    if (!isSending()) return;
    DataAnalysisMgr::S()->CustomEvent(DataAnalysisDefine::AD_FILL_PLATFORM_COUNT, row.adPlatform);
    DataAnalysisMgr::S()->CustomEvent(DataAnalysisDefine::AD_FILL_UNITID_COUNT, row.id);
}

void AdEventLogger::LogIPU(const TDAdConfig& row) const {
    if (!isSending()) return;
    DataAnalysisMgr& analytics = *DataAnalysisMgr::S();
    analytics.CustomEvent(DataAnalysisDefine::AD_SHOW_UNITID_COUNT, row.id);
    analytics.CustomEventWithDate(m_IPUEventKey, "IPU", true);
    // The stored count goes by adInterface, so that must be set before the first completed show;
    // changing it later would start another count.
    AdAnalysisMgr::S()->RecordAdReward(adInterface);
    analytics.CustomEventWithAppsflyer(m_ImpressionKey, row.adPlatform);
}

void AdEventLogger::LogIPUInit() const {
    if (isSending()) DataAnalysisMgr::S()->CustomEventDailySingle(m_IPUEventKey, "INIT", true);
}

}  // namespace Zeb
