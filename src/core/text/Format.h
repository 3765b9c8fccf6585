#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/core.h>

#include "core/Prelude.h"
#include "engine/system/Names.h"

namespace Zeb {

/// A value as the log and the player read it: "True" and "False", an enumeration's name, numbers with a point.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (NamedEnum<T>) {
        return std::string(EnumName(value));
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        return fmt::format("{}", value);
    }
}

/// `Format` for arguments that are texts already.
std::string FormatTexts(std::string_view format, std::span<const std::string> arguments);

/// Replaces "{0}", "{1}"... by the arguments, and "{{" and "}}" by single braces. A whole number may ask for a least
/// count of decimal or hexadecimal digits: "{0:D2}", "{0:X2}". Formats come from translated tables too, so a bad one
/// never fails: whatever is not a placeholder stays as it stands.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    const std::array<std::string, sizeof...(Args)> texts{ToText(arguments)...};
    return FormatTexts(format, texts);
}

}  // namespace Zeb
