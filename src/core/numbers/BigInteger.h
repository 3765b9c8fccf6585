#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "core/numbers/DigitsArray.h"

namespace Zeb {

/// A signed integer of any size: every amount of gold in the game.
///
/// Bad digits, radixes and ranges throw std::out_of_range, a zero divisor std::domain_error, and a value too large for
/// a machine integer std::overflow_error.
class BigInteger {
public:
    BigInteger() : m_digits(1, 1) {}

    /// Implicit, so that `price * 2` reads as it should. Floating-point values do not convert.
    template <std::integral Integer>
    BigInteger(Integer number) : BigInteger(FromBits(static_cast<uint64_t>(number), number < Integer{})) {}

    /// An optional minus and digits in either case, with white space around.
    explicit BigInteger(std::string_view digits, int radix = 10) : BigInteger(Construct(digits, radix)) {}

    // The bytes are a big-endian magnitude.
    explicit BigInteger(std::span<const uint8_t> array) : BigInteger(array, static_cast<int>(array.size())) {}
    BigInteger(std::span<const uint8_t> array, int length) : BigInteger(array, 0, length) {}
    BigInteger(std::span<const uint8_t> array, int offset, int length)
        : BigInteger(ConstructFrom(array, offset, length)) {}

    explicit BigInteger(DigitsArray digits);

    bool IsNegative() const { return m_digits.IsNegative(); }
    bool IsZero() const { return m_digits.IsZero(); }
    const DigitsArray& digits() const { return m_digits; }

    static BigInteger Add(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Subtract(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Multiply(const BigInteger& leftSide, const BigInteger& rightSide);
    /// Truncates toward zero.
    static BigInteger Divide(const BigInteger& leftSide, const BigInteger& rightSide);
    /// The remainder has the sign of the dividend.
    static BigInteger Modulus(const BigInteger& leftSide, const BigInteger& rightSide);
    static void Divide(const BigInteger& leftSide, const BigInteger& rightSide, BigInteger& quotient,
                       BigInteger& remainder);
    static BigInteger Increment(const BigInteger& leftSide) { return Add(leftSide, 1); }
    static BigInteger Decrement(const BigInteger& leftSide) { return Subtract(leftSide, 1); }
    static BigInteger Abs(const BigInteger& leftSide) { return leftSide.IsNegative() ? leftSide.Negate() : leftSide; }
    BigInteger Negate() const { return Subtract(0, *this); }

    // Negative values act as two's complement with an endless run of sign bits.
    static BigInteger BitwiseAnd(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger BitwiseOr(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Xor(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger OnesComplement(const BigInteger& leftSide) { return Xor(leftSide, -1); }
    static BigInteger LeftShift(const BigInteger& leftSide, int shiftCount);
    /// Rounds toward minus infinity.
    static BigInteger RightShift(const BigInteger& leftSide, int shiftCount);

    /// -1, 0 or 1.
    static int Compare(const BigInteger& leftSide, const BigInteger& rightSide);
    int CompareTo(const BigInteger& value) const { return Compare(*this, value); }
    bool Equals(const BigInteger& other) const { return CompareTo(other) == 0; }
    size_t GetHashCode() const;

    /// Lower-case digits in a radix from 2 to 36. Only decimal text carries a sign.
    std::string ToString(int radix = 10) const;
    /// The two's-complement words in upper-case hexadecimal.
    std::string ToHexString() const;

    static int16_t ToInt16(const BigInteger& value);
    static uint16_t ToUInt16(const BigInteger& value);
    static int32_t ToInt32(const BigInteger& value);
    static uint32_t ToUInt32(const BigInteger& value);
    static int64_t ToInt64(const BigInteger& value);
    static uint64_t ToUInt64(const BigInteger& value);

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b) { return Add(a, b); }
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b) { return Subtract(a, b); }
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b) { return Multiply(a, b); }
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b) { return Divide(a, b); }
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b) { return Modulus(a, b); }
    friend BigInteger operator&(const BigInteger& a, const BigInteger& b) { return BitwiseAnd(a, b); }
    friend BigInteger operator|(const BigInteger& a, const BigInteger& b) { return BitwiseOr(a, b); }
    friend BigInteger operator^(const BigInteger& a, const BigInteger& b) { return Xor(a, b); }
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return a.Equals(b); }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) { return Compare(a, b) <=> 0; }
    BigInteger operator-() const { return Negate(); }
    BigInteger operator~() const { return OnesComplement(*this); }
    BigInteger operator<<(int shiftCount) const { return LeftShift(*this, shiftCount); }
    BigInteger operator>>(int shiftCount) const { return RightShift(*this, shiftCount); }
    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }
    BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }
    BigInteger& operator/=(const BigInteger& other) { return *this = *this / other; }
    BigInteger& operator%=(const BigInteger& other) { return *this = *this % other; }
    BigInteger& operator++() { return *this = Increment(*this); }
    BigInteger& operator--() { return *this = Decrement(*this); }

    friend std::ostream& operator<<(std::ostream& stream, const BigInteger& value);

private:
    static BigInteger FromBits(uint64_t bits, bool negative);
    static BigInteger Construct(std::string_view digits, int radix);
    static BigInteger ConstructFrom(std::span<const uint8_t> array, int offset, int length);

    DigitsArray m_digits;
};

}  // namespace Zeb
