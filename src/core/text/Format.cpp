#include "core/text/Format.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include <fmt/format.h>

namespace Zeb {
namespace {

template <class Integer>
std::optional<Integer> ParseWhole(std::string_view text) {
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string ApplyStyle(const std::string& text, std::string_view style) {
    const auto number = ParseWhole<std::int64_t>(text);
    if (!number || style.empty()) return text;
    const int digits = ParseWhole<std::uint8_t>(style.substr(1)).value_or(1);
    switch (style.front()) {
        case 'D': return fmt::format("{:0{}}", *number, digits + (*number < 0 ? 1 : 0));
        case 'X': return fmt::format("{:0{}X}", *number, digits);
        default: return text;
    }
}

/// `field` is what stands between the braces.
std::optional<std::string> Substitute(std::string_view field, std::span<const std::string> arguments) {
    const std::size_t colon = field.find(':');
    const auto index = ParseWhole<std::size_t>(field.substr(0, colon));
    if (!index || *index >= arguments.size()) return std::nullopt;
    return colon == std::string_view::npos ? arguments[*index] : ApplyStyle(arguments[*index], field.substr(colon + 1));
}

}  // namespace

std::string FormatTexts(std::string_view format, std::span<const std::string> arguments) {
    std::string result;
    while (!format.empty()) {
        const std::size_t close = format.starts_with('{') ? format.find('}') : std::string_view::npos;
        if (close != std::string_view::npos) {
            if (const auto text = Substitute(format.substr(1, close - 1), arguments)) {
                result += *text;
                format.remove_prefix(close + 1);
                continue;
            }
        }
        result += format.front();
        format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
    }
    return result;
}

}  // namespace Zeb
