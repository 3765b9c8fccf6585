#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/numbers/BigInteger.h"

namespace Zeb {

/// A price or a sum of gold from a save; nothing unless the text is all decimal digits.
inline std::optional<BigInteger> ParseAmount(std::string_view text) {
    const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
    if (text.empty() || !std::ranges::all_of(text, isDigit)) return std::nullopt;
    return BigInteger(text);
}

}  // namespace Zeb
