/*
 * Checks three ways of writing money as text: two decimals with a letter for each power of a
 * thousand, a short form with one decimal, and digits grouped by commas.
 */
#include <gtest/gtest.h>

#include "core/numbers/StringHelper.h"
#include "core/toolkit/BigIntText.h"

namespace Zeb {
namespace {

using StringHelper::FormatBigMoney;

// Cuts rather than rounds, so 1999 is 1.99K; a negative amount keeps all its digits and gets no
// letter.
TEST(MoneyTextTest, TruncatesToTwoDecimals) {
    const std::pair<int64_t, const char*> cases[] = {{0, "0"},
                                                     {999, "999"},
                                                     {1009, "1.00K"},
                                                     {1010, "1.01K"},
                                                     {1999, "1.99K"},
                                                     {123456789012, "123.45B"},
                                                     {-1234567, "-1234567"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(FormatBigMoney(amount), text);
}

TEST(MoneyTextTest, ChangesLetterExactlyAtEachUnit) {
    std::string zeros;
    // Holds the text expected one below the next unit: 999 before K, then 999.99K before M.
    std::string below = "999";
    for (const char letter : std::string_view("KMBTQYUPERNGHLSVXZDFWOCIJA")) {
        zeros += "000";
        const BigInteger unit("1" + zeros);
        EXPECT_EQ(FormatBigMoney(unit - 1), below);
        EXPECT_EQ(FormatBigMoney(unit), std::string("1.00") + letter);
        below = std::string("999.99") + letter;
    }
    // After A, with 78 zeros, no letter is left, so the number before it grows.
    EXPECT_EQ(FormatBigMoney(BigInteger("1000000" + zeros)), "1000000.00A");
}

TEST(MoneyTextTest, ShortFormStopsAtBillions) {
    const std::pair<int64_t, const char*> cases[] = {
        {999, "999"}, {1000, "1.0K"}, {1294567, "1.2M"}, {1000000000000, "1000.0B"}};
    // 1294567 is 1.29 million and is cut to 1.2M.
    for (const auto& [amount, text] : cases) EXPECT_EQ(BigIntToShortHelper::BigToShortString(amount), text);
}

TEST(MoneyTextTest, GroupsDigitsFromTheEnd) {
    EXPECT_EQ(BigIntHelper::Convert2CurrencyFormat("1234567", 3), "1,234,567");
    // The sign is not counted as a digit, so no comma follows it.
    EXPECT_EQ(BigIntHelper::Convert2CurrencyFormat("-123456", 3), "-123,456");
    EXPECT_EQ(BigIntHelper::Convert2CurrencyFormat("1234", 0), "1234");
}

}  // namespace
}  // namespace Zeb
