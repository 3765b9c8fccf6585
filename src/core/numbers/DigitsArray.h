#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Zeb {

/// The storage of a BigInteger: 32-bit words in two's complement, least significant first. The last word holds only
/// the sign, and words beyond those in use read as that sign, so arrays of different lengths combine without copying.
class DigitsArray {
public:
    using Word = uint32_t;

    static constexpr int DataSizeOf = sizeof(Word);
    static constexpr int DataSizeBits = DataSizeOf * 8;
    static constexpr Word AllBits = ~Word{0};
    static constexpr Word HiBitSet = Word{1} << (DataSizeBits - 1);

    /// `size` zero words and a sign word.
    explicit DigitsArray(int size, int used = 0) { Allocate(size, used); }
    /// The non-negative value made of these words.
    explicit DigitsArray(std::span<const Word> copyFrom);

    void Allocate(int size, int used = 0);
    void CopyFrom(std::span<const Word> source, int sourceOffset, int offset, int length);
    void CopyTo(std::span<Word> array, int offset, int length) const;

    Word operator[](int index) const { return index < m_dataUsed ? m_data[index] : SignFill(); }
    void Set(int index, Word word) { m_data[index] = word; }
    std::span<const Word> UsedWords() const { return std::span(m_data).first(m_dataUsed); }

    int Count() const { return static_cast<int>(m_data.size()); }
    int DataUsed() const { return m_dataUsed; }
    void SetDataUsed(int used) { m_dataUsed = used; }
    bool IsZero() const { return m_dataUsed == 0 || (m_dataUsed == 1 && m_data[0] == 0); }
    bool IsNegative() const { return (m_data.back() & HiBitSet) != 0; }

    /// Counts the significant words, and for a negative value one sign word above them: a value has one such form.
    void ResetDataUsed();

    // The shifts fill with zeros, work in place and return the length without top zero words.
    int ShiftRight(int shiftCount) { return ShiftRight(m_data, shiftCount); }
    int ShiftLeft(int shiftCount) { return ShiftLeft(m_data, shiftCount); }
    /// Grows the array to hold every bit, and a zero sign word.
    int ShiftLeftWithoutOverflow(int shiftCount);
    static int ShiftRight(std::span<Word> buffer, int shiftCount);
    /// Throws std::overflow_error when bits would leave the buffer.
    static int ShiftLeft(std::span<Word> buffer, int shiftCount);

private:
    Word SignFill() const { return IsNegative() ? AllBits : 0; }

    std::vector<Word> m_data;
    int m_dataUsed = 0;
};

}  // namespace Zeb
