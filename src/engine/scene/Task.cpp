#include "engine/scene/Task.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/system/Clock.h"
#include "engine/system/EngineLog.h"
#include "engine/system/Immortal.h"

namespace Zeb::Engine {

/// A started task. A stopped one is only marked, and is freed between resumptions: it may be the one running.
struct RunningTask {
    RunningTask(Component& taskOwner, Task started)
        : owner(&taskOwner), task(std::move(started)), innermost(task.m_Coroutine) {}

    void Resume();

    const Component* owner;
    Task task;
    /// The task itself, or the task that it awaits, and so on.
    std::coroutine_handle<> innermost;
    /// Lives in the suspended coroutine; null while it runs.
    const Wait* wait = nullptr;
    bool ended = false;
};

namespace {

using RunningTasks = std::vector<std::shared_ptr<RunningTask>>;

RunningTask* s_Current = nullptr;

}  // namespace

void RunningTask::Resume() {
    RunningTask* const outer = std::exchange(s_Current, this);
    wait = nullptr;
    innermost.resume();
    s_Current = outer;
    if (!task.m_Coroutine.done()) return;
    ended = true;
    Guarded([this] { task.await_resume(); });
}

Wait::Wait(std::function<bool()> isOver, Phase phase) : m_IsOver(std::move(isOver)), m_Phase(phase) {}

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    s_Current->innermost = waiting;
    s_Current->wait = this;
}

Wait NextFrame() {
    return Wait([frame = Clock::frameCount()] { return Clock::frameCount() > frame; });
}

Wait EndOfFrame() {
    return Wait([] { return true; }, Wait::Phase::EndOfFrame);
}

Wait Seconds(double seconds) {
    return Wait([frame = Clock::frameCount(), due = Clock::time() + seconds] {
        return Clock::frameCount() > frame && Clock::time() >= due;
    });
}

Wait RealSeconds(double seconds) {
    return Wait([frame = Clock::frameCount(), due = Clock::realTime() + seconds] {
        return Clock::frameCount() > frame && Clock::realTime() >= due;
    });
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

bool TaskHandle::isDone() const {
    const auto task = m_Task.lock();
    return !task || task->ended;
}

void TaskHandle::Stop() const {
    if (const auto task = m_Task.lock()) task->ended = true;
}

TaskHandle TaskScheduler::Start(Component& owner, Task task) {
    if (!owner.object().activeInHierarchy()) {
        EngineLog::Error("A task cannot start on the inactive object " + owner.object().path());
        return {};
    }
    const auto running = std::make_shared<RunningTask>(owner, std::move(task));
    Immortal<RunningTasks>().push_back(running);
    running->Resume();
    return TaskHandle(running);
}

void TaskScheduler::StopAll(const Component& owner) {
    for (const auto& task : Immortal<RunningTasks>()) task->ended |= task->owner == &owner;
}

void TaskScheduler::Resume(Wait::Phase phase) {
    auto& tasks = Immortal<RunningTasks>();
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        RunningTask& task = *tasks[i];
        const bool unharmed = Guarded([&] {
            if (!task.ended && task.wait->IsOver(phase)) task.Resume();
        });
        task.ended |= !unharmed;
    }
    // Freeing a task runs the destructors of its locals, which may start or stop others.
    RunningTasks ended;
    for (auto& task : tasks) {
        if (task->ended) ended.push_back(std::move(task));
    }
    std::erase(tasks, nullptr);
}

std::size_t TaskScheduler::count() {
    return Immortal<RunningTasks>().size();
}

}  // namespace Zeb::Engine
