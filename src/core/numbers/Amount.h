#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/numbers/BigInteger.h"

namespace Zeb {

/// A price or a sum of gold from a table or a save; nothing unless the text is all decimal digits.
inline std::optional<BigInteger> ParseAmount(std::string_view text) {
    const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
    if (text.empty() || !std::ranges::all_of(text, isDigit)) return std::nullopt;
    return BigInteger(text);
}

/// The same for a sum that the game computes with, which must never throw: 0 for text that is no amount. The tables
/// and saves that it comes from are checked with `ParseAmount` when they are read.
inline BigInteger ReadAmount(std::string_view text) {
    return ParseAmount(text).value_or(BigInteger());
}

}  // namespace Zeb
