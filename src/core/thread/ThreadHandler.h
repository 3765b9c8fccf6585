#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "core/thread/TaskLoop.h"

namespace Zeb {

/// A worker thread with a queue of its own. It sleeps while the queue is empty.
class ThreadHandler final : public IThreadHandler {
public:
    explicit ThreadHandler(std::string threadName);
    ~ThreadHandler() override;

    void PostTask(std::shared_ptr<IThreadTask> task) override;
    void PostAction(Run<> action) override;

    const std::string& threadName() const { return m_ThreadName; }
    bool isRunning() const { return m_IsRunning; }
    /// A worker told to stop finishes its current loop and ends for good.
    void setIsRunning(bool running);

    /// Stops the worker and waits for it.
    void Join();

private:
    void LoopFunc();
    bool AcceptsWork() const;
    void Signal();
    void WaitForSignal();

    std::string m_ThreadName;
    TaskLoop m_TaskLoop;
    std::atomic<bool> m_IsRunning = true;

    std::mutex m_SignalLock;
    std::condition_variable m_ResetEvent;
    bool m_IsSignalled = false;

    std::thread m_Thread;  ///< Last, since it starts at once and uses all the rest.
};

}  // namespace Zeb
