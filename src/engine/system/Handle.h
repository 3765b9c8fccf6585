#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace Zeb::Engine {

/// Base of whatever others refer to without owning it. Handles and callbacks watch its lifetime.
class Trackable {
public:
    Trackable() = default;
    // A copy is another object, with a lifetime of its own.
    Trackable(const Trackable&) {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() = default;

    /// Expires when this object is destroyed.
    std::weak_ptr<const void> lifetime() const { return m_Lifetime; }

protected:
    /// Ends the lifetime early, for objects whose memory outlasts their destruction.
    void EndLifetime() { m_Lifetime.reset(); }

private:
    std::shared_ptr<const void> m_Lifetime = std::make_shared<char>();
};

/// Raised when a null handle is followed. The frame logs it and goes on.
class NullHandleError : public std::logic_error {
public:
    NullHandleError() : std::logic_error("A null handle was followed") {}
};

/// A pointer to a Trackable that turns null when its target is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_Target(target) {
        if (target) m_Lifetime = target->lifetime();
    }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return m_Lifetime.expired() ? nullptr : m_Target; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (m_Lifetime.expired()) throw NullHandleError();
        return *m_Target;
    }

private:
    T* m_Target = nullptr;
    std::weak_ptr<const void> m_Lifetime;
};

}  // namespace Zeb::Engine
