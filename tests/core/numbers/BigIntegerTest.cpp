/*
 * Runs BigInteger beside GMP on the same generated operands and compares the results, mostly as
 * text, then checks chosen inputs, limits and refusals one by one. The operands come from a fixed
 * seed, so a failing round comes back on the next run. The last test looks beneath BigInteger at
 * the words it is stored in, lowest first.
 */
#include <random>

#include <gmock/gmock.h>
#include <gmpxx.h>

#include "core/numbers/BigInteger.h"

namespace Zeb {
namespace {

/// Operands of mixed signs and lengths, rich in the words at which carries and quotient estimates go wrong.
class Operands {
public:
    mpz_class Next() {
        // 0 and 0xFFFFFFFF are listed twice, so they come up twice as often as the rest.
        constexpr uint32_t AWKWARD[] = {0, 0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF, 0xFFFFFFFF};
        mpz_class value;
        // Up to nine words make up to 288 bits, and no words make zero; about two words in three
        // come from the list above.
        for (int words = Below(10); words > 0; --words) {
            value = (value << 32) + (Below(3) == 0 ? static_cast<uint32_t>(m_Random()) : AWKWARD[Below(8)]);
        }
        // The negation is a lazy GMP expression, so it is made an mpz_class for both branches to
        // have one type.
        return Below(2) == 0 ? value : mpz_class(-value);
    }

    int Below(int limit) { return static_cast<int>(m_Random() % limit); }

private:
    std::mt19937 m_Random{1};
};

TEST(BigIntegerTest, AgreesWithGmp) {
    Operands operands;
    for (int round = 0; round < 10000 && !HasFailure(); ++round) {
        const mpz_class x = operands.Next();
        const mpz_class y = operands.Next();
        const int shift = operands.Below(140);
        const int radix = 2 + operands.Below(35);
        SCOPED_TRACE(x.get_str() + " and " + y.get_str());
        const BigInteger a(x.get_str());
        const BigInteger b(y.get_str());

        EXPECT_EQ((a + b).ToString(), mpz_class(x + y).get_str());
        EXPECT_EQ((a - b).ToString(), mpz_class(x - y).get_str());
        EXPECT_EQ((a * b).ToString(), mpz_class(x * y).get_str());
        EXPECT_EQ((a & b).ToString(), mpz_class(x & y).get_str());
        EXPECT_EQ((a | b).ToString(), mpz_class(x | y).get_str());
        EXPECT_EQ((a ^ b).ToString(), mpz_class(x ^ y).get_str());
        EXPECT_EQ((~a).ToString(), mpz_class(~x).get_str());
        EXPECT_EQ((a << shift).ToString(), mpz_class(x << shift).get_str());
        EXPECT_EQ((a >> shift).ToString(), mpz_class(x >> shift).get_str());
        // GMP's cmp promises only a sign, while Compare is to give exactly -1, 0 or 1.
        EXPECT_EQ(BigInteger::Compare(a, b), std::clamp(cmp(x, y), -1, 1));
        // The absolute value is used because ToString drops the sign outside decimal.
        EXPECT_EQ(BigInteger::Abs(a).ToString(radix), mpz_class(abs(x)).get_str(radix));
        EXPECT_EQ(BigInteger(x.get_str(radix), radix), a);
        EXPECT_EQ((a + b - b).GetHashCode(), a.GetHashCode());
        // Division by zero has a test of its own, and GMP would end the process.
        if (y == 0) continue;
        // Both sides truncate towards zero: -7 / 2 is -3 with remainder -1.
        EXPECT_EQ((a / b).ToString(), mpz_class(x / y).get_str());
        EXPECT_EQ((a % b).ToString(), mpz_class(x % y).get_str());
    }
}

TEST(BigIntegerTest, ReadsLooseTextAndRefusesBadText) {
    EXPECT_EQ(BigInteger(" 007\n"), 7);
    EXPECT_EQ(BigInteger("-"), 0);
    EXPECT_FALSE(BigInteger("-0").IsNegative());
    EXPECT_EQ(BigInteger("aBc", 16), 2748);
    for (const char* text : {"", "  ", "+1", "4 2", "1e3", "12.5", "--1"}) {
        EXPECT_THROW(BigInteger{text}, std::out_of_range) << text;
    }
    EXPECT_THROW(BigInteger("1", -1), std::out_of_range);
}

TEST(BigIntegerTest, WritesASignOnlyInDecimal) {
    EXPECT_EQ(BigInteger(-5).ToString(2), "101");
    EXPECT_EQ(BigInteger(-1).ToHexString(), "FFFFFFFFFFFFFFFF");
    // Zeros inside the number stay: the words are A and 0000000B.
    EXPECT_EQ(BigInteger(0xA0000000B).ToHexString(), "A0000000B");
    EXPECT_THROW(BigInteger(5).ToString(37), std::out_of_range);
}

TEST(BigIntegerTest, ConvertsMachineIntegersUpToTheirLimits) {
    EXPECT_EQ(BigInteger(INT64_MIN).ToString(), "-9223372036854775808");
    EXPECT_EQ(BigInteger(UINT64_MAX).ToString(), "18446744073709551615");
    EXPECT_EQ(BigInteger::ToInt64(INT64_MIN), INT64_MIN);
    EXPECT_EQ(BigInteger::ToUInt64(UINT64_MAX), UINT64_MAX);
    EXPECT_EQ(BigInteger::ToInt16(-32768), -32768);
    EXPECT_THROW(BigInteger::ToInt32(int64_t{1} << 31), std::overflow_error);
    EXPECT_THROW(BigInteger::ToUInt32(-1), std::overflow_error);
}

TEST(BigIntegerTest, ReadsBytesAsABigEndianMagnitude) {
    const std::vector<uint8_t> bytes{0xFF, 1, 2, 3, 4, 5};
    EXPECT_EQ(BigInteger(bytes), 0xFF0102030405);
    EXPECT_EQ(BigInteger(bytes, 4), 0xFF010203);
    EXPECT_EQ(BigInteger(bytes, 1, 5), 0x0102030405);
    // Five bytes from place 2 would end at 7, but there are only six.
    EXPECT_THROW(BigInteger(bytes, 2, 5), std::out_of_range);
}

TEST(BigIntegerTest, RefusesAZeroDivisor) {
    EXPECT_THROW(BigInteger(1) / 0, std::domain_error);
    EXPECT_THROW(BigInteger(0) % 0, std::domain_error);
}

TEST(DigitsArrayTest, KeepsOneFormPerValueAndLosesNoBits) {
    EXPECT_THAT(std::vector({BigInteger(-1).digits().DataUsed(), BigInteger(1U << 31).digits().DataUsed()}),
                testing::ElementsAre(2, 1));
    std::vector<uint32_t> words{0x80000001, 0};
    EXPECT_EQ(DigitsArray::ShiftLeft(words, 32), 2);
    // The top bit of the highest word would fall out, so the shift is refused and the words stay
    // as they were.
    EXPECT_THROW(DigitsArray::ShiftLeft(words, 1), std::overflow_error);
    EXPECT_THAT(words, testing::ElementsAre(0, 0x80000001));
}

}  // namespace
}  // namespace Zeb
