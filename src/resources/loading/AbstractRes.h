#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Run.h"
#include "core/pool/ObjectPool.h"
#include "core/pool/RefCounter.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Task.h"

namespace Zeb {

class AbstractRes;
class IResLoaderStrategy;
class ResLoader;

/// A resource as its users see it.
using IRes = AbstractRes;
/// Told once how a load ended: `void OnLoaded(bool success, IRes* res)`.
using ResListener = Run<bool, IRes*>;

/// A failed resource is `kWaiting` again, and may be loaded anew.
enum class eResState : std::int16_t { kWaiting = 0, kLoading = 1, kReady = 2, kDisposing = 4 };

constexpr bool isReady(eResState state) {
    return state == eResState::kReady;
}

/// Work for the resource manager's queue. Its place there is free again when the task ends, however it ends.
class IEnumeratorTask {
public:
    virtual ~IEnumeratorTask() = default;
    virtual Task StartIEnumeratorTask() = 0;
};

/// What one resource name stands for: the asset, how far its load has come, and who holds it or waits for it.
/// The asset is let go as soon as the last holder leaves.
class AbstractRes : public Trackable, public RefCounter, public ICacheAble, public ICacheType, public IEnumeratorTask {
public:
    const std::string& name() const { return m_Name; }
    /// Gives a resource fresh from its pool its name.
    void Init(std::string_view name);

    eResState resState() const { return m_ResState; }
    /// `kReady` tells the listeners.
    void setResState(eResState state);
    bool isReady() const { return Zeb::isReady(m_ResState); }
    bool CheckLoadAble() const { return m_ResState == eResState::kWaiting; }
    /// From 0 to 1.
    float progress() const;

    /// Null until it is loaded, and when it is not a `T`.
    template <class T = Asset>
    AssetRef<T> asset() const {
        return std::dynamic_pointer_cast<T>(m_Asset);
    }
    void setAsset(AssetRef<Asset> asset) { m_Asset = std::move(asset); }
    /// The content of a resource that is text or bytes and no engine asset.
    virtual std::string_view rawAsset() const { return {}; }

    /// On a ready resource the listener is called at once.
    void RegisteResListener(const ResListener& listener) { Listen(m_ResListener, listener); }
    void UnRegisteResListener(const ResListener& listener) { m_ResListener.Remove(listener); }
    /// Loaders are told after all other listeners.
    void LoaderRegisteListener(const ResListener& listener) { Listen(m_LoaderListener, listener); }
    void LoaderUnRegisteListener(const ResListener& listener) { m_LoaderListener.Remove(listener); }

    virtual bool LoadSync() { return false; }
    virtual void LoadAsync() {}
    Task StartIEnumeratorTask() override;
    /// Back to `kWaiting`; tells the listeners.
    void OnResLoadFaild();

    /// The names that must be loaded before this one.
    const std::vector<std::string>& GetDependResList() const { return m_DependResList; }
    bool IsDependResLoadFinish() const;

    /// True when the resource is an image of other assets, which a loader can let go early. `flag` says whether those
    /// assets go with it.
    virtual bool UnloadImage(bool /*flag*/) { return false; }
    /// Drops the listeners and the asset; false while it is loading.
    bool ReleaseRes();

    /// Each kind calls the strategy's hook for its own class.
    virtual void AcceptLoaderStrategySync(ResLoader& loader, IResLoaderStrategy& strategy);
    virtual void AcceptLoaderStrategyAsync(ResLoader& loader, IResLoaderStrategy& strategy);

    void OnCacheReset() override;

protected:
    /// Prepares what follows from the name.
    virtual void OnInit() {}
    virtual float CalculateProgress() const { return 0; }
    virtual void OnReleaseRes() { m_Asset = nullptr; }

    /// Moves a waiting resource to `kLoading`; false for any other.
    bool BeginLoad();
    /// `BeginLoad`, then has the manager run `StartIEnumeratorTask` when its turn comes.
    void QueueLoad();
    /// Ends a load with this asset, or without one in failure. Returns which.
    bool FinishLoad(AssetRef<Asset> asset);
    /// Ends the load in failure when nobody holds the resource any more.
    bool FailIfAbandoned();

    void SetDependResList(std::vector<std::string> names) { m_DependResList = std::move(names); }
    void HoldDependRes() const;
    void UnHoldDependRes() const;

private:
    /// One that is removed is not called, even by a notice already under way; one added meanwhile awaits the next.
    class Listeners {
    public:
        void Add(const ResListener& listener) { m_Waiting.push_back(listener); }
        void Remove(const ResListener& listener);
        void Clear();
        void Notify(bool success, IRes* res);

    private:
        std::vector<ResListener> m_Waiting;
        std::vector<ResListener> m_Due;
    };

    void OnZeroRef() final;
    void Listen(Listeners& listeners, const ResListener& listener);
    void NotifyAll(bool success);

    std::string m_Name;
    eResState m_ResState = eResState::kWaiting;
    AssetRef<Asset> m_Asset;
    std::vector<std::string> m_DependResList;
    Listeners m_ResListener;
    Listeners m_LoaderListener;
};

/// Gives a kind of resource its pool. `Kind::Allocate` is the creator to register with `ResFactory`.
template <class Kind, class Base = AbstractRes>
class PooledRes : public Base {
public:
    using Base::Base;

    static Kind* Allocate(std::string_view name) {
        Kind* res = ObjectPool<Kind>::S()->Allocate();
        res->Init(name);
        return res;
    }

    void Recycle2Cache() override { ObjectPool<Kind>::S()->Recycle(static_cast<Kind*>(this)); }
};

}  // namespace Zeb
