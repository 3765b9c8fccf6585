/*
 * Gives each request its own std::async thread and keeps the future, whose destructor blocks until
 * that thread has ended.
 */
#include "platform/desktop/ReplyThreads.h"

#include "engine/system/BackgroundWork.h"
#include "engine/system/EngineLog.h"

namespace Zeb::Platform {

void ReplyThreads::Start(std::function<void()> request) {
    // A zero wait only asks whether a request is done. Dropping finished futures here keeps the
    // list from growing with each call, and erasing them does not block.
    std::erase_if(m_Running, [](const std::future<void>& running) {
        return running.wait_for(std::chrono::seconds::zero()) == std::future_status::ready;
    });
    auto run = [request = std::move(request), work = Engine::BackgroundWork()]() mutable {
        Engine::Guarded(request);
        work.Finish();
    };
    m_Running.push_back(std::async(std::launch::async, std::move(run)));
}

}  // namespace Zeb::Platform
