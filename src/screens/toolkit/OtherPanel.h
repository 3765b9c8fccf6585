#pragma once

#include "core/log/Log.h"
#include "core/time/Timer.h"
#include "ui/panels/AbstractAnimPanel.h"

namespace Zeb {

/// A panel without an id, for trying out timers.
class OtherPanel final : public AbstractAnimPanel {
public:
    /// Logs a line every two seconds, a hundred times from now.
    void RunTimer() {
        constexpr float PERIOD = 2;
        constexpr int TICKS = 100;
        Timer::Cancel(m_TimerId);
        m_TimerId = Timer::S()->Post2Really(Bind(this, [] { Log::i("111"); }), PERIOD, TICKS);
    }

private:
    int m_TimerId = -1;
};

}  // namespace Zeb
