#pragma once

#include <string>
#include <string_view>

#include "core/numbers/BigInteger.h"

namespace Zeb::BigIntHelper {

/// Puts a comma between every `offset` digits, counted from the end: "1,234,567". An offset of 0 puts none.
std::string Convert2CurrencyFormat(std::string_view msg, int offset);

}  // namespace Zeb::BigIntHelper

/// Money text for narrow labels: one truncated decimal and the letters K, M and B only.
namespace Zeb::BigIntToShortHelper {

std::string BigToShortString(const BigInteger& num);
std::string GetString(const BigInteger& num, const BigInteger& index, std::string_view sympol);

inline constexpr auto& GetString1 = GetString;

}  // namespace Zeb::BigIntToShortHelper
