/*
 * Queues resources by name, loads them at once or in the background, and holds a reference to each
 * until it is let go. Adding a name puts its dependencies into the queue as well. A synchronous
 * load empties the queue from the front, while an asynchronous one moves startable resources to
 * the loading list, and each one that finishes triggers the search for more. Listeners may release
 * the loader in the middle of either walk, so both compare the generation before touching its
 * state again.
 */
#include "resources/loading/ResLoader.h"

#include <algorithm>

#include "core/log/Log.h"
#include "resources/loading/ResLoaderStrategy.h"
#include "resources/loading/ResMgr.h"

namespace Zeb {
namespace {

std::vector<ResLoader*>& ActiveLoaders() {
    return Immortal<std::vector<ResLoader*>>();
}

template <class List>
bool Contains(const List& list, const IRes* res) {
    return std::ranges::find(list, res) != list.end();
}

}  // namespace

ResLoader* ResLoader::Allocate(std::string_view name, IResLoaderStrategy* strategy) {
    ResLoader* loader = ObjectPool<ResLoader>::S()->Allocate();
    // The loader comes from a pool, so the name and the strategy of its previous user are
    // overwritten here. The generation is carried over.
    loader->m_LoaderName = name;
    loader->SetStrategy(strategy);
    ActiveLoaders().push_back(loader);
    return loader;
}

int ResLoader::activeResLoaderCount() {
    return static_cast<int>(ActiveLoaders().size());
}

void ResLoader::DumpAllResLoaderState() {
    Log::i("## BEGIN DUMP ALL ResLoader State");
    Log::i("# ActiveCount:{0}", activeResLoaderCount());
    for (const ResLoader* loader : ActiveLoaders()) loader->Dump();
    Log::i("## END DUMP ALL ResLoader State");
}

void ResLoader::Dump() const {
    Log::i("    #LoaderName:{0}", m_LoaderName);
}

void ResLoader::SetStrategy(IResLoaderStrategy* strategy) {
    m_Strategy = strategy ? strategy : &Immortal<DefaultLoaderStrategy>();
}

float ResLoader::progress() const {
    if (m_WaitLoadList.empty()) return 1;
    const auto held = static_cast<float>(m_ResArray.size());
    float done = held - static_cast<float>(loadingCount());
    for (const IRes* res : m_WaitLoadList) done += res->progress();
    return done / held;
}

bool ResLoader::IsAllResLoadSuccess() const {
    return std::ranges::all_of(m_ResArray, &IRes::isReady);
}

bool ResLoader::Add2Load(std::string_view name, const ResListener& listener, bool lastOrder) {
    if (name.empty()) {
        Log::e("Res Name Is Null.");
        return false;
    }
    IRes* res = FindHeld(name);
    if (!res) {
        ResMgr* manager = ResMgr::S();
        res = manager ? manager->GetRes(name, true) : nullptr;
        if (!res) return false;
        // A damaged bundle table may make bundles depend on each other.
        if (Contains(m_Dependents, res)) return true;
        // Dependencies are added first and so are queued ahead when the resource goes last. If A
        // and B depend on each other, adding A puts A on the dependents list and adds B, which
        // asks for A again; A is found on that list and skipped, so the queue becomes B, A.
        AddDependencies(*res);
        res->AddRef();
        m_ResArray.push_back(res);
        if (!res->isReady()) m_WaitLoadList.insert(lastOrder ? m_WaitLoadList.end() : m_WaitLoadList.begin(), res);
    }
    AddListener(*res, listener);
    return true;
}

void ResLoader::Add2Load(std::span<const std::string> names) {
    for (auto name = names.rbegin(); name != names.rend(); ++name) Add2Load(*name);
}

IRes* ResLoader::FindHeld(std::string_view name) const {
    const auto found = std::ranges::find(m_ResArray, name, &IRes::name);
    return found == m_ResArray.end() ? nullptr : *found;
}

void ResLoader::AddListener(IRes& res, const ResListener& listener) {
    if (!listener) return;
    // Only a listener that is still waiting needs a record, by which it can be unregistered if the
    // loader lets go early.
    if (!res.isReady()) m_CallbackRecardList.push_back({&res, listener});
    res.RegisteResListener(listener);
}

void ResLoader::AddDependencies(IRes& res) {
    m_Dependents.push_back(&res);
    for (const std::string& dependency : res.GetDependResList()) Add2Load(dependency);
    m_Dependents.pop_back();
}

void ResLoader::LoadSync() {
    const int generation = m_Generation;
    while (!m_WaitLoadList.empty()) {
        IRes* res = m_WaitLoadList.front();
        m_WaitLoadList.pop_front();
        const bool loaded = res->LoadSync();
        // A changed generation means that everything was released during the load, so neither the
        // resource nor the strategy may be used any more.
        if (generation != m_Generation) return;
        if (loaded) res->AcceptLoaderStrategySync(*this, *m_Strategy);
    }
    m_Strategy->OnAllTaskFinish(*this);
}

const IRes* ResLoader::AddAndLoadSync(std::string_view name) {
    Add2Load(name);
    LoadSync();
    const IRes* res = FindHeld(name);
    if (!res) Log::e("Failed to Load Res:{0}", name);
    return res;
}

void ResLoader::LoadAsync(Run<> listener) {
    m_Listener = std::move(listener);
    DoLoadAsync();
}

void ResLoader::DoLoadAsync() {
    const int generation = m_Generation;
    while (IRes* res = TakeStartable()) {
        if (!res->isReady()) StartLoading(*res);
        if (generation != m_Generation) return;
    }
    // The member is emptied before the call, so the listener runs once and may itself start
    // another load with a new listener without having that one wiped.
    if (loadingCount() == 0) std::exchange(m_Listener, nullptr)();
}

// Suppose A depends on B and both wait. B is taken, and A stays while B is loading. When B
// reports, the search runs again and takes A, either because B is ready or, after a failure,
// because nothing else is under way.
IRes* ResLoader::TakeStartable() {
    auto next = std::ranges::find_if(
        m_WaitLoadList, [](const IRes* res) { return !res->CheckLoadAble() || res->IsDependResLoadFinish(); });
    // With nothing under way, what is left waits for a dependency that has failed, and takes its turn to fail too.
    if (next == m_WaitLoadList.end() && m_LoadingList.empty()) next = m_WaitLoadList.begin();
    if (next == m_WaitLoadList.end()) return nullptr;
    IRes* res = *next;
    m_WaitLoadList.erase(next);
    return res;
}

void ResLoader::StartLoading(IRes& res) {
    // Listing and registering come before the start, because the resource may report before
    // LoadAsync returns.
    m_LoadingList.push_back(&res);
    res.LoaderRegisteListener(Bind(this, &ResLoader::OnResLoadFinish));
    if (res.IsDependResLoadFinish()) res.LoadAsync();
    // One that neither began nor reported would never be heard of again.
    if (res.CheckLoadAble() && Contains(m_LoadingList, &res)) res.OnResLoadFaild();
}

void ResLoader::OnResLoadFinish(bool /*success*/, IRes* res) {
    std::erase(m_LoadingList, res);
    res->AcceptLoaderStrategyAsync(*this, *m_Strategy);
    // Failures count as finished too, so the end is reached whatever the outcome of each load.
    if (loadingCount() == 0) {
        m_CallbackRecardList.clear();
        m_Strategy->OnAllTaskFinish(*this);
    }
    DoLoadAsync();
}

void ResLoader::ReleaseRes(std::string_view name) {
    IRes* res = FindHeld(name);
    if (!res) return;
    const bool wasPending = loadingCount() > 0;
    LetGo(*res);
    // If this release removed the last pending resource, the completion listener is dropped
    // without being called.
    if (wasPending && loadingCount() == 0) m_Listener = nullptr;
}

void ResLoader::ReleaseRes(std::span<const std::string> names) {
    for (auto name = names.rbegin(); name != names.rend(); ++name) ReleaseRes(*name);
}

void ResLoader::ReleaseAllRes() {
    if (MonoSingleton::isApplicationQuit()) return;
    // This comes first, so that a walk further up the call stack stops as soon as control returns
    // to it.
    ++m_Generation;
    m_Listener = nullptr;
    while (!m_ResArray.empty()) LetGo(*m_ResArray.front());
    for (const CallBackWrap& record : std::exchange(m_CallbackRecardList, {})) {
        if (record.res) record.res->UnRegisteResListener(record.listener);
    }
}

void ResLoader::UnloadImage(bool flag) {
    // The walk uses a copy because LetGo erases from the original list.
    for (std::vector<IRes*> held = m_ResArray; !held.empty(); held.pop_back()) {
        IRes& res = *held.back();
        if (!res.UnloadImage(flag)) continue;
        DropListenersOf(res);
        LetGo(res);
    }
}

void ResLoader::LetGo(IRes& res) {
    std::erase(m_WaitLoadList, &res);
    std::erase(m_LoadingList, &res);
    std::erase(m_ResArray, &res);
    res.LoaderUnRegisteListener(Bind(this, &ResLoader::OnResLoadFinish));
    res.SubRef();
    // The manager sweeps only when marked, and does so in its next update, not here.
    if (ResMgr* manager = ResMgr::Existing()) manager->SetResMapDirty();
}

void ResLoader::DropListenersOf(const IRes& res) {
    std::erase_if(m_CallbackRecardList, [&res](const CallBackWrap& record) {
        if (record.res == &res) record.res->UnRegisteResListener(record.listener);
        return record.res == &res;
    });
}

void ResLoader::OnCacheReset() {
    std::erase(ActiveLoaders(), this);
    ReleaseAllRes();
}

void ResLoader::Recycle2Cache() {
    ObjectPool<ResLoader>::S()->Recycle(this);
}

}  // namespace Zeb
