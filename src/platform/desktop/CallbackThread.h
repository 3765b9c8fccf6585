#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/system/BackgroundWork.h"

namespace Zeb::Platform {

/// Raises callbacks on a thread of its own, in order, as a vendor's library would. Simulated time waits for them.
class CallbackThread {
public:
    CallbackThread();
    /// Drops the callbacks that have not begun.
    ~CallbackThread();

    void Post(std::function<void()> callback);

private:
    struct Job {
        std::function<void()> callback;
        Engine::BackgroundWork work;
    };

    void Serve();

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<Job> m_Jobs;
    bool m_IsStopping = false;
    std::thread m_Thread;  ///< Last, since it starts at once and uses all the rest.
};

}  // namespace Zeb::Platform
