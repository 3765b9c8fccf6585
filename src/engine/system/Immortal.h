#pragma once

#include <cstddef>
#include <memory>

namespace Zeb::Engine {

/// The one T of the process, made on first use and never destroyed, so that nothing depends on the order in which
/// statics go away at exit.
template <class T>
T& Immortal() {
    alignas(T) static std::byte storage[sizeof(T)];
    static T* const instance = std::construct_at(reinterpret_cast<T*>(storage));
    return *instance;
}

}  // namespace Zeb::Engine
