/*
 * Queues loads as weak references and runs at most one a call, so a caller keeps its request alive
 * by holding the pointer that Start returns.
 */
#include "engine/assets/LoadRequest.h"

#include <queue>
#include <utility>

#include "engine/system/Immortal.h"

namespace Zeb::Engine {

namespace {

using Waiting = std::queue<std::weak_ptr<LoadRequest>>;

}  // namespace

std::shared_ptr<LoadRequest> LoadRequest::Start(std::function<AssetRef<Asset>()> load) {
    auto request = std::make_shared<LoadRequest>();
    request->m_Load = std::move(load);
    Immortal<Waiting>().push(request);
    return request;
}

void LoadRequest::ServeNext() {
    std::shared_ptr<LoadRequest> request;
    // The pop also runs after the pass that finds a live request, so that request has left the
    // queue before its load starts.
    for (Waiting& waiting = Immortal<Waiting>(); !request && !waiting.empty(); waiting.pop()) {
        request = waiting.front().lock();
    }
    if (request) {
        // The exchange empties m_Load before the load runs, so a load that throws still leaves the
        // request done, with a null asset, and is not tried again.
        request->m_Asset = std::exchange(request->m_Load, nullptr)();
    }
}

}  // namespace Zeb::Engine
