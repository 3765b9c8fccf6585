/*
 * Keeps the table of live resources, with one object per name, and creates missing ones through
 * the factory. Resources that nobody holds are removed in a sweep during the update after the
 * table was marked dirty. It also runs queued coroutine tasks up to a fixed limit, each finished
 * task starting the next.
 */
#include "resources/loading/ResMgr.h"

#include "core/log/Log.h"
#include "resources/bundles/InstalledBundles.h"
#include "resources/kinds/AssetBundleRes.h"
#include "resources/loading/ResFactory.h"

namespace Zeb {
namespace {

/// Keeps the factory alive: a lambda's coroutine uses the captures in place.
Task RunMadeBy(std::function<Task()> taskFactory) {
    co_await taskFactory();
}

}  // namespace

void ResMgr::InitResMgr() {
    Log::i("Init[ResMgr]");
    ReloadABTable();
}

void ResMgr::ReloadABTable() {
    InstalledBundles::LoadTable();
}

IRes* ResMgr::GetRes(std::string_view name, bool createNew) {
    const auto known = m_ResDictionary.find(name);
    if (known != m_ResDictionary.end()) return known->second;

    IRes* res = createNew ? ResFactory::Create(name) : nullptr;
    if (res) {
        // The key is a view of the resource's own name, not of the argument, so it stays valid as
        // long as the resource keeps that name.
        m_ResDictionary.emplace(res->name(), res);
        m_ResList.push_back(res);
    }
    return res;
}

void ResMgr::PostIEnumeratorTask(IEnumeratorTask* task) {
    if (!task) return;
    m_IEnumeratorTaskStack.push_back(task);
    TryStartNextIEnumeratorTask();
}

void ResMgr::PostEnumeratorTask(std::function<Task()> taskFactory) {
    StartTask(RunMadeBy(std::move(taskFactory)));
}

void ResMgr::TryStartNextIEnumeratorTask() {
    if (m_IEnumeratorTaskStack.empty() || m_CurrentCoroutineCount >= MAX_COROUTINE_COUNT) return;
    IEnumeratorTask* next = m_IEnumeratorTaskStack.front();
    m_IEnumeratorTaskStack.pop_front();
    // The slot is counted before the start, since the task may finish within StartTask and give it
    // back. With eight running, a ninth waits for one to end.
    ++m_CurrentCoroutineCount;
    StartTask(RunQueued(*next));
}

Task ResMgr::RunQueued(IEnumeratorTask& task) {
    try {
        co_await task.StartIEnumeratorTask();
    } catch (const std::exception& error) {
        // A task that throws is logged here so that its slot is still released below.
        Log::e(error);
    }
    --m_CurrentCoroutineCount;
    TryStartNextIEnumeratorTask();
}

void ResMgr::Update() {
    // The flag is cleared before the sweep, so a release made during it asks for another one.
    if (std::exchange(m_IsResMapDirty, false)) RemoveUnusedRes();
}

void ResMgr::RemoveUnusedRes() {
    // Going backwards, an erase shifts only entries already visited.
    for (auto index = std::ssize(m_ResList) - 1; index >= 0; --index) {
        IRes* res = m_ResList[index];
        if (res->refCount() > 0 || res->resState() == eResState::kLoading || !res->ReleaseRes()) continue;
        m_ResList.erase(m_ResList.begin() + index);
        // The key points into the resource's name, so the entry must go before the resource is
        // recycled.
        m_ResDictionary.erase(res->name());
        res->Recycle2Cache();
    }
}

void ResMgr::Dump() const {
    std::string bundles;
    for (const IRes* res : m_ResList) {
        if (dynamic_cast<const AssetBundleRes*>(res)) bundles += Format("    #ABName:{0}\n", res->name());
    }
    Log::i("## BEGIN DUMP ALL AssetBundle State# ActiveCount:{0}\n{1}## END DUMP ALL AssetBundle State",
           AssetBundleRes::activeCount(), bundles);
}

}  // namespace Zeb
