/*
 * Runs posted callbacks one at a time on a worker thread, fed by a queue under a mutex; a stop
 * request goes before queued jobs.
 */
#include "platform/desktop/CallbackThread.h"

#include "engine/system/EngineLog.h"

namespace Zeb::Platform {

CallbackThread::CallbackThread() : m_Thread([this] { Serve(); }) {}

CallbackThread::~CallbackThread() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsStopping = true;
    }
    m_Changed.notify_one();
    m_Thread.join();
}

void CallbackThread::Post(std::function<void()> callback) {
    const std::scoped_lock lock(m_Mutex);
    m_Jobs.push_back({std::move(callback), {}});
    m_Changed.notify_one();
}

void CallbackThread::Serve() {
    while (true) {
        std::unique_lock lock(m_Mutex);
        m_Changed.wait(lock, [this] { return m_IsStopping || !m_Jobs.empty(); });
        if (m_IsStopping) return;
        const Job job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
        // Released before the callback runs, so that the callback can itself call Post without a
        // deadlock.
        lock.unlock();
        Engine::Guarded(job.callback);
    }
}

}  // namespace Zeb::Platform
