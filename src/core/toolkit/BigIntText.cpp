#include "core/toolkit/BigIntText.h"

#include <fmt/format.h>

#include "core/numbers/StringHelper.h"

namespace Zeb {

std::string BigIntHelper::Convert2CurrencyFormat(std::string_view msg, int offset) {
    std::string text;
    auto remaining = std::ssize(msg);
    for (const char c : msg) {
        text += c;
        --remaining;
        if (c != '-' && offset != 0 && remaining >= 2 && remaining % offset == 0) text += ',';
    }
    return text;
}

std::string BigIntToShortHelper::BigToShortString(const BigInteger& num) {
    if (num >= StringHelper::BILLION) return GetString(num, StringHelper::BILLION, "B");
    if (num >= StringHelper::MILLION) return GetString(num, StringHelper::MILLION, "M");
    if (num >= StringHelper::THOUSAND) return GetString(num, StringHelper::THOUSAND, "K");
    return num.ToString();
}

std::string BigIntToShortHelper::GetString(const BigInteger& num, const BigInteger& index, std::string_view sympol) {
    const BigInteger tenths = num % index * 10 / index;
    return fmt::format("{}.{}{}", (num / index).ToString(), tenths.ToString(), sympol);
}

}  // namespace Zeb
