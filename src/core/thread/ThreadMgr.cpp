#include "core/thread/ThreadMgr.h"

#include <cstdlib>

#include "core/thread/MainThreadHandler.h"
#include "core/thread/ThreadHandler.h"

namespace Zeb {

ThreadMgr::ThreadMgr() = default;
ThreadMgr::~ThreadMgr() = default;

void ThreadMgr::OnSingletonInit() {
    MainThreadHandler::S();
    m_WorkThread = std::make_unique<ThreadHandler>("WorkThread");
    // Singletons are never destroyed, and the worker must not run on while the process takes its statics apart.
    std::atexit([] { S()->m_WorkThread->Join(); });
}

IThreadHandler* ThreadMgr::mainThread() const {
    return &MainThreadHandler::Queue();
}

IThreadHandler* ThreadMgr::workThread() const {
    return m_WorkThread.get();
}

}  // namespace Zeb
