/*
 * Turns amounts of money into short labels such as "1.23M". FormatBigMoney searches a table of
 * units from the largest down and passes the first one that fits to GetString, which splits the
 * amount with BigInteger division. The unit values are computed once at start-up, each from the
 * one before.
 */
#include "core/numbers/StringHelper.h"

#include <fmt/format.h>

namespace Zeb::StringHelper {

// Initialised in the order written, so each constant must stay below the one it multiplies.
const BigInteger THOUSAND = 1000;
const BigInteger MILLION = THOUSAND * THOUSAND;
const BigInteger BILLION = MILLION * THOUSAND;
const BigInteger TRILLION = BILLION * THOUSAND;
const BigInteger Q_BIG = TRILLION * THOUSAND;
const BigInteger Y_BIG = Q_BIG * THOUSAND;
const BigInteger U_BIG = Y_BIG * THOUSAND;
const BigInteger P_BIG = U_BIG * THOUSAND;
const BigInteger E_BIG = P_BIG * THOUSAND;
const BigInteger R_BIG = E_BIG * THOUSAND;
const BigInteger N_BIG = R_BIG * THOUSAND;
const BigInteger G_BIG = N_BIG * THOUSAND;
const BigInteger H_BIG = G_BIG * THOUSAND;
const BigInteger L_BIG = H_BIG * THOUSAND;
const BigInteger S_BIG = L_BIG * THOUSAND;
const BigInteger V_BIG = S_BIG * THOUSAND;
const BigInteger X_BIG = V_BIG * THOUSAND;
const BigInteger Z_BIG = X_BIG * THOUSAND;
const BigInteger D_BIG = Z_BIG * THOUSAND;
const BigInteger F_BIG = D_BIG * THOUSAND;
const BigInteger W_BIG = F_BIG * THOUSAND;
const BigInteger O_BIG = W_BIG * THOUSAND;
const BigInteger C_BIG = O_BIG * THOUSAND;
const BigInteger I_BIG = C_BIG * THOUSAND;
const BigInteger J_BIG = I_BIG * THOUSAND;
const BigInteger A_BIG = J_BIG * THOUSAND;

namespace {

struct Unit {
    const BigInteger* value;
    std::string_view letter;
};

// Holds addresses, which are known at compile time although the values are not. The order must
// stay descending, or a smaller unit would match first.
constexpr Unit UNITS_FROM_LARGEST[] = {
    {&A_BIG, "A"}, {&J_BIG, "J"},    {&I_BIG, "I"},   {&C_BIG, "C"},   {&O_BIG, "O"},    {&W_BIG, "W"}, {&F_BIG, "F"},
    {&D_BIG, "D"}, {&Z_BIG, "Z"},    {&X_BIG, "X"},   {&V_BIG, "V"},   {&S_BIG, "S"},    {&L_BIG, "L"}, {&H_BIG, "H"},
    {&G_BIG, "G"}, {&N_BIG, "N"},    {&R_BIG, "R"},   {&E_BIG, "E"},   {&P_BIG, "P"},    {&U_BIG, "U"}, {&Y_BIG, "Y"},
    {&Q_BIG, "Q"}, {&TRILLION, "T"}, {&BILLION, "B"}, {&MILLION, "M"}, {&THOUSAND, "K"},
};

}  // namespace

std::string FormatBigMoney(const BigInteger& num) {
    for (const Unit& unit : UNITS_FROM_LARGEST) {
        // 1000 already gives "1.00K". Beyond the largest unit the whole part just keeps growing,
        // so 10^81 gives "1000.00A".
        if (num >= *unit.value) return GetString(num, *unit.value, unit.letter);
    }
    // Reached below 1000 and for every negative amount, which is printed in full.
    return num.ToString();
}

std::string GetString(const BigInteger& num, const BigInteger& index, std::string_view sympol) {
    BigInteger whole;
    BigInteger rest;
    BigInteger::Divide(num, index, whole, rest);
    // Multiplies before dividing, or the fraction would be lost. 1234567 in millions leaves
    // 234567, and 23456700 / 1000000 gives 23. Truncation keeps 999999 at "999.99K" instead of
    // rounding it to 1000.
    const BigInteger hundredths = rest * 100 / index;
    // Pads to two places: 1050 has 5 hundredths and prints as "1.05K".
    return fmt::format("{}.{:0>2}{}", whole.ToString(), hundredths.ToString(), sympol);
}

}  // namespace Zeb::StringHelper
