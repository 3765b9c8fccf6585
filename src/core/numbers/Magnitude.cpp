/*
 * Does unsigned multiplication and division on spans of words, carrying in 64-bit intermediates.
 * Divide chooses the method: a shorter dividend is returned as the remainder, a one-word divisor
 * goes to SingleDivide, and longer ones go to MultiDivide. That one estimates each quotient word,
 * subtracts the product and adds the divisor back when the estimate was too large. The in-place
 * functions return the carry or remainder, which the caller has to store.
 */
#include "core/numbers/Magnitude.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace Zeb::Magnitude {
namespace {

constexpr int WORD_BITS = DigitsArray::DataSizeBits;
constexpr uint64_t WORD_MAX = DigitsArray::AllBits;

/// The next quotient word judged by the top three words of `part`: exact, or rarely one too large.
Word EstimateQuotientWord(std::span<const Word> part, std::span<const Word> divisor) {
    // Needs a divisor of at least two words with its top bit set, and one more word in `part`.
    const size_t n = divisor.size();
    const uint64_t top = uint64_t{part[n]} << WORD_BITS | part[n - 1];
    uint64_t estimate = top / divisor[n - 1];
    uint64_t rest = top % divisor[n - 1];
    // Once rest exceeds a word, the test can no longer hold and the shift would lose bits. Each
    // round adds at least 2^31 to rest, so there are at most two.
    while (rest <= WORD_MAX && (estimate > WORD_MAX || estimate * divisor[n - 2] > (rest << WORD_BITS | part[n - 2]))) {
        --estimate;
        rest += divisor[n - 1];
    }
    return static_cast<Word>(estimate);
}

/// Takes `divisor` × `factor` from `part`, which is one word longer. False when that went below zero.
bool SubtractProduct(std::span<Word> part, std::span<const Word> divisor, Word factor) {
    uint64_t owed = 0;
    for (size_t i = 0; i < part.size(); ++i) {
        // The extra top word of `part` has no product of its own and only pays what is still owed.
        if (i < divisor.size()) owed += uint64_t{divisor[i]} * factor;
        const auto low = static_cast<Word>(owed);
        owed = (owed >> WORD_BITS) + (part[i] < low ? 1 : 0);
        part[i] -= low;
    }
    return owed == 0;
}

/// Knuth's Algorithm D. Both operands are first scaled until the divisor's top bit is set, which makes the estimates
/// close.
Division MultiDivide(std::span<const Word> dividend, std::span<const Word> divisor) {
    const int scale = std::countl_zero(divisor.back());
    std::vector<Word> scaledDivisor(divisor.begin(), divisor.end());
    DigitsArray::ShiftLeft(scaledDivisor, scale);
    // The extra top word receives the bits shifted out of the dividend.
    std::vector<Word> rest(dividend.size() + 1);
    std::ranges::copy(dividend, rest.begin());
    DigitsArray::ShiftLeft(rest, scale);

    const int quotientLength = static_cast<int>(rest.size() - divisor.size());
    DigitsArray quotient(quotientLength);
    for (int position = quotientLength - 1; position >= 0; --position) {
        // The upper words of `part` are always less than the divisor, so each quotient fits one
        // word. Dividing 3 × 2^32 + 5 by 2^32 shifts both by 31 bits, takes one step with word 3
        // and leaves 5 after shifting back.
        const std::span part = std::span(rest).subspan(position, divisor.size() + 1);
        Word word = EstimateQuotientWord(part, scaledDivisor);
        if (!SubtractProduct(part, scaledDivisor, word)) {
            --word;
            // The carry wraps the top word from all ones back to 0, cancelling the borrow.
            part.back() += AddProduct(part, scaledDivisor, 1);
        }
        quotient.Set(position, word);
    }
    quotient.ResetDataUsed();
    // Scaling both operands leaves the quotient unchanged, so only the remainder is shifted back.
    DigitsArray::ShiftRight(rest, scale);
    return {std::move(quotient), DigitsArray(rest)};
}

}  // namespace

Word AddProduct(std::span<Word> sum, std::span<const Word> words, Word factor) {
    uint64_t carry = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        // Cannot overflow: the largest product plus two full words is exactly 2^64 - 1.
        carry += uint64_t{words[i]} * factor + sum[i];
        sum[i] = static_cast<Word>(carry);
        carry >>= WORD_BITS;
    }
    return static_cast<Word>(carry);
}

Word MultiplyAdd(std::span<Word> words, Word factor, Word addend) {
    // The addend enters as the first carry, so an empty span just returns it.
    uint64_t carry = addend;
    for (Word& word : words) {
        carry += uint64_t{word} * factor;
        word = static_cast<Word>(carry);
        carry >>= WORD_BITS;
    }
    return static_cast<Word>(carry);
}

Word SingleDivide(std::span<Word> words, Word divisor) {
    uint64_t rest = 0;
    for (auto word = words.rbegin(); word != words.rend(); ++word) {
        // rest is below the divisor, so each quotient fits a word. 2^32 / 10 takes the top word 1
        // as rest, then gives 429496729 with remainder 6.
        rest = rest << WORD_BITS | *word;
        *word = static_cast<Word>(rest / divisor);
        rest %= divisor;
    }
    return static_cast<Word>(rest);
}

Division Divide(std::span<const Word> dividend, std::span<const Word> divisor) {
    // Fewer words mean a smaller value only because the divisor's top word is not zero.
    if (dividend.size() < divisor.size()) return {DigitsArray(1, 1), DigitsArray(dividend)};
    if (divisor.size() > 1) return MultiDivide(dividend, divisor);

    std::vector<Word> quotient(dividend.begin(), dividend.end());
    const Word remainder = SingleDivide(quotient, divisor[0]);
    return {DigitsArray(quotient), DigitsArray(std::span(&remainder, 1))};
}

}  // namespace Zeb::Magnitude
