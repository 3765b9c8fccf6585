#pragma once

#include "core/singleton/TMonoSingleton.h"
#include "core/thread/TaskLoop.h"

namespace Zeb {

/// Runs, once a frame, what other threads have posted to the main one.
class MainThreadHandler final : public TMonoSingleton<MainThreadHandler>, public IThreadHandler {
public:
    static constexpr std::string_view SCENE_PATH = "[App]/AppLoopMgr";

    /// Outlives the component, since a service may still answer while the scene is being torn down.
    static TaskLoop& Queue() { return Immortal<TaskLoop>(); }

    void PostTask(std::shared_ptr<IThreadTask> task) override { Queue().PostTask(std::move(task)); }
    void PostAction(Run<> action) override { Queue().PostAction(std::move(action)); }

private:
    void Update() override { Queue().OnceLoop(); }
};

}  // namespace Zeb
