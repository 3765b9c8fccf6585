#pragma once

#include <memory>

#include "core/singleton/TSingleton.h"
#include "core/thread/ThreadTask.h"

namespace Zeb {

class ThreadHandler;

/// The way from any thread to the game's own: `ThreadMgr::S()->mainThread()->PostAction([] { ... })`.
class ThreadMgr final : public TSingleton<ThreadMgr> {
public:
    ThreadMgr();
    ~ThreadMgr() override;

    /// Calling it makes the manager, which must happen on the main thread before any other can ask for it.
    void Init() {}

    IThreadHandler* mainThread() const;
    IThreadHandler* workThread() const;

private:
    void OnSingletonInit() override;

    std::unique_ptr<ThreadHandler> m_WorkThread;
};

}  // namespace Zeb
