/*
 * Implements arithmetic, comparison and conversions for signed integers kept as two's-complement
 * words. Addition, subtraction and the bit operations go through Combine, which reads both
 * operands sign-extended. Multiplication and division instead strip the signs, work on the
 * magnitudes with the Magnitude functions and put the sign back at the end. New results pass
 * through the DigitsArray constructor, which brings them to their shortest form, and the hash and
 * the magnitude code depend on that form.
 */
#include "core/numbers/BigInteger.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/numbers/Magnitude.h"

namespace Zeb {
namespace {

using Word = DigitsArray::Word;
constexpr int WORD_BITS = DigitsArray::DataSizeBits;

/// Joins the operands word by word from the bottom up, over two more words than they use: one for a carry and one in
/// which the sign of the result emerges.
template <class Operation>
BigInteger Combine(const BigInteger& left, const BigInteger& right, Operation operation) {
    DigitsArray result(std::max(left.digits().DataUsed(), right.digits().DataUsed()) + 1);
    // Must run upward from word 0, because the operation may carry state from one word to the
    // next.
    for (int i = 0; i < result.Count(); ++i) result.Set(i, operation(left.digits()[i], right.digits()[i]));
    return BigInteger(std::move(result));
}

/// The word operation of `left + sign × right`, which remembers its carry or borrow.
auto SumWithCarry(int64_t sign) {
    return [sign, carry = int64_t{0}](Word left, Word right) mutable {
        const int64_t sum = carry + left + sign * right;
        // The shift of a negative sum is arithmetic, so a borrow leaves -1 for the next word. For
        // 3 - 5 the lowest sum is -2: the word becomes 0xFFFFFFFE, the carry -1, and the words
        // above become 0xFFFFFFFF, which together is -2.
        carry = sum >> WORD_BITS;
        return static_cast<Word>(sum);
    };
}

template <class Integer>
Integer ToMachineInteger(const BigInteger& value) {
    // The limits are converted to BigInteger, so the check is exact and comes before any bits are
    // dropped. For unsigned types the lower limit is 0, so negative values throw.
    if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max()) {
        throw std::overflow_error(value.ToString() + " does not fit the integer type");
    }
    // Word 1 reads as the sign when the value is short: -300 gives 0xFFFFFFFFFFFFFED4, whose low
    // bits are -300 in the narrower signed types too.
    return static_cast<Integer>(uint64_t{value.digits()[1]} << WORD_BITS | value.digits()[0]);
}

}  // namespace

BigInteger::BigInteger(DigitsArray digits) : m_digits(std::move(digits)) {
    // Shifts and Set leave the count of used words stale, so it is taken afresh here.
    m_digits.ResetDataUsed();
}

BigInteger BigInteger::FromBits(uint64_t bits, bool negative) {
    DigitsArray digits(2);
    digits.Set(0, static_cast<Word>(bits));
    digits.Set(1, static_cast<Word>(bits >> WORD_BITS));
    // The sign has a word of its own, so the largest uint64_t stays positive although its top bit
    // is set.
    digits.Set(2, negative ? DigitsArray::AllBits : 0);
    return BigInteger(std::move(digits));
}

BigInteger BigInteger::ConstructFrom(std::span<const uint8_t> array, int offset, int length) {
    const int64_t size = std::ssize(array);
    if (offset < 0 || offset > size || length > size) throw std::out_of_range("offset: outside the byte array");
    // The offset is known to be in range here; subtracting it from the size avoids an int overflow
    // in offset + length.
    if (length < 0 || length > size - offset) throw std::out_of_range("length: outside the byte array");

    constexpr int WORD_BYTES = DigitsArray::DataSizeOf;
    // The extra word takes the odd bytes at the top and makes an empty range the value 0.
    std::vector<Word> words(length / WORD_BYTES + 1);
    for (int i = 0; i < length; ++i) {
        // The last byte is the least significant. The bytes 01 02 03 04 05 become the words
        // 0x02030405 and 0x00000001.
        words[i / WORD_BYTES] |= Word{array[offset + length - 1 - i]} << (i % WORD_BYTES * 8);
    }
    return BigInteger(DigitsArray(words));
}

BigInteger BigInteger::Add(const BigInteger& leftSide, const BigInteger& rightSide) {
    return Combine(leftSide, rightSide, SumWithCarry(1));
}

BigInteger BigInteger::Subtract(const BigInteger& leftSide, const BigInteger& rightSide) {
    return Combine(leftSide, rightSide, SumWithCarry(-1));
}

BigInteger BigInteger::Multiply(const BigInteger& leftSide, const BigInteger& rightSide) {
    // Each call removes one sign, so two negative operands are negated back twice and give a
    // positive product.
    if (leftSide.IsNegative()) return -Multiply(-leftSide, rightSide);
    if (rightSide.IsNegative()) return -Multiply(leftSide, -rightSide);

    const std::span left = leftSide.m_digits.UsedWords();
    const std::span right = rightSide.m_digits.UsedWords();
    std::vector<Word> product(left.size() + right.size());
    for (size_t i = 0; i < left.size(); ++i) {
        // Row i has its carry stored, not added: earlier rows reached only up to the word below,
        // so this one is still untouched.
        product[i + right.size()] = Magnitude::AddProduct(std::span(product).subspan(i), right, left[i]);
    }
    return BigInteger(DigitsArray(product));
}

void BigInteger::Divide(const BigInteger& leftSide, const BigInteger& rightSide, BigInteger& quotient,
                        BigInteger& remainder) {
    if (rightSide.IsZero()) throw std::domain_error("Division by zero");

    // Read before anything is written: the results may be the operands.
    const bool negativeDividend = leftSide.IsNegative();
    const bool negativeQuotient = negativeDividend != rightSide.IsNegative();
    // Abs leaves no sign word among the used words, and a non-zero divisor then has a non-zero top
    // word, as Magnitude::Divide requires. The temporaries live until the call returns.
    auto division = Magnitude::Divide(Abs(leftSide).m_digits.UsedWords(), Abs(rightSide).m_digits.UsedWords());
    quotient = BigInteger(std::move(division.quotient));
    remainder = BigInteger(std::move(division.remainder));
    // The signs go back on after the unsigned division: -7 / 2 divides 7 by 2 into 3 and 1, then
    // gives -3 and -1. Negating 0 gives 0, so there is no negative zero.
    if (negativeQuotient) quotient = -quotient;
    if (negativeDividend) remainder = -remainder;
}

BigInteger BigInteger::Divide(const BigInteger& leftSide, const BigInteger& rightSide) {
    BigInteger quotient;
    BigInteger remainder;
    Divide(leftSide, rightSide, quotient, remainder);
    return quotient;
}

BigInteger BigInteger::Modulus(const BigInteger& leftSide, const BigInteger& rightSide) {
    BigInteger quotient;
    BigInteger remainder;
    Divide(leftSide, rightSide, quotient, remainder);
    return remainder;
}

BigInteger BigInteger::BitwiseAnd(const BigInteger& leftSide, const BigInteger& rightSide) {
    return Combine(leftSide, rightSide, std::bit_and<Word>());
}

BigInteger BigInteger::BitwiseOr(const BigInteger& leftSide, const BigInteger& rightSide) {
    return Combine(leftSide, rightSide, std::bit_or<Word>());
}

BigInteger BigInteger::Xor(const BigInteger& leftSide, const BigInteger& rightSide) {
    return Combine(leftSide, rightSide, std::bit_xor<Word>());
}

BigInteger BigInteger::LeftShift(const BigInteger& leftSide, int shiftCount) {
    // The digit shift fills with zeros and ends in a zero sign word, so it takes only non-negative
    // values. -3 << 2 is computed as -(3 << 2) = -12.
    if (leftSide.IsNegative()) return -LeftShift(-leftSide, shiftCount);
    DigitsArray digits = leftSide.m_digits;
    digits.ShiftLeftWithoutOverflow(shiftCount);
    return BigInteger(std::move(digits));
}

BigInteger BigInteger::RightShift(const BigInteger& leftSide, int shiftCount) {
    // Complementing before and after turns the zeros that are shifted in into sign bits.
    if (leftSide.IsNegative()) return ~RightShift(~leftSide, shiftCount);
    DigitsArray digits = leftSide.m_digits;
    // For a negative value this sees the complement: -5 >> 1 shifts 4 to 2, and ~2 is -3.
    digits.ShiftRight(shiftCount);
    return BigInteger(std::move(digits));
}

int BigInteger::Compare(const BigInteger& leftSide, const BigInteger& rightSide) {
    const DigitsArray& left = leftSide.m_digits;
    const DigitsArray& right = rightSide.m_digits;
    if (left.IsNegative() != right.IsNegative()) return left.IsNegative() ? -1 : 1;
    // Two's-complement values of one sign are ordered like their unsigned words.
    for (int i = std::max(left.DataUsed(), right.DataUsed()) - 1; i >= 0; --i) {
        // The highest differing word decides. The shorter operand reads as its sign above its own
        // words, so lengths need not match.
        if (left[i] != right[i]) return left[i] < right[i] ? -1 : 1;
    }
    return 0;
}

size_t BigInteger::GetHashCode() const {
    constexpr size_t MULTIPLIER = 1000003;
    // -1 and 2^64 - 1 both use two words of 0xFFFFFFFF, and only this seed tells them apart. Equal
    // values hash alike because their used words are the same.
    size_t hash = IsNegative() ? 1 : 0;
    for (const Word word : m_digits.UsedWords()) hash = hash * MULTIPLIER + word;
    return hash;
}

int16_t BigInteger::ToInt16(const BigInteger& value) {
    return ToMachineInteger<int16_t>(value);
}

uint16_t BigInteger::ToUInt16(const BigInteger& value) {
    return ToMachineInteger<uint16_t>(value);
}

int32_t BigInteger::ToInt32(const BigInteger& value) {
    return ToMachineInteger<int32_t>(value);
}

uint32_t BigInteger::ToUInt32(const BigInteger& value) {
    return ToMachineInteger<uint32_t>(value);
}

int64_t BigInteger::ToInt64(const BigInteger& value) {
    return ToMachineInteger<int64_t>(value);
}

uint64_t BigInteger::ToUInt64(const BigInteger& value) {
    return ToMachineInteger<uint64_t>(value);
}

}  // namespace Zeb
