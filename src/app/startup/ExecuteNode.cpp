/*
 * Drives a list of nodes as a sequence: in each Update the current node executes, progress is
 * reported, and only then is its finish flag read, so one Update moves on by at most one node.
 */
#include "app/startup/ExecuteNode.h"

#include <utility>

namespace Zeb {

void ExecuteNodeContainer::Append(std::unique_ptr<ExecuteNode> node) {
    m_NodeList.push_back(std::move(node));
}

void ExecuteNodeContainer::Start() {
    // One before the first node, since MoveToNextUpdateFunc increments before it looks; an empty
    // list therefore ends the run at once.
    m_CurrentIndex = -1;
    MoveToNextUpdateFunc();
}

void ExecuteNodeContainer::Update() {
    if (!m_CurrentNode) return;
    m_CurrentNode->OnExecute();
    const auto count = static_cast<float>(m_NodeList.size());
    // With four nodes, the second at half of its own progress gives 1 * 0.25 + 0.5 / 4 = 0.375.
    m_TotalSchedule = static_cast<float>(m_CurrentIndex) * (1 / count) + m_CurrentNode->progress() / count;
    On_ExecuteScheduleEvent(m_TotalSchedule);
    if (m_CurrentNode->isFinish()) MoveToNextUpdateFunc();
}

void ExecuteNodeContainer::MoveToNextUpdateFunc() {
    if (m_CurrentNode) m_CurrentNode->OnEnd();
    if (++m_CurrentIndex < std::ssize(m_NodeList)) {
        m_CurrentNode = m_NodeList[m_CurrentIndex].get();
        m_CurrentNode->OnBegin();
        if (m_CurrentIndex == 0) On_ExecuteContainerBeginEvent();
        On_ExecuteTipsEvent(m_CurrentNode->tips());
        return;
    }
    m_TotalSchedule = 1;
    m_CurrentNode = nullptr;
    // The last thing done here, since a listener may destroy the container.
    std::exchange(On_ExecuteContainerEndEvent, nullptr)();
}

}  // namespace Zeb
