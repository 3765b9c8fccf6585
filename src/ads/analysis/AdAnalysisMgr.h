#pragma once

#include <map>
#include <string>

#include "core/singleton/TSingleton.h"

namespace Zeb {

/// Counts each slot's completed shows over all runs, and reports the milestones.
class AdAnalysisMgr final : public TSingleton<AdAnalysisMgr> {
public:
    /// One slot's count, stored as the preference of the slot's name.
    class AdRecord {
    public:
        explicit AdRecord(std::string key);

        void AddRewardCount();

    private:
        std::string m_Key;
        int m_RewardCount;
    };

    void RecordAdReward(const std::string& slotName);

private:
    std::map<std::string, AdRecord> m_RecordMap;
};

}  // namespace Zeb
