#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "core/Run.h"
#include "core/log/Log.h"

namespace Zeb {

/// Calls code whose failure must not stop the caller: a lambda, a `Run` or a `Bind`. An empty one counts as a failure.
class ERunner {
public:
    /// Logs what the callback throws, and returns whether it came through.
    template <class Function, class... Args>
        requires(!std::same_as<std::decay_t<Function>, std::exception_ptr>)
    static bool Run(Function&& callback, Args&&... arguments) {
        std::exception_ptr error;
        if (Run(error, callback, std::forward<Args>(arguments)...)) return true;
        Log::e(error);
        return false;
    }

    /// Hands back what the callback throws instead of logging it.
    template <class Function, class... Args>
    static bool Run(std::exception_ptr& error, Function&& callback, Args&&... arguments) {
        error = nullptr;
        try {
            if constexpr (requires { callback.operator bool(); }) {
                if (callback == nullptr) throw std::bad_function_call();
            }
            if constexpr (std::invocable<Function, Args...>) {
                std::invoke(callback, std::forward<Args>(arguments)...);
            } else {
                const Callback<Args&...> bound = callback;
                bound(arguments...);
            }
        } catch (...) {
            error = std::current_exception();
        }
        return !error;
    }
};

}  // namespace Zeb
