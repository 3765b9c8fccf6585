#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/singleton/TMonoSingleton.h"
#include "core/toolkit/TimeDebugger.h"
#include "resources/loading/AbstractRes.h"

namespace Zeb {

/// Keeps one resource per name, runs their loads a few at a time, and forgets those that nobody holds.
/// The game holds resources through a `ResLoader`.
class ResMgr final : public TMonoSingleton<ResMgr> {
public:
    static constexpr std::string_view SCENE_PATH = "[Tools]/ResMgr";
    static constexpr int MAX_COROUTINE_COUNT = 8;

    /// Loads the bundle table; until then no bare name is known.
    void InitResMgr();
    void ReloadABTable();

    /// Null when the name is not registered and either may not be created or stands for nothing.
    IRes* GetRes(std::string_view name, bool createNew = false);

    /// Null when the name is not registered; throws `std::bad_cast` when it is of another kind.
    template <class R>
    R* GetRes(std::string_view name) {
        IRes* res = GetRes(name);
        return res ? &dynamic_cast<R&>(*res) : nullptr;
    }

    template <class T>
    AssetRef<T> GetAsset(std::string_view name) {
        const IRes* res = GetRes(name);
        return res ? res->asset<T>() : nullptr;
    }

    /// In the order of their creation.
    const std::vector<IRes*>& resList() const { return m_ResList; }
    int totalResCount() const { return static_cast<int>(m_ResList.size()); }
    /// Asks for a clean-up in the next update.
    void SetResMapDirty() { m_IsResMapDirty = true; }

    /// Runs the task when fewer than `MAX_COROUTINE_COUNT` do, first come, first served.
    void PostIEnumeratorTask(IEnumeratorTask* task);
    /// These two run a task at once, outside that limit.
    void PostIEnumerator(Task task) { StartTask(std::move(task)); }
    void PostEnumeratorTask(std::function<Task()> taskFactory);

    TimeDebugger& timeDebugger() { return m_TimeDebugger; }
    /// Logs the bundles.
    void Dump() const;

private:
    void Update() override;
    void RemoveUnusedRes();
    void TryStartNextIEnumeratorTask();
    Task RunQueued(IEnumeratorTask& task);

    /// The keys are the resources' own names.
    std::unordered_map<std::string_view, IRes*> m_ResDictionary;
    std::vector<IRes*> m_ResList;
    std::deque<IEnumeratorTask*> m_IEnumeratorTaskStack;
    int m_CurrentCoroutineCount = 0;
    bool m_IsResMapDirty = false;
    TimeDebugger m_TimeDebugger{"#Res"};
};

}  // namespace Zeb
