#pragma once

#include <any>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/Prelude.h"

namespace Zeb {

/// A list of values of any types, read back by position and exact type. Every kind of text is kept as `std::string`.
class EventArgs {
public:
    template <class... Values>
    static EventArgs Of(Values&&... values) {
        EventArgs args;
        args.m_Values.reserve(sizeof...(Values));
        (args.Add(std::forward<Values>(values)), ...);
        return args;
    }

    template <class Value>
    void Add(Value&& value) {
        if constexpr (std::convertible_to<Value, std::string_view> && !std::is_null_pointer_v<std::decay_t<Value>>) {
            m_Values.emplace_back(std::string(std::forward<Value>(value)));
        } else {
            m_Values.emplace_back(std::forward<Value>(value));
        }
    }

    std::size_t size() const { return m_Values.size(); }
    bool empty() const { return m_Values.empty(); }

    /// The value at that position, or null when there is none or it is not a `T`.
    template <class T>
    const T* Find(std::size_t index) const {
        return index < size() ? std::any_cast<T>(&m_Values[index]) : nullptr;
    }

    /// The value at that position; throws `std::invalid_argument`, naming both types, when it is not a `T`.
    template <class T>
    const T& Get(std::size_t index) const {
        const T* value = Find<T>(index);
        if (!value) ThrowMismatch(index, typeid(T));
        return *value;
    }

    template <class T>
    T GetOr(std::size_t index, T fallback) const {
        const T* value = Find<T>(index);
        return value ? *value : std::move(fallback);
    }

    /// The values from that position on.
    EventArgs From(std::size_t start) const {
        EventArgs rest;
        if (start < size()) rest.m_Values.assign(m_Values.begin() + static_cast<std::ptrdiff_t>(start), m_Values.end());
        return rest;
    }

private:
    [[noreturn]] void ThrowMismatch(std::size_t index, const std::type_info& wanted) const;

    std::vector<std::any> m_Values;
};

}  // namespace Zeb
