#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "core/thread/ThreadTask.h"

namespace Zeb {

/// One thread's queue. Any thread may post; only the owner loops. An entry that throws is logged and dropped.
class TaskLoop final : public IThreadHandler {
public:
    void PostTask(std::shared_ptr<IThreadTask> task) override;
    void PostAction(Run<> action) override;

    /// Runs the actions, then one step of each task, newest first. False when there was nothing to run.
    bool OnceLoop();
    bool OnceActionLoop();
    bool OnceTaskLoop();

private:
    template <class Entry>
    struct Lane {
        std::vector<Entry> posted;
        std::atomic<bool> hasPosted = false;  ///< Spares an idle frame the lock.
        std::vector<Entry> running;
    };

    template <class Entry>
    void Post(Lane<Entry>& lane, Entry entry);
    template <class Entry>
    bool TakePosted(Lane<Entry>& lane);

    std::mutex m_Lock;
    Lane<std::shared_ptr<IThreadTask>> m_Tasks;
    Lane<Run<>> m_Actions;
};

}  // namespace Zeb
