/*
 * Manages the word buffer behind a BigInteger: allocation, copying, counting the used words and
 * shifting. The top word of the buffer decides the sign, so the routines that build or grow a
 * buffer leave room for it. The shifts and copies change words without touching the used count,
 * which ResetDataUsed must bring up to date before UsedWords or indexing is relied on.
 */
#include "core/numbers/DigitsArray.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Zeb {
namespace {

using Word = DigitsArray::Word;
constexpr int WORD_BITS = DigitsArray::DataSizeBits;

/// The length of `words` without the run of `fill` at the top; at least 1.
int SignificantLength(std::span<const Word> words, Word fill = 0) {
    // An empty span gives 0, since the loop never runs.
    size_t length = words.size();
    while (length > 1 && words[length - 1] == fill) --length;
    return static_cast<int>(length);
}

/// The 32 bits that start at bit `position`, reading zeros on either side of the words.
Word BitsAt(std::span<const Word> words, int64_t position) {
    const auto at = [&](int64_t index) -> uint64_t {
        return index >= 0 && index < std::ssize(words) ? words[index] : 0;
    };
    // The mask also works for negative positions: -5 gives offset 27 and index -1, which reads
    // word 0 moved up by five bits.
    const int64_t offset = position & (WORD_BITS - 1);
    const int64_t index = (position - offset) / WORD_BITS;
    // Two words are joined in 64 bits, so offset 0 needs no special case.
    return static_cast<Word>((at(index + 1) << WORD_BITS | at(index)) >> offset);
}

void CheckShiftCount(int shiftCount) {
    if (shiftCount < 0) throw std::out_of_range("shiftCount: a shift cannot be negative");
}

void CopyWords(std::span<const Word> from, int fromOffset, std::span<Word> to, int toOffset, int length) {
    // Negative arguments are rejected first, so the subtractions give the true room left.
    if (std::min({fromOffset, toOffset, length}) < 0 || length > std::ssize(from) - fromOffset ||
        length > std::ssize(to) - toOffset) {
        throw std::out_of_range("length: the words lie outside the array");
    }
    std::ranges::copy(from.subspan(fromOffset, length), to.begin() + toOffset);
}

}  // namespace

// The extra zero word on top keeps the value positive even when the last copied word has its top
// bit set.
DigitsArray::DigitsArray(std::span<const Word> copyFrom) : DigitsArray(static_cast<int>(copyFrom.size())) {
    std::ranges::copy(copyFrom, m_data.begin());
    ResetDataUsed();
}

void DigitsArray::Allocate(int size, int used) {
    m_data.assign(size + 1, 0);
    m_dataUsed = used;
}

void DigitsArray::CopyFrom(std::span<const Word> source, int sourceOffset, int offset, int length) {
    CopyWords(source, sourceOffset, m_data, offset, length);
}

void DigitsArray::CopyTo(std::span<Word> array, int offset, int length) const {
    CopyWords(m_data, 0, array, offset, length);
}

void DigitsArray::ResetDataUsed() {
    // For -1 every word equals the fill; one is kept and a sign word added, so two are used.
    m_dataUsed = SignificantLength(m_data, SignFill()) + (IsNegative() ? 1 : 0);
    // Happens when a negative value's top word is not all ones, as in 0x80000000, so the sign word
    // is still missing.
    if (m_dataUsed > Count()) m_data.push_back(AllBits);
}

int DigitsArray::ShiftRight(std::span<Word> buffer, int shiftCount) {
    CheckShiftCount(shiftCount);
    // Goes upward, because each word is built from itself and higher words, which must still be
    // unshifted.
    for (int64_t i = 0; i < std::ssize(buffer); ++i) buffer[i] = BitsAt(buffer, i * WORD_BITS + shiftCount);
    return SignificantLength(buffer);
}

int DigitsArray::ShiftLeft(std::span<Word> buffer, int shiftCount) {
    CheckShiftCount(shiftCount);
    const int length = SignificantLength(buffer);
    // Zero fits after any shift, and an empty buffer has no top word to look at.
    if (length == 0 || buffer[length - 1] == 0) return length;

    // The zero bits above the highest set bit: for the words 1, 0 that is 32 + 31 = 63.
    const int64_t room = (std::ssize(buffer) - length) * WORD_BITS + std::countl_zero(buffer[length - 1]);
    if (shiftCount > room) throw std::overflow_error("The shifted value does not fit its buffer");
    // Goes downward, since each word takes its bits from itself and lower words.
    for (int64_t i = std::ssize(buffer) - 1; i >= 0; --i) buffer[i] = BitsAt(buffer, i * WORD_BITS - shiftCount);
    return SignificantLength(buffer);
}

int DigitsArray::ShiftLeftWithoutOverflow(int shiftCount) {
    CheckShiftCount(shiftCount);
    // One extra word catches the bits pushed across a word boundary, the other stays zero as the
    // sign.
    m_data.resize(SignificantLength(m_data) + shiftCount / WORD_BITS + 2);
    return ShiftLeft(shiftCount);
}

}  // namespace Zeb
