#pragma once

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "resources/loading/AbstractRes.h"

namespace Zeb {

/// How the game gets its assets: queue names, load them, and hold them until the loader lets go. Main thread only.
///
///     Pooled<ResLoader> m_Loader{ResLoader::Allocate("RoadManager")};
///     const auto road = m_Loader->LoadSync<Template>("Road1");
///
/// `ResFactory` says what a name may be.
class ResLoader final : public ICacheAble, public ICacheType {
public:
    /// The name only labels the loader in diagnostics.
    static ResLoader* Allocate(std::string_view name, IResLoaderStrategy* strategy = nullptr);
    static int activeResLoaderCount();
    static void DumpAllResLoaderState();

    const std::string& loaderName() const { return m_LoaderName; }
    void SetStrategy(IResLoaderStrategy* strategy);
    /// From 0 to 1.
    float progress() const;
    bool IsAllResLoadSuccess() const;
    void Dump() const;

    /// Holds the resource and its dependencies, and queues those not loaded yet: the resource itself last, or with
    /// `lastOrder` false first. False, with an error logged, for a name that stands for nothing.
    bool Add2Load(std::string_view name, const ResListener& listener = nullptr, bool lastOrder = true);
    /// Queues them from the last to the first.
    void Add2Load(std::span<const std::string> names);

    /// Loads everything queued, but for what is being loaded asynchronously already.
    void LoadSync();

    /// Queues the name, loads everything queued, and gives the asset; null when it failed or is not a `T`.
    template <class T = Asset>
    AssetRef<T> LoadSync(std::string_view name) {
        const IRes* res = AddAndLoadSync(name);
        return res ? res->asset<T>() : nullptr;
    }

    /// Loads everything queued over the next frames. The listener is called once all have succeeded or failed, at
    /// once when nothing is pending, and never if the loader lets go first.
    void LoadAsync(Run<> listener = nullptr);

    void ReleaseRes(std::string_view name);
    void ReleaseRes(std::span<const std::string> names);
    /// Does nothing while the application quits.
    void ReleaseAllRes();
    /// Lets go of the bundles only; with `flag`, the assets loaded from a bundle go when the bundle does.
    void UnloadImage(bool flag);
    void Dispose() { ReleaseAllRes(); }

    void OnCacheReset() override;
    /// Releases everything and returns the loader to its pool.
    void Recycle2Cache() override;

private:
    struct CallBackWrap {
        /// The record outlasts the hold on a resource released by name.
        Handle<IRes> res;
        ResListener listener;
    };

    int loadingCount() const { return static_cast<int>(m_WaitLoadList.size() + m_LoadingList.size()); }
    IRes* FindHeld(std::string_view name) const;
    void AddListener(IRes& res, const ResListener& listener);
    void AddDependencies(IRes& res);
    const IRes* AddAndLoadSync(std::string_view name);

    void DoLoadAsync();
    IRes* TakeStartable();
    void StartLoading(IRes& res);
    void OnResLoadFinish(bool success, IRes* res);

    void LetGo(IRes& res);
    void DropListenersOf(const IRes& res);

    std::string m_LoaderName;
    IResLoaderStrategy* m_Strategy = nullptr;
    /// Everything held, in the order added.
    std::vector<IRes*> m_ResArray;
    std::deque<IRes*> m_WaitLoadList;
    /// Started asynchronously, and not finished.
    std::vector<IRes*> m_LoadingList;
    /// Those whose dependencies are being queued now.
    std::vector<IRes*> m_Dependents;
    std::vector<CallBackWrap> m_CallbackRecardList;
    Run<> m_Listener;
    /// Counts releases, so that a walk notices when a listener has handed the loader back under its feet.
    int m_Generation = 0;
};

}  // namespace Zeb
