#pragma once

#include <optional>
#include <vector>

#include "core/singleton/TMonoSingleton.h"

namespace Zeb {

/// Base of the parts of the scene that wait for the game to begin.
class ISimulateControl : public Component {
public:
    virtual void StartSimulate() {}
};

/// Starts the simulated parts on and below its object.
class SimulationMgr final : public TMonoSingleton<SimulationMgr> {
public:
    void StartSimulate();

private:
    std::optional<std::vector<Handle<ISimulateControl>>> m_SimulateControlList;
};

}  // namespace Zeb
