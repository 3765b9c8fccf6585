#pragma once

#include <limits>

#include "core/Prelude.h"
#include "engine/system/Clock.h"

namespace Zeb {

/// Tells whether enough real time has passed to fetch some data again. At first it always has.
class DataRefreshTimeRecorder {
public:
    explicit DataRefreshTimeRecorder(float minRefreshOffset) : m_MinRefreshOffset(minRefreshOffset) {}

    bool needRefresh() const { return m_MinRefreshOffset < Clock::realTime() - m_LastRefreshTime; }
    void RecordRefreshTime() { m_LastRefreshTime = Clock::realTime(); }
    void Reset() { m_LastRefreshTime = NEVER; }

private:
    static constexpr double NEVER = std::numeric_limits<float>::lowest();

    double m_MinRefreshOffset;
    double m_LastRefreshTime = NEVER;
};

}  // namespace Zeb
