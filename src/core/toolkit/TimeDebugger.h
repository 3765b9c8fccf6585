#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "core/Prelude.h"

namespace Zeb {

/// A named list of timing probes. Probes nest: `End` closes the innermost open `Begin`.
class TimeDebugger {
public:
    struct TimeItem {
        std::int64_t passTicks() const { return endTime - beginTime; }
        /// Whole milliseconds.
        std::int64_t passTime() const;
        void RecordEndTime();

        std::string name;
        std::int64_t beginTime = 0;
        std::int64_t endTime = 0;
    };

    static inline bool SHOW_LOG = true;

    /// The list named "Total", for general use.
    static TimeDebugger* S();

    explicit TimeDebugger(std::string name = "Total") : m_Name(std::move(name)) {}

    /// The probe lasts until `Reset`.
    TimeItem& Begin(std::string name);
    void End();
    void Reset();
    /// Logs, as one warning, the ended probes that took more than `min` milliseconds.
    void Dump(int min) const;

private:
    std::string m_Name;
    std::list<TimeItem> m_BeginTimeLists;
    std::list<TimeItem> m_EndTimeLists;
};

}  // namespace Zeb
