/*
 * Passes the start on to the controls below its object, which are gathered at the first call and
 * reused afterwards.
 */
#include "gameplay/SimulationMgr.h"

namespace Zeb {

void SimulationMgr::StartSimulate() {
    if (!m_SimulateControlList) {
        const auto controls = object().GetComponentsInChildren<ISimulateControl>();
        m_SimulateControlList.emplace(controls.begin(), controls.end());
    }
    for (ISimulateControl* control : *m_SimulateControlList) {
        if (control) control->StartSimulate();
    }
}

}  // namespace Zeb
