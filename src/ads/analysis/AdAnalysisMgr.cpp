/*
 * Counts rewards per slot in the preferences and turns chosen counts into analytics events. A
 * slot's record is made at its first reward in a run and reads the stored count then; later
 * rewards raise the count in memory and write it back.
 */
#include "ads/analysis/AdAnalysisMgr.h"

#include "core/text/Format.h"
#include "engine/system/Preferences.h"
#include "services/analytics/DataAnalysisMgr.h"

namespace Zeb {
namespace {

constexpr int MILESTONE = 10;
/// Every show before the first milestone is reported; after it, only one in this many.
constexpr int SAMPLING_STEP = 5;

}  // namespace

AdAnalysisMgr::AdRecord::AdRecord(std::string key) : m_Key(std::move(key)), m_RewardCount(Preferences::GetInt(m_Key)) {}

void AdAnalysisMgr::AdRecord::AddRewardCount() {
    Preferences::SetInt(m_Key, ++m_RewardCount);
    if (m_RewardCount % MILESTONE == 0) {
        DataAnalysisMgr::S()->CustomEventWithAppsflyer(Format("{0}-{1}", m_Key, m_RewardCount));
    }
    // Counts 1 to 9 pass the first test, then 10, 15, 20 and so on pass the second. A count of 10
    // therefore sends both events.
    if (m_RewardCount / MILESTONE == 0 || m_RewardCount % SAMPLING_STEP == 0) {
        DataAnalysisMgr::S()->CustomEvent(DataAnalysisDefine::AD_IPU_KEY, Format("IPU_{0}", m_RewardCount));
    }
}

void AdAnalysisMgr::RecordAdReward(const std::string& slotName) {
    m_RecordMap.try_emplace(slotName, slotName).first->second.AddRewardCount();
}

}  // namespace Zeb
