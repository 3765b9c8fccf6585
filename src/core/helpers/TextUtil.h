#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text primitives that behave the same in every locale.
namespace Zeb::TextUtil {

inline constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

std::string_view Trim(std::string_view text, std::string_view characters = WHITE_SPACE);

/// The pieces between separators, empty ones included, so always at least one. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Only the ASCII letters change.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Saves and cached pictures are found by this number, so it can never change.
std::int32_t StableHash(std::string_view text);

/// The whole text as an int, int64_t, float or double, or none when it is malformed or out of range. White space and
/// a sign may surround the digits; floating-point texts may also have group commas, a point and an exponent.
template <class Number>
std::optional<Number> TryParse(std::string_view text);

}  // namespace Zeb::TextUtil
