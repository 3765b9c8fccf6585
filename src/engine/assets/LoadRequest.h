#pragma once

#include <functional>
#include <memory>

#include "engine/assets/Asset.h"

namespace Zeb::Engine {

/// A load that happens in a later frame; a task can co_await it. Decoding needs the main thread, so requests are
/// served there, one a frame and oldest first. A request that nobody holds any more is dropped.
class LoadRequest {
public:
    static std::shared_ptr<LoadRequest> Start(std::function<AssetRef<Asset>()> load);
    /// Called once a frame.
    static void ServeNext();

    bool isDone() const { return !m_Load; }
    float progress() const { return isDone() ? 1 : 0; }
    /// Null until it is done, and after a failure.
    const AssetRef<Asset>& asset() const { return m_Asset; }

private:
    std::function<AssetRef<Asset>()> m_Load;
    AssetRef<Asset> m_Asset;
};

}  // namespace Zeb::Engine
