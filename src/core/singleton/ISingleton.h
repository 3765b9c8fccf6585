#pragma once

#include <utility>

#include "core/Prelude.h"

namespace Zeb {

/// What plain and component singletons have in common: a hook that runs once, when the instance is first asked for.
class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void OnSingletonInit() {}

    /// Runs the hook unless it has begun already, as it has when it leads back to its own singleton.
    void InitSingletonOnce() {
        if (!std::exchange(m_IsSingletonInit, true)) OnSingletonInit();
    }

private:
    bool m_IsSingletonInit = false;
};

}  // namespace Zeb
