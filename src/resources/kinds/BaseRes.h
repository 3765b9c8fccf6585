#pragma once

#include <memory>

#include "engine/assets/LoadRequest.h"
#include "resources/loading/AbstractRes.h"
#include "resources/loading/ResLoaderStrategy.h"

namespace Zeb {

/// Base of the kinds that the engine loads from the game's own files.
template <class Kind>
class BaseRes : public PooledRes<Kind> {
public:
    void LoadAsync() override { this->QueueLoad(); }

    void AcceptLoaderStrategySync(ResLoader& loader, IResLoaderStrategy& strategy) final {
        strategy.OnSyncLoadFinish(loader, static_cast<Kind&>(*this));
    }
    void AcceptLoaderStrategyAsync(ResLoader& loader, IResLoaderStrategy& strategy) final {
        strategy.OnAsyncLoadFinish(loader, static_cast<Kind&>(*this));
    }

protected:
    /// Ends the finished request and gives what it loaded.
    AssetRef<Asset> TakeRequestedAsset() { return std::exchange(m_Request, nullptr)->asset(); }

    std::shared_ptr<LoadRequest> m_Request;

private:
    float CalculateProgress() const final { return m_Request ? m_Request->progress() : 0; }
};

}  // namespace Zeb
