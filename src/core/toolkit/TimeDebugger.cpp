#include "core/toolkit/TimeDebugger.h"

#include "core/log/Log.h"
#include "engine/system/Clock.h"
#include "engine/system/Immortal.h"

namespace Zeb {

std::int64_t TimeDebugger::TimeItem::passTime() const {
    constexpr std::int64_t TICKS_PER_MILLISECOND = TICKS_PER_SECOND / 1000;
    return passTicks() / TICKS_PER_MILLISECOND;
}

void TimeDebugger::TimeItem::RecordEndTime() {
    endTime = Clock::Now().ticks();
}

TimeDebugger* TimeDebugger::S() {
    return &Immortal<TimeDebugger>();
}

TimeDebugger::TimeItem& TimeDebugger::Begin(std::string name) {
    return m_BeginTimeLists.emplace_back(TimeItem{std::move(name), Clock::Now().ticks()});
}

void TimeDebugger::End() {
    if (m_BeginTimeLists.empty()) return;
    m_EndTimeLists.splice(m_EndTimeLists.end(), m_BeginTimeLists, std::prev(m_BeginTimeLists.end()));
    m_EndTimeLists.back().RecordEndTime();
}

void TimeDebugger::Reset() {
    m_BeginTimeLists.clear();
    m_EndTimeLists.clear();
}

void TimeDebugger::Dump(int min) const {
    if (!SHOW_LOG) return;
    std::string lines;
    for (const TimeItem& item : m_EndTimeLists) {
        if (item.passTime() <= min) continue;
        lines += Format("#      {2}: [PassTime:{0}, PassTicks:{1}]\n", item.passTime(), item.passTicks(), item.name);
    }
    Log::w("Begin Dump Time Debugger :{0}\n\n{1}\nEnd Dump Time Debugger :{0}", m_Name, lines);
}

}  // namespace Zeb
