/*
 * Limits how often a placement shows ads by comparing the real clock with its own last show or
 * that of its group.
 */
#include "ads/display/AdPlacement.h"

#include <map>

#include "ads/AdsMgr.h"
#include "core/log/Log.h"
#include "engine/system/Clock.h"
#include "tables/service/TDAdPlacementTable.h"

namespace Zeb {
namespace {

double& GroupShowTime(int group) {
    static std::map<int, double> s_TimeRecordMap;
    // A group's first lookup creates its entry as 0, the same start as m_RecordShowTime.
    return s_TimeRecordMap[group];
}

}  // namespace

void AdPlacement::CheckAdInterfaceValid() const {
    for (const std::string& name : {m_Data->adInterface0, m_Data->adInterface1}) {
        if (name.empty() || AdsMgr::S()->GetAdInterface(name)) continue;
        Log::e("Not Find AdInterface For AdPlacement:{0}", m_Data->id);
    }
}

bool AdPlacement::IsTimeShowAble() const {
    // With an interval of 30 and a last show at 100, 129 is too early and 130 is allowed.
    return m_Data->timeInterval <= 0 || Clock::realTime() - lastShowTime() >= m_Data->timeInterval;
}

void AdPlacement::RecordShowTime() {
    m_RecordShowTime = Clock::realTime();
    // Group 0 is a real group; only negative numbers stand for none.
    if (m_Data->timeIntervalGroup >= 0) GroupShowTime(m_Data->timeIntervalGroup) = m_RecordShowTime;
}

double AdPlacement::lastShowTime() const {
    return m_Data->timeIntervalGroup < 0 ? m_RecordShowTime : GroupShowTime(m_Data->timeIntervalGroup);
}

}  // namespace Zeb
