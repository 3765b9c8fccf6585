/*
 * Runs one step over the package handlers in turn, each handler's callback starting the next; a
 * failure is remembered but does not stop the rest.
 */
#include "resources/toolkit/ResUpdateMgr.h"

#include <algorithm>

namespace Zeb {

bool ResUpdateMgr::needUpdate() const {
    return std::ranges::any_of(m_Handlers, [](const auto& handler) { return !handler.needUpdateFileList().empty(); });
}

void ResUpdateMgr::Begin(Step step, Run<bool> listener) {
    if (m_Step) return listener(false);
    m_Step = step;
    m_Listener = std::move(listener);
    Continue(0, true);
}

void ResUpdateMgr::Continue(std::size_t index, bool allSucceeded) {
    if (index == m_Handlers.size()) {
        // Idle again before the listener runs, so a listener may itself begin the next step.
        m_Step = nullptr;
        return std::exchange(m_Listener, nullptr)(allSucceeded);
    }
    (m_Handlers[index].*m_Step)([=, this](bool success) { Continue(index + 1, allSucceeded && success); });
}

}  // namespace Zeb
