#pragma once

#include "core/events/EventArgs.h"
#include "engine/system/Handle.h"

namespace Zeb {

class DataAnalysisMgr;

/// Reports how often and how long the game is played, with no help from the rest of it. Counting starts at once.
class EngagementCounters final : public Trackable {
public:
    explicit EngagementCounters(DataAnalysisMgr& hub);

    /// Stops counting, and reports the length of this run.
    void EndRun();

private:
    void OnFocusChange(int key, const EventArgs& args);

    void SendStartEvents();
    void CountEarlyLaunches();
    void CountDailyLaunches();
    void CloseDailyMinutes();
    /// Notes today under the key, and tells whether another day stood there.
    bool TurnDay(const std::string& key) const;

    void OnPlayTimeTick(int tick);
    void CountPlayMinute();
    void SendSeconds(std::string_view eventID, int seconds);

    DataAnalysisMgr& m_Hub;
    int m_AnalysisTimer = -1;
};

}  // namespace Zeb
