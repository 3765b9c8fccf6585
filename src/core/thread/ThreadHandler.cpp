#include "core/thread/ThreadHandler.h"

#include "core/log/Log.h"

namespace Zeb {

ThreadHandler::ThreadHandler(std::string threadName)
    : m_ThreadName(std::move(threadName)), m_Thread(&ThreadHandler::LoopFunc, this) {}

ThreadHandler::~ThreadHandler() {
    Join();
}

void ThreadHandler::PostTask(std::shared_ptr<IThreadTask> task) {
    if (!AcceptsWork()) return;
    m_TaskLoop.PostTask(std::move(task));
    Signal();
}

void ThreadHandler::PostAction(Run<> action) {
    if (!AcceptsWork()) return;
    m_TaskLoop.PostAction(std::move(action));
    Signal();
}

void ThreadHandler::setIsRunning(bool running) {
    if (m_IsRunning.exchange(running) != running) Signal();
}

void ThreadHandler::Join() {
    setIsRunning(false);
    if (m_Thread.joinable()) m_Thread.join();
}

void ThreadHandler::LoopFunc() {
    while (m_IsRunning) {
        if (!m_TaskLoop.OnceLoop()) WaitForSignal();
    }
}

bool ThreadHandler::AcceptsWork() const {
    if (m_IsRunning) return true;
    Log::w("Work Thread Not Start.");
    return false;
}

void ThreadHandler::Signal() {
    const std::scoped_lock lock(m_SignalLock);
    m_IsSignalled = true;
    m_ResetEvent.notify_one();
}

void ThreadHandler::WaitForSignal() {
    std::unique_lock lock(m_SignalLock);
    m_ResetEvent.wait(lock, [this] { return m_IsSignalled; });
    m_IsSignalled = false;
}

}  // namespace Zeb
