#pragma once

#include <cstdint>

#include "core/Prelude.h"

namespace Zeb {

/// What plain and component singletons have in common: a hook that runs once, when the instance is first asked for.
class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void OnSingletonInit() {}

    /// Runs the hook unless it has finished, or is running further up this thread's stack, as it is when it leads back
    /// to its own singleton. A hook that throws has not run: the next call runs it again.
    void InitSingletonOnce() {
        if (m_InitState != InitState::kNotRun) return;
        m_InitState = InitState::kRunning;
        try {
            OnSingletonInit();
        } catch (...) {
            m_InitState = InitState::kNotRun;
            throw;
        }
        m_InitState = InitState::kDone;
    }

    bool isSingletonInitDone() const { return m_InitState == InitState::kDone; }

private:
    enum class InitState : std::uint8_t { kNotRun, kRunning, kDone };

    InitState m_InitState = InitState::kNotRun;
};

}  // namespace Zeb
