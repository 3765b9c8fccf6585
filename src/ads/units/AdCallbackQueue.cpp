/*
 * Collects callbacks from any thread under a mutex, and has the main thread run them in batches,
 * in the order of posting.
 */
#include "ads/units/AdCallbackQueue.h"

#include <mutex>
#include <vector>

#include "core/ERunner.h"
#include "core/thread/ThreadMgr.h"
#include "engine/system/Immortal.h"

namespace Zeb::AdCallbackQueue {
namespace {

struct Pending {
    std::mutex mutex;
    std::vector<std::function<void()>> callbacks;
};

std::vector<std::function<void()>> TakeAll() {
    auto& pending = Immortal<Pending>();
    const std::scoped_lock lock(pending.mutex);
    // Emptying the list under the lock lets the callbacks run without it, so one of them may call
    // Post without a deadlock.
    return std::exchange(pending.callbacks, {});
}

void Drain() {
    for (const auto& callback : TakeAll()) ERunner::Run(callback);
}

}  // namespace

void Init() {
    ThreadMgr::S()->Init();
}

void Post(std::function<void()> callback) {
    auto& pending = Immortal<Pending>();
    const std::scoped_lock lock(pending.mutex);
    // Only the first callback in an empty list schedules Drain: three posts before it runs give
    // one action and one batch of three. The lock is held until the push, so Drain cannot miss it.
    if (pending.callbacks.empty()) ThreadMgr::S()->mainThread()->PostAction(&Drain);
    pending.callbacks.push_back(std::move(callback));
}

}  // namespace Zeb::AdCallbackQueue
