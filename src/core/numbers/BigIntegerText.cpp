// BigInteger to and from text. Both directions handle as many digits at a time as fit one word.

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "core/helpers/TextUtil.h"
#include "core/numbers/BigInteger.h"
#include "core/numbers/Magnitude.h"

namespace Zeb {
namespace {

using Word = DigitsArray::Word;

constexpr std::string_view ALPHABET = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr int DECIMAL = 10;

Word DigitValue(char c, int radix) {
    // Starts at an invalid value, so a character that is neither digit nor letter fails the check
    // below.
    int value = radix;
    if (c >= '0' && c <= '9') value = c - '0';
    if (c >= 'a' && c <= 'z') value = c - 'a' + DECIMAL;
    if (c >= 'A' && c <= 'Z') value = c - 'A' + DECIMAL;
    // Letters count from 10, so in radix 16 'f' is 15 and passes, while 'g' is 16 and throws.
    if (value >= radix) throw std::out_of_range(fmt::format("digits: '{}' is not a digit in radix {}", c, radix));
    return value;
}

bool HasRoomForDigit(Word scale, Word radix) {
    // Multiplies in 64 bits, as the product may exceed a word. In decimal the scale stops at 10^9,
    // so a group has nine digits.
    return uint64_t{scale} * radix <= DigitsArray::AllBits;
}

}  // namespace

BigInteger BigInteger::Construct(std::string_view digits, int radix) {
    digits = TextUtil::Trim(digits);
    if (digits.empty()) throw std::out_of_range("digits: the text is empty");
    const bool negative = digits.front() == '-';
    if (negative) digits.remove_prefix(1);

    std::vector<Word> words;
    for (auto next = digits.begin(); next != digits.end();) {
        Word group = 0;
        Word scale = 1;
        // The scale counts only the digits read, so a short last group is weighted correctly, and
        // group stays below scale and cannot overflow. "12345678901" is read as 123456789, then as
        // 1 with scale 100.
        for (; next != digits.end() && HasRoomForDigit(scale, radix); ++next) {
            group = group * radix + DigitValue(*next, radix);
            scale *= radix;
        }
        // With no words yet, MultiplyAdd returns the group itself, which becomes the first word.
        // Leading zero groups add nothing.
        if (const Word carry = Magnitude::MultiplyAdd(words, scale, group)) words.push_back(carry);
    }
    BigInteger magnitude{DigitsArray(words)};
    if (negative) return -magnitude;
    return magnitude;
}

std::string BigInteger::ToString(int radix) const {
    if (radix < 2 || radix > std::ssize(ALPHABET)) throw std::out_of_range("radix: must be from 2 to 36");
    // The loop below would produce no digits for zero.
    if (IsZero()) return "0";
    // In other radixes the sign is dropped: -255 in radix 16 gives "ff".
    if (IsNegative()) return (radix == DECIMAL ? "-" : "") + Negate().ToString(radix);

    Word scale = 1;
    int groupLength = 0;
    for (; HasRoomForDigit(scale, radix); ++groupLength) scale *= radix;

    // A copy, because the division overwrites its words.
    std::vector<Word> words(m_digits.UsedWords().begin(), m_digits.UsedWords().end());
    std::string text;
    while (!words.empty()) {
        Word group = Magnitude::SingleDivide(words, scale);
        // The scale fits one word, so a division empties at most the top word, and one check keeps
        // the top non-zero.
        if (words.back() == 0) words.pop_back();
        // Every group but the top one keeps its leading zeros.
        for (int i = 0; words.empty() ? group != 0 : i < groupLength; ++i) {
            // Digits arrive lowest first: 1000000005 yields "500000000", then "1", and is reversed
            // at the end.
            text += ALPHABET[group % radix];
            group /= radix;
        }
    }
    std::ranges::reverse(text);
    return text;
}

std::string BigInteger::ToHexString() const {
    const int top = m_digits.DataUsed() - 1;
    std::string text = fmt::format("{:X}", m_digits[top]);
    // Lower words are padded to eight digits, so 2^32 prints as 100000000.
    for (int i = top - 1; i >= 0; --i) text += fmt::format("{:08X}", m_digits[i]);
    return text;
}

std::ostream& operator<<(std::ostream& stream, const BigInteger& value) {
    return stream << value.ToString();
}

}  // namespace Zeb
