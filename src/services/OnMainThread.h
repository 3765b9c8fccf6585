#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "core/Run.h"
#include "core/thread/ThreadMgr.h"

namespace Zeb {

/// Wraps a callback for an SDK that answers on a thread of its own: the answer is copied, and heard on the main thread.
template <class... Args>
std::function<void(Args...)> OnMainThread(std::type_identity_t<Run<Args...>> callback) {
    return [mainThread = ThreadMgr::S()->mainThread(), callback = std::move(callback)](Args... args) {
        mainThread->PostAction([callback, args...] { callback(args...); });
    };
}

}  // namespace Zeb
