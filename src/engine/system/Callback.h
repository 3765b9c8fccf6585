#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/system/Handle.h"

namespace Zeb::Engine {

/// Which object and which operation a callback stands for: what two callbacks are compared by.
struct CallbackIdentity {
    const void* object = nullptr;
    /// The bytes of a function or method pointer; all zero for a lambda, which equals only its own copies.
    std::array<std::byte, 2 * sizeof(void*)> operation{};
    /// Set when the object is a Trackable.
    std::optional<std::weak_ptr<const void>> lifetime;

    template <class Pointer>
    void SetOperation(Pointer pointer) {
        static_assert(sizeof(pointer) <= sizeof(operation));
        std::memcpy(operation.data(), &pointer, sizeof(pointer));
    }
    bool isAlive() const { return !lifetime || !lifetime->expired(); }
    bool Matches(const CallbackIdentity& other) const;
};

/// What Bind gives: converts to any Callback whose arguments the function takes, or ignores altogether.
template <class Function>
struct Binding {
    CallbackIdentity identity;
    Function function;
};

/// Binds a method to its object, with optional leading arguments (which do not count when callbacks are compared).
/// If the object is a Trackable, such as a component, the callback does nothing once the object is destroyed.
template <class T, class Operation, class... Leading>
auto Bind(T* object, Operation operation, Leading... leading) {
    CallbackIdentity identity;
    if constexpr (std::is_base_of_v<Trackable, T>) {
        identity.object = static_cast<const Trackable*>(object);
        identity.lifetime = object->lifetime();
    } else {
        identity.object = object;
    }
    if constexpr (std::is_member_function_pointer_v<Operation>) {
        identity.SetOperation(operation);
        auto call = [ object, operation, leading... ]<class... Args>(Args && ... args)
            requires std::is_invocable_v<Operation, T*, const Leading&..., Args...>
        {
            (object->*operation)(leading..., std::forward<Args>(args)...);
        };
        return Binding<decltype(call)>{std::move(identity), std::move(call)};
    } else {
        // A lambda that may only run while `object` lives.
        static_assert(sizeof...(Leading) == 0, "A lambda captures what it needs");
        return Binding<Operation>{std::move(identity), std::move(operation)};
    }
}

/// A value that calls any number of targets, in the order they were added. Calling an empty one does nothing.
/// A call works on the targets it began with, so targets may add, remove or destroy one another meanwhile.
template <class... Args>
class Callback {
    template <class F>
    static constexpr bool CALLABLE = std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires CALLABLE<F>
    Callback(Binding<F> binding) {
        Set(std::move(binding.identity), std::move(binding.function));
    }

    /// From a lambda or a free function.
    template <class F>
        requires(!std::is_same_v<F, Callback> && CALLABLE<F>)
    Callback(F function) {
        CallbackIdentity identity;
        if constexpr (std::is_pointer_v<F>) identity.SetOperation(function);
        Set(std::move(identity), std::move(function));
    }

    void operator()(Args... args) const {
        const auto targets = m_Targets;
        if (!targets) return;
        for (const auto& target : *targets) {
            if (target->identity.isAlive()) target->function(args...);
        }
    }

    /// Whether a call would reach anything: false when empty, and when every target has been destroyed.
    explicit operator bool() const {
        for (const auto& target : targets()) {
            if (target->identity.isAlive()) return true;
        }
        return false;
    }

    Callback& operator+=(const Callback& other) {
        Targets joined = targets();
        std::erase_if(joined, [](const auto& target) { return !target->identity.isAlive(); });
        joined.insert(joined.end(), other.targets().begin(), other.targets().end());
        m_Targets = std::make_shared<const Targets>(std::move(joined));
        return *this;
    }

    /// Takes out the last entry equal to each of the other's targets.
    Callback& operator-=(const Callback& other) {
        Targets left = targets();
        for (const auto& unwanted : other.targets()) {
            for (auto index = left.size(); index-- > 0;) {
                if (!Same(left[index], unwanted)) continue;
                left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
                break;
            }
        }
        m_Targets = std::make_shared<const Targets>(std::move(left));
        return *this;
    }

    bool operator==(const Callback& other) const {
        return std::equal(targets().begin(), targets().end(), other.targets().begin(), other.targets().end(), Same);
    }

private:
    struct Target {
        CallbackIdentity identity;
        std::function<void(Args...)> function;
    };
    using Targets = std::vector<std::shared_ptr<const Target>>;

    static bool Same(const std::shared_ptr<const Target>& a, const std::shared_ptr<const Target>& b) {
        return a == b || a->identity.Matches(b->identity);
    }

    template <class F>
    void Set(CallbackIdentity identity, F function) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            SetTarget({std::move(identity), std::move(function)});
        } else {
            SetTarget({std::move(identity), [function = std::move(function)](Args...) mutable { function(); }});
        }
    }

    void SetTarget(Target target) {
        m_Targets = std::make_shared<const Targets>(1, std::make_shared<const Target>(std::move(target)));
    }

    const Targets& targets() const {
        static const Targets none;
        return m_Targets ? *m_Targets : none;
    }

    // Never changed in place, which is what makes a call safe and a copy cheap.
    std::shared_ptr<const Targets> m_Targets;
};

extern template class Callback<>;
extern template class Callback<bool>;
extern template class Callback<int>;
extern template class Callback<float>;

}  // namespace Zeb::Engine
