#include "core/thread/TaskLoop.h"

#include <algorithm>
#include <iterator>

#include "core/ERunner.h"

namespace Zeb {

template <class Entry>
void TaskLoop::Post(Lane<Entry>& lane, Entry entry) {
    if (!entry) return;
    const std::scoped_lock lock(m_Lock);
    lane.posted.push_back(std::move(entry));
    lane.hasPosted = true;
}

template <class Entry>
bool TaskLoop::TakePosted(Lane<Entry>& lane) {
    if (lane.hasPosted) {
        const std::scoped_lock lock(m_Lock);
        std::ranges::move(lane.posted, std::back_inserter(lane.running));
        lane.posted.clear();
        lane.hasPosted = false;
    }
    return !lane.running.empty();
}

void TaskLoop::PostTask(std::shared_ptr<IThreadTask> task) {
    Post(m_Tasks, std::move(task));
}

void TaskLoop::PostAction(Run<> action) {
    Post(m_Actions, std::move(action));
}

bool TaskLoop::OnceLoop() {
    const bool ranActions = OnceActionLoop();
    const bool ranTasks = OnceTaskLoop();
    return ranActions || ranTasks;
}

bool TaskLoop::OnceActionLoop() {
    if (!TakePosted(m_Actions)) return false;
    for (auto& actions = m_Actions.running; !actions.empty(); actions.pop_back()) ERunner::Run(actions.back());
    return true;
}

bool TaskLoop::OnceTaskLoop() {
    if (!TakePosted(m_Tasks)) return false;
    auto& tasks = m_Tasks.running;
    for (auto task = tasks.rbegin(); task != tasks.rend(); ++task) {
        bool finished = true;
        ERunner::Run([&] { finished = (*task)->Execute(); });
        if (finished) task->reset();
    }
    std::erase(tasks, nullptr);
    return true;
}

}  // namespace Zeb
