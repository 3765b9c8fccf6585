#pragma once

#include <string>
#include <string_view>

#include "core/numbers/BigInteger.h"

/// The short money text on every gold and price label.
namespace Zeb::StringHelper {

/// The money units, from 10^3 to 10^78; each is a thousand times the one before.
extern const BigInteger THOUSAND, MILLION, BILLION, TRILLION, Q_BIG, Y_BIG, U_BIG, P_BIG, E_BIG, R_BIG, N_BIG, G_BIG,
    H_BIG, L_BIG, S_BIG, V_BIG, X_BIG, Z_BIG, D_BIG, F_BIG, W_BIG, O_BIG, C_BIG, I_BIG, J_BIG, A_BIG;

/// "12.34K": the amount in its largest unit with two truncated decimals. Below 1000 it is plain decimal text.
std::string FormatBigMoney(const BigInteger& num);

/// `num` in units of `index`, followed by the letter `sympol`.
std::string GetString(const BigInteger& num, const BigInteger& index, std::string_view sympol);

}  // namespace Zeb::StringHelper
