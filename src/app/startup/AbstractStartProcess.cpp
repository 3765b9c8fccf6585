#include "app/startup/AbstractStartProcess.h"

#include <cerrno>
#include <cstring>
#include <new>

#include "core/actor/AbstractActor.h"
#include "core/log/Log.h"
#include "engine/Application.h"
#include "engine/system/EngineLog.h"

namespace Zeb {

void AbandonStartUp(const std::exception& error) {
    // Memory that cannot be had is said as the system says it, like a thread that cannot start.
    const bool lacksMemory = dynamic_cast<const std::bad_alloc*>(&error) != nullptr;
    Application::Abort(Format("Zeb could not start: {0}", lacksMemory ? std::strerror(ENOMEM) : error.what()));
    // The reason is the last line that whoever started the game reads: what the services and the way out still log
    // stays off the terminal.
    Engine::EngineLog::SetEcho(false);
}

void AbstractStartProcess::Append(std::unique_ptr<ExecuteNode> node) {
    if (!node) return;
    if (!m_ExecuteContainer) m_ExecuteContainer = std::make_unique<ExecuteNodeContainer>();
    m_ExecuteContainer->Append(std::move(node));
}

void AbstractStartProcess::OnComStart() {
    if (!m_ExecuteContainer) return;
    m_ExecuteContainer->On_ExecuteContainerEndEvent += Bind(this, &AbstractStartProcess::OnAllExecuteNodeEnd);
    Advance(&ExecuteNodeContainer::Start);
}

void AbstractStartProcess::Advance(void (ExecuteNodeContainer::*step)()) {
    if (!m_ExecuteContainer) return;
    try {
        (m_ExecuteContainer.get()->*step)();
    } catch (const std::exception& error) {
        m_ExecuteContainer.reset();
        AbandonStartUp(error);
    }
}

void AbstractStartProcess::OnAllExecuteNodeEnd() {
    Log::i("#BaseStartProcess: OnAllExecuteNodeEnd");
    m_OnProcessFinish();
    m_ExecuteContainer.reset();
    actor()->RemoveCom(this);
}

}  // namespace Zeb
