#pragma once

#include <memory>

#include "core/Run.h"

namespace Zeb {

/// Work done in steps on the thread it was posted to.
class IThreadTask {
public:
    virtual ~IThreadTask() = default;

    /// Does one step; true when the task is finished.
    virtual bool Execute() = 0;

    /// Uses the result, on the thread that asked for it.
    virtual void ProcessResult() = 0;
};

/// A thread that takes work from any other. Of the entries posted between two of its loops, the newest runs first.
class IThreadHandler {
public:
    virtual ~IThreadHandler() = default;
    virtual void PostTask(std::shared_ptr<IThreadTask> task) = 0;
    virtual void PostAction(Run<> action) = 0;
};

/// A task that is finished at once and has no result.
class AbstractTask : public IThreadTask {
public:
    bool Execute() override { return true; }
    void ProcessResult() override {}
};

/// Carries a finished task back to the thread that wants its result.
class ResultTask final : public AbstractTask {
public:
    explicit ResultTask(std::shared_ptr<IThreadTask> task) : m_Task(std::move(task)) {}

    bool Execute() override {
        if (m_Task) m_Task->ProcessResult();
        return true;
    }

private:
    std::shared_ptr<IThreadTask> m_Task;
};

/// Computes on one thread, then calls `SendResult` to have `ProcessResult` run on the thread it came from.
class CalculateResultTask : public AbstractTask, public std::enable_shared_from_this<CalculateResultTask> {
public:
    explicit CalculateResultTask(IThreadHandler* sourceThread) : m_SourceThread(sourceThread) {}

    void SendResult() {
        if (m_SourceThread) m_SourceThread->PostTask(std::make_shared<ResultTask>(shared_from_this()));
    }

private:
    IThreadHandler* m_SourceThread;
};

}  // namespace Zeb
