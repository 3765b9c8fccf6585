#include "tutorial/directives/Directives.h"

#include "core/ERunner.h"
#include "tutorial/Guide.h"

namespace Zeb {

void AbstractGuideCommand::Start() {
    if (!std::exchange(m_IsRunning, true)) ERunner::Run([this] { OnStart(); });
}

void AbstractGuideCommand::Finish(bool forceClean) {
    // One that fails must not keep the step's other commands from taking their overlays away.
    if (std::exchange(m_IsRunning, false)) ERunner::Run([&] { OnFinish(forceClean); });
}

void AbstractGuideCommand::FinishStep() const {
    if (m_GuideStep) m_GuideStep->OnCommandFinish();
}

}  // namespace Zeb
