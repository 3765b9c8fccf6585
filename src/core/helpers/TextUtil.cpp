/*
 * Parses, splits and changes text byte by byte without consulting the locale. `TryParse` trims and
 * checks the start of the text, then `ParseWhole` insists that `from_chars` uses up all the rest.
 * Only `StableHash` looks at UTF-16 units instead of bytes.
 */
#include "core/helpers/TextUtil.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <type_traits>

#include "engine/system/Utf8.h"

namespace Zeb::TextUtil {
namespace {

std::string ChangeCase(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result) {
        // The bytes of non-ASCII UTF-8 characters fall outside both letter ranges and pass
        // unchanged.
        if (c >= fromA && c <= fromA + ('z' - 'a')) c = static_cast<char>(c - fromA + toA);
    }
    return result;
}

std::string WithoutGroupCommas(std::string_view number) {
    // Commas go from the whole part only: "1,234.5" becomes "1234.5", while "1.2,3" keeps its
    // comma and fails to parse.
    const size_t wholeLength = std::min(number.find_first_of(".eE"), number.size());
    std::string result(number.substr(0, wholeLength));
    std::erase(result, ',');
    return result.append(number.substr(wholeLength));
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // An overflow sets the error; "12a" sets none but stops before the end.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::string_view Trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator, or the whole text without one: "a,,b" gives "a", "" and
    // "b", and "a," ends with "".
    pieces.push_back(text);
    return pieces;
}

std::int32_t StableHash(std::string_view text) {
    std::uint32_t hash = 0;
    // Unsigned, so overflow wraps; "ab" gives 97 * 31 + 98 = 3105.
    for (const char16_t unit : Engine::ToUtf16(text)) hash = hash * 31 + unit;
    return static_cast<std::int32_t>(hash);
}

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, 'a', 'A');
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, 'A', 'a');
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    // from_chars refuses a plus sign, and would take "inf" and "nan" for numbers.
    const size_t signLength = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    // The first digit or point must directly follow the optional sign, so "+-5" and "- 5" are
    // refused as well.
    if (text.find_first_of("0123456789.") != signLength) return std::nullopt;
    if (text.starts_with('+')) text.remove_prefix(1);

    if constexpr (std::is_floating_point_v<Number>) {
        return ParseWhole<Number>(WithoutGroupCommas(text));
    } else {
        return ParseWhole<Number>(text);
    }
}

// The template's body is visible only here, so each number type that callers use needs its own
// instantiation.
template std::optional<int> TryParse(std::string_view);
template std::optional<int64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

}  // namespace Zeb::TextUtil
