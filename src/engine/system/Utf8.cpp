/*
 * Reads and writes UTF-8 one code point at a time, and builds UTF-16 on top of the reader.
 * Malformed input never stops a conversion, as each read takes at least one byte.
 */
#include "engine/system/Utf8.h"

#include <array>
#include <bit>

namespace Zeb::Engine {
namespace {

/// The first code point that needs 2, 3 and 4 bytes.
constexpr std::array<char32_t, 3> FIRST_OF_LENGTH{0x80, 0x800, 0x10000};
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
constexpr char32_t HIGH_SURROGATES = 0xD800, LOW_SURROGATES = 0xDC00, LAST_SURROGATE = 0xDFFF;

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: none for ASCII, 2 to 4 for a longer character. Exactly
    // one marks a following byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT_CHARACTER;
    char32_t codePoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left in the text, since it may start the next character:
        // E2 41 reads as a replacement and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT_CHARACTER;
        codePoint = codePoint << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool isSurrogate = codePoint >= HIGH_SURROGATES && codePoint <= LAST_SURROGATE;
    // Turns away characters written longer than needed: C0 80 decodes to 0, which is below the
    // 0x80 that two bytes start at.
    const bool isValid = codePoint >= FIRST_OF_LENGTH[length - 2] && codePoint <= LAST_CODE_POINT && !isSurrogate;
    return isValid ? codePoint : REPLACEMENT_CHARACTER;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    int following = 0;
    for (const char32_t first : FIRST_OF_LENGTH) following += codePoint >= first ? 1 : 0;
    const char32_t leadMark = following == 0 ? 0 : 0xFF80 >> following;
    // The cast keeps the low byte only. U+20AC has 2 following bytes: the mark E0 with the top
    // bits 2 gives E2, then come 82 and AC.
    text += static_cast<char>(leadMark | codePoint >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (codePoint >> 6 * following & 0x3F));
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t codePoint = TakeCodePoint(text);
        if (codePoint < FIRST_OF_LENGTH.back()) {
            units += static_cast<char16_t>(codePoint);
            continue;
        }
        // U+1F600 leaves 0xF600, whose upper and lower ten bits give D83D and DE00.
        const char32_t beyond = codePoint - FIRST_OF_LENGTH.back();
        units += static_cast<char16_t>(HIGH_SURROGATES + (beyond >> 10));
        units += static_cast<char16_t>(LOW_SURROGATES + (beyond & 0x3FF));
    }
    return units;
}

}  // namespace Zeb::Engine
