/*
 * Breaks styled characters into lines and stacks them from the top down. The constructor calls
 * AddLine until the characters run out, each call returning the start of the next line, and only
 * then works out the vertical places, since these depend on the largest character of each line.
 * Widths come from the shared Typeface's advances, scaled by each character's own size.
 */
#include "engine/widgets/text/TextLayout.h"

#include <algorithm>

#include "engine/widgets/text/Typeface.h"

namespace Zeb::Engine {
namespace {

/// Lets a text fit a box that was given exactly its width, whatever the rounding.
constexpr float SLACK = 0.01F;

bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NEVER_FIRST = U" ，。、！？：；）》」』%,.!?:;)";
    constexpr std::u32string_view NEVER_LAST = U"（《「『(";
    // A blank is itself in NEVER_FIRST, so a run of blanks can be broken only after its last one.
    if (before != U' ' && !IsIdeographic(before) && !IsIdeographic(after)) return false;
    return NEVER_FIRST.find(after) == std::u32string_view::npos && NEVER_LAST.find(before) == std::u32string_view::npos;
}

float WidthOf(const StyledCharacter& character) {
    return Typeface::Shared().Advance(character.code) * character.size;
}

}  // namespace

TextLayout::TextLayout(std::span<const StyledCharacter> characters, float maxWidth, float lineSpacing) {
    for (std::size_t next = 0; next < characters.size();) next = AddLine(characters, next, maxWidth);

    float previousSize = 0.0F;
    for (Line& line : m_Lines) {
        // The gap goes by the mean size of the two lines. Two lines of size 32 at spacing 1.2 get
        // 0.2 * 32 = 6.4 between them, which puts their middles at 16 and 54.4, or 38.4 apart.
        const float gap = previousSize > 0.0F ? (lineSpacing - 1.0F) * (previousSize + line.size) / 2.0F : 0.0F;
        line.middle = m_Size.y + gap + line.size / 2.0F;
        m_Size = {std::max(m_Size.x, line.width), line.middle + line.size / 2.0F};
        previousSize = line.size;
    }
}

std::size_t TextLayout::AddLine(std::span<const StyledCharacter> characters, std::size_t begin, float maxWidth) {
    std::size_t end = begin;
    std::size_t lastBreak = begin;
    bool full = false;
    for (float width = 0.0F; end < characters.size() && characters[end].code != U'\n'; ++end) {
        const bool first = end == begin;
        if (!first && MayBreakBetween(characters[end - 1].code, characters[end].code)) lastBreak = end;
        width += WidthOf(characters[end]);
        // The first character is accepted however wide it is, so each line takes at least one and
        // the loop in the constructor moves on. A blank may hang over the edge without filling the
        // line.
        full = !first && width > maxWidth + SLACK && characters[end].code != U' ';
        if (full) break;
    }

    // Steps over the line feed. One at the very end of the text therefore adds no empty line.
    std::size_t next = end + 1;
    if (full) {
        // With no break found since the start, the word is cut before the character that did not
        // fit.
        m_SplitsAWord = m_SplitsAWord || lastBreak == begin;
        next = end = lastBreak == begin ? end : lastBreak;
        while (end > begin && characters[end - 1].code == U' ') --end;
    }

    // An empty line has only its line feed to take a size from.
    Line& line = m_Lines.emplace_back(Line{.begin = begin, .end = end, .size = characters[begin].size});
    for (const StyledCharacter& character : characters.subspan(begin, end - begin)) {
        line.width += WidthOf(character);
        line.size = std::max(line.size, character.size);
    }
    return next;
}

}  // namespace Zeb::Engine
