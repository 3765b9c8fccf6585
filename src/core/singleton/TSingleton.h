#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "core/singleton/ISingleton.h"

namespace Zeb {

/// Base of a plain class with one instance, made by the first call of `S()` on any thread.
///
/// The instance is never destroyed, so it may be used from any destructor, however late the process runs it.
template <class T>
class TSingleton : public ISingleton {
public:
    TSingleton(const TSingleton&) = delete;
    TSingleton& operator=(const TSingleton&) = delete;

    static T* S() {
        T* instance = s_Published.load(std::memory_order_acquire);
        return instance ? instance : CreateOnce();
    }

    /// Puts a fresh instance in place of the old one, which nobody may be using.
    static T* ResetInstance() {
        s_Published = nullptr;
        const std::unique_ptr<T> old(s_Instance);
        s_Instance = nullptr;
        return CreateOnce();
    }

protected:
    TSingleton() = default;

private:
    static T* CreateOnce() {
        const std::scoped_lock lock(s_Lock);
        if (!s_Instance) s_Instance = std::make_unique<T>().release();
        // An instance whose hook threw stays, and its hook is run again; one whose hook is still running is seen only
        // by the thread running it, which holds the lock.
        s_Instance->InitSingletonOnce();
        if (s_Instance->isSingletonInitDone()) s_Published.store(s_Instance, std::memory_order_release);
        return s_Instance;
    }

    // Two pointers, because `OnSingletonInit` may call `S()` while other threads must wait for it to return.
    static inline T* s_Instance = nullptr;
    static inline std::atomic<T*> s_Published = nullptr;
    static inline std::recursive_mutex s_Lock;
};

}  // namespace Zeb
