/*
 * Carries a resource through its states and tells those waiting how each load ended. `BeginLoad`
 * admits a named, waiting resource; a kind's loading code then ends in `FinishLoad` or
 * `OnResLoadFaild`, and both notify. The reference count runs alongside: at zero a ready resource
 * is released, while one still loading is left to its task. Other resources are reached by name
 * through `ResMgr`.
 */
#include "resources/loading/AbstractRes.h"

#include <algorithm>

#include "core/ERunner.h"
#include "resources/loading/ResLoaderStrategy.h"
#include "resources/loading/ResMgr.h"

namespace Zeb {

void AbstractRes::Init(std::string_view name) {
    m_Name = name;
    OnInit();
}

void AbstractRes::setResState(eResState state) {
    m_ResState = state;
    if (isReady()) NotifyAll(true);
}

float AbstractRes::progress() const {
    if (m_ResState == eResState::kLoading) return CalculateProgress();
    return isReady() ? 1 : 0;
}

Task AbstractRes::StartIEnumeratorTask() {
    co_return;
}

bool AbstractRes::BeginLoad() {
    // A second request during a load is refused here, so one load serves everyone who listens.
    if (!CheckLoadAble() || m_Name.empty()) return false;
    m_ResState = eResState::kLoading;
    return true;
}

void AbstractRes::QueueLoad() {
    if (BeginLoad()) ResMgr::S()->PostIEnumeratorTask(this);
}

bool AbstractRes::FinishLoad(AssetRef<Asset> asset) {
    if (!asset) {
        OnResLoadFaild();
        return false;
    }
    // The asset goes in first, since `setResState` calls listeners that may read it.
    m_Asset = std::move(asset);
    setResState(eResState::kReady);
    return true;
}

bool AbstractRes::FailIfAbandoned() {
    if (refCount() > 0) return false;
    OnResLoadFaild();
    return true;
}

void AbstractRes::OnResLoadFaild() {
    // The state changes before the notice, so a listener may start a new load from within its
    // call.
    m_ResState = eResState::kWaiting;
    NotifyAll(false);
}

bool AbstractRes::IsDependResLoadFinish() const {
    return std::ranges::all_of(m_DependResList, [](const std::string& name) {
        const IRes* dependency = ResMgr::S()->GetRes(name);
        // A dependency the manager does not know counts as unfinished; an empty list counts as
        // finished.
        return dependency && dependency->isReady();
    });
}

// Pair each call with one `UnHoldDependRes`, and leave the dependency list unchanged between them,
// as both find their resources by its names.
void AbstractRes::HoldDependRes() const {
    for (const std::string& name : m_DependResList) {
        if (IRes* dependency = ResMgr::S()->GetRes(name)) dependency->AddRef();
    }
}

void AbstractRes::UnHoldDependRes() const {
    for (const std::string& name : m_DependResList) {
        if (IRes* dependency = ResMgr::S()->GetRes(name)) dependency->SubRef();
    }
}

bool AbstractRes::ReleaseRes() {
    // Listeners are dropped even when the resource is loading and the call returns false.
    m_ResListener.Clear();
    m_LoaderListener.Clear();
    if (m_ResState == eResState::kLoading) return false;
    if (isReady()) {
        m_ResState = eResState::kWaiting;
        // Reached only from `kReady`, so what a kind does on becoming ready, such as counting a
        // bundle, is undone once.
        OnReleaseRes();
    }
    return true;
}

void AbstractRes::OnZeroRef() {
    // Calling `ReleaseRes` during a load would drop the listeners, though someone may take hold
    // again before it ends.
    if (m_ResState != eResState::kLoading) ReleaseRes();
}

void AbstractRes::AcceptLoaderStrategySync(ResLoader& loader, IResLoaderStrategy& strategy) {
    // `*this` is an `AbstractRes` here; `BaseRes` overrides this to pass its own kind.
    strategy.OnSyncLoadFinish(loader, *this);
}

void AbstractRes::AcceptLoaderStrategyAsync(ResLoader& loader, IResLoaderStrategy& strategy) {
    strategy.OnAsyncLoadFinish(loader, *this);
}

void AbstractRes::OnCacheReset() {
    m_Name.clear();
    m_DependResList.clear();
    m_ResListener.Clear();
}

void AbstractRes::Listen(Listeners& listeners, const ResListener& listener) {
    if (isReady()) {
        // The listener is not stored, so it hears nothing of later loads.
        listener(true, this);
    } else if (listener) {
        listeners.Add(listener);
    }
}

void AbstractRes::NotifyAll(bool success) {
    m_ResListener.Notify(success, this);
    m_LoaderListener.Notify(success, this);
}

void AbstractRes::Listeners::Remove(const ResListener& listener) {
    for (auto* list : {&m_Waiting, &m_Due}) {
        const auto found = std::ranges::find(*list, listener);
        if (found == list->end()) continue;
        list->erase(found);
        // One entry goes per call, so a listener added twice needs removing twice.
        return;
    }
}

void AbstractRes::Listeners::Clear() {
    m_Waiting.clear();
    m_Due.clear();
}

void AbstractRes::Listeners::Notify(bool success, IRes* res) {
    m_Due.insert(m_Due.end(), m_Waiting.begin(), m_Waiting.end());
    m_Waiting.clear();
    while (!m_Due.empty()) {
        // Copied and erased before the call, because the listener may itself remove, clear or
        // notify and so change `m_Due`. With A, B and C due, if A removes B, C is next.
        const ResListener listener = m_Due.front();
        m_Due.erase(m_Due.begin());
        // Others share this resource, and would wait for ever if one listener's failure ended the notice.
        ERunner::Run(listener, success, res);
    }
}

}  // namespace Zeb
