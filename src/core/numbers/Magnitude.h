#pragma once

#include <span>

#include "core/numbers/DigitsArray.h"

/// The unsigned long arithmetic under BigInteger, on words that run from the least significant up.
namespace Zeb::Magnitude {

using Word = DigitsArray::Word;

/// Adds `words` × `factor` to the first words of `sum` and returns the word carried out of them.
Word AddProduct(std::span<Word> sum, std::span<const Word> words, Word factor);

/// Replaces `words` by `words` × `factor` + `addend` and returns the word carried out.
Word MultiplyAdd(std::span<Word> words, Word factor, Word addend);

/// Replaces `words` by their quotient and returns the remainder.
Word SingleDivide(std::span<Word> words, Word divisor);

struct Division {
    DigitsArray quotient;
    DigitsArray remainder;
};

/// The top word of the divisor must not be zero.
Division Divide(std::span<const Word> dividend, std::span<const Word> divisor);

}  // namespace Zeb::Magnitude
