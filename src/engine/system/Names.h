#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

namespace Zeb::Engine {

/// A class's name without its namespaces: "HomePanel".
std::string ClassName(const std::type_info& type);
/// A class's name with its namespaces, joined by points: "Zeb.HomePanel".
std::string FullClassName(const std::type_info& type);

template <class T>
std::string ClassName() {
    return ClassName(typeid(T));
}

/// The names and values of an enumeration declared with ZEB_ENUM.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    /// `declaration` is the enumerator list as written, and must outlive the table.
    explicit EnumTable(std::string_view declaration);

    const std::vector<Entry>& entries() const { return m_Entries; }
    /// The name of a value, or its number when it has none.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Entry> m_Entries;
};

/// Declares, in a namespace, an enum class whose values can be logged and read by name. Given values are whole
/// decimal numbers: ZEB_ENUM(Season, Spring = 1, Summer, Autumn, Winter);
#define ZEB_ENUM(Name, ...)                                        \
    enum class Name { __VA_ARGS__ };                               \
    inline const ::Zeb::Engine::EnumTable& EnumTableOf(Name) {     \
        static const ::Zeb::Engine::EnumTable table(#__VA_ARGS__); \
        return table;                                              \
    }                                                              \
    static_assert(true)

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumTableOf(value); };

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTableOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTableOf(E{}).entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace Zeb::Engine

template <Zeb::Engine::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(Zeb::Engine::EnumName(value), context);
    }
};
